// Where the desktop window opens and what of it is remembered. Pure rules over rects, so they
// are tested without a display; the backend feeds them SDL's display bounds and the settings.
//
// The first window: a size given on the command line is taken as it is; otherwise the
// remembered size, else the portrait default, shrunk to fit the display's usable area (at most
// 90 % of its height, keeping the portrait shape of the default). A remembered position is used
// only while part of the window's top edge is on some display; otherwise the window is centred
// on the first display. It never opens above the top of the usable area.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/prefs/prefs.hpp"

namespace nb {

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// Half the phone window: there a 120 reference-pixel tap target is still 30 px, about the
// smallest a mouse or a small finger hits without care, and every text stays readable.
inline constexpr Vec2i kMinimumWindow{270, 480};

// What the settings keep of the window between runs (our own keys).
struct RememberedWindow {
  std::optional<Vec2i> size;
  std::optional<Vec2i> position;
  bool maximized = false;
};

inline constexpr const char* kWindowWidthKey = "WindowWidth";
inline constexpr const char* kWindowHeightKey = "WindowHeight";
inline constexpr const char* kWindowXKey = "WindowX";
inline constexpr const char* kWindowYKey = "WindowY";
inline constexpr const char* kWindowMaximizedKey = "WindowMaximized";

// The values the window ever writes under its keys, for the settings' start-up check.
std::vector<PrefRule> WindowPrefRules();
// What is stored; a size or position only when both its numbers are there and in range.
RememberedWindow ReadRememberedWindow(const Prefs& prefs);
// Stores a normal (not maximised, not fullscreen) window's size and position.
void RememberWindowRect(Prefs& prefs, const WindowRect& r);
void RememberMaximized(Prefs& prefs, bool maximized);

struct WindowRequest {
  Vec2i defaultSize{540, 960};
  std::optional<Vec2i> commandLineSize;  // --size: wins over what is remembered
  RememberedWindow remembered;
};

// The first window's rect on the given displays' usable areas (the first is the main one).
WindowRect FirstWindowRect(const WindowRequest& request, const std::vector<WindowRect>& usableAreas);

}  // namespace nb
