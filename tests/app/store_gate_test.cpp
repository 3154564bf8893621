// Leaving the game: the grown-up gate in front of the store buttons, the addresses they open
// (the store scheme first, its web page when nothing here opens the scheme), sharing to the
// clipboard with a toast, and kiosk mode, where nothing leaves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/store_links.hpp"
#include "app/toast.hpp"
#include "gate_helpers.hpp"
#include "platform/services/share.hpp"
#include "support/game_harness.hpp"

namespace {

using Urls = std::vector<std::string>;
constexpr const char* kPackage = "org.example.kidsums";  // read at run time, never the built-in one

const std::string kDetailsScheme = std::string(store_links::DetailsScheme) + kPackage;
const std::string kDetailsWeb = std::string(store_links::DetailsWeb) + kPackage;
const std::string kDeveloperPage = std::string(store_links::DeveloperWeb) + std::string(store_links::DeveloperName);
const std::string kSudokuPage = std::string(store_links::DetailsWeb) + std::string(store_links::SudokuPackage);

struct StoreCase {
  const char* button;
  std::vector<std::string> unhandled;  // address prefixes nothing on this system opens
  Urls opened;                         // what is handed to the opener, in order
};

std::string ToastText(test::GameHarness& h) { return h.driver().Find("Toast")->GetComponent<Toast>()->Showing(); }

test::GameHarness& WithPackage(test::GameHarness& h) {
  h.runtime().device.identifier = kPackage;
  return h;
}

}  // namespace

TEST(GrownUpGate, EachStoreButtonOpensNothingUntilTheGateIsPassedThenItsAddress) {
  const std::vector<StoreCase> cases{
      {"RateGame", {}, {kDetailsScheme}},
      {"RateGame", {"market:"}, {kDetailsScheme, kDetailsWeb}},  // a desktop: the web page instead
      {"MoreGame", {}, {kDeveloperPage}},
      {"MoreGameSudoku", {}, {kSudokuPage}},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.unhandled.empty() ? "" : " without a scheme handler"));
    test::GameHarness h;
    WithPackage(h);
    h.backend().unhandledPrefixes = c.unhandled;
    ASSERT_TRUE(h.Tap(c.button)) << h.Why();
    EXPECT_TRUE(h.backend().urls.empty());
    ASSERT_TRUE(h.Visible("GrownUpGate"));
    EXPECT_EQ(h.Panel(), "HomePanel");  // a question in front of the home screen, not a screen

    // The question names one number in words; exactly one of four distinct numbers is it.
    const int named = test::NumberTheQuestionNames(h);
    ASSERT_GE(named, GrownUpGate::kLowest) << h.TextOf("GateQuestion");
    std::set<std::string> shown;
    int matches = 0;
    for (int i = 1; i <= GrownUpGate::kOptions; ++i) {
      const std::string text = h.TextOf("GateOption" + std::to_string(i));
      shown.insert(text);
      const int n = std::stoi(text);
      EXPECT_GE(n, GrownUpGate::kLowest);
      EXPECT_LE(n, GrownUpGate::kHighest);
      matches += n == named;
    }
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(matches, 1);
    // Presses on the home screen under the gate reach nothing.
    h.Tap("GoAdditionHomePanel");
    EXPECT_EQ(h.Panel(), "HomePanel");
    EXPECT_TRUE(h.backend().urls.empty());

    ASSERT_TRUE(test::PassGate(h)) << h.Why();
    EXPECT_EQ(h.backend().urls, c.opened);
    EXPECT_FALSE(h.Visible("GrownUpGate"));
    EXPECT_EQ(ToastText(h), "");
    EXPECT_EQ(h.Panel(), "HomePanel");
  }
}

TEST(GrownUpGate, AWrongNumberTheCloseButtonAndTheBackKeyCloseItAndOpenNothing) {
  enum class Way { WrongNumber, CloseButton, BackKey };
  for (Way way : {Way::WrongNumber, Way::CloseButton, Way::BackKey}) {
    SCOPED_TRACE(int(way));
    test::GameHarness h;
    ASSERT_TRUE(h.Tap("RateGame"));
    ASSERT_TRUE(h.Visible("GrownUpGate"));
    h.Sounds();
    switch (way) {
      case Way::WrongNumber: ASSERT_TRUE(test::FailGate(h)) << h.Why(); break;
      case Way::CloseButton: ASSERT_TRUE(h.Tap("GateClose")) << h.Why(); break;
      case Way::BackKey: h.Back(); break;
    }
    EXPECT_FALSE(h.Visible("GrownUpGate"));
    EXPECT_TRUE(h.backend().urls.empty());
    // The back key closed the gate only: the home screen's back step (the exit dialog) waits.
    EXPECT_FALSE(h.Visible("GameExitPanel"));
    EXPECT_EQ(h.Panel(), "HomePanel");
    EXPECT_EQ(h.Sounds(), way == Way::BackKey ? std::vector<std::string>{} : std::vector<std::string>{"click"});
    h.Advance(1);  // the closed gate remembers nothing: a later pass opens one address
    ASSERT_TRUE(h.Tap("MoreGame"));
    ASSERT_TRUE(test::PassGate(h));
    EXPECT_EQ(h.backend().urls, Urls{kDeveloperPage});
  }
}

TEST(GrownUpGate, AsksFreshNumbersFromTheSeededRandomSource) {
  auto questions = [](std::uint32_t seed) {
    test::HarnessOptions o;
    o.seed = seed;
    test::GameHarness h(o);
    std::vector<std::string> asked;
    for (int i = 0; i < 12; ++i) {
      h.Tap("MoreGame");
      asked.push_back(h.TextOf("GateQuestion") + " " + h.TextOf("GateOption1") + h.TextOf("GateOption4"));
      h.Tap("GateClose");
    }
    return asked;
  };
  const std::vector<std::string> first = questions(7);
  EXPECT_EQ(first, questions(7));
  EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 6u);
}

TEST(GrownUpGate, WritesNumbersInWords) {
  const std::vector<std::pair<int, std::string>> table{{10, "ten"},          {13, "thirteen"},    {19, "nineteen"},
                                                       {20, "twenty"},       {21, "twenty-one"},  {40, "forty"},
                                                       {47, "forty-seven"},  {58, "fifty-eight"}, {70, "seventy"},
                                                       {88, "eighty-eight"}, {90, "ninety"},      {99, "ninety-nine"}};
  for (const auto& [n, words] : table) EXPECT_EQ(NumberInWords(n), words) << n;
}

TEST(StoreLinks, WithoutAnOpenerTheToastSaysSo) {
  for (const char* button : {"RateGame", "MoreGame", "MoreGameSudoku"}) {
    SCOPED_TRACE(button);
    test::GameHarness h;
    h.backend().hasOpener = false;
    ASSERT_TRUE(h.Tap(button));
    ASSERT_TRUE(test::PassGate(h));
    EXPECT_EQ(ToastText(h), "Cannot open links here");
    EXPECT_TRUE(h.Visible("Toast"));
  }
  // Nothing opens either address: the toast says so as well.
  test::GameHarness h;
  h.backend().unhandledPrefixes = {"market:", "https:"};
  ASSERT_TRUE(h.Tap("RateGame"));
  ASSERT_TRUE(test::PassGate(h));
  EXPECT_EQ(h.backend().urls.size(), 2u);
  EXPECT_EQ(ToastText(h), "Cannot open links here");
}

TEST(Share, PutsExactlyTheShareTextOnTheClipboardAndShowsTheToast) {
  test::GameHarness h;
  WithPackage(h);
  ASSERT_TRUE(h.Tap("ShareGame"));
  EXPECT_FALSE(h.Visible("GrownUpGate"));  // copying a text does not leave the game
  EXPECT_EQ(h.backend().clipboard, std::string("Download ,Play and Learn From This Amazing Game \n ") +
                                       "https://play.google.com/store/apps/details?id=org.example.kidsums");
  EXPECT_EQ(h.backend().clipboardWrites, 1);
  const auto& sent = h.runtime().Service<nb::Share>()->History();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].subject, "Numbloom");  // the product name
  EXPECT_TRUE(h.backend().urls.empty());
  EXPECT_TRUE(h.Visible("Toast"));
  EXPECT_EQ(h.TextOf("Toast"), "Link copied");
  // The toast takes no presses and goes by itself.
  ASSERT_TRUE(h.Tap("GoAdditionHomePanel")) << h.Why();
  h.Back();
  h.Advance(Toast::kSeconds);
  EXPECT_FALSE(h.Visible("Toast"));
}

TEST(Share, WithoutAClipboardTheToastSaysSo) {
  test::GameHarness h;
  h.backend().hasClipboard = false;
  ASSERT_TRUE(h.Tap("ShareGame"));
  EXPECT_EQ(h.backend().clipboard, "");
  EXPECT_EQ(ToastText(h), "Cannot copy links here");
}

TEST(Kiosk, NothingLeavesTheGame) {
  test::HarnessOptions o;
  o.kiosk = true;
  test::GameHarness h(o);
  for (const char* button : {"RateGame", "ShareGame", "MoreGame", "MoreGameSudoku"}) {
    SCOPED_TRACE(button);
    h.Sounds();
    ASSERT_TRUE(h.Tap(button));
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"});
    EXPECT_FALSE(h.Visible("GrownUpGate"));
    EXPECT_EQ(ToastText(h), "Not available here");
  }
  EXPECT_TRUE(h.backend().urls.empty());
  EXPECT_EQ(h.backend().clipboardWrites, 0);
  // The exit dialog's yes only closes the dialog.
  ASSERT_TRUE(h.Tap("OpenExitPanel"));
  ASSERT_TRUE(h.Tap("ExitYes"));
  EXPECT_FALSE(h.runtime().device.QuitRequested());
  EXPECT_FALSE(h.Visible("GameExitPanel"));
  EXPECT_EQ(h.Panel(), "HomePanel");
  ASSERT_TRUE(h.Tap("GoAdditionHomePanel"));  // and the game goes on
  EXPECT_EQ(h.Panel(), "AdditionHomePanel");
}

TEST(Kiosk, OffByDefaultTheExitDialogQuits) {
  test::GameHarness h;
  ASSERT_TRUE(h.Tap("OpenExitPanel"));
  ASSERT_TRUE(h.Tap("ExitYes"));
  EXPECT_TRUE(h.runtime().device.QuitRequested());
}
