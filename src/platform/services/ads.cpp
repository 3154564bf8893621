#include "platform/services/ads.hpp"

#include "platform/runtime/runtime.hpp"
#include "platform/ui/widgets.hpp"

namespace nb {

namespace {

constexpr int kAdSortingOrder = 1000;  // above every canvas of the app

// Closes the ad on the back key, and holds the game still while the ad is up, as a phone does
// when an interstitial covers the app: a Time game's bar does not run out behind it, a screen's
// entrance waits to be seen, and nothing under it is drawn again. Lives on the ad's own canvas,
// so it dies with it however the ad goes (closed, or its scene unloaded).
class AdOverlay : public Component {
 public:
  explicit AdOverlay(Ads& ads) : ads_(ads) {}
  void Awake() override {
    before_ = runtime().time.timeScale;
    runtime().time.timeScale = 0;
  }
  void Update() override {
    if (runtime().input.GetKeyDown(Key::Escape)) ads_.Close();
  }
  void OnDestroy() override {
    // A screen that set a time scale of its own while the ad was up keeps it.
    if (runtime().time.timeScale == 0) runtime().time.timeScale = before_;
  }

 private:
  Ads& ads_;
  double before_ = 1;
};

}  // namespace

std::optional<AdsMode> AdsModeFromName(std::string_view name) {
  if (name == "house") return AdsMode::House;
  if (name == "off") return AdsMode::Off;
  if (name == "fail") return AdsMode::Fail;
  return std::nullopt;
}

bool Interstitial::IsLoaded() const { return ads_.Resolve() == Ads::State::Loaded; }

void Interstitial::Show() {
  if (IsLoaded() && !ads_.IsShowing()) ads_.Present();
}

Ads::Ads(Runtime& runtime, AdsMode mode, double loadSeconds)
    : runtime_(runtime), mode_(mode), loadSeconds_(loadSeconds) {
  RequestInterstitial();  // the first ad is asked for as the game starts
}

Ads::State Ads::Resolve() const {
  if (state_ == State::Loading && runtime_.time.unscaledTime >= readyAt_)
    state_ = mode_ == AdsMode::Fail ? State::Failed : State::Loaded;
  return state_;
}

bool Ads::Interstitial_Flag() const { return Resolve() == State::Failed; }

void Ads::RequestInterstitial() {
  ++requests_;
  if (mode_ == AdsMode::Off) {
    state_ = State::Empty;  // nothing ever arrives
    return;
  }
  state_ = State::Loading;
  readyAt_ = runtime_.time.unscaledTime + loadSeconds_;
}

bool Ads::IsShowing() const { return bool(overlay_) && !overlay_->IsDestroyPending(); }

bool Ads::BlocksBackKey() const { return IsShowing() || closedFrame_ == runtime_.time.frameCount; }

void Ads::Close() {
  if (!IsShowing()) return;
  Destroy(*overlay_);
  closedFrame_ = runtime_.time.frameCount;
  RequestInterstitial();
}

void Ads::Present() {
  Scene* scene = runtime_.ActiveScene();
  if (!scene) return;
  const int index = shown_;
  state_ = State::Empty;  // an interstitial shows once
  ++shown_;

  GameObject& root = scene->CreateObject("AdCanvas");
  root.AddComponent<Canvas>().sortingOrder = kAdSortingOrder;
  root.AddComponent<CanvasScaler>();
  root.transform.Stretch();
  if (builder_) {
    builder_(root, index, [this] { Close(); });
  } else {
    // Nothing to show, but the contract holds: the ad takes every press until it is closed.
    GameObject& blocker = root.AddChild("AdBlocker");
    blocker.transform.Stretch();
    blocker.AddComponent<Image>().shape = ShapeKind::Rect;
  }

  root.AddComponent<AdOverlay>(*this);
  overlay_ = &root;
  runtime_.log.Debug("Interstitial shown");
}

}  // namespace nb
