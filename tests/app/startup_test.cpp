// Start-up: the splash, the registry, the shared-instance rules and what a new start shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "app/more_game_handler.hpp"
#include "app/scenes.hpp"
#include "game/all_panel.hpp"
#include "gate_helpers.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/share.hpp"
#include "services/interstitial_ad_scene.hpp"
#include "settings/audio_manager.hpp"
#include "settings/difficulty_checker.hpp"
#include "support/game_harness.hpp"

// The two advances straddle the limit: at 2.9 seconds the splash must still be up, and 2.9 + 0.2 =
// 3.1 seconds is just past the hold, so a splash that is too short or too long fails.
TEST(Startup, TheSplashHoldsThreeSecondsThenTheHomeScreen) {
  test::HarnessOptions o;
  o.splash = true;
  test::GameHarness h(o);
  h.Advance(2.9);
  EXPECT_EQ(h.runtime().ActiveScene()->name(), "Splash");
  EXPECT_FALSE(h.Visible("HomePanel"));
  h.Advance(0.2);
  // Asserted rather than expected because the checks below only mean something once the Home scene
  // is active.
  ASSERT_EQ(h.runtime().ActiveScene()->name(), "Home");
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_TRUE(h.Visible("HomePanel"));
  EXPECT_TRUE(h.MusicPlaying());
  EXPECT_EQ(h.backend().sleepTimeout, nb::SleepTimeout::NeverSleep);
}

TEST(Startup, HomeIsTheOneVisibleScreenPanel) {
  test::GameHarness h;
  // The expected value is itself a comparison, so one line demands that HomePanel is shown and
  // that the other registry fields are hidden.
  for (const AllPanel::Field& f : AllPanel::kFields)
    EXPECT_EQ(h.Visible(std::string(f.name)), f.name == "HomePanel") << f.name;
  for (const char* hub : {"MoreGamesHomePanel", "Canvas2048", "FifteenCanvas", "MatchCanvas", "PuzzleCanvas"})
    EXPECT_FALSE(h.Visible(hub)) << hub;
}

TEST(Startup, EveryRegistryFieldIsItsOwnRealPanel) {
  test::GameHarness h;
  std::set<nb::GameObject*> seen;
  for (const AllPanel::Field& f : AllPanel::kFields) {
    // Each field holds a pointer to a member of AllPanel, applied here to the shared instance to
    // reach the panel that member refers to.
    nb::GameObject* panel = (AllPanel::Instance.get()->*f.member).get();
    ASSERT_NE(panel, nullptr) << f.name;
    EXPECT_EQ(panel->name, f.name);
    EXPECT_GT(panel->ChildCount(), 0u) << f.name << " is empty";
    // insert reports false in second when the pointer is already in the set, which catches two
    // fields wired to the same panel.
    EXPECT_TRUE(seen.insert(panel).second) << f.name;
  }
  // Duplicates do not grow the set, so this counts distinct panels. Adding or removing a registry
  // field means changing this number.
  EXPECT_EQ(seen.size(), 48u);
  // Lookups go by name: value 42 is RootPlayPanel, not what stands at its position.
  EXPECT_EQ(AllPanel::Instance->PanelFor(EnumManager::RootPlayPanel)->name, "RootPlayPanel");
  EXPECT_EQ(AllPanel::Instance->PanelFor(EnumManager::SquareRootLearnPanel)->name, "SquareRootLearnPanel");
  // The enum value and the panel are spelled differently here, so a lookup that merely reused the
  // enum's own spelling would miss this panel.
  EXPECT_EQ(AllPanel::Instance->PanelFor(EnumManager::SubstractionQuizPanel)->name, "SubstractQuizPanel");

  const MoreGameHandler& hub = *MoreGameHandler::Instance;
  for (const auto* field : {&hub.MoreGamesHomePanel, &hub.Canvas2048, &hub.FifteenCanvas, &hub.FifteenController,
                            &hub.FifteenWinPanel, &hub.FifteenInstructionPanel, &hub.MatchCanvas, &hub.PuzzleCanvas})
    EXPECT_TRUE(*field);
  // The other mini-games' boards and cards are built when a child first enters one.
  const struct {
    const char* enter;
    std::vector<const MoreGameHandler::ObjectRef*> cards;
  } games[] = {{"Enter2048Game", {&hub.WinPanel2048, &hub.GameOverPanel2048}},
               {"EnterMatchGame", {&hub.MatchWinPanel}},
               {"EnterPuzzleGame", {&hub.PuzzleWinpanel}}};
  // The three enter buttons are tapped from the hub, so it has to be open before the loop starts.
  ASSERT_TRUE(h.Tap("GoMoreGamesHomePanel")) << h.Why();
  for (const auto& g : games) {
    // Checked just before each game is entered, so this also proves that entering the earlier
    // games did not build this one's cards.
    for (const auto* card : g.cards) EXPECT_FALSE(*card) << g.enter << ": built before it was entered";
    ASSERT_TRUE(h.Tap(g.enter)) << h.Why();
    for (const auto* card : g.cards) EXPECT_TRUE(*card) << g.enter;
    h.Back();
    // The next round taps another enter button, so a back step that lands elsewhere stops the test
    // here.
    ASSERT_EQ(h.Panel(), "MoreGamesHomePanel");
  }
}

// A second copy of each manager, added to the running scene: who stays registered, who leaves.
TEST(Startup, SharedInstancesFollowTheirRegistrationRules) {
  // One row per manager. The shared instance is read through a function because each row runs in a
  // new harness and must be looked up again after the second copy is added.
  struct Rule {
    const char* name;
    std::function<nb::Component&(nb::GameObject&)> add;
    std::function<nb::Component*()> instance;
    // True when the second copy's whole game object must be gone afterwards, false when it may
    // stay in the scene without becoming the shared instance.
    bool newcomerRemoved;
  };
  const Rule rules[] = {
      {"EnumManager", [](nb::GameObject& o) -> nb::Component& { return o.AddComponent<EnumManager>(); },
       [] { return EnumManager::Instance.get(); }, true},
      {"AllPanel", [](nb::GameObject& o) -> nb::Component& { return o.AddComponent<AllPanel>(); },
       [] { return AllPanel::Instance.get(); }, true},
      {"AudioManager", [](nb::GameObject& o) -> nb::Component& { return o.AddComponent<AudioManager>(); },
       [] { return AudioManager::Instance.get(); }, true},
      {"InterstitialAdScene", [](nb::GameObject& o) -> nb::Component& { return o.AddComponent<InterstitialAdScene>(); },
       [] { return InterstitialAdScene::Instance.get(); }, true},
      {"MoreGameHandler", [](nb::GameObject& o) -> nb::Component& { return o.AddComponent<MoreGameHandler>(); },
       [] { return MoreGameHandler::Instance.get(); }, true},
      {"DifficultyChecker", [](nb::GameObject& o) -> nb::Component& { return o.AddComponent<DifficultyChecker>(); },
       [] { return DifficultyChecker::Instance.get(); }, false},
  };
  for (const Rule& r : rules) {
    SCOPED_TRACE(r.name);
    test::GameHarness h;
    nb::Component* first = r.instance();
    ASSERT_NE(first, nullptr);
    // The copy gets an object of its own, so finding or missing that name later tells whether the
    // newcomer was removed.
    nb::GameObject& second = h.runtime().ActiveScene()->CreateObject("Second");
    r.add(second);
    // Registration and removal take effect as frames run, so the result is read only after some
    // have passed.
    h.Frames(2);
    EXPECT_EQ(r.instance(), first);  // the first one stays the shared one
    // Comparing two booleans checks both directions: a DifficultyChecker newcomer must still be
    // found, and the others must not be.
    EXPECT_EQ(h.runtime().Find("Second") == nullptr, r.newcomerRemoved);
  }
}

TEST(Startup, ASecondEnumManagerInTheSceneLeavesOneByTheEndOfTheFrame) {
  test::GameHarness h;
  EnumManager* first = EnumManager::Instance.get();
  h.runtime().ActiveScene()->CreateObject("Extra").AddComponent<EnumManager>();
  h.Frames(1);
  std::vector<EnumManager*> all;
  // The same vector is handed to each root in turn, so the count below covers the whole scene and
  // not just the object named Extra.
  for (auto& root : h.runtime().ActiveScene()->Root().Children()) root->GetComponentsInChildren(all);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all.front(), first);
}

TEST(Startup, ARestartAlwaysOpensOnTheHomeScreenWithFreshPacing) {
  // Both harnesses use this folder, so the second start sees whatever the first one saved. It is
  // declared outside the inner block to outlive them both.
  const test::TempFolder folder;
  {
    test::GameHarness h(folder.Options());
    h.Tap("GoDivisionHomePanel");
    h.Tap("DivisionHomePanel/Mode4");
    // Proves the first run really ended away from home; otherwise the checks after the restart
    // would pass without testing anything.
    ASSERT_EQ(h.Panel(), "DivisionDuelPanel");
  }
  test::GameHarness h(folder.Options());
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_TRUE(h.Visible("HomePanel"));
  EXPECT_FALSE(h.Visible("DivisionDuelPanel"));
  EXPECT_FLOAT_EQ(h.MainCanvasMatch(), 0.5f);
  // The count of paced ad requests starts again at zero and is not carried over from the earlier
  // run.
  EXPECT_EQ(InterstitialAdScene::Instance->PacedRequests(), 0);
}

TEST(StoreLinks, LeaveForTheStoreOrShareSheetWithoutChangingTheScreen) {
  test::GameHarness h;
  h.runtime().device.identifier = "org.example.kidsums";  // read at run time, never fixed
  // Reading the sounds also empties the record, so the later comparison holds only the clicks made
  // in the loop.
  h.Sounds();
  for (const char* b : {"RateGame", "MoreGame", "MoreGameSudoku", "ShareGame"}) {
    ASSERT_TRUE(h.Tap(b)) << b;
    // Sharing opens no gate, so only the other three buttons have one to pass.
    if (std::string(b) != "ShareGame") {
      ASSERT_TRUE(test::PassGate(h)) << b;
    }
  }
  // Each button's click, and the click of the gate's number for the three that leave.
  EXPECT_EQ(h.Sounds(), std::vector<std::string>(7, "click"));
  EXPECT_EQ(h.Panel(), "HomePanel");
  // The addresses are in the order of the taps, and the size is asserted first because the lines
  // below index into the list.
  ASSERT_EQ(h.backend().urls.size(), 3u);
  EXPECT_EQ(h.backend().urls[0], "market://details?id=org.example.kidsums");
  EXPECT_NE(h.backend().urls[1].find("id="), std::string::npos);
  EXPECT_NE(h.backend().urls[2].find("id="), std::string::npos);

  const auto& shared = h.runtime().Service<nb::Share>()->History();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].subject, h.runtime().device.productName);
  // Searching backwards from position 0 can only match at the very start, so this is a starts-with
  // test.
  EXPECT_EQ(shared[0].text.rfind("Download ,Play and Learn From This Amazing Game \n ", 0), 0u);
  // The opening text already contains one line break, so this allows no other: the link stays on
  // the second line.
  EXPECT_EQ(std::count(shared[0].text.begin(), shared[0].text.end(), '\n'), 1);
  EXPECT_NE(shared[0].text.find("id=org.example.kidsums"), std::string::npos);
}

// A press in the Home scene's very first frame reaches the buttons before the registries have
// registered; it is ignored rather than followed into empty registries.
TEST(Startup, APressInTheVeryFirstFrameIsIgnored) {
  for (const char* button : {"GoAdditionHomePanel", "OpenHomeSettingPanel", "GoMoreGamesHomePanel"}) {
    SCOPED_TRACE(button);
    // The runtime is assembled by hand so that the press can be queued before its first tick.
    nb::NullBackend backend;
    nb::Runtime rt(backend);
    rt.log.SetEcho(false);
    app::RegisterScenes(rt);
    rt.LoadSceneNow("Home");
    nb::Driver driver(rt);
    const nb::Vec2 at = rt.PlacementOf(*driver.Find(button)).CenterPixels();
    // Down and up are queued together, so the single tick below handles a complete press.
    rt.input.Queue({nb::InputEvent::Kind::PointerDown, 0, at});
    rt.input.Queue({nb::InputEvent::Kind::PointerUp, 0, at});
    rt.Tick(1.0 / 60);
    EXPECT_EQ(EnumManager::Instance->Panel_Status, EnumManager::HomePanel);
    EXPECT_TRUE(driver.Visible("HomePanel"));
    // The same button now responds, which shows that the first press was ignored for its timing
    // and not because the button does nothing.
    ASSERT_TRUE(driver.Tap(button));  // a frame later it works
    EXPECT_NE(EnumManager::Instance->Panel_Status, EnumManager::HomePanel);
  }
}

TEST(StoreLinks, WithSoundOffTheyActWithoutAClick) {
  test::GameHarness h;
  h.Tap("OpenHomeSettingPanel");
  h.Tap("Sound");
  h.Tap("CloseHomeSettingPanel");
  // Drops the clicks made on the way to the switch, so the empty list expected below speaks only
  // for the store buttons.
  h.Sounds();
  for (const char* b : {"RateGame", "MoreGame", "MoreGameSudoku", "ShareGame"}) {
    ASSERT_TRUE(h.Tap(b)) << b;
    if (std::string(b) != "ShareGame") {
      ASSERT_TRUE(test::PassGate(h)) << b;
    }
  }
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{});
  // Silence must not cost the action itself: three buttons still open an address, and the fourth
  // still shares.
  EXPECT_EQ(h.backend().urls.size(), 3u);
  EXPECT_EQ(h.runtime().Service<nb::Share>()->History().size(), 1u);
}
