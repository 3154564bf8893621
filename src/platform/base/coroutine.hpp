// The one place that names the coroutine header: g++ 12 has <coroutine>, the web toolchain only
// <experimental/coroutine>. Everything else uses nb::coro.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace nb::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace nb::coro
#else
#include <experimental/coroutine>
namespace nb::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace nb::coro
#endif
