// The one walk over the shown tree that drawing, placement and hit testing share. It composes
// each canvas root's scale (or the world view, for objects outside any canvas) with every
// child's frame, parents first, roots in drawing order, and hands each object to a visitor.
// Canvases and the world view lay out on the stage, a rect of the window (see FitStage), so
// drawing and hit testing share one window-to-stage map.
#pragma once
#include <vector>

#include "platform/base/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"

namespace nb {

// Where world-space objects are seen from; set by the world layer's camera component.
class WorldView {
 public:
  virtual ~WorldView() = default;
  virtual Affine2D WorldToScreen(Vec2i screen) const = 0;
};

// The stage: the part of the window, in whole pixels, that canvases and the world view fill.
struct Stage {
  Vec2i origin;  // top-left corner in window pixels
  Vec2i size;
  bool operator==(const Stage& o) const { return origin == o.origin && size == o.size; }
};

// The range of shapes (width / height) a stage may take; a window outside it keeps a centred
// stage of the nearest allowed shape and the rest is backdrop. A range of {0, 0} lets the stage
// be the whole window.
struct StageShape {
  float widest = 1080.f / 1920.f;  // the reference layout's portrait shape
  float tallest = 9.f / 21.f;      // the tallest phones; taller windows leave bands above and below
};

// The largest stage of an allowed shape inside the window, centred.
Stage FitStage(Vec2i screen, const StageShape& shape);

// One object as the walk reaches it.
struct TreeFrame {
  Affine2D xf;  // the object's pivot to pixels
  Vec2 size;    // its rect in canvas units ({0,0} for world objects)
  Vec2 pivot;
  float alpha = 1;     // product of the animator alphas from the root down to this object
  bool world = false;  // outside any canvas
  Affine2D RectXf() const { return xf * Affine2D::Translate(-size.x * pivot.x, -size.y * pivot.y); }
};

enum class WalkStep { Children, SkipChildren, Stop };

struct WalkOptions {
  bool includeHidden = false;  // also walk objects whose own flag is off (placement of hidden ones)
  bool storeScale = false;     // write each canvas scaler's factor (the drawn frame does)
};

// A canvas-space child's frame inside its parent's rect; sizeOut receives the child's rect size.
Affine2D LocalFrame(const Transform& t, Vec2 parentSize, Vec2 parentPivot, Vec2& sizeOut);
// A world-space child's frame: position, turn and scale.
Affine2D WorldFrame(const Transform& t);

// The roots of all given scene roots in drawing order: world objects first (behind), then
// canvases by sorting order; ties keep the order given.
std::vector<GameObject*> DrawOrder(const std::vector<const GameObject*>& sceneRoots);

// Visits roots (already in drawing order) and their descendants. A world root is skipped when
// there is no world view. The visitor: WalkStep(GameObject&, const TreeFrame&).
template <class Visitor>
void WalkTree(const std::vector<GameObject*>& roots, Stage stage, const WorldView* worldView, WalkOptions options,
              Visitor&& visit);

// ----- implementation -----

namespace detail {
Affine2D CanvasRootFrame(GameObject& root, Stage stage, bool storeScale, Vec2& sizeOut);

template <class Visitor>
bool WalkBelow(GameObject& o, const TreeFrame& f, const WalkOptions& options, Visitor& visit) {
  switch (visit(o, f)) {
    case WalkStep::Stop: return false;
    case WalkStep::SkipChildren: return true;
    case WalkStep::Children: break;
  }
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    GameObject& ch = *o.Child(i);
    if (!options.includeHidden && !ch.activeSelf()) continue;
    TreeFrame cf;
    cf.world = f.world;
    cf.alpha = f.alpha * ch.transform.animAlpha;
    if (f.world) {
      cf.xf = f.xf * WorldFrame(ch.transform);
    } else {
      cf.xf = f.xf * LocalFrame(ch.transform, f.size, f.pivot, cf.size);
      cf.pivot = ch.transform.pivot;
    }
    if (!WalkBelow(ch, cf, options, visit)) return false;
  }
  return true;
}
}  // namespace detail

template <class Visitor>
void WalkTree(const std::vector<GameObject*>& roots, Stage stage, const WorldView* worldView, WalkOptions options,
              Visitor&& visit) {
  for (GameObject* root : roots) {
    if (!options.includeHidden && !root->activeSelf()) continue;
    TreeFrame f;
    f.alpha = root->transform.animAlpha;
    if (root->GetComponent<Canvas>()) {
      f.xf = detail::CanvasRootFrame(*root, stage, options.storeScale, f.size);
    } else if (worldView) {
      f.world = true;
      f.xf = Affine2D::Translate(float(stage.origin.x), float(stage.origin.y)) * worldView->WorldToScreen(stage.size) *
             WorldFrame(root->transform);
    } else {
      continue;
    }
    if (!detail::WalkBelow(*root, f, options, visit)) return;
  }
}

}  // namespace nb
