// Preference keys of our own that the grown-up corner sets and the game honours. They sit
// beside the model (not in settings/pref_keys.hpp, the game's original keys and their rules)
// so the ad pacing in services/ and the Time game in drills/ can read them too.
#pragma once
#include <string_view>

namespace corner_prefs {

// How the Time game's bar runs: "Normal" (the default), "Slower" (twice the time) or "Off"
// (no bar and no time-up: the game plays as Test).
inline constexpr std::string_view CalmTiming = "CalmTiming";
inline constexpr std::string_view CalmNormal = "Normal";
inline constexpr std::string_view CalmSlower = "Slower";
inline constexpr std::string_view CalmOff = "Off";

// Whether the house ads show between games: 1 (the default) or 0.
inline constexpr std::string_view HouseAds = "HouseAds";

}  // namespace corner_prefs
