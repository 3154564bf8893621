// What the one boot hands the platform: every clip the game plays is registered with the audio
// device, the device carries the game's identity, and the house ads are the game's cards in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app_info.hpp"
#include "game/sounds.hpp"
#include "platform/services/push.hpp"
#include "support/game_harness.hpp"

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(Boot, EveryClipTheGamePlaysWasRegistered) {
  test::GameHarness h;
  const std::vector<std::string>& registered = h.backend().Recorder().Registered();
  EXPECT_TRUE(Has(registered, game::kMusicClip));
  for (const std::string& clip : game::EffectClips()) EXPECT_TRUE(Has(registered, clip)) << clip;

  // A right and a wrong answer, a finished game and the hub's games: whatever sounded was known.
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/Mode1");
  h.Advance(1.5);
  for (int i = 0; i < 4; ++i) h.Tap("AdditionPracticePanel/Option" + std::to_string(i));
  h.Back();
  h.Back();
  h.Tap("GoMoreGamesHomePanel");
  h.Tap("Enter2048Game");
  h.Advance(1);
  const auto& journal = h.runtime().soundJournal;
  ASSERT_GE(journal.size(), 3u);
  for (const nb::SoundEvent& e : journal) EXPECT_TRUE(Has(registered, e.clip)) << e.clip << " from " << e.source;
}

TEST(Boot, TheDeviceCarriesTheGamesIdentity) {
  test::GameHarness h;
  const nb::AppInfo app = game::AppDescription();
  EXPECT_EQ(h.runtime().device.identifier, app.identifier);
  EXPECT_EQ(h.runtime().device.productName, app.productName);
  EXPECT_FALSE(app.identifier.empty());
  EXPECT_EQ(h.runtime().device.persistentDataPath, h.Folder());
}

TEST(Boot, HouseAdsAreTheGamesCardsInTurn) {
  test::HarnessOptions o;
  o.ads = nb::AdsMode::House;
  test::GameHarness h(o);
  std::vector<std::string> titles;
  for (int i = 0; i < 2; ++i) {
    h.Advance(1.5);
    h.ads().interstitial.Show();
    h.Frames(1);
    ASSERT_TRUE(h.ads().IsShowing());
    titles.push_back(h.TextOf("AdTitle"));
    ASSERT_TRUE(h.Tap("AdOk")) << h.Why();  // the game's button closes it through the layer
    EXPECT_FALSE(h.ads().IsShowing());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Try Match!", "Learn your tables"}));
}

// The push token comes from the system's random source: two starts with the same question seed
// get different 256-bit tokens, and neither reaches the log.
TEST(Boot, ThePushTokenIsFreshRandomEachStartWhateverTheSeed) {
  std::vector<std::string> tokens;
  for (int start = 0; start < 2; ++start) {
    test::HarnessOptions o;
    o.seed = 7;
    o.pushToken.clear();
    test::GameHarness h(o);
    const std::string token = h.runtime().Service<nb::Push>()->Token();
    EXPECT_EQ(token.size(), 64u) << token;
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
    EXPECT_FALSE(h.LogContains(token));
    tokens.push_back(token);
  }
  EXPECT_NE(tokens[0], tokens[1]) << "the same seed must not give the same token";
}
