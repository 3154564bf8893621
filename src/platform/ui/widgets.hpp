// The widgets: Image (a coloured shape), Text, and Button with its click event.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/base/draw_list.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"

namespace nb {

// A visible, optionally hit-testable element.
class Graphic : public Component {
 public:
  Color color = Colors::White;
  bool raycastTarget = true;
  bool IsRaycastTarget() const override { return raycastTarget; }
};

class Image : public Graphic {
 public:
  ShapeKind shape = ShapeKind::RoundRect;
  float radius = 36;  // corner radius, canvas units
  float outline = 0;  // 0 filled
  void Draw(DrawContext& ctx) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
};

class Text : public Graphic {
 public:
  Text() {
    raycastTarget = false;
    color = Colors::Black;
  }
  std::string text;
  float fontSize = 56;
  bool bold = false;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool translate = true;  // false: a name shown as written in every language ("Deutsch")
  void Draw(DrawContext& ctx) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
};

// Click listeners in two lists: scene-bound ones (set when the scene is built, like wiring in an
// editor) and code-added ones; RemoveAllListeners clears only the code-added list.
class ClickEvent {
 public:
  using Listener = std::function<void()>;
  void AddSceneListener(Listener fn) { scene_.push_back(std::move(fn)); }
  void AddListener(Listener fn) { code_.push_back(std::move(fn)); }
  void RemoveAllListeners() { code_.clear(); }
  size_t SceneListenerCount() const { return scene_.size(); }
  size_t ListenerCount() const { return code_.size(); }
  void Invoke() const;

 private:
  std::vector<Listener> scene_;
  std::vector<Listener> code_;
};

class Button : public ComponentT<Button> {
 public:
  ClickEvent onClick;
  bool interactable = true;
  // While pressed the target graphic darkens a little, so a child sees the press land.
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;
  void Draw(DrawContext& ctx) const override;
  bool Pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
};

// Lays children out in a grid of fixed cells, row by row, centred in the object's rect.
class GridLayoutGroup : public ComponentT<GridLayoutGroup> {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{10, 10};
  int constraintCount = 4;  // columns
  void Arrange();           // places every active child now
  void Update() override { Arrange(); }
  void OnEnable() override { Arrange(); }
};

}  // namespace nb
