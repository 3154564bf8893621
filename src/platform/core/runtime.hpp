// The runtime: scenes, the frame loop and every service a component can reach. There is no
// global state; a component reaches all of this through runtime().
//
// One frame (Tick):
//   input events -> Start for newcomers -> Update -> timed sequences -> tweens ->
//   end-of-frame destroys and scene load -> preferences to disk -> draw (only when the picture
//   changed).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/backend/backend.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/draw_list.hpp"

namespace nb {

// One started clip, for tests and scripts ("which sounds played?").
struct SoundEvent {
  int channel;
  std::string source;  // name of the AudioSource's object
  std::string clip;
};

// Where world-space objects are seen from; set by the world layer's camera component.
class WorldView {
 public:
  virtual ~WorldView() = default;
  virtual Affine2D WorldToScreen(Vec2i screen) const = 0;
};

class Runtime {
 public:
  explicit Runtime(Backend& backend);
  ~Runtime();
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
  std::vector<SoundEvent> soundJournal;
  Color clearColor = Colors::White;  // behind everything
  int AllocateAudioChannel() { return nextAudioChannel_++; }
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
  GameObject* Find(std::string_view path) const { return scene_ ? scene_->Find(path) : nullptr; }

  // Frame loop
  void Tick(double realSeconds);
  // True while something changes by itself (sequences waiting, tweens, animations, a pending
  // load, queued input): the backend keeps ticking. Otherwise it may sleep until input.
  bool WantsFrames() const;
  double NextWakeIn() const;                 // seconds until a timed sequence is due, or -1
  const DrawList& LastFrame() const { return lastFrame_; }
  int FramesDrawn() const { return framesDrawn_; }
  void ForceRedraw() { forceRedraw_ = true; }

  // Layout and hit testing
  ScreenPlacement PlacementOf(const GameObject& object) const;
  GameObject* HitTest(Vec2 pixels) const;  // topmost raycast target under the point
  void SetWorldView(WorldView* view) { worldView_ = view; }
  const WorldView* worldView() const { return worldView_; }

  // Every component of the live scene gets these; used by the object code.
  void ComponentAdded(Component& c);
  void ObjectActivated(GameObject& o);
  void ObjectDeactivated(GameObject& o);
  void ScheduleDestroy(GameObject& o);

 private:
  void DispatchPointer(const InputEvent& e);
  void RunStarts();
  void RunUpdates();
  void EndOfFrame();
  void BuildFrame(DrawList& out);
  void DrawTree(GameObject& o, const Affine2D& parentXf, Vec2 parentSize, Vec2 parentPivot,
                float alpha, bool world, DrawList& out) const;
  void FinishBuild(Scene& s);
  void DestroyNow(GameObject& o);

  Backend& backend_;
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> needStart_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  WorldView* worldView_ = nullptr;
  DrawList lastFrame_;
  int framesDrawn_ = 0;
  int nextAudioChannel_ = 0;
  bool forceRedraw_ = true;
  // Pointer capture: the handler object that took each finger's press.
  std::map<int, Ref<GameObject>> pressed_;
  std::map<int, Vec2> pressPos_;
  std::map<int, Vec2> lastPos_;
};

// Canvas-space helpers shared by layout and hit testing.
Affine2D LocalFrame(const Transform& t, Vec2 parentSize, Vec2 parentPivot, Vec2& sizeOut);

}  // namespace nb
