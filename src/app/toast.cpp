#include "app/toast.hpp"

#include "platform/runtime/runtime.hpp"

void Toast::Show(const std::string& text) {
  if (label) label->text = text;
  StopCoroutine("HideLater");
  gameObject().SetActive(true);
  // Real time: a note about leaving the game must go even while a game's clock is paused.
  StartCoroutine(HideLater(), "HideLater");
  runtime().ForceRedraw();
}

std::string Toast::Showing() const { return gameObject().activeInHierarchy() && label ? label->text : std::string(); }

nb::Task Toast::HideLater() {
  co_await nb::WaitRealSeconds(kSeconds);
  gameObject().SetActive(false);
}
