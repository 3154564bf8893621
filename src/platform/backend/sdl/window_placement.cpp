#include "platform/backend/sdl/window_placement.hpp"

#include <algorithm>
#include <cmath>

namespace nb {
namespace {

constexpr int kLargest = 16384;           // no display is larger; a bigger number is a broken file
constexpr int kFarthest = 65536;          // positions on any arrangement of displays
constexpr float kMostOfTheHeight = 0.9f;  // room for the panel and the title bar
constexpr int kGrip = 48;                 // this much of the top edge must be on a display to drag it

bool SizeInRange(Vec2i s) {
  return s.x >= kMinimumWindow.x && s.y >= kMinimumWindow.y && s.x <= kLargest && s.y <= kLargest;
}

// `want` scaled down, keeping its shape, until it fits in `room` (never scaled up).
Vec2i FitKeepingShape(Vec2i want, Vec2i room) {
  float scale = 1;
  if (want.x > room.x) scale = std::min(scale, float(room.x) / float(want.x));
  if (want.y > room.y) scale = std::min(scale, float(room.y) / float(want.y));
  if (scale >= 1) return want;
  return {std::max(1, int(std::floor(float(want.x) * scale))), std::max(1, int(std::floor(float(want.y) * scale)))};
}

int Overlap(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }

// The display holding enough of the window's top edge to grab it, if any.
const WindowRect* DisplayUnderTopEdge(const WindowRect& w, const std::vector<WindowRect>& areas) {
  for (const WindowRect& a : areas)
    if (w.y >= a.y && w.y < a.y + a.h && Overlap(w.x, w.x + w.w, a.x, a.x + a.w) >= std::min(kGrip, w.w)) return &a;
  return nullptr;
}

}  // namespace

std::vector<PrefRule> WindowPrefRules() {
  std::vector<PrefRule> rules;
  for (const char* key : {kWindowWidthKey, kWindowHeightKey})
    rules.push_back({key, true, kMinimumWindow.x, kLargest, {}});
  rules[1].min = kMinimumWindow.y;
  for (const char* key : {kWindowXKey, kWindowYKey}) rules.push_back({key, true, -kFarthest, kFarthest, {}});
  rules.push_back({kWindowMaximizedKey, true, 0, 1, {}});
  return rules;
}

RememberedWindow ReadRememberedWindow(const Prefs& prefs) {
  RememberedWindow r;
  if (prefs.HasKey(kWindowWidthKey) && prefs.HasKey(kWindowHeightKey)) {
    const Vec2i s{prefs.GetInt(kWindowWidthKey), prefs.GetInt(kWindowHeightKey)};
    if (SizeInRange(s)) r.size = s;
  }
  if (prefs.HasKey(kWindowXKey) && prefs.HasKey(kWindowYKey)) {
    const Vec2i p{prefs.GetInt(kWindowXKey), prefs.GetInt(kWindowYKey)};
    if (std::abs(p.x) <= kFarthest && std::abs(p.y) <= kFarthest) r.position = p;
  }
  r.maximized = prefs.GetInt(kWindowMaximizedKey, 0) == 1;
  return r;
}

void RememberWindowRect(Prefs& prefs, const WindowRect& r) {
  if (!SizeInRange({r.w, r.h})) return;
  const auto Keep = [&prefs](const char* key, int v) {
    if (!prefs.HasKey(key) || prefs.GetInt(key) != v) prefs.SetInt(key, v);
  };
  Keep(kWindowWidthKey, r.w);
  Keep(kWindowHeightKey, r.h);
  Keep(kWindowXKey, std::clamp(r.x, -kFarthest, kFarthest));
  Keep(kWindowYKey, std::clamp(r.y, -kFarthest, kFarthest));
}

void RememberMaximized(Prefs& prefs, bool maximized) {
  if (prefs.GetInt(kWindowMaximizedKey, -1) != int(maximized)) prefs.SetInt(kWindowMaximizedKey, maximized ? 1 : 0);
}

WindowRect FirstWindowRect(const WindowRequest& request, const std::vector<WindowRect>& usableAreas) {
  WindowRect w;
  if (request.commandLineSize) {
    w.w = request.commandLineSize->x;
    w.h = request.commandLineSize->y;
  } else {
    const Vec2i s = request.remembered.size ? *request.remembered.size : request.defaultSize;
    w.w = s.x;
    w.h = s.y;
  }
  if (usableAreas.empty()) return w;  // nothing known of the displays: the size as asked, placed by the system

  const WindowRect* home = nullptr;
  if (request.remembered.position) {
    WindowRect at = w;
    at.x = request.remembered.position->x;
    at.y = request.remembered.position->y;
    home = DisplayUnderTopEdge(at, usableAreas);
    if (home) {
      w.x = at.x;
      w.y = at.y;
    }
  }
  const WindowRect& area = home ? *home : usableAreas.front();
  if (!request.commandLineSize) {
    const Vec2i room{area.w, std::max(1, int(std::floor(float(area.h) * kMostOfTheHeight)))};
    const Vec2i fit = FitKeepingShape({w.w, w.h}, room);
    w.w = fit.x;
    w.h = fit.y;
  }
  if (home) {
    // Kept where it was, but pulled onto its display where it hangs past the top or bottom.
    w.y = std::clamp(w.y, area.y, std::max(area.y, area.y + area.h - w.h));
  } else {
    w.x = area.x + (area.w - w.w) / 2;
    w.y = area.y + std::max(0, (area.h - w.h) / 2);
  }
  return w;
}

}  // namespace nb
