// What the fifteen puzzle draws in world units, in front of its camera: the tiles' faces, the
// tray under them and the backdrop behind the whole view. A world object has no rect, so each
// draws its own size; a tile's number is its Text (kept for queries), drawn by its face.
#pragma once
#include "platform/core/object.hpp"

namespace minigames::fifteen {

class TileFace : public nb::ComponentT<TileFace> {
 public:
  nb::Color face = nb::Colors::White;
  nb::Color ink = nb::Colors::White;
  float side = 1;       // world units
  float radius = 0.2f;  // corners
  float fontSize = 0.6f;
  void Draw(nb::DrawContext& ctx) const override;
};

// A rounded rectangle in world units centred on its object (the tray under the tiles).
class WorldPlate : public nb::ComponentT<WorldPlate> {
 public:
  nb::Color color = nb::Colors::White;
  nb::Vec2 size{1, 1};
  float radius = 0.2f;
  void Draw(nb::DrawContext& ctx) const override;
};

// Fills the whole view behind the board in the canvas's tint: the canvas itself cannot, as
// every canvas draws over the world.
class Backdrop : public nb::ComponentT<Backdrop> {
 public:
  nb::Color color = nb::Colors::White;
  void Draw(nb::DrawContext& ctx) const override;
};

// Shows the board's view (its camera and backdrop, a world object) while its own object, the
// game's canvas, is shown: the camera then sees the board, and lets go of it when hidden.
class ViewWithCanvas : public nb::ComponentT<ViewWithCanvas> {
 public:
  nb::Ref<nb::GameObject> view;
  void OnEnable() override {
    if (view) view->SetActive(true);
  }
  void OnDisable() override {
    if (view) view->SetActive(false);
  }
};

}  // namespace minigames::fifteen
