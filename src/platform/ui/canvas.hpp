// Canvases and the scaler. A root object with a Canvas is a screen-space UI tree; its children are
// laid out in canvas units by their Transform anchors. The scaler turns the reference resolution
// into the drawing scale: scale = 2^lerp(log2(w/refW), log2(h/refH), match) (width-or-height match).
#pragma once
#include <string>

#include "platform/base/draw_list.hpp"
#include "platform/core/object.hpp"

namespace nb {

class Canvas : public ComponentT<Canvas> {
 public:
  int sortingOrder = 0;  // higher draws later (on top)
};

class CanvasScaler : public ComponentT<CanvasScaler> {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;  // 0 = width, 1 = height
  float ScaleFactorFor(Vec2i screen) const;
  float scaleFactor = 1;  // last computed (written each frame by the runtime)
  // Set by a component that fixes the scale (CanvasScalerHandle off the phone): the runtime then
  // draws with scaleFactor as it is instead of the screen-size rule.
  bool constantScale = false;
};

// Turns the text a widget holds (the game's English) into the text shown in the chosen language.
// The game hands one to the runtime; without one, texts are drawn as they are.
class TextTranslator {
 public:
  virtual ~TextTranslator() = default;
  virtual std::string Shown(const std::string& text) const = 0;
};

// What a component's Draw receives: the map from its local rect (top-left origin) to pixels.
class DrawContext {
 public:
  DrawContext(DrawList& list, Affine2D xf, Vec2 size, float alpha, bool world,
              const TextTranslator* translator = nullptr)
      : list_(list), xf_(xf), size_(size), alpha_(alpha), world_(world), translator_(translator) {}
  const Affine2D& xf() const { return xf_; }
  Vec2 size() const { return size_; }
  float alpha() const { return alpha_; }
  bool world() const { return world_; }  // outside any canvas: xf maps world units to pixels
  DrawList& list() { return list_; }
  DrawCmd& Add(DrawCmd::Kind kind) {
    list_.cmds.emplace_back();
    DrawCmd& c = list_.cmds.back();
    c.kind = kind;
    c.xf = xf_;
    c.size = size_;
    return c;
  }
  Color Fade(Color c) const { return c.WithAlpha(std::uint8_t(float(c.a) * alpha_ + 0.5f)); }
  // The text as the reader sees it: translated when the game chose a language.
  std::string Shown(const std::string& text) const { return translator_ ? translator_->Shown(text) : text; }

 private:
  DrawList& list_;
  Affine2D xf_;
  Vec2 size_;
  float alpha_;
  bool world_;
  const TextTranslator* translator_;
};

// Where an object is on screen: the local-rect-to-pixel map and the rect size. Empty size for
// objects outside canvases without a camera.
struct ScreenPlacement {
  Affine2D xf;
  Vec2 size;
  bool valid = false;
  Vec2 CenterPixels() const { return xf.Apply({size.x / 2, size.y / 2}); }
};

}  // namespace nb
