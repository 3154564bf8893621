// An offscreen SDL backend and helpers to read back what it drew through a saved PNG.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/app_info.hpp"
#include "platform/backend/sdl/png_file.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"

namespace nb::test {

// Sets up an offscreen 400 x 300 backend for each test and turns what it draws into pixels the
// test can compare. SetUp has to create the backend before Shoot can present a DrawList, save it
// under a temporary name holding the process id, and load that file into a Picture. The Picture
// owns the decoded surface, so the file is already deleted when the test reads its pixels.
inline std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("nb_sdl_" + std::to_string(getpid()) + "_" + name)).string();
}

class Picture {
 public:
  explicit Picture(const std::string& path) {
    std::string why;
    surface_ = sdl::LoadPng(path, why);
  }
  bool ok() const { return surface_ != nullptr; }
  int w() const { return surface_->w; }
  int h() const { return surface_->h; }
  Color At(int x, int y) const {
    // Rows lie pitch bytes apart, which may be more than w * 4. The point must lie inside the
    // picture, and ok() must hold first.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  sdl::SurfacePtr surface_;
};

// Alpha does not count: {10, 20, 30, 0} and {13, 18, 30, 255} are 3 + 2 + 0 = 5 apart.
inline int ColorDistance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class SdlFixture : public ::testing::Test {
 protected:
  static constexpr Vec2i kScreen{400, 300};
  void SetUp() override {
    log.SetEcho(false);
    SdlOptions o;
    o.app = game::AppDescription();
    o.offscreen = true;
    o.windowSize = kScreen;
    o.audio = false;
    be = SdlBackend::Create(o, log);
    ASSERT_TRUE(be) << (log.Lines().empty() ? "" : log.Lines().back().text);
  }
  // Presents the list, saves it and reads the file back (per process: suites run side by side).
  Picture Shoot(const DrawList& list, const std::string& name) {
    be->Present(list);
    const std::string path = TempPath(name + ".png");
    EXPECT_TRUE(be->SaveScreenshot(path));
    Picture pic(path);
    std::filesystem::remove(path);
    return pic;
  }
  static DrawCmd Shape(ShapeKind kind, Rect r, Color c, float radius = 0, float outline = 0) {
    return DrawCmd::ShapeAt(kind, r, c, radius, outline);
  }
  static DrawCmd Text(const std::string& s, Rect r, Color c, float fontSize, HAlign h = HAlign::Center) {
    return DrawCmd::TextAt(s, r, c, fontSize, false, h);
  }

  Log log;
  std::unique_ptr<SdlBackend> be;
};

}  // namespace nb::test
