// Start-up failures of the sdl backend say what to do about them.
#include <cstdlib>
#include <fstream>

#include "sdl_fixture.hpp"

namespace nb::test {
namespace {

TEST(SdlCreate, MissingFontsNameTheirPackage) {
  struct Case {
    FontFace FontSet::*face;
    const char* message;
    bool starts;
  };
  const Case cases[] = {
      {&FontSet::regular, "font Andika not found", false},
      {&FontSet::bold, "install fonts-sil-andika", false},
      {&FontSet::fallback, "install fonts-dejavu-core", false},
      {&FontSet::emoji, "install fonts-noto-color-emoji", true},  // a warning only
  };
  for (const Case& c : cases) {
    Log log;
    log.SetEcho(false);
    SdlOptions o;
    o.app = game::AppDescription();
    o.offscreen = true;
    o.audio = false;
    o.windowSize = {64, 64};
    (o.app.fonts.*c.face).path = "/nonexistent/font.ttf";
    const auto be = SdlBackend::Create(o, log);
    EXPECT_EQ(be != nullptr, c.starts) << c.message;
    EXPECT_TRUE(log.Contains(c.message)) << c.message;
  }
}

// Only the regular face opens before the first frame; the idle loop's warm-up opens the other
// four after it, one per call. A face whose file is there but unreadable draws in the regular
// face instead of failing the text.
TEST(SdlCreate, FacesOpenAfterTheFirstFrameOrWhenATextNeedsThem) {
  const std::string junk = TempPath("not_a_font.ttf");
  std::ofstream(junk) << "not a font";
  struct Case {
    const char* what;
    FontFace FontSet::*broken;  // null: every face is readable
  };
  const Case cases[] = {{"every face readable", nullptr},
                        {"an unreadable fallback", &FontSet::fallback},
                        {"an unreadable bold face", &FontSet::bold}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;
    log.SetEcho(false);
    SdlOptions o;
    o.app = game::AppDescription();
    o.offscreen = true;
    o.audio = false;
    o.windowSize = {200, 100};
    if (c.broken) (o.app.fonts.*c.broken).path = junk;
    const auto be = SdlBackend::Create(o, log);
    ASSERT_TRUE(be);
    EXPECT_FALSE(be->WarmUp()) << "nothing is warmed up before the first frame";
    DrawList list;
    list.clear = Colors::White;
    list.cmds.push_back(DrawCmd::TextAt("7 \u2714 \u2718", {0, 0, 200, 100}, Colors::Black, 40, true, HAlign::Center));
    be->Present(list);
    EXPECT_GT(be->InspectText(list.cmds[0]).px, 0) << "the marks draw in some face";
    int steps = 0;
    while (be->WarmUp() && steps < 10) ++steps;
    // The bold line needed the bold face and the bold fallback (for the marks): the emoji face and
    // the regular fallback are left for the warm-up.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(be->WarmUp());
  }
  std::filesystem::remove(junk);
}

TEST(SdlCreate, WithoutADisplayAsksForOne) {
  struct Saved {
    std::string name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved;
  for (const char* n : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(n);
    saved.push_back({n, v ? v : "", v != nullptr});
    unsetenv(n);
  }
  Log log;
  log.SetEcho(false);
  SdlOptions o;
  o.app = game::AppDescription();
  o.audio = false;
  EXPECT_EQ(SdlBackend::Create(o, log), nullptr);
  EXPECT_TRUE(log.Contains("no display: set DISPLAY or pass --offscreen"));
  for (const Saved& s : saved)
    if (s.set) setenv(s.name.c_str(), s.value.c_str(), 1);
}

}  // namespace
}  // namespace nb::test
