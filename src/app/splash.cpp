/*
 * Waits out kSeconds in a coroutine, then loads the scene registered as "Home".
 */
#include "app/splash.hpp"

#include "platform/runtime/runtime.hpp"

void Splash::Start() { StartCoroutine(GoToHomeScene(), "GoToHomeScene"); }

nb::Task Splash::GoToHomeScene() {
  co_await nb::WaitSeconds(kSeconds);
  runtime().LoadScene("Home");
}
