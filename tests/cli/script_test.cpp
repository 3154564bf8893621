#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "automation/script.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/backend/null/null_backend.hpp"
#include "platform/ui/widgets.hpp"

namespace {

// A one-panel scene: a button that plays a click and counts, and a label showing the count.
struct ScriptFixture : ::testing::Test {
  nb::NullBackend backend;
  nb::Runtime rt{backend};
  int taps = 0;
  std::string panel = "HomePanel";
  std::unique_ptr<automation::ScriptSession> session;

  void SetUp() override {
    rt.log.SetEcho(false);
    rt.RegisterScene("Home", [this](nb::Scene& s) {
      auto& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<nb::Canvas>();
      canvas.AddComponent<nb::CanvasScaler>();
      auto& fx = s.CreateObject("Effects");
      auto& src = fx.AddComponent<nb::AudioSource>();
      auto& home = canvas.AddChild("HomePanel");
      home.transform.Stretch();
      auto& btn = home.AddChild("Count");
      btn.transform.Place(0.5f, 0.5f, 0, 0, 400, 200);
      btn.AddComponent<nb::Image>();
      auto& label = btn.AddChild("Label").AddComponent<nb::Text>();
      label.text = "0 taps";
      btn.AddComponent<nb::Button>().onClick.AddSceneListener([this, &label, &src] {
        src.clip = "click";
        src.Play();
        label.text = std::to_string(++taps) + " taps";
      });
    });
    rt.LoadSceneNow("Home");
    automation::GameQueries q;
    q.panel = [this] { return panel; };
    q.effectSource = [] { return std::string("Effects"); };
    session = std::make_unique<automation::ScriptSession>(rt, q);
  }
  std::string Run(const std::string& line) { return session->Execute(line).Line(); }
};

TEST_F(ScriptFixture, EveryCommandAnswersOneLine) {
  struct Case {
    const char* command;
    const char* reply;
  };
  const Case cases[] = {
      {"text Count", "ok 0 taps"},
      {"tap Count", "ok"},
      {"text HomePanel/Count/Label", "ok 1 taps"},
      {"sounds", "ok click"},
      {"sounds", "ok"},
      {"visible Count", "ok true"},
      {"panel", "ok HomePanel"},
      {"pref Music", "ok (unset)"},
      {"expect text Count 1 taps", "ok"},
      {"expect panel HomePanel", "ok"},
      {"wait 2.5", "ok"},
      {"vibrations", "ok 0"},
      {"key escape", "ok"},
      {"tap Nobody", "error no object named Nobody"},
      {"key hyperspace", "error unknown key hyperspace"},
      {"wait soon", "error wait needs a number"},
      {"fly away", "error unknown command fly"},
      {"expect panel AdditionHomePanel", "error expected panel AdditionHomePanel, found HomePanel"},
      {"expect text Count 9 taps", "error expected text of Count \"9 taps\", found \"1 taps\""},
      {"shot home", "error no --shots folder given"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.command), c.reply) << c.command;
  EXPECT_NEAR(rt.time.time, 2.5 + 4 * (1.0 / 60), 1e-6) << "the clock is virtual: only frames count";
}

TEST_F(ScriptFixture, ScriptStopsAtTheFirstErrorWithItsLineNumber) {
  std::istringstream in("# a comment\n\ntap Count\nexpect text Count 2 taps\ntap Count\n");
  std::ostringstream out, err;
  EXPECT_EQ(session->RunScript(in, out, err), 1);
  EXPECT_EQ(taps, 1) << "nothing after the failed line runs";
  EXPECT_NE(err.str().find("script line 4"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("found \"1 taps\""), std::string::npos);
}

TEST_F(ScriptFixture, ControlAnswersUntilQuit) {
  std::istringstream in("tap Count\ntext Count\nquit\ntap Count\n");
  std::ostringstream out;
  EXPECT_EQ(session->RunControl(in, out), 0);
  EXPECT_EQ(out.str(), "ok\nok 1 taps\nok\n");
  EXPECT_EQ(taps, 1);
}

// The help is the dispatch table itself: every listed command is one Execute knows, and every
// command answers its own help line.
TEST_F(ScriptFixture, TheHelpListsExactlyTheCommandsThatRun) {
  const std::string usage = automation::ScriptSession::Usage();
  std::string names;
  for (const automation::Command& c : automation::ScriptSession::Commands()) {
    const std::string name(c.name);
    names += (names.empty() ? "" : " ") + name;
    EXPECT_NE(usage.find("  " + name), std::string::npos) << name;
    const std::string help = Run("help " + name);
    EXPECT_EQ(help.rfind("ok " + name, 0), 0u) << help;
    EXPECT_NE(help.find(std::string(c.help)), std::string::npos) << help;
    if (name != "quit") {
      EXPECT_EQ(Run(name).find("unknown command"), std::string::npos) << name;
    }
  }
  EXPECT_EQ(std::count(usage.begin(), usage.end(), '\n'), long(automation::ScriptSession::Commands().size()));
  EXPECT_EQ(Run("help"), "ok " + names);
  for (const char* known : {"tap", "back", "swipe", "wait", "shot", "expect", "quit"})
    EXPECT_NE((" " + names + " ").find(std::string(" ") + known + " "), std::string::npos) << known;
  EXPECT_EQ(Run("help fly"), "error unknown command fly");
}

// Whatever comes in, every input line gets exactly one reply line, in order: blank, CR-only and
// comment lines answer "ok", a text with line breaks comes back escaped, an over-long line is one
// error and the line after it still runs.
TEST_F(ScriptFixture, EveryInputLineGetsExactlyOneReplyLine) {
  rt.Find("Canvas/HomePanel/Count/Label")->GetComponent<nb::Text>()->text = "first\nsecond\r";
  const std::string longTap = "tap " + std::string(70000, 'A');
  std::istringstream in("\n\r\n# a note\n   #indented\ntext Count\nexpect text Count first\\nsecond\\r\n" + longTap +
                        "\ntext Count\nexpect text Count nothing\nquit\n");
  std::ostringstream out;
  EXPECT_EQ(session->RunControl(in, out), 0);
  EXPECT_EQ(out.str(),
            "ok\nok\nok\nok\nok first\\nsecond\\r\nok\nerror a line is at most 65536 bytes\n"
            "ok first\\nsecond\\r\nerror expected text of Count \"nothing\", found \"first\\nsecond\\r\"\nok\n");
  EXPECT_EQ(taps, 0) << "the over-long tap never ran";
}

// Numbers are plain decimals filling their word, on a line with nothing after them, and the
// clock never moves for a refused one.
TEST_F(ScriptFixture, NumbersAreStrictDecimalsWithinLimits) {
  struct Case {
    const char* command;
    const char* reply;
  };
  const Case cases[] = {
      {"wait 1 2", "error wait needs a number"},
      {"wait 0x1p4", "error wait needs a number"},
      {"wait 1e2", "error wait needs a number"},
      {"wait inf", "error wait needs a number"},
      {"wait nan", "error wait needs a number"},
      {"wait -1", "error wait needs a number"},
      {"wait +1", "error wait needs a number"},
      {"wait 1.", "ok"},
      {"wait .5", "ok"},
      {"wait 3600.5", "error wait is at most 3600 seconds"},
      {"wait 99999", "error wait is at most 3600 seconds"},
      {"frames 2.5", "error frames needs a whole number"},
      {"frames 3 4", "error frames needs a whole number"},
      {"frames 100001", "error frames is at most 100000"},
      {"frames 99999999999999999999", "error frames needs a whole number"},
      {"frames 3", "ok"},
      {"drag Count 1e1 0 0.2", "error drag needs DX and DY in window pixels"},
      {"drag Count 0x10 0 0.2", "error drag needs DX and DY in window pixels"},
      {"drag Count 10 0 0.2 extra", "error drag needs an object name, DX, DY and SECONDS"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.command), c.reply) << c.command;
  EXPECT_NEAR(rt.time.time, 1.0 + 0.5 + 3 * (1.0 / 60), 1e-3) << "only the accepted waits and frames ran";
}

// A script is read line by line in bounded memory: an endless line stops it with the limit.
TEST_F(ScriptFixture, AnOverlongScriptLineStopsTheScriptWithTheLimit) {
  std::istringstream in("tap Count\n" + std::string(200000, 'x') + "\ntap Count\n");
  std::ostringstream out, err;
  EXPECT_EQ(session->RunScript(in, out, err), 1);
  EXPECT_EQ(taps, 1);
  EXPECT_NE(err.str().find("script line 2"), std::string::npos) << err.str().substr(0, 200);
  EXPECT_NE(err.str().find("at most 65536 bytes"), std::string::npos);
  EXPECT_LT(err.str().size(), 400u) << "the long line is not echoed back";
}

TEST_F(ScriptFixture, DumpIsOneLineOfJson) {
  const std::string d = Run("dump");
  EXPECT_EQ(d.find('\n'), std::string::npos);
  EXPECT_NE(d.find("\"name\":\"Count\""), std::string::npos);
}

}  // namespace

namespace {

// Strokes a script makes reach the object as real pointer events: down, moves spread over the
// frames of the given time, up, from the object's centre by the given window pixels.
struct StrokeRecorder : nb::Component {
  std::vector<nb::Vec2> moves;
  nb::Vec2 down, up;
  int frames = 0, downFrame = -1, upFrame = -1;
  bool HandlesPointer() const override { return true; }
  void Update() override { ++frames; }
  void OnPointerDown(const nb::PointerEvent& e) override { down = e.position, downFrame = frames; }
  void OnDrag(const nb::PointerEvent& e) override { moves.push_back(e.position); }
  void OnPointerUp(const nb::PointerEvent& e) override { up = e.position, upFrame = frames; }
  std::string StateName() const override { return moves.empty() ? "still" : "stroked"; }
};

TEST_F(ScriptFixture, DragAndSwipeAreRealStrokesAndDumpTellsRectsAndStates) {
  auto* pad = rt.Find("Canvas/HomePanel/Count");
  auto& rec = pad->AddComponent<StrokeRecorder>();
  rt.Tick(0);
  // The canvas fills the 1080 x 1920 screen unscaled: the 400 x 200 pad's centre is (540, 960).
  EXPECT_NE(Run("dump").find(R"("name":"Count","rect":[340,860,400,200],"state":"still")"), std::string::npos)
      << Run("dump");
  EXPECT_EQ(Run("drag Count 120 -30 0.5"), "ok");
  EXPECT_EQ(rec.down, (nb::Vec2{540, 960}));
  EXPECT_EQ(rec.up, (nb::Vec2{660, 930}));
  EXPECT_EQ(rec.moves.size(), 30u) << "0.5 s at 60 frames a second";
  EXPECT_NE(Run("dump").find(R"("state":"stroked")"), std::string::npos);
  rec.moves.clear();
  EXPECT_EQ(Run("swipe Count left"), "ok");
  EXPECT_EQ(rec.moves.size(), 12u) << "about 0.2 s";
  EXPECT_FLOAT_EQ(rec.down.x - rec.up.x, 80) << "40 % of the pad's 200 px side";
  for (const char* bad :
       {"drag Count", "drag Count x 1 0.2", "drag Count 1 1 -1", "drag Count 1 1 61", "drag Nope 1 1 1"})
    EXPECT_EQ(Run(bad).rfind("error", 0), 0u) << bad;
}

}  // namespace

namespace {

// Records the keys of each frame with their modifiers, and when presses begin and click.
struct KeyAndPressRecorder : nb::Component {
  std::vector<std::pair<nb::Key, unsigned>> keys;
  std::vector<double> downs, clicks;
  void Update() override {
    const nb::Input& in = runtime().input;
    for (int k = int(nb::Key::None) + 1; k < int(nb::Key::Count); ++k)
      if (in.GetKeyDown(nb::Key(k)))
        for (unsigned m = 0; m <= nb::kAllModifiers; ++m)
          if (in.GetKeyDown(nb::Key(k), m)) keys.emplace_back(nb::Key(k), m);
  }
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const nb::PointerEvent&) override { downs.push_back(runtime().time.time); }
  void OnPointerClick(const nb::PointerEvent&) override { clicks.push_back(runtime().time.time); }
};

}  // namespace

// "key" takes Ctrl, Shift and Alt before the key in any case and order, and the key arrives with
// exactly those held; a name that is neither a modifier nor a key is refused and sends nothing.
TEST_F(ScriptFixture, KeysTakeModifiers) {
  auto& rec = rt.Find("Canvas/HomePanel/Count")->AddComponent<KeyAndPressRecorder>();
  const struct {
    const char* command;
    const char* reply;
    nb::Key key;
    unsigned modifiers;
  } cases[] = {
      {"key Ctrl+Q", "ok", nb::Key::Q, nb::kCtrl},
      {"key q", "ok", nb::Key::Q, nb::kNoModifier},
      {"key Shift+Tab", "ok", nb::Key::Tab, nb::kShift},
      {"key ctrl+SHIFT+tab", "ok", nb::Key::Tab, nb::kCtrl | nb::kShift},
      {"key Alt+Enter", "ok", nb::Key::Return, nb::kAlt},
      {"key Shift+Ctrl+Alt+5", "ok", nb::Key::Num5, nb::kAllModifiers},
      {"key Hyper+Q", "error unknown key Hyper+Q", nb::Key::None, 0},
      {"key Ctrl+", "error unknown key Ctrl+", nb::Key::None, 0},
      {"key Ctrl", "error unknown key Ctrl", nb::Key::None, 0},
      {"key +Q", "error unknown key +Q", nb::Key::None, 0},
      {"key Q+Ctrl", "error unknown key Q+Ctrl", nb::Key::None, 0},
  };
  for (const auto& c : cases) {
    rec.keys.clear();
    EXPECT_EQ(Run(c.command), c.reply) << c.command;
    if (c.key == nb::Key::None) {
      EXPECT_TRUE(rec.keys.empty()) << c.command;
    } else {
      EXPECT_EQ(rec.keys, (std::vector<std::pair<nb::Key, unsigned>>{{c.key, c.modifiers}})) << c.command;
    }
  }
  const std::string help = Run("help key");
  for (const char* name : {"Ctrl", "Shift", "Alt", "tab", "return"})
    EXPECT_NE(help.find(name), std::string::npos) << help;
}

// "hold" keeps the finger down for SECONDS of game time, then lets go on the object: a click at
// release, SECONDS after the press. Refused numbers run no frame.
TEST_F(ScriptFixture, HoldPressesForItsSecondsThenReleases) {
  auto& rec = rt.Find("Canvas/HomePanel/Count")->AddComponent<KeyAndPressRecorder>();
  const struct {
    const char* command;
    const char* reply;
    double held;  // < 0: refused
  } cases[] = {
      {"hold Count 0.5", "ok", 0.5},
      {"hold Count 2", "ok", 2.0},
      {"hold Count 0", "ok", 1.0 / 60},  // a tap: at least a frame
      {"hold Count", "error hold needs an object name and SECONDS", -1},
      {"hold Count 1e1", "error hold needs an object name and SECONDS", -1},
      {"hold Count -1", "error hold needs an object name and SECONDS", -1},
      {"hold Count 1 2", "error hold needs an object name and SECONDS", -1},
      {"hold Count 3600.5", "error hold is at most 3600 seconds", -1},
      {"hold Nobody 1", "error no object named Nobody", -1},
  };
  int clicks = 0;
  for (const auto& c : cases) {
    const double before = rt.time.time;
    EXPECT_EQ(Run(c.command), c.reply) << c.command;
    if (c.held < 0) {
      EXPECT_EQ(rt.time.time, before) << c.command << ": no frame ran";
      continue;
    }
    ++clicks;
    ASSERT_EQ(int(rec.clicks.size()), clicks) << c.command;
    EXPECT_NEAR(rec.clicks.back() - rec.downs.back(), c.held, 1e-6) << c.command;
  }
  EXPECT_EQ(taps, clicks) << "the button clicked once per hold";
}

// A host that keeps its own clock (the page) lets the read-only commands run beside it: each of
// them must leave the game's clock and frames as they were; blank lines and comments count too.
TEST_F(ScriptFixture, ReadOnlyCommandsRunNoFrame) {
  const std::vector<std::pair<std::string, bool>> lines{{"dump", true},       {"panel", true},
                                                        {"text Count", true}, {"visible Count", true},
                                                        {"pref Music", true}, {"sounds", true},
                                                        {"music", true},      {"vibrations", true},
                                                        {"ads", true},        {"expect panel HomePanel", true},
                                                        {"help tap", true},   {"", true},
                                                        {"  # a note", true}, {"tap Count", false},
                                                        {"wait 0.5", false},  {"frames 1", false},
                                                        {"back", false},      {"shot x", false},
                                                        {"nonsense", false}};
  for (const auto& [line, reads] : lines) {
    EXPECT_EQ(automation::ScriptSession::ReadsOnly(line), reads) << line;
    if (!reads) continue;
    const auto frames = rt.time.frameCount;
    Run(line);
    EXPECT_EQ(rt.time.frameCount, frames) << line << " ran a frame";
  }
}
