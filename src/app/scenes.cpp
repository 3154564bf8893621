#include "app/scenes.hpp"

#include <array>

#include "app/home_scene.hpp"
#include "app/shell_ready.hpp"
#include "app/splash.hpp"
#include "kit/kit.hpp"
#include "services/canvas_scaler_handle.hpp"
#include "services/fcm.hpp"
#include "services/interstitial_ad_scene.hpp"

namespace app {

namespace {

void BuildSplash(nb::Scene& scene) {
  nb::GameObject& root = scene.CreateObject("Splash");
  root.AddComponent<nb::Canvas>();
  root.AddComponent<nb::CanvasScaler>();
  // The splash lives three seconds in the window it opened in, so a scale fixed on its first
  // frame is right: the screen height over 1920 (hence the swapped reference pair). The main
  // and mini-game canvases keep the scaler's own rule, which follows window resizes and the
  // Duel's match weight.
  auto& handle = root.AddComponent<CanvasScalerHandle>();
  handle.resWidht = std::int32_t(theme::ScreenH);
  handle.resHeight = std::int32_t(theme::ScreenW);
  handle.match = 0;
  handle.devider = 1;
  root.AddComponent<Splash>();
  nb::GameObject& bg = kit::ScreenPanel(root, "Background", theme::Background, /*shown=*/true);
  nb::GameObject& sun = kit::Place(bg, "Sun", {540, 760, 620, 620});
  kit::Paint(sun, theme::Sun, 310, false, nb::ShapeKind::Circle);
  kit::Label(bg, "Flower", {540, 760, 460, 460}, "\xF0\x9F\x8C\xB8", 340, theme::Ink);
  kit::Label(bg, "Title", {540, 1200, 900, 170}, "Numbloom", theme::TitleSize * 1.4f, theme::Ink);
  kit::Label(bg, "Tagline", {540, 1340, 900, 90}, "Numbers that grow with you", theme::BodySize, theme::InkSoft, false);
  // One bubble per module, in the module colours.
  for (size_t i = 0; i < game::kModules.size(); ++i) {
    nb::GameObject& dot = kit::Place(bg, "Bubble" + std::to_string(i), {220 + 160 * float(i), 1580, 130, 130});
    kit::Paint(dot, game::kModules[i].color, 65, false, nb::ShapeKind::Circle);
    kit::Write(dot, game::kModules[i].symbol, 80, nb::Colors::White);
  }
}

// Managers first: creation handlers run in tree order, and the audio manager starts the music
// from its creation handler, so its two sources must exist before it.
void BuildHome(nb::Scene& scene) {
  scene.runtime().SetInputGate(ShellReady);  // no press reaches a handler before the registries exist
  scene.CreateObject("EnumManager").AddComponent<EnumManager>();
  auto& music = scene.CreateObject("MusicSource").AddComponent<nb::AudioSource>();
  music.clip = "music";
  music.loop = true;
  auto& click = scene.CreateObject("ClickSource").AddComponent<nb::AudioSource>();
  auto& audio = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
  audio.Music_Source = &music;
  audio.Click_Source = &click;
  scene.CreateObject("InterstitialAdScene").AddComponent<InterstitialAdScene>();

  nb::GameObject& managers = scene.CreateObject("GameManager");
  auto& panels = managers.AddComponent<AllPanel>();
  auto& hub = managers.AddComponent<MoreGameHandler>();
  auto& home = managers.AddComponent<HomeManager>();
  auto& enter = managers.AddComponent<EnterSubGame>();
  auto& back = managers.AddComponent<CommonUIController>();
  auto& checker = managers.AddComponent<DifficultyChecker>();
  managers.AddComponent<FCM>();

  nb::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<nb::Canvas>();
  auto& scaler = canvas.AddComponent<nb::CanvasScaler>();
  scaler.referenceResolution = {theme::ScreenW, theme::ScreenH};
  scaler.matchWidthOrHeight = 0.5f;

  HomeScene s{scene, canvas, panels, hub, home, enter, back, checker};
  BuildHomeScreen(s);
  for (const game::ModuleRow& m : game::kModules) BuildModule(s, m);
  BuildHub(s);
  BuildHomeOverlays(s);
  BuildMiniGameCanvases(s);
}

}  // namespace

void RegisterScenes(nb::Runtime& runtime) {
  runtime.clearColor = theme::Background;
  runtime.RegisterScene("Splash", BuildSplash);
  runtime.RegisterScene("Home", BuildHome);
}

}  // namespace app
