#include "platform/runtime/runtime.hpp"

#include <algorithm>
#include <unordered_set>

namespace nb {

namespace {

std::vector<GameObject*> ChildrenOf(const GameObject& root) {
  std::vector<GameObject*> out;
  for (auto& c : root.Children()) out.push_back(c.get());
  return out;
}

constexpr size_t kJournalLimit = 10000;  // entries kept; the oldest half goes when it is reached

}  // namespace

// Components of the given trees, newest first: the order teardown runs them in.
std::vector<Component*> Runtime::NewestFirst(const std::vector<GameObject*>& tops) {
  std::vector<Component*> all;
  for (GameObject* top : tops)
    top->ForEach([&](GameObject& o) {
      for (auto& c : o.Components()) all.push_back(c.get());
    });
  std::stable_sort(all.begin(), all.end(),
                   [](const Component* a, const Component* b) { return a->creation_ > b->creation_; });
  return all;
}

Runtime::Runtime(Backend& b)
    : device(b, log), backend_(b), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", *this)) {}

Runtime::~Runtime() {
  std::vector<GameObject*> tops;
  if (scene_) tops = ChildrenOf(scene_->Root());
  for (GameObject* o : ChildrenOf(persistent_->Root())) tops.push_back(o);
  for (Component* c : NewestFirst(tops))
    if (c->awoken_) c->OnDestroy();
  coroutines.Clear();
  scene_.reset();
  persistent_.reset();
  prefs.Flush();
}

void Runtime::RecordSound(int channel, std::string source, std::string clip) {
  soundJournal.push_back({channel, std::move(source), std::move(clip), ++soundsRecorded_});
  if (soundJournal.size() > kJournalLimit)
    soundJournal.erase(soundJournal.begin(), soundJournal.begin() + std::ptrdiff_t(kJournalLimit / 2));
}

std::vector<SoundEvent> Runtime::SoundsAfter(std::uint64_t after) const {
  // Sequence numbers rise along the journal, so the new tail starts at the first one above.
  auto first = std::upper_bound(soundJournal.begin(), soundJournal.end(), after,
                                [](std::uint64_t seq, const SoundEvent& e) { return seq < e.sequence; });
  return {first, soundJournal.end()};
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void Runtime::LoadScene(const std::string& name) { pendingScene_ = name; }

GameObject* Runtime::Find(std::string_view path) const {
  if (scene_)
    if (GameObject* o = scene_->Find(path)) return o;
  return persistent_->Find(path);
}

std::vector<const GameObject*> Runtime::SceneRoots() const {
  std::vector<const GameObject*> roots;
  if (scene_) roots.push_back(&scene_->Root());
  roots.push_back(&persistent_->Root());
  return roots;
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  GameObject* top = &object;
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
  if (top->scene_ == persistent_.get() || !top->Parent()) return;  // already kept, or a scene root
  auto& siblings = top->Parent()->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& u) { return u.get() == top; });
  std::unique_ptr<GameObject> moved = std::move(*it);
  siblings.erase(it);
  moved->parent_ = &persistent_->Root();
  moved->SetScene(persistent_.get());
  persistent_->Root().children_.push_back(std::move(moved));
  pollsStale_ = true;
}

void Runtime::LoadSceneNow(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log.Error("no scene named \"" + name + "\"");
    return;
  }
  if (scene_) {
    const std::vector<Component*> dying = NewestFirst(ChildrenOf(scene_->Root()));
    for (Component* c : dying)
      if (c->awoken_) c->OnDestroy();
    const std::unordered_set<const Component*> owners(dying.begin(), dying.end());
    coroutines.ClearWhere([&](const Component* owner) { return owners.count(owner) != 0; });
    std::unordered_set<const GameObject*> objects;
    scene_->Root().ForEach([&](GameObject& o) { objects.insert(&o); });
    tweens.CancelWhere([&](const GameObject* target) { return objects.count(target) != 0; });
  }
  needStart_.erase(
      std::remove_if(needStart_.begin(), needStart_.end(),
                     [&](const Ref<Component>& r) { return !r || r->gameObject().scene() != persistent_.get(); }),
      needStart_.end());
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [&](const Ref<GameObject>& r) { return !r || r->scene() != persistent_.get(); }),
                        pendingDestroy_.end());
  pressed_.clear();
  worldView_ = nullptr;
  inputGate_ = nullptr;  // a gate belongs to the scene that set it; the next builder sets its own
  scene_.reset();
  pollsStale_ = true;
  backend_.SceneChanged();  // before the new scene's first drawing fills the caches again
  scene_ = std::make_unique<Scene>(name, *this);
  scene_->building_ = true;
  SceneBuilder builder = it->second;  // a builder may register scenes; keep our own copy
  builder(*scene_);
  scene_->building_ = false;
  FinishBuild(scene_->Root());
  forceRedraw_ = true;
}

void Runtime::BuildInto(GameObject& parent, const std::function<void(GameObject&)>& build) {
  Scene* s = parent.scene();
  if (!s || s->building_) {  // inside a builder: the scene's own finish wakes everything
    if (s) build(parent);
    return;
  }
  s->building_ = true;
  build(parent);
  s->building_ = false;
  FinishBuild(parent);
}

void Runtime::FinishBuild(GameObject& top) {
  std::vector<Component*> all;
  top.ForEach([&](GameObject& o) {
    for (auto& c : o.Components())
      if (!c->awoken_) all.push_back(c.get());
  });
  std::vector<Ref<Component>> refs(all.begin(), all.end());
  for (auto& r : refs)
    if (Component* c = r.get(); c && !c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
  for (auto& r : refs)
    if (Component* c = r.get(); c && c->enabled && c->gameObject().activeInHierarchy()) DeliverEnable(*c);
  for (auto& r : refs) needStart_.push_back(r);
  pollsStale_ = true;
  startsDue_ = true;
}

void Runtime::ComponentAdded(Component& c) {
  pollsStale_ = true;
  Ref<Component> ref(&c);
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (ref && c.enabled && c.gameObject().activeInHierarchy()) DeliverEnable(c);
  if (ref) needStart_.push_back(ref);
  startsDue_ = true;
}

void Runtime::ObjectActivated(GameObject&) {
  pollsStale_ = true;
  startsDue_ = true;
}

void Runtime::ObjectDeactivated(GameObject& o) {
  pollsStale_ = true;
  // Hiding an object ends the timed sequences of its components.
  for (auto& c : o.Components()) coroutines.StopAll(*c);
  for (auto& [id, ref] : pressed_)
    if (ref.get() == &o) ref = nullptr;
}

void Runtime::ScheduleDestroy(GameObject& o) { pendingDestroy_.emplace_back(&o); }

void Runtime::StartCoroutine(Component& owner, Task task, std::string name) {
  coroutines.Start(owner, std::move(task), std::move(name), time.frameCount);
}
void Runtime::StopCoroutine(const Component& owner, std::string_view name) { coroutines.Stop(owner, name); }
void Runtime::StopAllCoroutines(const Component& owner) { coroutines.StopAll(owner); }

void Runtime::Tick(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  time.unscaledDeltaTime = realSeconds;
  time.deltaTime = realSeconds * time.timeScale;
  time.unscaledTime += realSeconds;
  time.time += time.deltaTime;
  ++time.frameCount;
  if (!scene_) return;

  if (inputGate_ && input.HasQueued() && !inputGate_()) input.DropQueued();
  for (const InputEvent& e : input.BeginFrame())
    if (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove ||
        e.kind == InputEvent::Kind::PointerUp)
      DispatchPointer(e);
  RunStarts();
  RunUpdates();
  coroutines.Tick(time);
  tweens.Tick(time);
  EndOfFrame();
  prefs.SaveSoon();

  DrawList frame;
  BuildFrame(frame);
  if (forceRedraw_ || presentAgain_ || !(frame == lastFrame_)) {
    if (forceRedraw_) backend_.RedrawWhole();
    backend_.Present(frame);
    lastFrame_ = std::move(frame);
    ++framesDrawn_;
    forceRedraw_ = false;
    presentAgain_ = false;
  }
}

void Runtime::RunStarts() {
  // The waiting components are looked at only after something was shown or added: a still
  // frame does not pay for every component hidden since the load.
  if (!startsDue_) return;
  startsDue_ = false;
  std::vector<Ref<Component>> batch;
  batch.swap(needStart_);
  std::vector<Ref<Component>> later;
  for (auto& r : batch) {
    Component* c = r.get();
    if (!c || c->started_) continue;
    if (!c->enabled || !c->gameObject().activeInHierarchy()) {
      later.push_back(r);  // starts in the first frame it is shown
      // `enabled` is a plain field that can turn on without telling the runtime: a shown but
      // disabled component is looked at again next frame.
      if (!c->enabled && c->gameObject().activeInHierarchy()) startsDue_ = true;
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  // Components created by a Start above were appended to needStart_; keep them for next frame.
  later.insert(later.end(), needStart_.begin(), needStart_.end());
  needStart_.swap(later);
}

void Runtime::RefreshPolls() const {
  if (!pollsStale_) return;
  updaters_.clear();
  animators_.clear();
  std::function<void(const GameObject&)> collect = [&](const GameObject& o) {
    if (!o.activeSelf()) return;
    for (auto& c : o.Components()) {
      if (c->updates_) updaters_.emplace_back(c.get());
      if (c->animates_) animators_.emplace_back(c.get());
    }
    for (auto& ch : o.Children()) collect(*ch);
  };
  for (const GameObject* root : SceneRoots())
    for (auto& r : root->Children()) collect(*r);
  pollsStale_ = false;
}

void Runtime::RunUpdates() {
  RefreshPolls();
  // Who updates is settled before the first Update runs: one shown or enabled by an Update
  // waits for the next frame.
  std::vector<Ref<Component>> active;
  for (auto& r : updaters_)
    if (Component* c = r.get(); c && c->enabled && c->started_) active.push_back(r);
  for (auto& r : active)
    if (Component* c = r.get(); c && c->enabled && c->gameObject().activeInHierarchy()) c->Update();
}

void Runtime::EndOfFrame() {
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<GameObject>> batch;
    batch.swap(pendingDestroy_);
    for (auto& r : batch)
      if (GameObject* o = r.get()) DestroyNow(*o);
  }
  if (!pendingScene_.empty()) {
    const std::string name = pendingScene_;
    pendingScene_.clear();
    backend_.Speech().Stop();  // what was read aloud belongs to the screen that goes
    LoadSceneNow(name);
  }
}

void Runtime::DestroyNow(GameObject& o) {
  if (o.activeInHierarchy()) {
    o.active_ = false;  // so the walk below sees it hidden, like SetActive(false)
    o.ActivationChanged(false);
  }
  // A destroyed subtree says goodbye parents first, like the OnDisable walk just above.
  o.ForEach([&](GameObject& x) {
    for (auto& c : x.Components()) {
      coroutines.StopAll(*c);
      if (c->awoken_) c->OnDestroy();
    }
  });
  pollsStale_ = true;
  GameObject* parent = o.Parent();
  if (!parent) return;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& u) { return u.get() == &o; });
  if (it != siblings.end()) siblings.erase(it);
}

bool Runtime::WantsFrames() const {
  if (input.HasQueued() || !pendingScene_.empty() || !pendingDestroy_.empty()) return true;
  if (tweens.HasActive() && time.timeScale > 0) return true;
  if (NextWakeIn() == 0) return true;
  if (startsDue_)
    for (auto& r : needStart_)
      if (Component* c = r.get(); c && !c->started_ && c->enabled && c->gameObject().activeInHierarchy()) return true;
  if (!scene_) return false;
  RefreshPolls();
  for (auto& r : animators_)
    if (Component* c = r.get(); c && c->enabled && c->IsAnimating()) return true;
  return false;
}

double Runtime::NextWakeIn() const { return coroutines.NextDueIn(time.timeScale); }

// ----- layout, drawing and hit testing: one walk, three visitors -----

void Runtime::BuildFrame(DrawList& out) {
  out.clear = clearColor;
  out.cmds.clear();
  out.stage = {};
  WalkOptions options;
  options.storeScale = true;
  const Vec2i screen = backend_.ScreenSize();
  const Stage stage = FitStage(screen, stageShape);
  WalkTree(RootsInDrawOrder(), stage, worldView_, options, [&](GameObject& o, const TreeFrame& f) {
    DrawContext ctx(out, f.RectXf(), f.size, f.alpha, f.world, translator);
    for (auto& c : o.Components())
      if (c->enabled) c->Draw(ctx);
    return WalkStep::Children;
  });
  // Whatever slides past the stage's edge is hidden there, as on a phone's screen edge.
  if (!(stage.size == screen))
    out.stage = {float(stage.origin.x), float(stage.origin.y), float(stage.size.x), float(stage.size.y)};
}

ScreenPlacement Runtime::PlacementOf(const GameObject& object) const {
  ScreenPlacement p;
  if (!scene_ || !object.Parent()) return p;
  // Only the object's own chain of ancestors is followed; hidden ones too, as a caller may lay
  // out a panel before showing it.
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o && o->Parent(); o = o->Parent()) chain.push_back(o);
  WalkOptions options;
  options.includeHidden = true;
  WalkTree(RootsInDrawOrder(), CurrentStage(), worldView_, options, [&](GameObject& o, const TreeFrame& f) {
    if (&o == &object) {
      p.xf = f.RectXf();
      p.size = f.size;
      p.valid = true;
      return WalkStep::Stop;
    }
    return std::find(chain.begin(), chain.end(), &o) != chain.end() ? WalkStep::Children : WalkStep::SkipChildren;
  });
  return p;
}

GameObject* Runtime::HitTest(Vec2 pixels) const {
  if (!scene_) return nullptr;
  // The backdrop around the stage hides what lies there, so it takes no press either.
  const Stage stage = CurrentStage();
  if (pixels.x < float(stage.origin.x) || pixels.y < float(stage.origin.y) ||
      pixels.x >= float(stage.origin.x + stage.size.x) || pixels.y >= float(stage.origin.y + stage.size.y))
    return nullptr;
  GameObject* hit = nullptr;
  // World objects sit behind every canvas, so they are tested first and any UI hit wins.
  WalkTree(RootsInDrawOrder(), stage, worldView_, WalkOptions{}, [&](GameObject& o, const TreeFrame& f) {
    Affine2D inv;
    if (f.RectXf().Invert(inv)) {
      const Vec2 local = inv.Apply(pixels);
      for (auto& c : o.Components())
        if (c->enabled && c->IsRaycastTarget() && c->HitsLocalPoint(local, f.size)) {
          hit = &o;  // later in draw order = on top
          break;
        }
    }
    return WalkStep::Children;
  });
  return hit;
}

namespace {
GameObject* HandlerFor(GameObject* hit) {
  for (GameObject* o = hit; o && o->Parent(); o = o->Parent())
    for (auto& c : o->Components())
      if (c->enabled && c->HandlesPointer()) return o;
  return nullptr;
}

template <class Fn>
void ForHandlers(GameObject& o, Fn fn) {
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
      pressed_[e.pointerId] = handler;
      if (handler) ForHandlers(*handler, [&](Component& c) { c.OnPointerDown(pe); });
      break;
    }
    case InputEvent::Kind::PointerMove: {
      pe.pressPosition = pressPos_[e.pointerId];
      pe.delta = e.position - lastPos_[e.pointerId];
      lastPos_[e.pointerId] = e.position;
      auto it = pressed_.find(e.pointerId);
      if (it != pressed_.end())
        if (GameObject* o = it->second.get()) ForHandlers(*o, [&](Component& c) { c.OnDrag(pe); });
      break;
    }
    case InputEvent::Kind::PointerUp: {
      pe.pressPosition = pressPos_[e.pointerId];
      auto it = pressed_.find(e.pointerId);
      if (it == pressed_.end()) break;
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
    default: break;
  }
}

}  // namespace nb
