#include "drills/keyboard.hpp"

#include <algorithm>

#include "game/theme.hpp"
#include "kit/layout.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/widgets.hpp"

namespace drills {

namespace {

constexpr const char* kRingName = "FocusRing";
// Reference px outside the button's edge: clear of Play's own selection outline (8 px out).
constexpr float kRingOut = 20;
constexpr float kRingWidth = 8;

// The object whose components take a press that lands on `hit`: the runtime's own rule (the
// nearest object upwards with a pointer handler).
nb::GameObject* HandlerOf(nb::GameObject* hit) {
  for (nb::GameObject* o = hit; o && o->Parent(); o = o->Parent())
    for (auto& c : o->Components())
      if (c->enabled && c->HandlesPointer()) return o;
  return nullptr;
}

nb::GameObject* FindBelow(nb::GameObject& root, std::string_view name) {
  nb::GameObject* found = nullptr;
  root.ForEach([&](nb::GameObject& o) {
    if (found == nullptr && o.name == name) found = &o;
  });
  return found;
}

// Two outlines, dark outside and white inside, so the ring shows on light cards and on the
// modules' strong colours alike.
nb::GameObject& MakeRing(nb::GameObject& target) {
  const nb::Image* shape = target.GetComponentInChildren<nb::Image>(true);
  const float radius = (shape ? shape->radius : theme::ButtonRadius) + kRingOut;
  nb::GameObject& ring = kit::Fill(target, kRingName, -kRingOut);
  nb::Image& outer = kit::Paint(ring, theme::Ink, radius);
  outer.outline = kRingWidth;
  if (shape) outer.shape = shape->shape;
  nb::Image& inner = kit::Paint(kit::Fill(ring, "Inner", kRingWidth), nb::Colors::White, radius - kRingWidth);
  inner.outline = kRingWidth / 2;
  inner.raycastTarget = outer.raycastTarget = false;
  inner.shape = outer.shape;
  return ring;
}

}  // namespace

bool PressLikeTap(nb::Runtime& rt, nb::GameObject& target) {
  if (!target.activeInHierarchy()) return false;
  const nb::ScreenPlacement placement = rt.PlacementOf(target);
  if (!placement.valid) return false;
  const nb::Vec2 at = placement.CenterPixels();
  if (HandlerOf(rt.HitTest(at)) != &target) return false;
  nb::PointerEvent e;
  e.position = e.pressPosition = at;
  // A handler may hide or destroy things; the components are held weakly while they run.
  std::vector<nb::Ref<nb::Component>> handlers;
  for (auto& c : target.Components())
    if (c->enabled && c->HandlesPointer()) handlers.emplace_back(c.get());
  for (auto& h : handlers)
    if (nb::Component* c = h.get(); c && c->enabled) c->OnPointerClick(e);
  return true;
}

void FocusRing::MoveTo(nb::GameObject* target) {
  if (target == target_.get() && (target == nullptr || (ring_ && ring_->activeSelf()))) return;
  if (nb::GameObject* old = ring_.get()) old->SetActive(false);
  target_ = target;
  ring_ = nullptr;
  if (target == nullptr) return;
  nb::GameObject* ring = target->FindChild(kRingName);
  if (ring == nullptr) ring = &MakeRing(*target);
  ring->SetActive(true);
  ring_ = ring;
}

void KeyboardControls::Update() {
  const nb::Input& input = runtime().input;
  // A touch or a click hands the screen back to pointer play: no ring until the next key.
  for (int i = 0; i < input.touchCount(); ++i)
    if (input.GetTouch(i).phase == nb::TouchPhase::Began) {
      keyboardUsed_ = false;
      ring_.MoveTo(nullptr);
      lastPressed_ = nullptr;
    }
  nb::GameObject& panel = gameObject();
  std::vector<nb::Key> handled;
  for (const KeyRow& row : rows_) {
    if (!input.GetKeyDown(row.key, row.modifiers)) continue;
    if (std::find(handled.begin(), handled.end(), row.key) != handled.end()) continue;
    nb::GameObject* target = row.pick ? row.pick(panel, row.modifiers) : FindBelow(panel, row.button);
    if (target == nullptr || !PressLikeTap(runtime(), *target)) continue;
    handled.push_back(row.key);
    keyboardUsed_ = true;
    lastPressed_ = target;
  }
  if (keyboardUsed_) ring_.MoveTo(focus ? focus() : lastPressed_.get());
}

}  // namespace drills
