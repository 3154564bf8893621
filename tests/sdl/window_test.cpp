// The desktop window: where the first one opens, what the settings keep of it, F11, and the
// backdrop bands the backend paints around a stage.
#include <fstream>

#include "platform/backend/sdl/event_pump.hpp"
#include "platform/backend/sdl/window_placement.hpp"
#include "sdl_fixture.hpp"

namespace nb {
// Failures name the rects rather than their bytes.
void PrintTo(const WindowRect& r, std::ostream* os) { *os << r.x << "," << r.y << " " << r.w << "x" << r.h; }
}  // namespace nb

namespace nb::test {
namespace {

constexpr WindowRect kLaptop{0, 0, 1280, 690};     // 1280 x 720 less a 30 px panel at the bottom
constexpr WindowRect kDesktop{0, 27, 1920, 1053};  // 1920 x 1080 with a top bar
// Starts at x = 1280, exactly where kLaptop ends, so the two displays touch without overlapping.
constexpr WindowRect kRightOfLaptop{1280, 0, 1920, 1080};

TEST(WindowPlacement, TheFirstWindowFitsTheUsableAreaAndNeverOpensAboveIt) {
  struct Case {
    const char* name;
    WindowRequest request;
    std::vector<WindowRect> displays;
    WindowRect want;
  };
  // An empty optional stands for a value that was never stored; size and place can be missing
  // independently.
  const auto Remember = [](std::optional<Vec2i> size, std::optional<Vec2i> at) {
    WindowRequest r;
    r.remembered.size = size;
    r.remembered.position = at;
    return r;
  };
  // The command line replaces only the size: the window still opens at the remembered 100, 50.
  WindowRequest given = Remember(Vec2i{700, 900}, Vec2i{100, 50});
  given.commandLineSize = Vec2i{320, 480};
  // Larger than the laptop both ways. Centring gives x = (1280 - 1920) / 2 = -320; y would be -195
  // but is expected at 0, so the top edge stays on the display.
  WindowRequest huge;
  huge.commandLineSize = Vec2i{1920, 1080};
  // A window without a usable place is centred, halves rounded down: (1280 - 349) / 2 gives 465
  // and (690 - 621) / 2 gives 34. A remembered size that is too tall keeps its shape: 900 becomes
  // 621, so 600 becomes 600 * 621 / 900 = 414. The one hanging past the bottom moves to y = 27 +
  // 1053 - 900 = 180 and keeps its x.
  const Case cases[] = {
      // 90 % of 690 is 621; the 540:960 shape kept
      {"default on a laptop", WindowRequest{}, {kLaptop}, {465, 34, 349, 621}},
      // 960 is more than 90 % of 1053: shrunk a little
      {"default on a desktop", WindowRequest{}, {kDesktop}, {694, 80, 532, 947}},
      {"remembered size and place", Remember(Vec2i{600, 800}, Vec2i{300, 60}), {kDesktop}, {300, 60, 600, 800}},
      {"remembered size too tall for this screen",
       Remember(Vec2i{600, 900}, Vec2i{10, 10}),
       {kLaptop},
       {10, 10, 414, 621}},
      {"remembered place off every display",
       Remember(Vec2i{540, 900}, Vec2i{5000, 40}),
       {kDesktop},
       {690, 103, 540, 900}},
      {"remembered place above every display",
       Remember(Vec2i{540, 900}, Vec2i{200, -300}),
       {kDesktop},
       {690, 103, 540, 900}},
      {"hanging past the bottom is pulled up",
       Remember(Vec2i{540, 900}, Vec2i{200, 600}),
       {kDesktop},
       {200, 180, 540, 900}},
      {"on the second display",
       Remember(Vec2i{540, 960}, Vec2i{1500, 20}),
       {kLaptop, kRightOfLaptop},
       {1500, 20, 540, 960}},
      {"--size wins over what is remembered", given, {kDesktop}, {100, 50, 320, 480}},
      {"--size is taken as given", huge, {kLaptop}, {-320, 0, 1920, 1080}},
      {"no display known", WindowRequest{}, {}, {0, 0, 540, 960}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstWindowRect(c.request, c.displays), c.want) << c.name;
}

TEST(WindowPlacement, TheSettingsKeepTheWindowAndWarnOfValuesItNeverWrites) {
  const std::string path = TempPath("window_prefs.json");
  {
    std::ofstream f(path);
    f << R"({"ints": {"WindowWidth": 100, "WindowHeight": 800, "WindowX": 40, "WindowY": 50,
             "WindowMaximized": 3}})";
  }
  Log log;
  log.SetEcho(false);
  Prefs prefs(log);
  // The rules are in place before Open reads the file; the warnings checked below concern the
  // values loaded there, as nothing has been written yet.
  prefs.SetRules(WindowPrefRules());
  prefs.Open(path, true);
  EXPECT_TRUE(log.Contains("never writes")) << "a width below the minimum and a maximised flag of 3";
  EXPECT_TRUE(log.Contains("WindowWidth"));
  EXPECT_TRUE(log.Contains("WindowMaximized"));
  EXPECT_FALSE(log.Contains("WindowX"));
  RememberedWindow r = ReadRememberedWindow(prefs);
  // Width and height stand or fall together: the stored 800 is dropped along with the 100. The
  // position is judged apart and survives.
  EXPECT_FALSE(r.size) << "a size below the minimum window is not used";
  ASSERT_TRUE(r.position);
  EXPECT_EQ(*r.position, (Vec2i{40, 50}));
  // The stored 3 reads as not maximised, although it is non-zero.
  EXPECT_FALSE(r.maximized);

  // A negative y is stored as it is. Whether a place can be used is decided against the displays,
  // in FirstWindowRect.
  RememberWindowRect(prefs, {12, -30, 600, 900});
  RememberMaximized(prefs, true);
  RememberWindowRect(prefs, {0, 0, 200, 200});  // smaller than any window can be: not kept
  r = ReadRememberedWindow(prefs);
  ASSERT_TRUE(r.size);
  EXPECT_EQ(*r.size, (Vec2i{600, 900}));
  // The refused 200 x 200 rect did not leave its 0, 0 behind either: size and place are kept or
  // refused as one.
  EXPECT_EQ(*r.position, (Vec2i{12, -30}));
  EXPECT_TRUE(r.maximized);
  std::filesystem::remove(path);
}

using SdlWindow = SdlFixture;

TEST_F(SdlWindow, F11AndAltEnterToggleDesktopFullscreenAndNeverReachTheGame) {
  EventPump pump(be->Window());
  Input input;
  bool quit = false;
  // Hands a zeroed, hand-made event straight to Translate, so the test does not depend on SDL's
  // queue or on keyboard focus.
  const auto Press = [&](Uint32 type, SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    pump.Translate(e, input, quit);
  };
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so this is true for
  // either kind of fullscreen.
  const auto Fullscreen = [&] { return (SDL_GetWindowFlags(be->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  ASSERT_FALSE(Fullscreen());
  // Two presses per key bring the window back to where it was, so the second key also starts from
  // a plain window.
  for (const auto& [key, mod] : {std::pair<SDL_Keycode, Uint16>{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}}) {
    Press(SDL_KEYDOWN, key, mod);
    Press(SDL_KEYUP, key, mod);
    EXPECT_TRUE(Fullscreen()) << key;
    Press(SDL_KEYDOWN, key, mod);
    Press(SDL_KEYUP, key, mod);
    EXPECT_FALSE(Fullscreen()) << key;
  }
  // All eight events went through the same input, so a key release that slipped through would show
  // here as well.
  EXPECT_TRUE(input.BeginFrame().empty());
  EXPECT_FALSE(quit);
}

TEST_F(SdlWindow, OffscreenTheWindowKeepsTheSizeItWasGiven) {
  Log plog;
  plog.SetEcho(false);
  Prefs prefs(plog);
  // Both values differ from kScreen, so applying either one would show.
  prefs.SetInt(kWindowWidthKey, 700);
  prefs.SetInt(kWindowHeightKey, 900);
  be->PlaceWindow(prefs);
  EXPECT_EQ(be->ScreenSize(), kScreen);
}

// Whatever reaches past the stage is painted over by the backdrop; the stage keeps its pixels.
TEST_F(SdlWindow, TheBackdropCoversEverythingOutsideTheStage) {
  const Color kBackdrop{250, 240, 220, 255}, kRed{220, 30, 30, 255}, kBlue{30, 60, 220, 255};
  DrawList list;
  list.clear = kBackdrop;
  list.stage = {150, 0, 100, 300};                                 // a pillarboxed 400 x 300 window
  list.cmds = {Shape(ShapeKind::Rect, {150, 0, 100, 300}, kBlue),  // the stage's own background
               Shape(ShapeKind::Rect, {0, 100, 400, 50}, kRed)};   // slides past both edges
  const Picture pic = Shoot(list, "stage");
  ASSERT_TRUE(pic.ok());
  // The stage covers x 150 to 249, so 149 and 250 are the first pixels outside it. At y = 120 the
  // red bar was drawn there, which shows that the backdrop goes on after the commands.
  for (Vec2i at : {Vec2i{0, 0}, Vec2i{149, 120}, Vec2i{250, 120}, Vec2i{399, 299}})
    EXPECT_EQ(pic.At(at.x, at.y), kBackdrop) << at.x << "," << at.y;
  // The outermost columns of the stage: a band one pixel too wide would hide the red here.
  for (Vec2i at : {Vec2i{150, 120}, Vec2i{249, 120}}) EXPECT_EQ(pic.At(at.x, at.y), kRed) << at.x;
  for (Vec2i at : {Vec2i{150, 0}, Vec2i{249, 299}}) EXPECT_EQ(pic.At(at.x, at.y), kBlue) << at.x;

  // The commands stay the same and only the stage changes. The blue rect still reaches y = 10 and
  // y = 290 at x = 200, so the bands have something to cover, while x = 10 now lies inside the
  // stage and shows the red bar.
  list.stage = {0, 50, 400, 200};  // letterboxed: bands above and below
  const Picture tall = Shoot(list, "stage_tall");
  ASSERT_TRUE(tall.ok());
  EXPECT_EQ(tall.At(200, 10), kBackdrop);
  EXPECT_EQ(tall.At(200, 290), kBackdrop);
  EXPECT_EQ(tall.At(10, 120), kRed);
}

}  // namespace
}  // namespace nb::test
