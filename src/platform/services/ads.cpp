#include "platform/services/ads.hpp"

#include "platform/runtime/runtime.hpp"
#include "platform/ui/widgets.hpp"

namespace nb {

namespace {

constexpr int kAdSortingOrder = 1000;  // above every canvas of the game

// Closes the ad on the back key. Lives on the ad's own canvas, so it dies with it.
class AdOverlay : public Component {
 public:
  explicit AdOverlay(Ads& ads) : ads_(ads) {}
  void Update() override {
    if (runtime().input.GetKeyDown(Key::Escape)) ads_.Close();
  }

 private:
  Ads& ads_;
};

Text& AddText(GameObject& parent, const std::string& name, const std::string& s, float size,
              Color color) {
  GameObject& o = parent.AddChild(name);
  auto& t = o.AddComponent<Text>();
  t.text = s;
  t.fontSize = size;
  t.color = color;
  return t;
}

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
  cards_.push_back({"Numbloom", "\xF0\x9F\x8C\xB8", "Numbers bloom when you play every day!"});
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

void Ads::SetHouseCards(std::vector<HouseCard> cards) {
  if (!cards.empty()) cards_ = std::move(cards);
}

bool Ads::IsShowing() const { return bool(overlay_) && !overlay_->IsDestroyPending(); }

bool Ads::BlocksBackKey() const {
  return IsShowing() || closedFrame_ == runtime_.time.frameCount;
}

void Ads::Close() {
  if (!IsShowing()) return;
  Destroy(*overlay_);
  closedFrame_ = runtime_.time.frameCount;
  RequestInterstitial();
}

void Ads::Present() {
  Scene* scene = runtime_.ActiveScene();
  if (!scene) return;
  const HouseCard& card = cards_[size_t(shown_) % cards_.size()];
  state_ = State::Empty;  // an interstitial shows once
  ++shown_;

  GameObject& root = scene->CreateObject("AdCanvas");
  root.AddComponent<Canvas>().sortingOrder = kAdSortingOrder;
  root.AddComponent<CanvasScaler>();
  root.transform.Stretch();

  // Full-screen blocker: takes every press that misses the close button.
  GameObject& blocker = root.AddChild("AdBlocker");
  blocker.transform.Stretch();
  auto& dim = blocker.AddComponent<Image>();
  dim.shape = ShapeKind::Rect;
  dim.color = Color::Hex(0x2E2A4F, 230);

  GameObject& panel = root.AddChild("AdCard");
  panel.transform.Place(0.5f, 0.5f, 0, 0, 900, 1300);
  auto& bg = panel.AddComponent<Image>();
  bg.color = card.color;
  bg.radius = 72;
  GameObject& inner = panel.AddChild("AdCardInner");
  inner.transform.Stretch(30, 30, 30, 30);
  auto& innerBg = inner.AddComponent<Image>();
  innerBg.color = Color::Hex(0xFFFDF7);
  innerBg.radius = 52;
  innerBg.raycastTarget = false;

  AddText(inner, "AdLabel", "Just for fun", 40, Color::Hex(0x8A8499)).gameObject().transform.Place(0.5f, 0, 0, 80, 700, 60);
  AddText(inner, "AdIcon", card.icon, 260, Colors::Black).gameObject().transform.Place(0.5f, 0.3f, 0, 0, 400, 320);
  auto& title = AddText(inner, "AdTitle", card.title, 96, Color::Hex(0x3A3550));
  title.bold = true;
  title.gameObject().transform.Place(0.5f, 0.55f, 0, 0, 780, 140);
  AddText(inner, "AdLine", card.line, 60, Color::Hex(0x5A5470)).gameObject().transform.Place(0.5f, 0.69f, 0, 0, 780, 220);

  GameObject& close = panel.AddChild("CloseAd");
  close.transform.Place(1, 0, -40, 40, 150, 150);
  auto& closeBg = close.AddComponent<Image>();
  closeBg.shape = ShapeKind::Circle;
  closeBg.color = Color::Hex(0x3A3550);
  auto& btn = close.AddComponent<Button>();
  btn.onClick.AddSceneListener([this] { Close(); });
  AddText(close, "X", "\xE2\x9C\x96", 70, Colors::White).gameObject().transform.Stretch();

  GameObject& play = inner.AddChild("AdOk");
  play.transform.Place(0.5f, 1, 0, -140, 560, 160);
  auto& playBg = play.AddComponent<Image>();
  playBg.color = card.color;
  playBg.radius = 80;
  play.AddComponent<Button>().onClick.AddSceneListener([this] { Close(); });
  AddText(play, "Label", "OK!", 72, Colors::White).bold = true;
  play.FindChild("Label")->transform.Stretch();

  root.AddComponent<AdOverlay>(*this);
  overlay_ = &root;
  runtime_.log.Info("Interstitial shown");
}

}  // namespace nb
