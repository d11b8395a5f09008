// Diagnostic log lines: they carry no behaviour, so they go to stderr and can be silenced.
#pragma once

#include <string_view>

namespace tinta {

void LogLine(std::string_view line);
// Headless runs and tests turn the log off to keep their output readable.
void SetLogEnabled(bool enabled);

}  // namespace tinta
