// The runtime: scenes, the frame loop and every service a component can reach. There is no
// global state; a component reaches all of this through runtime().
//
// One frame (Tick):
//   input events (dropped while the input gate is closed) -> Start for newcomers -> Update ->
//   timed sequences -> tweens -> end-of-frame destroys and scene load (which stops read-aloud) ->
//   preferences to disk ->
//   draw (only when the picture changed; the backend redraws only what changed in it).
//
// Teardown: Destroy of a subtree runs OnDisable then OnDestroy parents first (as hiding it would);
// a scene unloading and the runtime shutting down run OnDestroy in reverse order of creation, the
// newest component first. Objects kept by
// DontDestroyOnLoad live in a root of their own beside the scene: drawn, updated, hit and found
// like the scene's own, and untouched when a scene loads.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/backend/backend.hpp"
#include "platform/base/draw_list.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/runtime/tree_walk.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/canvas.hpp"

namespace nb {

// One started clip, for tests and scripts ("which sounds played?"). Sequence numbers start at 1
// and never repeat, so a reader that keeps the last one it saw loses nothing when the journal
// drops its oldest entries.
struct SoundEvent {
  int channel;
  std::string source;  // name of the AudioSource's object
  std::string clip;
  std::uint64_t sequence = 0;
};

class Runtime final : public SceneHost {
 public:
  explicit Runtime(Backend& backend);
  ~Runtime() override;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Services
  Backend& backend() { return backend_; }
  Log log;
  Prefs prefs{log};
  RandomSource random;
  Input input;
  FrameTime time;
  Scheduler coroutines;
  TweenEngine tweens;
  Device device;
  std::vector<SoundEvent> soundJournal;        // oldest first; bounded (see RecordSound)
  Color clearColor = Colors::White;            // behind everything, and the backdrop around the stage
  StageShape stageShape;                       // the shapes the stage may take (tree_walk.hpp)
  const TextTranslator* translator = nullptr;  // every Text is drawn through it; owned by a service
  Stage CurrentStage() const { return FitStage(backend_.ScreenSize(), stageShape); }
  int AllocateAudioChannel() { return nextAudioChannel_++; }
  void RecordSound(int channel, std::string source, std::string clip);
  // Every journal entry with a sequence number above `after`, oldest first.
  std::vector<SoundEvent> SoundsAfter(std::uint64_t after) const;
  // Platform services added by layers above the core (ads, push, share): one per type.
  template <class T, class... A>
  T& AddService(A&&... args) {
    auto p = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *p;
    services_[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(p));
    return ref;
  }
  template <class T>
  T* Service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Scenes
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
  void LoadScene(const std::string& name);     // at the end of this frame
  void LoadSceneNow(const std::string& name);  // before the first frame
  Scene* ActiveScene() const { return scene_.get(); }
  // Builds more of the scene under `parent` the way a scene's builder does: Awake waits until
  // the whole subtree exists, then the new components wake, enable (if shown) and start. For
  // screens that are built the first time they are needed rather than with the scene.
  void BuildInto(GameObject& parent, const std::function<void(GameObject&)>& build);
  // The object's top-level ancestor moves to the root that outlives scene loads.
  void DontDestroyOnLoad(GameObject& object);
  const GameObject& PersistentRoot() const { return persistent_->Root(); }
  GameObject* Find(std::string_view path) const;  // the scene first, then the kept objects
  // Scene roots in tree order: the active scene's, then the kept objects'.
  std::vector<const GameObject*> SceneRoots() const;

  // Input: while a gate is set and returns false, each frame's queued input is dropped unseen.
  // A gate belongs to the scene that set it (usually its builder): loading a scene removes it.
  void SetInputGate(std::function<bool()> open) { inputGate_ = std::move(open); }

  // Frame loop
  void Tick(double realSeconds);
  // True while something changes by itself (sequences waiting, tweens, animations, a pending
  // load, queued input): the backend keeps ticking. Otherwise it may sleep until input.
  bool WantsFrames() const;
  double NextWakeIn() const;  // seconds until a timed sequence is due, or -1
  const DrawList& LastFrame() const { return lastFrame_; }
  int FramesDrawn() const { return framesDrawn_; }
  // The next frame is presented whole even when nothing changed (an exposed window, a new look).
  void ForceRedraw() { forceRedraw_ = true; }
  // The next frame is presented even when its list is the same, redrawing only what the backend
  // last drew approximately (a motion that just stopped).
  void PresentAgain() { presentAgain_ = true; }

  // Layout and hit testing
  ScreenPlacement PlacementOf(const GameObject& object) const;
  GameObject* HitTest(Vec2 pixels) const;  // topmost raycast target under the point; none off the stage
  void SetWorldView(WorldView* view) { worldView_ = view; }
  const WorldView* worldView() const { return worldView_; }

  // SceneHost: what the object tree reports and asks for.
  Runtime& Owner() override { return *this; }
  Log& HostLog() override { return log; }
  const FrameTime& HostTime() const override { return time; }
  void ComponentAdded(Component& c) override;
  void ObjectActivated(GameObject& o) override;
  void ObjectDeactivated(GameObject& o) override;
  void TreeChanged() override { pollsStale_ = true; }
  void ScheduleDestroy(GameObject& o) override;
  std::uint64_t StampCreation() override { return ++creations_; }
  void StartCoroutine(Component& owner, Task task, std::string name) override;
  void StopCoroutine(const Component& owner, std::string_view name) override;
  void StopAllCoroutines(const Component& owner) override;

 private:
  void DispatchPointer(const InputEvent& e);
  void RunStarts();
  void RunUpdates();
  void EndOfFrame();
  void BuildFrame(DrawList& out);
  void FinishBuild(GameObject& top);
  void DestroyNow(GameObject& o);
  void RefreshPolls() const;
  static std::vector<Component*> NewestFirst(const std::vector<GameObject*>& tops);
  std::vector<GameObject*> RootsInDrawOrder() const { return DrawOrder(SceneRoots()); }

  Backend& backend_;
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;  // objects kept across scene loads
  std::string pendingScene_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> needStart_;
  bool startsDue_ = false;  // something was shown or added since the waiting list was last read
  std::map<std::type_index, std::shared_ptr<void>> services_;
  std::function<bool()> inputGate_;
  WorldView* worldView_ = nullptr;
  DrawList lastFrame_;
  int framesDrawn_ = 0;
  int nextAudioChannel_ = 0;
  std::uint64_t creations_ = 0;
  std::uint64_t soundsRecorded_ = 0;
  bool forceRedraw_ = true;
  bool presentAgain_ = false;
  // The components the frame loop polls, in tree order, among the shown objects: those whose
  // type overrides Update, and those that override IsAnimating. Rebuilt only after the shown
  // tree changed, so a still frame costs nothing per hidden or plain object.
  mutable std::vector<Ref<Component>> updaters_;
  mutable std::vector<Ref<Component>> animators_;
  mutable bool pollsStale_ = true;
  // Pointer capture: the handler object that took each finger's press.
  std::map<int, Ref<GameObject>> pressed_;
  std::map<int, Vec2> pressPos_;
  std::map<int, Vec2> lastPos_;
};

}  // namespace nb
