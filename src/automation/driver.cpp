/*
 * Turns object names into synthetic input and steps the runtime by hand. A lookup picks one
 * object, its placement gives a pixel position, and each gesture queues an event and ticks a
 * frame, so that press, moves and release reach the game in separate frames. Within this class
 * time passes only through those ticks of frame_ seconds. A gesture that cannot start leaves its
 * reason in why_, while the queries read the object tree without ticking.
 */
#include "automation/driver.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/ui/widgets.hpp"

namespace nb {

namespace {
// "HomePanel/Count" as its parts, split once per lookup rather than once per object looked at.
std::vector<std::string_view> PathParts(const std::string& name) {
  // The parts are views into `name`, so the caller's string must outlive them. "A/B" gives "A" and
  // "B"; a trailing slash leaves an empty last part.
  std::vector<std::string_view> parts;
  std::string_view rest(name);
  for (size_t slash; (slash = rest.find('/')) != std::string_view::npos; rest.remove_prefix(slash + 1))
    parts.push_back(rest.substr(0, slash));
  parts.push_back(rest);
  return parts;
}

// True when the object's path ("Canvas/HomePanel/Count", the scene root left out) ends with the
// parts, walking up the parents instead of building the path.
bool EndsWithParts(const GameObject& o, const std::vector<std::string_view>& parts) {
  const GameObject* at = &o;
  // Compares from the last part upwards: for "HomePanel/Count" the object must be named Count and
  // its parent HomePanel. Running out of parents before the parts are used up is no match.
  for (size_t i = parts.size(); i-- > 0; at = at->Parent())
    if (at == nullptr || at->Parent() == nullptr || at->name != parts[i]) return false;
  return true;
}
}  // namespace

std::vector<GameObject*> Driver::FindAll(const std::string& name) const {
  std::vector<GameObject*> out;
  if (!rt_.ActiveScene() || name.empty()) return out;
  const std::vector<std::string_view> parts = PathParts(name);
  for (const GameObject* sceneRoot : rt_.SceneRoots())
    for (auto& root : sceneRoot->Children())
      root->ForEach([&](GameObject& o) {
        // The plain name is tried first, so an object whose own name holds a slash is still found.
        if (o.name == name || (parts.size() > 1 && EndsWithParts(o, parts))) out.push_back(&o);
      });
  return out;
}

GameObject* Driver::Find(const std::string& name) const {
  auto all = FindAll(name);
  // A single match is returned even when hidden, which lets callers report "hidden" apart from "no
  // object".
  if (all.size() <= 1) return all.empty() ? nullptr : all.front();
  std::vector<GameObject*> shown;
  for (GameObject* o : all)
    if (o->activeInHierarchy()) shown.push_back(o);
  if (shown.empty()) return all.front();
  // Topmost: the one drawn last (the traversal order of ForEach is the drawing order within a
  // canvas; across canvases the later sorting order wins).
  GameObject* best = shown.front();
  // Ranks an object by the canvas on its ancestor directly below the scene root. Without a canvas
  // there, it gets a rank far below ordinary sorting orders.
  auto orderOf = [](GameObject* o) {
    const GameObject* root = o;
    while (root->Parent() && root->Parent()->Parent()) root = root->Parent();
    const Canvas* c = root->GetComponent<Canvas>();
    return c ? c->sortingOrder : -1000000;
  };
  // The >= hands a tie to the later object: with orders 0, 5, 5 the third one wins.
  for (GameObject* o : shown)
    if (orderOf(o) >= orderOf(best)) best = o;
  return best;
}

// True means the two events were sent, not that some object reacted to them.
bool Driver::TapAt(Vec2 p) {
  rt_.input.Queue({InputEvent::Kind::PointerDown, 0, p});
  rt_.Tick(frame_);
  rt_.input.Queue({InputEvent::Kind::PointerUp, 0, p});
  rt_.Tick(frame_);
  return true;
}

// Writes `centre` only on success; otherwise why_ names which of the three checks failed.
bool Driver::CentreOf(const std::string& name, Vec2& centre) {
  GameObject* o = Find(name);
  if (!o) {
    why_ = "no object named " + name;
    return false;
  }
  if (!o->activeInHierarchy()) {
    why_ = name + " is hidden";
    return false;
  }
  const ScreenPlacement p = rt_.PlacementOf(*o);
  if (!p.valid) {
    why_ = name + " is not on screen";
    return false;
  }
  centre = p.CenterPixels();
  return true;
}

bool Driver::Tap(const std::string& name) {
  Vec2 c;
  return CentreOf(name, c) && TapAt(c);
}

bool Driver::Hold(const std::string& name, double seconds) {
  Vec2 c;
  if (!CentreOf(name, c)) return false;
  // The frame that sees the release comes `seconds` of game time after the one that saw the
  // press (at least one frame, as a tap).
  const int frames = std::max(1, int(seconds / frame_ + 0.5));
  rt_.input.Queue({InputEvent::Kind::PointerDown, 0, c});
  rt_.Tick(frame_);
  // For 0.5 s at 60 fps `frames` is 30: these 29 ticks plus the release tick put the release 30
  // frames after the press. For 0 s none run here.
  Frames(frames - 1);
  rt_.input.Queue({InputEvent::Kind::PointerUp, 0, c});
  rt_.Tick(frame_);
  return true;
}

bool Driver::Stroke(GameObject* o, const std::string& name, Vec2 from, Vec2 to, double seconds) {
  if (!o || !o->activeInHierarchy()) {
    why_ = o ? name + " is hidden" : "no object named " + name;
    return false;
  }
  // At least two moves, however short the time; 0.2 s at 60 fps gives 12.
  const int moves = std::max(2, int(seconds / frame_ + 0.5));
  rt_.input.Queue({InputEvent::Kind::PointerDown, 0, from});
  rt_.Tick(frame_);
  for (int i = 1; i <= moves; ++i) {
    // Each point is worked out from the start rather than added to the last one, so rounding does
    // not build up and the final move reaches `to`.
    rt_.input.Queue({InputEvent::Kind::PointerMove, 0, from + (to - from) * (float(i) / float(moves))});
    rt_.Tick(frame_);
  }
  rt_.input.Queue({InputEvent::Kind::PointerUp, 0, to});
  rt_.Tick(frame_);
  return true;
}

bool Driver::Swipe(const std::string& name, Vec2 dir) {
  GameObject* o = Find(name);
  // For a missing or hidden object Stroke sets why_ and returns before it uses the empty points.
  if (!o || !o->activeInHierarchy()) return Stroke(o, name, {}, {}, 0);
  const ScreenPlacement p = rt_.PlacementOf(*o);
  const Vec2 c = p.CenterPixels();
  // The scale turns the object's own size into window pixels. A 300 x 200 object at scale 0.5 has
  // a shorter side of 100 px, so the stroke is 40 px, 20 on each side of the centre.
  const float len = 0.4f * std::min(p.size.x * p.xf.ScaleX(), p.size.y * p.xf.ScaleY());
  return Stroke(o, name, c - dir * (len / 2), c + dir * (len / 2), 0.2);
}

bool Driver::Drag(const std::string& name, Vec2 delta, double seconds) {
  GameObject* o = Find(name);
  if (!o || !o->activeInHierarchy()) return Stroke(o, name, {}, {}, 0);
  const Vec2 c = rt_.PlacementOf(*o).CenterPixels();
  return Stroke(o, name, c, c + delta, seconds);
}

void Driver::Key(nb::Key key, unsigned modifiers) {
  rt_.input.Queue({InputEvent::Kind::KeyDown, 0, {}, key, 0, modifiers});
  rt_.Tick(frame_);
  rt_.input.Queue({InputEvent::Kind::KeyUp, 0, {}, key, 0, modifiers});
  rt_.Tick(frame_);
}

void Driver::Frames(int n) {
  for (int i = 0; i < n; ++i) rt_.Tick(frame_);
}

void Driver::Advance(double seconds) {
  // Whole frames, with a small tolerance so 0.4 s at 60 fps is exactly 24 frames.
  const int n = int(seconds / frame_ + 0.5);
  // Less than half a frame rounds to zero: 0.005 s at 60 fps runs no tick.
  Frames(n);
}

std::string Driver::Text(const std::string& name) const {
  GameObject* o = Find(name);
  // A missing object and one without a Text both give an empty string; callers that need the
  // difference must ask Find first.
  if (!o) return {};
  if (auto* t = o->GetComponentInChildren<nb::Text>(true)) return t->text;
  return {};
}

bool Driver::Visible(const std::string& name) const {
  GameObject* o = Find(name);
  return o && o->activeInHierarchy();
}

std::string Driver::DumpJson() const {
  // A std::function, because the lambda has to call itself for the children.
  std::function<nlohmann::json(const GameObject&)> dump = [&](const GameObject& o) {
    nlohmann::json j;
    j["name"] = o.name;
    if (auto* t = o.GetComponent<nb::Text>()) j["text"] = t->text;
    if (auto* b = o.GetComponent<Button>()) j["button"] = b->interactable;
    if (const ScreenPlacement p = rt_.PlacementOf(o); p.valid) {
      // Two opposite corners are transformed and then ordered with min and fabs, so a mirrored
      // object still gets a top-left origin and a positive size.
      const Vec2 a = p.xf.Apply({0, 0}), b = p.xf.Apply({p.size.x, p.size.y});
      // Values that are not finite or are huge become 0, because lround has no defined result for
      // what a long cannot hold.
      const auto round = [](float v) { return std::isfinite(v) && std::fabs(v) < 1e9f ? std::lround(v) : 0L; };
      j["rect"] = {round(std::min(a.x, b.x)), round(std::min(a.y, b.y)), round(std::fabs(b.x - a.x)),
                   round(std::fabs(b.y - a.y))};
    }
    for (auto& c : o.Components())
      if (std::string state = c->StateName(); !state.empty()) {
        j["state"] = state;
        break;
      }
    nlohmann::json kids = nlohmann::json::array();
    // Checking activeSelf is enough, since the walk starts at the top and never enters a hidden
    // branch.
    for (auto& c : o.Children())
      if (c->activeSelf()) kids.push_back(dump(*c));
    if (!kids.empty()) j["children"] = kids;
    return j;
  };
  nlohmann::json roots = nlohmann::json::array();
  if (Scene* s = rt_.ActiveScene())
    for (auto& r : s->Root().Children())
      if (r->activeSelf()) roots.push_back(dump(*r));
  // Without an active scene the result is still valid JSON, with an empty name and no objects.
  return nlohmann::json{{"scene", rt_.ActiveScene() ? rt_.ActiveScene()->name() : ""}, {"objects", roots}}.dump();
}

}  // namespace nb
