/*
 * Writes prefixed lines to stderr unless the process-wide flag has switched them off.
 */
#include "platform/Log.h"

#include <cstdio>

namespace tinta {

namespace {
bool logEnabled = true;
}

void LogLine(std::string_view line) {
    if (!logEnabled) return;
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "tinta: %.*s\n", static_cast<int>(line.size()), line.data());
}

void SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

}  // namespace tinta
