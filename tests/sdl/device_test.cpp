// Device services of the sdl backend: vibration, screen sleep, opening addresses.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "sdl_fixture.hpp"

namespace nb::test {
namespace {

using SdlDevice = SdlFixture;

TEST_F(SdlDevice, VibrationWithoutAHapticDeviceIsALogLine) {
  be->Vibrate(100);
  EXPECT_TRUE(log.Contains("vibrate 100 ms (no haptic device)"));
}

TEST_F(SdlDevice, NeverSleepTurnsTheScreenSaverOff) {
  be->SetScreenSleepTimeout(-2);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  be->SetScreenSleepTimeout(-1);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

// SDL hands the address to xdg-open; a stand-in first on PATH records what it was given.
TEST_F(SdlDevice, OpenURLReachesXdgOpen) {
  const std::filesystem::path dir = TempPath("xdg");
  std::filesystem::create_directories(dir);
  const auto record = dir / "opened.txt";
  std::filesystem::remove(record);
  {
    std::ofstream stub(dir / "xdg-open");
    stub << "#!/bin/sh\necho \"$1\" > '" << record.string() << "'\n";
  }
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string saved = path ? path : "";
  setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);
  be->OpenURL("market://details?id=org.numbloom.game");
  setenv("PATH", saved.c_str(), 1);
  EXPECT_TRUE(log.Contains("open URL market://details?id=org.numbloom.game"));
  std::string opened;
  for (int i = 0; i < 200 && opened.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::getline(in, opened);
  }
  EXPECT_EQ(opened, "market://details?id=org.numbloom.game");
  std::filesystem::remove_all(dir);
}

// Share's text reaches the system clipboard whole, line break and all.
TEST_F(SdlDevice, TheClipboardHoldsExactlyTheTextGiven) {
  const std::string text = "Download ,Play and Learn From This Amazing Game \n https://example.org/?id=a.b";
  ASSERT_TRUE(be->SetClipboardText(text));
  char* held = SDL_GetClipboardText();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(std::string(held), text);
  SDL_free(held);
}

}  // namespace
}  // namespace nb::test
