/*
 * Turns layout data into 2D frames for the tree walk: a child's frame in its parent's rect, a
 * world object's frame, and a canvas root's frame on the stage. FitStage settles the stage,
 * CanvasRootFrame gives a root its size in canvas units on it, and LocalFrame derives the
 * children's rects from that size downwards.
 */
#include "platform/runtime/tree_walk.hpp"

#include <algorithm>
#include <cmath>

namespace nb {

Affine2D LocalFrame(const Transform& t, Vec2 parentSize, Vec2 parentPivot, Vec2& sizeOut) {
  // Positions are measured from the parent's pivot, so a parent 100 wide with pivot 0.5 has its
  // left edge at -50.
  const Vec2 parentMin{-parentSize.x * parentPivot.x, -parentSize.y * parentPivot.y};
  const Vec2 aMin{parentMin.x + t.anchorMin.x * parentSize.x, parentMin.y + t.anchorMin.y * parentSize.y};
  const Vec2 aMax{parentMin.x + t.anchorMax.x * parentSize.x, parentMin.y + t.anchorMax.y * parentSize.y};
  // With equal anchors the span is 0 and sizeDelta is the whole size; with anchors 0 and 1 it is
  // added to the parent's size.
  sizeOut = {aMax.x - aMin.x + t.sizeDelta.x, aMax.y - aMin.y + t.sizeDelta.y};
  const Vec2 pivotPos{aMin.x + (aMax.x - aMin.x) * t.pivot.x + t.anchoredPosition.x + t.animOffset.x,
                      aMin.y + (aMax.y - aMin.y) * t.pivot.y + t.anchoredPosition.y + t.animOffset.y};
  Affine2D m = Affine2D::Translate(pivotPos.x, pivotPos.y);
  if (t.rotation != 0) m = m * Affine2D::Rotate(t.rotation);
  return m * Affine2D::Scale(t.localScale.x * t.animScale, t.localScale.y * t.animScale);
}

Affine2D WorldFrame(const Transform& t) {
  Affine2D m = Affine2D::Translate(t.localPosition.x, t.localPosition.y);
  if (t.rotation != 0) m = m * Affine2D::Rotate(t.rotation);
  return m * Affine2D::Scale(t.localScale.x * t.animScale, t.localScale.y * t.animScale);
}

std::vector<GameObject*> DrawOrder(const std::vector<const GameObject*>& sceneRoots) {
  std::vector<GameObject*> world, canvases;
  for (const GameObject* sceneRoot : sceneRoots)
    for (auto& r : sceneRoot->Children()) (r->GetComponent<Canvas>() ? canvases : world).push_back(r.get());
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  world.insert(world.end(), canvases.begin(), canvases.end());
  return world;
}

Stage FitStage(Vec2i screen, const StageShape& shape) {
  Stage st{{0, 0}, screen};
  if (screen.x <= 0 || screen.y <= 0) return st;
  const float aspect = float(screen.x) / float(screen.y);
  if (shape.widest > 0 && aspect > shape.widest) {
    // A 1920x1080 window with widest 0.5625 gives 1080 * 0.5625 = 607.5, rounded to 608, and
    // origin.x becomes (1920 - 608) / 2 = 656.
    st.size.x = std::max(1, int(std::lround(float(screen.y) * shape.widest)));
  } else if (shape.tallest > 0 && aspect < shape.tallest) {
    st.size.y = std::max(1, int(std::lround(float(screen.x) / shape.tallest)));
  }
  st.origin = {(screen.x - st.size.x) / 2, (screen.y - st.size.y) / 2};
  return st;
}

namespace detail {
Affine2D CanvasRootFrame(GameObject& root, Stage stage, bool storeScale, Vec2& sizeOut) {
  float s = 1;
  if (auto* scaler = root.GetComponent<CanvasScaler>()) {
    if (scaler->constantScale && scaler->scaleFactor > 0) {
      s = scaler->scaleFactor;
    } else {
      s = scaler->ScaleFactorFor(stage.size);
      if (storeScale) scaler->scaleFactor = s;
    }
  }
  // Dividing by s here and scaling by s below cancel out, so the root's size in pixels stays that
  // of the stage.
  sizeOut = {float(stage.size.x) / s, float(stage.size.y) / s};
  return Affine2D::Translate(float(stage.origin.x), float(stage.origin.y)) * Affine2D::Scale(s, s);
}
}  // namespace detail

}  // namespace nb
