// The coroutine support types under one name: libc++ releases before 14 keep them in
// <experimental/coroutine>, which clang also accepts for C++20 coroutines.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace tinta::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace tinta::coro
#else
#include <experimental/coroutine>
namespace tinta::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace tinta::coro
#endif
