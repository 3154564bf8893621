// The window icon built into the game: a 64 px PNG the backend's reader decodes, carrying the
// module colours on its petals, with the corners left clear for any panel colour.
#include <fstream>

#include "game/app_icon.hpp"
#include "game/theme.hpp"
#include "sdl_fixture.hpp"

namespace nb::test {
namespace {

TEST(WindowIcon, IsTheFlowerInTheModuleColours) {
  const auto png = game::AppIconPng();
  ASSERT_FALSE(png.empty());
  const std::string path = TempPath("icon.png");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  const Picture icon(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(icon.ok());
  EXPECT_EQ(icon.w(), 64);
  EXPECT_EQ(icon.h(), 64);

  struct Spot {
    const char* what;
    int x, y;
    Color colour;
  };
  const Spot spots[] = {
      {"the plus petal", 25, 15, theme::Addition},        {"the minus petal", 49, 25, theme::Subtraction},
      {"the times petal", 25, 49, theme::Multiplication}, {"the divide petal", 9, 25, theme::Division},
      {"a pink petal between", 12, 12, theme::MiniGames}, {"the yellow centre", 32, 27, Color::Hex(0xFFD23F)},
  };
  for (const Spot& s : spots) {
    EXPECT_LE(ColorDistance(icon.At(s.x, s.y), s.colour), 12) << s.what;
    EXPECT_EQ(icon.At(s.x, s.y).a, 255) << s.what;
  }
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
    EXPECT_EQ(icon.At(x, y).a, 0) << x << "," << y;
}

// The icon is a nicety: bytes SDL cannot read cost a warning, never the window.
TEST(WindowIcon, OnlyUnreadableBytesWarnAndTheWindowComesUpEitherWay) {
  static constexpr unsigned char kNotAPicture[] = {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'};
  struct Case {
    const char* what;
    std::span<const unsigned char> bytes;
    bool warns;
  };
  const Case cases[] = {
      {"the game's icon", game::AppIconPng(), false}, {"broken bytes", kNotAPicture, true}, {"no icon", {}, false}};
  for (const Case& c : cases) {
    Log log;
    log.SetEcho(false);
    SdlOptions o;
    o.app = game::AppDescription();
    o.app.iconPng = c.bytes;
    o.offscreen = true;
    o.audio = false;
    o.windowSize = {120, 200};
    auto be = SdlBackend::Create(o, log);
    ASSERT_TRUE(be) << c.what;
    EXPECT_EQ(log.Contains("no window icon"), c.warns) << c.what;
  }
}

}  // namespace
}  // namespace nb::test
