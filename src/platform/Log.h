// Diagnostic log lines: they carry no behaviour, so they go to stderr and can be silenced.
#pragma once

#include <string_view>

namespace tinta {

void LogLine(std::string_view line);
// On until turned off: the program turns it off unless run with --verbose, tests to keep their
// output readable.
void SetLogEnabled(bool enabled);

}  // namespace tinta
