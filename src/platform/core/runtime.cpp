/*
 * Drives the frame and owns the current scene. Tick advances the clocks, delivers pointer input,
 * runs Start, Update, coroutines and tweens in that order, then applies queued removals and scene
 * changes and presents the draw list if it changed. Destroy and LoadScene only queue their work,
 * so the handler that called them can finish with the tree intact. The queues hold Refs, which
 * read as empty once a target is gone. Drawing, hit testing and PlacementOf share the same frame
 * math, so they must be changed together.
 */
#include "platform/core/runtime.hpp"

#include <algorithm>

namespace nb {

// Returns the frame whose origin is the object's pivot, measured from the parent's pivot, and
// writes the resolved size to sizeOut. For a parent 200 wide with pivot 0.5, the left edge is
// -100; anchors 0 to 1, sizeDelta -40 and offset -10 give a width of 160 and a pivot at -100 + 100
// - 10 = -10.
Affine2D LocalFrame(const Transform& t, Vec2 parentSize, Vec2 parentPivot, Vec2& sizeOut) {
  const Vec2 parentMin{-parentSize.x * parentPivot.x, -parentSize.y * parentPivot.y};
  const Vec2 aMin{parentMin.x + t.anchorMin.x * parentSize.x, parentMin.y + t.anchorMin.y * parentSize.y};
  const Vec2 aMax{parentMin.x + t.anchorMax.x * parentSize.x, parentMin.y + t.anchorMax.y * parentSize.y};
  sizeOut = {aMax.x - aMin.x + t.sizeDelta.x, aMax.y - aMin.y + t.sizeDelta.y};
  const Vec2 pivotPos{aMin.x + (aMax.x - aMin.x) * t.pivot.x + t.anchoredPosition.x + t.animOffset.x,
                      aMin.y + (aMax.y - aMin.y) * t.pivot.y + t.anchoredPosition.y + t.animOffset.y};
  // Scale applies first, then rotation, then the move, so an object turns and grows around its
  // pivot.
  Affine2D m = Affine2D::Translate(pivotPos.x, pivotPos.y);
  if (t.rotation != 0) m = m * Affine2D::Rotate(t.rotation);
  return m * Affine2D::Scale(t.localScale.x * t.animScale, t.localScale.y * t.animScale);
}

namespace {

Affine2D WorldFrame(const Transform& t) {
  Affine2D m = Affine2D::Translate(t.localPosition.x, t.localPosition.y);
  if (t.rotation != 0) m = m * Affine2D::Rotate(t.rotation);
  return m * Affine2D::Scale(t.localScale.x * t.animScale, t.localScale.y * t.animScale);
}

const Canvas* CanvasOf(const GameObject& root) { return root.GetComponent<Canvas>(); }

// The roots in drawing order: world objects first (behind), then canvases by sorting order.
std::vector<GameObject*> DrawOrder(const GameObject& sceneRoot) {
  std::vector<GameObject*> world, canvases;
  for (auto& r : sceneRoot.Children()) (CanvasOf(*r) ? canvases : world).push_back(r.get());
  // The stable sort keeps canvases with equal sortingOrder in sibling order, so the later sibling
  // is drawn on top.
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return CanvasOf(*a)->sortingOrder < CanvasOf(*b)->sortingOrder;
  });
  world.insert(world.end(), canvases.begin(), canvases.end());
  return world;
}

}  // namespace

Runtime::Runtime(Backend& b) : device(b, log), backend_(b) {}

Runtime::~Runtime() {
  // OnDestroy runs while the whole tree still exists. Coroutines go before the components that own
  // them, and preferences are flushed last, so values stored by an OnDestroy are included.
  if (scene_) {
    GameObject& root = scene_->Root();
    for (auto& c : root.Children()) c->ForEach([](GameObject& o) {
      for (auto& comp : o.Components())
        if (comp->awoken_) comp->OnDestroy();
    });
  }
  coroutines.Clear();
  scene_.reset();
  prefs.Flush();
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

// Several requests in one frame leave only the last name; EndOfFrame does the switch.
void Runtime::LoadScene(const std::string& name) { pendingScene_ = name; }

// An unknown name is logged and the current scene keeps running. Otherwise the old scene is torn
// down fully before the new one is built.
void Runtime::LoadSceneNow(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log.Error("no scene named \"" + name + "\"");
    return;
  }
  if (scene_) {
    for (auto& c : scene_->Root().Children()) c->ForEach([](GameObject& o) {
      for (auto& comp : o.Components())
        if (comp->awoken_) comp->OnDestroy();
    });
  }
  // Everything that points into the old tree is dropped before the scene is freed, including what
  // the OnDestroy calls above have just queued.
  coroutines.Clear();
  tweens.CancelAll();
  needStart_.clear();
  pendingDestroy_.clear();
  pressed_.clear();
  worldView_ = nullptr;
  scene_.reset();
  scene_ = std::make_unique<Scene>(name, *this);
  // While this is set, Attach does not report new components and ActivationChanged returns early,
  // so a builder can create and hide objects without running hooks.
  scene_->building_ = true;
  SceneBuilder builder = it->second;  // a builder may register scenes; keep our own copy
  builder(*scene_);
  scene_->building_ = false;
  FinishBuild(*scene_);
  forceRedraw_ = true;
}

// Wakes the built tree in passes, so each Awake can find the other objects. Awake runs on hidden
// objects too, while OnEnable needs the component enabled and its object shown. Hidden ones still
// join needStart_, where RunStarts holds them back.
void Runtime::FinishBuild(Scene& s) {
  std::vector<Component*> all;
  s.Root().ForEach([&](GameObject& o) {
    for (auto& c : o.Components()) all.push_back(c.get());
  });
  std::vector<Ref<Component>> refs(all.begin(), all.end());
  for (auto& r : refs)
    if (Component* c = r.get(); c && !c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
  for (auto& r : refs)
    if (Component* c = r.get(); c && c->enabled && c->gameObject().activeInHierarchy()) c->OnEnable();
  for (auto& r : refs) needStart_.push_back(r);
}

// Awake is skipped for components that Instantiate has already woken. The Ref is tested after each
// hook, before the component is used again.
void Runtime::ComponentAdded(Component& c) {
  Ref<Component> ref(&c);
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (ref && c.enabled && c.gameObject().activeInHierarchy()) c.OnEnable();
  if (ref) needStart_.push_back(ref);
}

void Runtime::ObjectActivated(GameObject&) {}

void Runtime::ObjectDeactivated(GameObject& o) {
  // Hiding an object ends the timed sequences of its components.
  for (auto& c : o.Components()) coroutines.StopAll(*c);
  // A press on an object that gets hidden is forgotten: its entry stays but reads as empty, so
  // later moves and the release reach no handler.
  for (auto& [id, ref] : pressed_)
    if (ref.get() == &o) ref = nullptr;
}

void Runtime::ScheduleDestroy(GameObject& o) { pendingDestroy_.emplace_back(&o); }

void Runtime::Tick(double realSeconds) {
  // A negative step counts as zero, so the clocks do not run backwards. With time scale 0.5, a
  // step of 0.02 gives deltaTime 0.01 and unscaledDeltaTime 0.02.
  if (realSeconds < 0) realSeconds = 0;
  time.unscaledDeltaTime = realSeconds;
  time.deltaTime = realSeconds * time.timeScale;
  time.unscaledTime += realSeconds;
  time.time += time.deltaTime;
  ++time.frameCount;
  if (!scene_) return;

  for (const InputEvent& e : input.BeginFrame())
    if (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove ||
        e.kind == InputEvent::Kind::PointerUp)
      DispatchPointer(e);
  // Coming after input, this can already start components that a pointer handler created in this
  // frame.
  RunStarts();
  RunUpdates();
  coroutines.Tick(time);
  tweens.Tick(time);
  EndOfFrame();
  if (prefs.Dirty()) prefs.Flush();

  // The list is rebuilt each tick but presented only if it differs from the last one shown, or if
  // a redraw is forced, as after a scene load.
  DrawList frame;
  BuildFrame(frame);
  if (forceRedraw_ || !(frame == lastFrame_)) {
    backend_.Present(frame);
    lastFrame_ = std::move(frame);
    ++framesDrawn_;
    forceRedraw_ = false;
  }
}

void Runtime::RunStarts() {
  // Swapped out first, because a Start may add components, and appending to needStart_ would
  // invalidate the loop.
  std::vector<Ref<Component>> batch;
  batch.swap(needStart_);
  std::vector<Ref<Component>> later;
  for (auto& r : batch) {
    Component* c = r.get();
    if (!c || c->started_) continue;
    if (!c->enabled || !c->gameObject().activeInHierarchy()) {
      later.push_back(r);  // starts in the first frame it is shown
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  // Components created by a Start above were appended to needStart_; keep them for next frame.
  later.insert(later.end(), needStart_.begin(), needStart_.end());
  needStart_.swap(later);
}

void Runtime::RunUpdates() {
  // Collected first and called afterwards, since an Update may change the tree. Each entry is
  // checked again before its call, so an object hidden by an earlier Update is skipped. Only
  // started components are taken, so Start comes before the first Update.
  std::vector<Ref<Component>> active;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    if (!o.activeSelf()) return;
    for (auto& c : o.Components())
      if (c->enabled && c->started_) active.emplace_back(c.get());
    for (auto& ch : o.Children()) collect(*ch);
  };
  for (auto& r : scene_->Root().Children()) collect(*r);
  for (auto& r : active)
    if (Component* c = r.get(); c && c->enabled && c->gameObject().activeInHierarchy()) c->Update();
}

void Runtime::EndOfFrame() {
  // Repeats because OnDestroy may queue more removals. If a parent and its child are in one batch,
  // removing the parent first empties the child's Ref and the child is skipped.
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<GameObject>> batch;
    batch.swap(pendingDestroy_);
    for (auto& r : batch)
      if (GameObject* o = r.get()) DestroyNow(*o);
  }
  if (!pendingScene_.empty()) {
    // Copied and cleared before loading, so a LoadScene call made by the new scene's Awake is kept
    // for the next frame.
    const std::string name = pendingScene_;
    pendingScene_.clear();
    LoadSceneNow(name);
  }
}

void Runtime::DestroyNow(GameObject& o) {
  // Hiding first gives shown components their OnDisable before OnDestroy.
  if (o.activeInHierarchy()) {
    o.active_ = false;  // so the walk below sees it hidden, like SetActive(false)
    o.ActivationChanged(false);
  }
  // Covers hidden descendants too, which the hiding walk skips; components that were never woken
  // get no OnDestroy.
  o.ForEach([&](GameObject& x) {
    for (auto& c : x.Components()) {
      coroutines.StopAll(*c);
      if (c->awoken_) c->OnDestroy();
    }
  });
  GameObject* parent = o.Parent();
  if (!parent) return;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& u) { return u.get() == &o; });
  // Erasing the slot frees the object with its whole subtree, so o must not be used after this.
  if (it != siblings.end()) siblings.erase(it);
}

// Tells whether another tick has work to do: queued input, a pending load or removal, a due
// sequence, a possible Start or a component that animates by itself. The cheap checks come first
// and the tree scan last.
bool Runtime::WantsFrames() const {
  if (input.HasQueued() || !pendingScene_.empty() || !pendingDestroy_.empty()) return true;
  // At time scale 0 active tweens are no reason to tick.
  if (tweens.HasActive() && time.timeScale > 0) return true;
  if (NextWakeIn() == 0) return true;
  // Components waiting on hidden objects do not count, or one hidden panel would keep the loop
  // busy.
  for (auto& r : needStart_)
    if (Component* c = r.get(); c && !c->started_ && c->enabled && c->gameObject().activeInHierarchy()) return true;
  if (!scene_) return false;
  bool animating = false;
  std::function<void(const GameObject&)> scan = [&](const GameObject& o) {
    if (animating || !o.activeSelf()) return;
    for (auto& c : o.Components())
      if (c->enabled && c->IsAnimating()) {
        animating = true;
        return;
      }
    for (auto& ch : o.Children()) scan(*ch);
  };
  for (auto& r : scene_->Root().Children()) scan(*r);
  return animating;
}

double Runtime::NextWakeIn() const { return coroutines.NextDueIn(time.timeScale); }

// ----- layout, drawing and hit testing -----

void Runtime::DrawTree(GameObject& o, const Affine2D& objXf, Vec2 size, Vec2 pivot, float alpha,
                       bool world, DrawList& out) const {
  // Alpha multiplies down the tree: 0.5 on a parent and 0.5 on its child draw the child at 0.25.
  const float a = alpha * o.transform.animAlpha;
  // Moves the origin from the pivot to the rect's top-left corner, by (-100, -50) for a 200 by 100
  // rect with pivot 0.5. Children are still placed from objXf, because LocalFrame measures from
  // the parent's pivot.
  const Affine2D rectXf = objXf * Affine2D::Translate(-size.x * pivot.x, -size.y * pivot.y);
  DrawContext ctx(out, rectXf, size, a, world);
  for (auto& c : o.Components())
    if (c->enabled) c->Draw(ctx);
  for (auto& ch : o.Children()) {
    if (!ch->activeSelf()) continue;
    if (world) {
      DrawTree(*ch, objXf * WorldFrame(ch->transform), {0, 0}, {0, 0}, a, true, out);
    } else {
      Vec2 childSize;
      const Affine2D m = LocalFrame(ch->transform, size, pivot, childSize);
      DrawTree(*ch, objXf * m, childSize, ch->transform.pivot, a, false, out);
    }
  }
}

void Runtime::BuildFrame(DrawList& out) {
  out.clear = clearColor;
  out.cmds.clear();
  const Vec2i screen = backend_.ScreenSize();
  for (GameObject* root : DrawOrder(scene_->Root())) {
    if (!root->activeSelf()) continue;
    if (CanvasOf(*root)) {
      // The canvas is laid out in its own units and scaled up: at factor 2, a 1920 by 1080 screen
      // is a 960 by 540 canvas. Pivot (0, 0) puts its origin at the top-left.
      float s = 1;
      if (auto* scaler = root->GetComponent<CanvasScaler>()) {
        scaler->scaleFactor = scaler->ScaleFactorFor(screen);
        s = scaler->scaleFactor;
      }
      DrawTree(*root, Affine2D::Scale(s, s), {float(screen.x) / s, float(screen.y) / s}, {0, 0}, 1, false, out);
    } else if (worldView_) {
      DrawTree(*root, worldView_->WorldToScreen(screen) * WorldFrame(root->transform), {0, 0}, {0, 0}, 1, true, out);
    }
  }
}

// Follows only the path to one object, with the same math as DrawTree. Activity is not checked, so
// a hidden object gets a placement too. Without a scene, or for a world object without a world
// view, the result is returned as constructed.
ScreenPlacement Runtime::PlacementOf(const GameObject& object) const {
  ScreenPlacement p;
  if (!scene_) return p;
  std::vector<const GameObject*> chain;
  // The scene root has no parent and is left out, so after the reverse the chain starts at a
  // canvas or world root.
  for (const GameObject* o = &object; o && o->Parent(); o = o->Parent()) chain.push_back(o);
  if (chain.empty()) return p;
  std::reverse(chain.begin(), chain.end());
  const GameObject& root = *chain.front();
  const Vec2i screen = backend_.ScreenSize();
  Affine2D xf;
  Vec2 size, pivot;
  bool world = false;
  if (CanvasOf(root)) {
    float s = 1;
    if (auto* scaler = root.GetComponent<CanvasScaler>()) s = scaler->ScaleFactorFor(screen);
    xf = Affine2D::Scale(s, s);
    size = {float(screen.x) / s, float(screen.y) / s};
  } else {
    if (!worldView_) return p;
    world = true;
    xf = worldView_->WorldToScreen(screen) * WorldFrame(root.transform);
  }
  for (size_t i = 1; i < chain.size(); ++i) {
    if (world) {
      xf = xf * WorldFrame(chain[i]->transform);
    } else {
      Vec2 childSize;
      xf = xf * LocalFrame(chain[i]->transform, size, pivot, childSize);
      size = childSize;
      pivot = chain[i]->transform.pivot;
    }
  }
  p.xf = xf * Affine2D::Translate(-size.x * pivot.x, -size.y * pivot.y);
  p.size = size;
  p.valid = true;
  return p;
}

// Walks the shown objects in drawing order and lets each later hit replace the earlier one, so the
// topmost target wins.
GameObject* Runtime::HitTest(Vec2 pixels) const {
  if (!scene_) return nullptr;
  GameObject* hit = nullptr;
  std::function<void(GameObject&, const Affine2D&, Vec2, Vec2, bool)> visit =
      [&](GameObject& o, const Affine2D& objXf, Vec2 size, Vec2 pivot, bool world) {
        const Affine2D rectXf = objXf * Affine2D::Translate(-size.x * pivot.x, -size.y * pivot.y);
        Affine2D inv;
        // A frame that cannot be inverted, such as one with zero scale, has no local point to
        // test, so the object itself is passed over.
        if (rectXf.Invert(inv)) {
          const Vec2 local = inv.Apply(pixels);
          for (auto& c : o.Components())
            if (c->enabled && c->IsRaycastTarget() && c->HitsLocalPoint(local, size)) {
              hit = &o;  // later in draw order = on top
              break;
            }
        }
        for (auto& ch : o.Children()) {
          if (!ch->activeSelf()) continue;
          if (world) {
            visit(*ch, objXf * WorldFrame(ch->transform), {0, 0}, {0, 0}, true);
          } else {
            Vec2 childSize;
            const Affine2D m = LocalFrame(ch->transform, size, pivot, childSize);
            visit(*ch, objXf * m, childSize, ch->transform.pivot, false);
          }
        }
      };
  const Vec2i screen = backend_.ScreenSize();
  // World objects sit behind every canvas, so they are tested first and any UI hit wins.
  for (GameObject* root : DrawOrder(scene_->Root())) {
    if (!root->activeSelf()) continue;
    if (CanvasOf(*root)) {
      float s = 1;
      if (auto* scaler = root->GetComponent<CanvasScaler>()) s = scaler->ScaleFactorFor(screen);
      visit(*root, Affine2D::Scale(s, s), {float(screen.x) / s, float(screen.y) / s}, {0, 0}, false);
    } else if (worldView_) {
      visit(*root, worldView_->WorldToScreen(screen) * WorldFrame(root->transform), {0, 0}, {0, 0}, true);
    }
  }
  return hit;
}

namespace {
// Climbs from the hit object to the nearest one with an enabled pointer handler, so pressing a
// label inside a button reaches the button.
GameObject* HandlerFor(GameObject* hit) {
  for (GameObject* o = hit; o && o->Parent(); o = o->Parent())
    for (auto& c : o->Components())
      if (c->enabled && c->HandlesPointer()) return o;
  return nullptr;
}

template <class Fn>
void ForHandlers(GameObject& o, Fn fn) {
  // A handler may add or destroy components, so the calls go through a list of Refs made
  // beforehand.
  std::vector<Ref<Component>> cs;
  for (auto& c : o.Components())
    if (c->enabled && c->HandlesPointer()) cs.emplace_back(c.get());
  for (auto& r : cs)
    if (Component* c = r.get()) fn(*c);
}
}  // namespace

void Runtime::DispatchPointer(const InputEvent& e) {
  PointerEvent pe;
  pe.id = e.pointerId;
  pe.position = e.position;
  switch (e.kind) {
    case InputEvent::Kind::PointerDown: {
      pressPos_[e.pointerId] = e.position;
      lastPos_[e.pointerId] = e.position;
      pe.pressPosition = e.position;
      GameObject* handler = HandlerFor(HitTest(e.position));
      // Stored even when there is no handler, which replaces any earlier press by the same
      // pointer.
      pressed_[e.pointerId] = handler;
      if (handler) ForHandlers(*handler, [&](Component& c) { c.OnPointerDown(pe); });
      break;
    }
    case InputEvent::Kind::PointerMove: {
      pe.pressPosition = pressPos_[e.pointerId];
      pe.delta = e.position - lastPos_[e.pointerId];
      lastPos_[e.pointerId] = e.position;
      // Drags go to the object that took the press, wherever the pointer is now.
      auto it = pressed_.find(e.pointerId);
      if (it != pressed_.end())
        if (GameObject* o = it->second.get()) ForHandlers(*o, [&](Component& c) { c.OnDrag(pe); });
      break;
    }
    case InputEvent::Kind::PointerUp: {
      pe.pressPosition = pressPos_[e.pointerId];
      auto it = pressed_.find(e.pointerId);
      if (it == pressed_.end()) break;
      // The press is removed before any handler runs, so nothing a handler does can invalidate the
      // iterator in use. The Ref is kept to test after OnPointerUp whether the object still exists
      // before a click is sent.
      Ref<GameObject> target = it->second;
      pressed_.erase(it);
      GameObject* o = target.get();
      if (!o) break;
      ForHandlers(*o, [&](Component& c) { c.OnPointerUp(pe); });
      // A click is press and release on the same handler, still shown.
      if (target && o->activeInHierarchy() && HandlerFor(HitTest(e.position)) == o)
        ForHandlers(*o, [&](Component& c) { c.OnPointerClick(pe); });
      break;
    }
    default:
      break;
  }
}

}  // namespace nb
