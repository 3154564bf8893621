// Music, sound and age in the home settings; the two audio sources; the vibration.
#include <gtest/gtest.h>

#include "settings/audio_manager.hpp"
#include "settings/home_setting.hpp"
#include "support/game_harness.hpp"

namespace {
// Plays the game through GameHarness taps and direct AudioManager calls, then checks the stored
// preferences, the visible buttons and the clips that were started. Each harness is a game of its
// own and has to exist before AudioManager::Instance is used. Sounds() hands over the clips
// started since it was last called, so tests call it once just to empty the list; Effect() instead
// tells what the effect source is playing now, with an empty text for nothing.
std::string Effect(test::GameHarness& h) {
  auto* src = h.runtime().Find("ClickSource")->GetComponent<nb::AudioSource>();
  return h.backend().Recorder().Playing(src->Channel());
}
// Compares exactly, so the mark must sit on the very centre of the option. Both objects must
// exist, as the results of Find are dereferenced at once.
bool SameCentre(test::GameHarness& h, const std::string& a, const std::string& b) {
  const nb::Vec2 p = h.runtime().PlacementOf(*h.driver().Find(a)).CenterPixels();
  const nb::Vec2 q = h.runtime().PlacementOf(*h.driver().Find(b)).CenterPixels();
  return p.x == q.x && p.y == q.y;
}
}  // namespace

TEST(HomeSettings, FreshInstallShowsMusicAndSoundOnAndTheFirstAge) {
  test::GameHarness h;
  h.Tap("OpenHomeSettingPanel");
  EXPECT_EQ(h.Panel(), "HomeSettingPanel");
  EXPECT_TRUE(h.Visible("HomePanel"));  // the overlay lies over the home screen
  EXPECT_TRUE(h.Visible("MusicOnBtn"));
  EXPECT_FALSE(h.Visible("MusicOffBtn"));
  EXPECT_TRUE(h.Visible("SoundOnBtn"));
  EXPECT_FALSE(h.Visible("SoundOffBtn"));
  EXPECT_TRUE(SameCentre(h, "IndicatorIcon", "Age0"));
  h.Tap("HomeSettingPanel/Close");
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_FALSE(h.Visible("HomeSettingPanel"));
}

TEST(HomeSettings, TheClickComesBeforeTheToggle) {
  test::GameHarness h;
  h.Tap("OpenHomeSettingPanel");
  // Drops the click of opening the panel, so that the next list holds only what the toggle causes.
  h.Sounds();
  h.Tap("Sound");  // off: the click sounds with the old setting, then the source stops
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"});
  EXPECT_EQ(h.Pref("Sound"), "0");
  EXPECT_EQ(Effect(h), "");
  EXPECT_TRUE(h.Visible("SoundOffBtn"));
  EXPECT_FALSE(h.Visible("SoundOnBtn"));

  h.Tap("Age1");  // silent now
  h.Tap("Music");
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{});
  EXPECT_EQ(h.Pref("Music"), "0");

  h.Tap("Sound");  // on: no click of its own; the source restarts with the clip it last held
  EXPECT_EQ(h.Pref("Sound"), "1");
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"});
  h.Tap("CloseHomeSettingPanel");
  // This click belongs to the close button itself: sound is on again.
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"});
}

TEST(HomeSettings, TheAgeIsStoredAndMarkedAndChangesNothingElse) {
  test::GameHarness h;
  h.Tap("OpenHomeSettingPanel");
  h.Tap("Age2");
  EXPECT_EQ(h.Pref("Age"), "2");
  EXPECT_TRUE(SameCentre(h, "IndicatorIcon", "Age2"));
  h.Tap("CloseHomeSettingPanel");
  h.Tap("OpenHomeSettingPanel");  // shown again: read afresh
  EXPECT_TRUE(SameCentre(h, "IndicatorIcon", "Age2"));
  // No button passes 5; any index past 1 is the last option.
  h.runtime().Find("Canvas")->Find("HomeSettingPanel")->GetComponent<HomeSetting>()->ChangeAge(5);
  EXPECT_EQ(h.Pref("Age"), "2");
  h.runtime().prefs.SetInt("Age", 7);  // never written by the game: the mark stays
  h.Tap("Age0");
  EXPECT_TRUE(SameCentre(h, "IndicatorIcon", "Age0"));
  h.runtime().prefs.SetInt("Age", 7);
  h.Tap("CloseHomeSettingPanel");
  h.Tap("OpenHomeSettingPanel");
  // 7 matches no option when the panel is shown, so the mark stays where the last tap put it.
  EXPECT_TRUE(SameCentre(h, "IndicatorIcon", "Age0"));
  // An empty text means the key was never stored: choosing an age does not touch the difficulty.
  EXPECT_EQ(h.Pref("AdditionDifficulty"), "");
}

TEST(Audio, ANewEffectCutsThePreviousOneAndLeavesTheMusicAlone) {
  test::GameHarness h;
  AudioManager::Instance->PlayTrueClip();
  EXPECT_EQ(Effect(h), "true");
  AudioManager::Instance->PlayLevelCompleteClip();
  EXPECT_EQ(Effect(h), "levelcomplete");  // one effect source: the first is cut
  EXPECT_TRUE(h.MusicPlaying());
  AudioManager::Instance->Play2048GameClip();
  AudioManager::Instance->Play15GameClip();
  AudioManager::Instance->PlayBoxSelectClip();
  // Clips are listed in the order they started, so those cut short by the next one still count.
  EXPECT_EQ(h.Sounds(), (std::vector<std::string>{"true", "levelcomplete", "2048move", "15move", "boxselect"}));
}

TEST(Audio, AWrongAnswerVibratesEvenWithSoundOff) {
  test::GameHarness h;
  AudioManager::Instance->PlayFalseClip();
  EXPECT_EQ(h.Vibrations(), 1);
  EXPECT_EQ(h.backend().vibrations.back(), 100);
  h.Tap("OpenHomeSettingPanel");
  h.Tap("Sound");
  h.Sounds();
  AudioManager::Instance->PlayFalseClip();
  AudioManager::Instance->PlayTrueClip();
  // The count runs from the start of the game: one more for the wrong answer, none for the right
  // one or for the taps.
  EXPECT_EQ(h.Vibrations(), 2);
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{});
}

TEST(Audio, StoredSettingsApplyAtStart) {
  // Declared before both games so that it outlives them; they share its files, which makes the
  // second one a restart of the first. The inner block ends the first game before the second opens
  // the same folder.
  const test::TempFolder folder;
  {
    test::GameHarness h(folder.Options());
    h.Tap("OpenHomeSettingPanel");
    h.Tap("Music");
    h.Tap("Sound");
  }
  test::GameHarness h(folder.Options());
  EXPECT_FALSE(h.MusicPlaying());
  h.Sounds();
  // Moving to another panel and back must not start the music or a click.
  h.Tap("GoAdditionHomePanel");
  h.Back();
  EXPECT_FALSE(h.MusicPlaying());
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{});
  h.Tap("OpenHomeSettingPanel");
  EXPECT_TRUE(h.Visible("MusicOffBtn"));
  EXPECT_TRUE(h.Visible("SoundOffBtn"));
}
