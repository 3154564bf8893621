/*
 * Each frame works on local copies of the camera's position and size, then writes the position
 * back once. Input is read only while ShouldMove is set, but the extents clamp runs either way.
 * The zoom is settled before that clamp because the size decides how far the centre may travel.
 */
#include "utilities/wireframe/camera_pan_zoom_edge.hpp"

#include "platform/runtime/runtime.hpp"

namespace Pelinor::Utilities::WireFrame {

void CameraPanZoomEdge::Awake() { camera = gameObject().GetComponent<nb::OrthographicCamera>(); }

void CameraPanZoomEdge::Update() {
  if (!camera) return;
  nb::Transform& t = gameObject().transform;
  float x = t.localPosition.x, y = t.localPosition.y;
  const float z = t.localPosition.z;
  float s = camera->orthographicSize;
  moving = false;
  if (ShouldMove) {
    const nb::Input& input = runtime().input;
    const nb::Vec2i screen = camera->ScreenSize();
    const nb::Vec2 mouse = input.mousePosition();
    if (firstUpdate) firstPointer = mouse;
    firstUpdate = false;
    pointerSeen = pointerSeen || !(mouse == firstPointer) || input.touchCount() > 0;
    const bool edges = pointerSeen;
    // On a 600 pixel high screen with padding 10, a pointer at y 5 gives 595, which is past 590
    // and pans up.
    const float fromBottom = float(screen.y) - mouse.y;  // screen pixels run downwards
    const float step = PanSpeed * float(runtime().time.deltaTime);
    const bool up = input.GetKey(nb::Key::W) || (edges && fromBottom >= float(screen.y) - ScreenPadding);
    const bool down = input.GetKey(nb::Key::S) || (edges && fromBottom <= ScreenPadding);
    const bool right = input.GetKey(nb::Key::D) || (edges && mouse.x >= float(screen.x) - ScreenPadding);
    const bool left = input.GetKey(nb::Key::A) || (edges && mouse.x <= ScreenPadding);
    if (up) y += step;
    if (down) y -= step;
    if (right) x += step;
    if (left) x -= step;
    const float wheel = input.mouseScrollDelta();
    // A positive wheel shrinks the size: delta 1 over 0.02 s at ScrollSpeed 1 takes 5 to 3.
    s = ClampRange(s + float(runtime().time.deltaTime) * (wheel * ScrollSpeed * -100.f), MinMaxY.x, MinMaxY.y);
    camera->orthographicSize = s;
    x = ClampRange(x, MinMaxX.x, MinMaxX.y);
    y = ClampRange(y, MinMaxZ.x, MinMaxZ.y);
    moving = up || down || left || right || wheel != 0;
  }
  const float a = camera->aspect();
  leftExtent = x - s * a;
  rightExtent = x + s * a;
  topExtent = y + s;
  bottomExtent = y - s;
  // Half the view is kept off each side: size 5 at aspect 2 limits x to -10..10 by default.
  x = ClampRange(x, MinMaxExtentsX.x + s * a, MinMaxExtentsX.y - s * a);
  y = ClampRange(y, MinMaxExtentsY.x + s, MinMaxExtentsY.y - s);
  t.localPosition = {x, y, z};
}

}  // namespace Pelinor::Utilities::WireFrame
