// Objects and components: the tree every scene is made of.
//
// Contract (the game leans on each line; tests/platform checks each one):
//  - Active in hierarchy = own flag and every ancestor's.
//  - Awake runs at creation: for a scene being built, once the whole tree exists (tree order,
//    before any Start of the same load); for a component added to a live scene, at once.
//  - OnEnable runs each time the object becomes active in hierarchy, inside the SetActive call
//    that caused it (parent before children); OnDisable likewise when it stops being active.
//  - Start runs in the first frame in which the object is active in hierarchy; an object hidden
//    at load runs it in the first frame it is shown.
//  - Update runs every frame while active and enabled, in tree order. Only components whose type
//    overrides Update (or IsAnimating) are visited at all, so hidden or still objects cost nothing
//    per frame.
//  - Destroy takes effect at the end of the frame; the caller's handler runs on. Refs to the
//    destroyed object then read as empty.
//  - Hiding an object stops the timed sequences of its components (and of its children's).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/base/ref.hpp"
#include "platform/base/task.hpp"

namespace nb {

class GameObject;
class Scene;
class SceneHost;
class Runtime;
class DrawContext;

// Layout in the parent's rect (canvas units, y down) plus free transform fields for world objects.
struct Transform {
  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent rect, (0,0) top-left
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};       // fraction of own rect
  Vec2 anchoredPosition{0, 0};  // pivot offset from the anchor point
  Vec2 sizeDelta{100, 100};     // size beyond the anchor rect
  Vec3 localScale{1, 1, 1};
  float rotation = 0;           // degrees, clockwise on screen
  Vec3 localPosition{0, 0, 0};  // world-space objects (outside any canvas)
  // Written by the animator only, composed on top of the fields above when drawing.
  Vec2 animOffset{0, 0};
  float animScale = 1;
  float animAlpha = 1;

  // Fill the parent, inset by left/top/right/bottom.
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // Anchor at one point of the parent (fractions), with an offset and a fixed size.
  void Place(float ax, float ay, float x, float y, float w, float h);
};

struct PointerEvent {
  int id = 0;          // finger or mouse
  Vec2 position;       // screen pixels
  Vec2 pressPosition;  // where this press began
  Vec2 delta;          // movement since the previous event
};

class Component;
GameObject& Instantiate(const GameObject& original, GameObject& parent);
void DeliverEnable(Component& c);

class Component : public Lifetime {
 public:
  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Runtime& runtime() const;
  SceneHost& host() const;  // the tree's view of the runtime: log, frame time, lifecycle
  bool enabled = true;

  // Lifecycle hooks (see the contract at the top of this file).
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Drawing: widgets append to the frame's draw list.
  virtual void Draw(DrawContext&) const {}
  // Hit testing: a raycast target under the pointer takes the press; the first object up the
  // parent chain with a pointer handler receives it.
  virtual bool IsRaycastTarget() const { return false; }
  virtual bool HandlesPointer() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // World-space hit shape in the object's local frame (canvas widgets: their rect, `size`).
  virtual bool HitsLocalPoint(Vec2 local, Vec2 size) const {
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
  }
  // True while this component changes something by itself from frame to frame (an animation, a
  // countdown counted in Update). An idle screen is not ticked at all, so a component that counts
  // time in Update MUST return true while it counts; timed sequences and tweens need nothing.
  virtual bool IsAnimating() const { return false; }
  // The state this component shows, when it has one a test or script may ask for (an animator's
  // state, the picture a button shows); empty otherwise.
  virtual std::string StateName() const { return {}; }

  // Timed sequences owned by this component.
  void StartCoroutine(Task task, std::string name = {});
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // Copy for Instantiate; components that cannot be copied return null and are left out.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual const char* TypeName() const { return typeid(*this).name(); }

 private:
  friend class GameObject;
  friend class Runtime;
  friend GameObject& Instantiate(const GameObject&, GameObject&);
  friend void DeliverEnable(Component& c);
  GameObject* owner_ = nullptr;
  std::uint64_t creation_ = 0;  // order of creation in the runtime; teardown runs it backwards
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran in this stretch of being shown: never twice
  bool updates_ = true;           // its type overrides Update
  bool animates_ = true;          // its type overrides IsAnimating
};

// Whether T's type replaces the base hooks the frame loop polls. When the member cannot be
// named from here (a non-public override) the answer is yes, which only costs a visit.
template <class T>
constexpr bool OverridesUpdate() {
  if constexpr (requires { &T::Update; })
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool OverridesIsAnimating() {
  if constexpr (requires { &T::IsAnimating; })
    return !std::is_same_v<decltype(&T::IsAnimating), bool (Component::*)() const>;
  else
    return true;
}

// Base for copyable components: Instantiate copies them field by field.
template <class Derived>
class ComponentT : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class GameObject : public Lifetime {
 public:
  explicit GameObject(std::string name, Scene* scene = nullptr);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  std::string name;
  Transform transform;

  // Hierarchy
  GameObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject* FindChild(std::string_view childName) const;  // direct child by name
  GameObject* Find(std::string_view path) const;            // "A/B/C" below this object
  GameObject& AddChild(std::string childName);              // created active
  void SetParent(GameObject& newParent);                    // keeps local transform
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(int(1e9)); }
  std::string Path() const;  // "Canvas/HomePanel/Settings"

  // Activity
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  // Components
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    Attach(std::move(c), OverridesUpdate<T>(), OverridesIsAnimating<T>());
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>(); t && (includeInactive || activeInHierarchy())) return t;
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf())
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    if (auto* t = GetComponent<T>()) out.push_back(t);
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf()) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Scene* scene() const { return scene_; }
  Runtime& runtime() const;
  bool IsDestroyPending() const { return destroyPending_; }

  // Walk this object and its descendants, parents first.
  void ForEach(const std::function<void(GameObject&)>& fn);

 private:
  friend class Scene;
  friend class Runtime;
  friend void Destroy(GameObject&);
  friend GameObject& Instantiate(const GameObject&, GameObject&);
  void Attach(std::unique_ptr<Component> c, bool updates, bool animates);
  void ActivationChanged(bool nowActive);  // recursive OnEnable / OnDisable
  void SetScene(Scene* s);

  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyPending_ = false;
};

// Runs c's OnEnable unless it already ran since the object was last shown: a component added by
// a handler while its parent is being shown must not be enabled again by the rest of that walk.
void DeliverEnable(Component& c);

// Removes the object (and its children) at the end of the current frame.
void Destroy(GameObject& object);
// Copies a template object with its copyable components under `parent`; the copy is live at once
// (Awake now, OnEnable if active, Start on the next frame).
GameObject& Instantiate(const GameObject& original, GameObject& parent);

}  // namespace nb
