// Work started on a thread of its own, for the callers that have a way to do it without one.
#pragma once

#include <future>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

namespace tinta {

// The work's future, or nothing where no thread can start (a browser build without threads), so the
// caller does the work itself.
template <class Work>
std::optional<std::future<std::invoke_result_t<Work>>> StartOnThread(Work work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // There std::async neither throws nor ever runs the work.
    (void)work;
    return std::nullopt;
#else
    try {
        return std::async(std::launch::async, std::move(work));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
#endif
}

}  // namespace tinta
