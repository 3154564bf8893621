// The ads layer. The game asks the wrapper the three things an interstitial SDK offers: is an ad
// loaded, show it, request a new one (plus the failed-load flag). The default provider is a
// child-safe house ad drawn by the app itself (the screen builder it hands in, e.g. a card about
// another part of the app with a close button). No network, no tracking.
//
// Contract:
//  - A request finishes loading `loadSeconds` after it was made, on the runtime's unscaled clock
//    (a paused game does not stop it; nothing needs to tick while it loads).
//  - Mode Off never loads; mode Fail always fails (the flag is set once the load time is over).
//  - While an ad is up it takes every press (the builder's full-screen blocker on a top canvas;
//    a plain one when no builder was handed in); the back key and the close callback handed to
//    the builder close it, and closing requests the next ad.
//  - While an ad is up the game's scaled clock stands still (time scale 0, put back when the ad
//    goes): what runs on game time behind it waits, and its loading clock is the unscaled one.
//  - BlocksBackKey() is true while the ad is up and for the rest of the frame it was closed in,
//    so the game's back-key handler walks no step for the press that closed it.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/base/ref.hpp"

namespace nb {

class Runtime;
class GameObject;
class Ads;

enum class AdsMode { House, Off, Fail };
std::optional<AdsMode> AdsModeFromName(std::string_view name);  // "house", "off", "fail"

// Builds one ad screen under `root`, a stretched top canvas the ads layer owns (and destroys on
// close). `index` counts the ads shown before this one, for builders that take turns; the
// builder wires its close buttons to `close`.
using AdScreenBuilder = std::function<void(GameObject& root, int index, const std::function<void()>& close)>;

class Interstitial {
 public:
  bool IsLoaded() const;
  void Show();  // shows the loaded ad over everything; nothing when none is loaded

 private:
  friend class Ads;
  explicit Interstitial(Ads& ads) : ads_(ads) {}
  Ads& ads_;
};

class Ads {
 public:
  Ads(Runtime& runtime, AdsMode mode = AdsMode::House, double loadSeconds = 1.0);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  Interstitial interstitial{*this};
  bool Interstitial_Flag() const;  // the last load failed; cleared by the next request
  void RequestInterstitial();

  void SetScreenBuilder(AdScreenBuilder builder) { builder_ = std::move(builder); }
  AdsMode Mode() const { return mode_; }
  void SetMode(AdsMode mode) { mode_ = mode; }  // takes effect with the next request
  bool IsShowing() const;
  bool BlocksBackKey() const;
  void Close();  // closes the ad on screen and requests the next
  int Shown() const { return shown_; }
  int Requests() const { return requests_; }

 private:
  friend class Interstitial;
  enum class State { Empty, Loading, Loaded, Failed };
  State Resolve() const;  // settles a finished load
  void Present();

  Runtime& runtime_;
  AdsMode mode_;
  double loadSeconds_;
  mutable State state_ = State::Empty;
  double readyAt_ = 0;
  int shown_ = 0;
  int requests_ = 0;
  std::int64_t closedFrame_ = -1;
  AdScreenBuilder builder_;
  Ref<GameObject> overlay_;
};

}  // namespace nb
