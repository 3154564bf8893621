// Start-up failures of the sdl backend say what to do about them.
#include <cstdlib>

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
