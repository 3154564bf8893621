/*
 * Each enabling switches the listed buttons off, then a coroutine waits kSeconds of real time and
 * switches them on.
 */
#include "settings/results_guard.hpp"

#include "platform/runtime/runtime.hpp"

void ResultsTapGuard::SetInteractable(bool on) {
  for (auto& b : buttons)
    if (b) b->interactable = on;
}

void ResultsTapGuard::OnEnable() {
  SetInteractable(false);
  StartCoroutine(Release(), "Release");
}

nb::Task ResultsTapGuard::Release() {
  co_await nb::WaitRealSeconds(kSeconds);
  SetInteractable(true);
}
