/*
 * Recomputes the panel's scale from its parent's current placement on enabling and at each update.
 */
#include "kit/fit_frame.hpp"

#include <algorithm>

#include "game/theme.hpp"
#include "platform/runtime/runtime.hpp"

void FitFrame::Fit() {
  nb::GameObject& self = gameObject();
  nb::GameObject* parent = self.Parent();
  if (!parent) return;
  const nb::ScreenPlacement around = runtime().PlacementOf(*parent);
  if (!around.valid || around.size.x <= 0 || around.size.y <= 0) return;
  const float k = std::min(around.size.x / theme::ScreenW, around.size.y / theme::ScreenH);
  if (self.transform.localScale.x != k || self.transform.localScale.y != k) self.transform.localScale = {k, k, 1};
  // Divided by k because the panel's scale shrinks its backdrop too: a 1080 x 960 parent gives k =
  // 0.5 and 1080 extra width.
  if (backdrop)
    backdrop->transform.sizeDelta = {around.size.x / k - theme::ScreenW, around.size.y / k - theme::ScreenH};
}
