#include "kit/later_contents.hpp"

#include "platform/runtime/runtime.hpp"

namespace kit {

void Unfold(nb::GameObject& screen) {
  auto* later = screen.GetComponent<LaterContents>();
  if (!later || later->Built()) return;
  // Taken out first, so a builder that shows its screen does not build it twice.
  const std::function<void(nb::GameObject&)> build = std::move(later->build);
  later->build = nullptr;
  later->runtime().BuildInto(screen, build);
}

void LaterContents::OnEnable() { Unfold(gameObject()); }

void BuildLater(nb::GameObject& screen, std::function<void(nb::GameObject&)> build) {
  screen.AddComponent<LaterContents>().build = std::move(build);
}

}  // namespace kit
