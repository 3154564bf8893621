/*
 * Builds and edits the object tree and turns changes in it into lifecycle calls. Parents own their
 * children and components through unique_ptr, while the links back to parent and scene are plain
 * pointers. SetActive and SetParent compare activity in the hierarchy before and after a change
 * and hand a flip to ActivationChanged, which walks down running OnEnable or OnDisable. While a
 * scene is being built that walk is held back; on a live scene new components go to the SceneHost,
 * which wakes them and queues their Start.
 */
#include "platform/core/object.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"

namespace nb {

// With the anchors spanning the parent, sizeDelta is the size beyond it, so insets make it
// negative and the centre shifts by half their difference. Left 10 and right 30 in a parent 200
// wide give width 160 and x offset -10, a rect from 10 to 170.
void Transform::Stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(top + bottom)};
  anchoredPosition = {(left - right) / 2, (top - bottom) / 2};
}

void Transform::Place(float ax, float ay, float x, float y, float w, float h) {
  // Equal anchors make the anchor rect empty, so sizeDelta is the whole size and (x, y) places the
  // centre.
  anchorMin = anchorMax = {ax, ay};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {x, y};
  sizeDelta = {w, h};
}

Runtime& Component::runtime() const { return owner_->runtime(); }
SceneHost& Component::host() const { return owner_->scene()->host(); }

void Component::StartCoroutine(Task task, std::string name) {
  host().StartCoroutine(*this, std::move(task), std::move(name));
}
void Component::StopCoroutine(std::string_view name) { host().StopCoroutine(*this, name); }
void Component::StopAllCoroutines() { host().StopAllCoroutines(*this); }

GameObject::GameObject(std::string n, Scene* s) : name(std::move(n)), scene_(s) {}

GameObject::~GameObject() = default;

Runtime& GameObject::runtime() const { return scene_->runtime(); }

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

// Descends one direct child per segment: "A/B" finds A, then B among A's children. A missing step
// gives null, and so does an empty path, rather than this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    at = at->FindChild(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject& GameObject::AddChild(std::string childName) {
  children_.push_back(std::make_unique<GameObject>(std::move(childName), scene_));
  GameObject& c = *children_.back();
  c.parent_ = this;
  return c;
}

void GameObject::SetScene(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->SetScene(s);
}

// Appends this object to the new parent's children. An object without a parent is left where it
// is, and so is a move under itself or a descendant.
void GameObject::SetParent(GameObject& newParent) {
  if (!parent_ || &newParent == parent_) return;
  for (const GameObject* p = &newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before the move, because the new ancestors may differ: a shown object moved under a
  // hidden parent gets OnDisable although its own flag is unchanged.
  const bool wasActive = activeInHierarchy();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& u) { return u.get() == this; });
  // Ownership leaves the slot before erase; otherwise erasing would destroy this object inside its
  // own method.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  if (scene_ && !scene_->Building()) scene_->host().TreeChanged();
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) ActivationChanged(nowActive);
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return int(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  const int from = SiblingIndex();
  // Clamped to the count before removal, which makes it the final index: with 4 siblings, 1e9
  // becomes 3, the end of the 3 left after erase.
  const int to = std::clamp(index, 0, int(s.size()) - 1);
  auto self = std::move(s[size_t(from)]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + to, std::move(self));
  if (scene_ && !scene_->Building() && from != to) scene_->host().TreeChanged();
}

std::string GameObject::Path() const {
  if (!parent_ || !parent_->parent_) return name;
  return parent_->Path() + "/" + name;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

// Under a hidden ancestor only the flag changes; the hooks run later, when that ancestor is shown.
void GameObject::SetActive(bool value) {
  if (active_ == value) return;
  const bool was = activeInHierarchy();
  active_ = value;
  const bool now = activeInHierarchy();
  if (was != now) ActivationChanged(now);
}

void GameObject::ActivationChanged(bool nowActive) {
  // Runs for this object and every descendant whose own flag is set (those are the ones whose
  // activeInHierarchy just flipped), parents first.
  if (scene_ && scene_->Building()) return;  // the load itself runs OnEnable once built
  SceneHost& host = scene_->host();
  if (nowActive)
    host.ObjectActivated(*this);
  else
    host.ObjectDeactivated(*this);
  // Handlers may add components and so reallocate components_, hence the walk over a separate list
  // of Refs.
  std::vector<Component*> comps;
  for (auto& c : components_) comps.push_back(c.get());
  std::vector<Ref<Component>> alive(comps.begin(), comps.end());
  for (auto& r : alive) {
    Component* c = r.get();
    if (!c || !c->awoken_) continue;
    if (nowActive) {
      if (c->enabled) DeliverEnable(*c);
    } else {
      // Cleared before OnDisable, so a handler that shows the object again can get OnEnable
      // delivered.
      c->enableDelivered_ = false;
      if (c->enabled) c->OnDisable();
    }
  }
  // A handler above may have hidden this object again or changed the children; follow the state
  // as it is now.
  if (activeInHierarchy() != nowActive) return;
  // Indexed, because a handler may add children, which would invalidate iterators.
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->ActivationChanged(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c, bool updates, bool animates) {
  c->owner_ = this;
  c->updates_ = updates;
  c->animates_ = animates;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (scene_) {
    ref.creation_ = scene_->host().StampCreation();
    if (!scene_->Building()) scene_->host().ComponentAdded(ref);
  }
}

void GameObject::ForEach(const std::function<void(GameObject&)>& fn) {
  fn(*this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(fn);
}

void DeliverEnable(Component& c) {
  if (c.enableDelivered_) return;
  // Set before the call, so a nested delivery from inside OnEnable returns at once.
  c.enableDelivered_ = true;
  c.OnEnable();
}

void Destroy(GameObject& object) {
  // A second request for the same object is ignored, so it is queued once.
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  object.scene()->host().ScheduleDestroy(object);
}

GameObject& Instantiate(const GameObject& original, GameObject& parent) {
  // Build the copy while "detached" from lifecycle (inactive flag on the top object), then
  // attach components and activate, so Awake sees the whole copied tree.
  GameObject& top = parent.AddChild(original.name);
  const bool wantActive = original.activeSelf();
  top.active_ = false;
  struct Pending {
    GameObject* obj;
    std::unique_ptr<Component> comp;
  };
  // Clones wait here, attached to nothing, until the whole object tree has been copied.
  std::vector<Pending> pending;
  std::function<void(const GameObject&, GameObject&, bool)> copy = [&](const GameObject& src, GameObject& dst,
                                                                       bool isTop) {
    dst.transform = src.transform;
    if (!isTop) dst.active_ = src.activeSelf();
    for (auto& c : src.Components())
      if (auto cc = c->Clone()) pending.push_back({&dst, std::move(cc)});
    for (auto& ch : src.Children()) copy(*ch, dst.AddChild(ch->name), false);
  };
  copy(original, top, true);
  SceneHost& host = parent.scene()->host();
  std::vector<Component*> comps;
  for (auto& p : pending) {
    // A clone may carry the original's private state, so owner, stamp and flags are set afresh.
    // Attach is not used, since on a live scene it would run Awake before the other components are
    // in place.
    p.comp->owner_ = p.obj;
    p.comp->creation_ = host.StampCreation();
    p.comp->awoken_ = false;
    p.comp->started_ = false;
    p.comp->enableDelivered_ = false;
    comps.push_back(p.comp.get());
    p.obj->components_.push_back(std::move(p.comp));
  }
  for (Component* c : comps) {
    c->awoken_ = true;
    c->Awake();
  }
  for (Component* c : comps) host.ComponentAdded(*c);  // queues Start (Awake already done)
  // OnEnable is delivered here, parents first, if the original's own flag was set and the new
  // parent is shown.
  top.SetActive(wantActive);
  return top;
}

}  // namespace nb
