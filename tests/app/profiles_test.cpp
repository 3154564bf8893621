// Children's profiles, driven the way a family uses them: the chip on the home screen and the
// picker switch children with two taps, a grown-up adds one through the gate and the letter
// keys, and each child keeps their own settings, best scores and history of games.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "drills/true_or_false/data.hpp"
#include "gate_helpers.hpp"
#include "profiles/profile_registry.hpp"
#include "progress/history_view.hpp"
#include "support/game_harness.hpp"

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before a harness
// built on the next line reads the folder.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A file that cannot be opened gives an empty string, which the JSON parser then rejects by
// throwing, so a missing file still fails the test.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Through the chip, the gate and the maker's keys, as a grown-up adds a child.
void AddChild(test::GameHarness& h, const std::string& name, int picture) {
  // A failed ASSERT returns from this helper only, and the calling test carries on. The helper
  // must start on the home screen with the picker closed, and it ends there too.
  ASSERT_TRUE(h.Tap("ProfileChip")) << h.Why();
  ASSERT_TRUE(h.Tap("AddChild")) << h.Why();
  ASSERT_TRUE(test::PassGate(h));
  ASSERT_TRUE(h.Visible("ProfileMaker"));
  // Each character becomes the name of an on-screen key: 's' taps "KeyS" and a space taps
  // "KeySpace". The case typed here is lost, and the maker sets its own capitals, so "sam" is
  // shown as "Sam".
  for (char c : name)
    ASSERT_TRUE(h.Tap(c == ' ' ? std::string("KeySpace") : std::string("Key") + char(std::toupper(c))));
  ASSERT_TRUE(h.Tap("Picture" + std::to_string(picture))) << h.Why();
  ASSERT_TRUE(h.Tap("MakeChild")) << h.Why();
  h.Back();  // the picker, left open for a choice
  ASSERT_FALSE(h.Visible("ProfilePicker"));
}

// The two taps: the chip, then the child's button; the home scene is built again for them.
void SwitchTo(test::GameHarness& h, int slot) {
  // Slots count from 1 in the picker's order, so 1 is the first child and 2 the first one added.
  ASSERT_TRUE(h.Tap("ProfileChip")) << h.Why();
  ASSERT_TRUE(h.Tap("Child" + std::to_string(slot))) << h.Why();
  h.Frames(2);
}

// Opens and closes the picker itself, so it must be closed beforehand. The playing child's name
// comes back with the tick attached. The checks are EXPECT because ASSERT cannot be used in a
// function that returns a value.
std::vector<std::string> PickerNames(test::GameHarness& h) {
  std::vector<std::string> names;
  EXPECT_TRUE(h.Tap("ProfileChip")) << h.Why();
  for (int i = 1; i <= 8; ++i)
    if (h.Visible("Child" + std::to_string(i))) names.push_back(h.TextOf("Child" + std::to_string(i) + "/Name"));
  h.Back();
  return names;
}

// Changes one setting of each kind for the child now playing: Sound becomes the number 0 and
// AdditionDifficulty the text "Medium". Starts and ends on the home screen.
void SetSoundOffAndAdditionMedium(test::GameHarness& h) {
  ASSERT_TRUE(h.Tap("OpenHomeSettingPanel"));
  ASSERT_TRUE(h.Tap("Sound"));
  ASSERT_TRUE(h.Tap("CloseHomeSettingPanel"));
  ASSERT_TRUE(h.Tap("GoAdditionHomePanel"));
  ASSERT_TRUE(h.Tap("AdditionHomePanel/SettingIcon"));
  ASSERT_TRUE(h.Tap("AdditionSettingPanel/Medium"));
  ASSERT_TRUE(h.Tap("AdditionSettingPanel/Close"));
  h.Back();
  ASSERT_EQ(h.Panel(), "HomePanel");
}

// A Time game left alone: each of its ten questions runs out, and the results panel opens.
void PlayAdditionTime(test::GameHarness& h) {
  ASSERT_TRUE(h.Tap("GoAdditionHomePanel"));
  ASSERT_TRUE(h.Tap("AdditionHomePanel/Mode6"));
  // Ten full timers with 0.45 s added to each, plus 1.1 s before and 1 s after. The timer's length
  // comes from the drills' constants, so the wait follows them if they change.
  h.Advance(1.1 + 10 * (drills::kSegmentSeconds * drills::kTimerSegments + 0.45) + 1);
  ASSERT_EQ(h.Panel(), "AdditionGameOverPanel");
  // Stops as soon as the home screen is reached, because one more back press there would open the
  // exit dialog.
  for (int i = 0; i < 3 && h.Panel() != "HomePanel"; ++i) h.Back();
  ASSERT_EQ(h.Panel(), "HomePanel");
}

}  // namespace

TEST(Profiles, EachChildKeepsTheirOwnSettingsAndBestScoresAcrossSwitchesAndRestarts) {
  // Declared outside the inner block so that the files outlive the first harness and the second
  // one starts from them, which stands for a restart.
  test::TempFolder folder;
  {
    test::GameHarness h(folder.Options());
    EXPECT_EQ(h.TextOf("ProfileChip/Name"), "Player");
    // Done before Sam is added, so that copying the first child's settings to a new one would show
    // up in the checks on her side.
    SetSoundOffAndAdditionMedium(h);
    AddChild(h, "sam", 5);
    EXPECT_EQ(h.TextOf("ProfileChip/Name"), "Player") << "adding a child does not switch to them";

    SwitchTo(h, 2);
    EXPECT_EQ(h.TextOf("ProfileChip/Name"), "Sam");
    EXPECT_EQ(h.TextOf("ProfileChip/Picture"), "\xF0\x9F\xA6\x89");  // the owl chosen for her
    // Pref gives "" for a key that was never stored, so this proves that nothing was inherited,
    // not merely that the value differs.
    EXPECT_EQ(h.Pref("Sound"), "");
    EXPECT_EQ(h.Pref("AdditionDifficulty"), "");
    EXPECT_EQ(h.runtime().prefs.GetString("AdditionDifficulty", "Easy"), "Easy");
    // The screens read her settings too: the music plays for her, not silenced by his switch.
    ASSERT_TRUE(h.Tap("OpenHomeSettingPanel"));
    ASSERT_TRUE(h.Tap("Music"));  // her music off; his stays on
    ASSERT_TRUE(h.Tap("CloseHomeSettingPanel"));
    EXPECT_FALSE(h.MusicPlaying());

    SwitchTo(h, 1);
    EXPECT_EQ(h.TextOf("ProfileChip/Name"), "Player");
    EXPECT_EQ(h.Pref("Sound"), "0");
    EXPECT_EQ(h.Pref("AdditionDifficulty"), "Medium");
    // Not "0" rather than equal to "1": music that was never switched has no stored value and
    // still counts as on.
    EXPECT_NE(h.Pref("Music"), "0");
    EXPECT_TRUE(h.MusicPlaying());
    // Leaves Sam playing when the harness ends, which is what the restart below has to remember.
    SwitchTo(h, 2);
  }
  // A restart: the child who played last plays again, with her settings.
  test::GameHarness h(folder.Options());
  EXPECT_EQ(h.TextOf("ProfileChip/Name"), "Sam");
  EXPECT_EQ(h.Pref("Music"), "0");
  EXPECT_EQ(h.Pref("Sound"), "");
  EXPECT_EQ(PickerNames(h), (std::vector<std::string>{"Player", "Sam \xE2\x9C\x94"}));
}

TEST(Profiles, BestScoresBelongToTheChildWhoMadeThem) {
  test::TempFolder folder;
  // Must be written before the harness is built. prefs.json holds the first child's values, so the
  // 512 is Player's.
  WriteFile(folder.path() + "/prefs.json", R"({"ints": {"HighScore": 512}})");
  test::GameHarness h(folder.Options());
  AddChild(h, "Bo", 2);
  // Starts and ends on the home screen: the first back press leaves 2048 for the hub, the second
  // leaves the hub. The text is read before either of them.
  auto bestIn2048 = [&h] {
    EXPECT_TRUE(h.Tap("GoMoreGamesHomePanel"));
    EXPECT_TRUE(h.Tap("Enter2048Game"));
    const std::string best = h.TextOf("HighScoreText");
    h.Back();
    h.Back();
    return best;
  };
  EXPECT_EQ(bestIn2048(), "512");
  SwitchTo(h, 2);
  // Bo has no stored score, so 2048 shows 0 to Bo. Going back to slot 1 then proves that the 512
  // was neither moved nor overwritten.
  EXPECT_EQ(bestIn2048(), "0");
  SwitchTo(h, 1);
  EXPECT_EQ(bestIn2048(), "512");
}

TEST(Profiles, AnUpgradeKeepsTheOneSetOfSettingsAsTheFirstChildAndWritesNothingAtStart) {
  test::TempFolder folder;
  // Settings from before there were profiles: a single file with numbers and texts and no list of
  // children. Pref returns both kinds as text, so the number 0 is compared as "0".
  const std::string old =
      R"({"ints": {"Sound": 0, "Age": 2, "MatchBestScore": 40}, "strings": {"DivisionDifficulty": "Hard"}})";
  WriteFile(folder.path() + "/prefs.json", old);
  {
    test::GameHarness h(folder.Options());
    EXPECT_EQ(h.TextOf("ProfileChip/Name"), "Player");
    EXPECT_EQ(h.Pref("Sound"), "0");
    EXPECT_EQ(h.Pref("Age"), "2");
    EXPECT_EQ(h.Pref("MatchBestScore"), "40");
    EXPECT_EQ(h.Pref("DivisionDifficulty"), "Hard");
    // Has to come before AddChild, since the point is that starting the game does not create the
    // list by itself.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/profiles.json")) << "a start alone writes no list";
    AddChild(h, "Ida", 3);
    SwitchTo(h, 2);
    EXPECT_EQ(h.Pref("DivisionDifficulty"), "");
  }
  // Read after the first harness is gone, so it checks what reached the disk and not what was held
  // in memory.
  const nlohmann::json first = nlohmann::json::parse(ReadFile(folder.path() + "/prefs.json"));
  EXPECT_EQ(first["strings"]["DivisionDifficulty"], "Hard") << "the first child's file keeps its values";
  EXPECT_EQ(first["ints"]["Sound"], 0);
  test::GameHarness h(folder.Options());
  // Ida was playing when the first run ended, so this run opens with her and the first child has
  // to be chosen again.
  SwitchTo(h, 1);
  EXPECT_EQ(h.Pref("Sound"), "0");
  EXPECT_EQ(h.Pref("MatchBestScore"), "40");
}

TEST(Profiles, ThePickerOpensAndClosesByBackWithoutChangingTheScreen) {
  test::GameHarness h;
  ASSERT_TRUE(h.Tap("ProfileChip"));
  EXPECT_TRUE(h.Visible("ProfilePicker"));
  EXPECT_EQ(h.TextOf("Child1/Name"), "Player \xE2\x9C\x94");
  EXPECT_FALSE(h.Visible("Child2"));
  ASSERT_TRUE(h.Tap("AddChild"));
  EXPECT_TRUE(h.Visible("GrownUpGate")) << "a grown-up adds a child";
  // Back from the gate returns to the picker and never reaches the maker. The second round passes
  // the gate, and back from the maker also lands on the picker, one layer at a time.
  h.Back();
  EXPECT_FALSE(h.Visible("GrownUpGate"));
  EXPECT_FALSE(h.Visible("ProfileMaker"));
  EXPECT_TRUE(h.Visible("ProfilePicker"));
  ASSERT_TRUE(h.Tap("AddChild"));
  ASSERT_TRUE(test::PassGate(h));
  EXPECT_TRUE(h.Visible("ProfileMaker"));
  h.Back();
  EXPECT_FALSE(h.Visible("ProfileMaker"));
  EXPECT_TRUE(h.Visible("ProfilePicker"));
  h.Back();
  EXPECT_FALSE(h.Visible("ProfilePicker"));
  EXPECT_EQ(h.Panel(), "HomePanel");
  h.Back();
  EXPECT_EQ(h.Panel(), "GameExitPanel") << "with the picker closed, the back key walks its table again";
}

TEST(Profiles, TheMakerTakesTrimmedShortNamesFromItsKeysOrTheKeyboardAndStopsAtEightChildren) {
  test::GameHarness h;
  ASSERT_TRUE(h.Tap("ProfileChip"));
  ASSERT_TRUE(h.Tap("AddChild"));
  ASSERT_TRUE(test::PassGate(h));
  EXPECT_EQ(h.TextOf("NameField"), "Type a name");
  ASSERT_TRUE(h.Tap("KeySpace"));  // no name starts with a space
  ASSERT_TRUE(h.Tap("MakeChild"));
  EXPECT_TRUE(h.Visible("ProfileMaker")) << "no child without a name";
  h.Key(nb::Key::A);
  h.Key(nb::Key::N);
  h.Key(nb::Key::Space);
  h.Key(nb::Key::Space);
  h.Key(nb::Key::L);
  h.Key(nb::Key::I);
  h.Key(nb::Key::X);
  h.Key(nb::Key::Backspace);
  // From the keys A, N, Space, Space, L, I, X, Backspace: the second space is dropped, the letter
  // after a space becomes a capital, the others are small, and Backspace removes the X.
  EXPECT_EQ(h.TextOf("NameField"), "An Li");
  // "An Li" has 5 characters and the limit is 12, so seven Zs are taken and the other thirteen
  // taps change nothing. The size in bytes equals the number of letters here because they are all
  // ASCII.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(h.Tap("KeyZ"));
  EXPECT_EQ(h.TextOf("NameField").size(), profiles::ProfileRegistry::kMaxNameLetters);
  // Return does the same as the MakeChild button. The picker stays open under the maker, so Child2
  // can be read at once, without a tick because the new child is not playing.
  h.Key(nb::Key::Return);
  EXPECT_FALSE(h.Visible("ProfileMaker"));
  EXPECT_EQ(h.TextOf("Child2/Name"), "An Lizzzzzzz");
  h.Back();
  // Two children exist already, so numbers 3 to 8 bring the total to eight; n also picks the
  // picture. All six share the name "Kid", so names need not be unique.
  for (int n = 3; n <= 8; ++n) AddChild(h, "Kid", n);
  EXPECT_EQ(PickerNames(h).size(), 8u);
  ASSERT_TRUE(h.Tap("ProfileChip"));
  EXPECT_FALSE(h.Visible("AddChild")) << "eight children at most";
}

// A list file that is not what the game writes: a warning, and every child's settings stay.
TEST(Profiles, ABadListIsMendedOrKeptAsideAndNoChildsSettingsAreLost) {
  struct Case {
    const char* what;
    const char* list;
    std::vector<std::string> names;  // as the picker shows them, the playing one ticked
    // A piece of the warning the log must contain, not the whole line.
    const char* log;
    bool keptAside;
  };
  const std::string tick = " \xE2\x9C\x94";
  // In "mended entries" no child has id 7, so the first one plays. "  Ann  " is trimmed, the
  // second entry with id 1 and the one with id "x" are dropped, and the inner spaces of "Bo   Li"
  // shrink to one. In the last case the first child is put back as "Player" while Eve goes on
  // playing.
  const std::vector<Case> cases{
      {"not JSON", "{\"children\": [", {"Player" + tick, "Player 2"}, "is corrupt", true},
      {"no list", R"({"children": 5})", {"Player" + tick, "Player 2"}, "is corrupt", true},
      {"an empty file", "", {"Player" + tick, "Player 2"}, "is corrupt", true},
      {"mended entries",
       R"({"current": 7, "children": [{"id": 1, "name": "  Ann  ", "picture": "owl"}, {"id": 1, "name": "Dup"},
           {"id": 2, "name": "Bo   Li", "picture": "dragon"}, {"id": "x"}]})",
       {"Ann" + tick, "Bo Li"},
       "mended, every child's settings kept",
       false},
      {"the first child missing",
       R"({"current": 2, "children": [{"id": 2, "name": "Eve", "picture": "star"}]})",
       {"Player", "Eve" + tick},
       "no first child",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    WriteFile(folder.path() + "/prefs.json", R"({"ints": {"Sound": 0}})");
    // With an unusable list the children are found by their settings files; this file is why
    // "Player 2" appears beside "Player". Each file holds a key the other lacks, so one Pref call
    // tells whose settings are loaded.
    WriteFile(folder.path() + "/prefs.child2.json", R"({"ints": {"HighScore": 64}})");
    WriteFile(folder.path() + "/profiles.json", c.list);
    test::GameHarness h(folder.Options());
    EXPECT_TRUE(h.LogContains(c.log)) << c.log;
    EXPECT_EQ(PickerNames(h), c.names);
    // The file kept aside has a varying end to its name, so the folder is searched for the prefix;
    // rfind with position 0 matches only at the start of a name.
    bool aside = false;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
      aside = aside || e.path().filename().string().rfind("profiles.json.corrupt-", 0) == 0;
    EXPECT_EQ(aside, c.keptAside);
    // True when the first name ends with the tick, as "Ann" does with it. For "Player" beside a
    // ticked Eve the last four bytes are "ayer", so it is false. The size is tested first because
    // the subtraction would wrap around on a shorter name.
    const bool firstPlays = c.names.front().size() > tick.size() &&
                            c.names.front().compare(c.names.front().size() - tick.size(), tick.size(), tick) == 0;
    EXPECT_EQ(h.Pref(firstPlays ? "Sound" : "HighScore"), firstPlays ? "0" : "64");
    // Switches to the other child, whose own value must then appear: neither file was lost while
    // the list was repaired.
    SwitchTo(h, firstPlays ? 2 : 1);
    EXPECT_EQ(h.Pref(firstPlays ? "HighScore" : "Sound"), firstPlays ? "64" : "0");
  }
}

TEST(Profiles, EachChildsGamesLandUnderTheirOwnHistoryProfile) {
  test::TempFolder folder;
  test::HarnessOptions o = folder.Options();
  o.keepHistory = true;
  test::GameHarness h(o);
  auto* kept = h.runtime().Service<progress::KeptHistory>();
  ASSERT_NE(kept, nullptr);
  PlayAdditionTime(h);
  const auto player = kept->currentProfile();
  // The profile is optional, so it is checked before being dereferenced further down.
  ASSERT_TRUE(player);
  AddChild(h, "Mia", 4);
  SwitchTo(h, 2);
  const auto mia = kept->currentProfile();
  ASSERT_TRUE(mia);
  EXPECT_NE(*mia, *player);
  PlayAdditionTime(h);
  // Two games for Mia against one for Player: the counts differ, so games filed under the wrong
  // child cannot go unnoticed.
  PlayAdditionTime(h);
  progress::HistoryQueries* store = kept->open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->RecentGames(*player, 10).size(), 1u);
  EXPECT_EQ(store->RecentGames(*mia, 10).size(), 2u);
  std::vector<std::string> names;
  for (const auto& p : store->Profiles()) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Player", "Mia"}));
}

// The corner's switches belong to the child chosen in its row, whoever plays: a grown-up sets a
// calm timer for one child without touching the other's.
TEST(Profiles, TheCornersSwitchesChangeTheChosenChildOnly) {
  test::TempFolder folder;
  test::HarnessOptions o = folder.Options();
  o.keepHistory = true;
  test::GameHarness h(o);
  PlayAdditionTime(h);  // each child needs a game to be listed in the corner
  AddChild(h, "Mia", 4);
  SwitchTo(h, 2);
  PlayAdditionTime(h);
  SwitchTo(h, 1);
  // The corner counts its slots from 0, unlike the picker: ChildSlot0 is Player and ChildSlot1 is
  // Mia. Two back presses lead home from the settings page.
  const auto setInCorner = [&](const char* child, const char* calm, const char* ads) {
    ASSERT_TRUE(test::OpenGrownUpCorner(h)) << h.Why();
    ASSERT_TRUE(h.Tap(child)) << h.Why();
    ASSERT_TRUE(h.Tap("PageSettings"));
    ASSERT_TRUE(h.Tap(calm)) << h.Why();
    ASSERT_TRUE(h.Tap(ads)) << h.Why();
    h.Back();
    h.Back();
    ASSERT_EQ(h.Panel(), "HomePanel");
  };
  setInCorner("ChildSlot1/Child1", "CalmOff", "AdsOff");  // Mia, while Player plays
  // Player is the one playing, and his values are still unset, so the switches did not fall
  // through to the current child.
  EXPECT_EQ(h.Pref("CalmTiming"), "");
  EXPECT_EQ(h.Pref("HouseAds"), "");
  // Mia is not playing, so Pref cannot show her values and her file is read instead. The harness
  // is still running, so the corner must have saved the change already.
  const auto mias = nlohmann::json::parse(ReadFile(folder.path() + "/prefs.child2.json"));
  EXPECT_EQ(mias["strings"]["CalmTiming"], "Off");
  EXPECT_EQ(mias["ints"]["HouseAds"], 0);

  SwitchTo(h, 2);
  EXPECT_EQ(h.Pref("CalmTiming"), "Off");
  EXPECT_EQ(h.Pref("HouseAds"), "0");
  // The same check the other way round. AdsOn stores an explicit 1 rather than removing the key,
  // which is why "1" and not "" is expected for Player at the end.
  setInCorner("ChildSlot0/Child0", "CalmSlower", "AdsOn");  // Player, while Mia plays
  EXPECT_EQ(h.Pref("CalmTiming"), "Off");
  SwitchTo(h, 1);
  EXPECT_EQ(h.Pref("CalmTiming"), "Slower");
  EXPECT_EQ(h.Pref("HouseAds"), "1");
}

TEST(Profiles, NamesAreTrimmedAndShortWithoutCuttingALetter) {
  struct Case {
    std::string typed, kept;
  };
  // The limit counts letters, not bytes: thirteen two-byte letters keep twelve, which is 24 bytes.
  // In "ABCDEFGHIJK LMN" the twelfth character is the space, so it is cut after that and the space
  // trimmed, leaving eleven. A name of spaces alone becomes empty.
  const std::vector<Case> cases{
      {"  Sam  ", "Sam"},
      {"Anna \t  Lena", "Anna Lena"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},  // 13 é ->
                                                                                                             // 12
      {"Zo\xC3\xAB\x01\x7F", "Zo\xC3\xAB"},  // control characters go
      {"Bad\xC3", "Bad"},                    // a letter cut short by the end of the text
      {"ABCDEFGHIJK LMN", "ABCDEFGHIJK"},    // no space left dangling at the limit
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(profiles::ProfileRegistry::CleanName(c.typed), c.kept) << c.typed;
}
