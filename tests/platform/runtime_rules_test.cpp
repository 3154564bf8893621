// Runtime rules beyond the basic lifecycle: components added to a live scene, teardown order,
// which components the frame polls, objects kept across scene loads, the input gate, the sound
// journal's sequence numbers and the log's tag.
#include <functional>
#include <memory>

#include "platform/audio/audio_source.hpp"
#include "runtime_fixture.hpp"

using namespace nbtest;
using nb::GameObject;

namespace {

// A recorder Instantiate can copy.
class CopyableRecorder : public nb::ComponentT<CopyableRecorder> {
 public:
  CopyableRecorder(Journal& j, std::string tag) : j_(&j), tag_(std::move(tag)) {}
  void Awake() override { j_->push_back(tag_ + ".Awake"); }
  void Start() override { j_->push_back(tag_ + ".Start"); }
  void OnEnable() override { j_->push_back(tag_ + ".OnEnable"); }

 private:
  Journal* j_;
  std::string tag_;
};

// Runs a callback from one of its hooks, to add components from inside the lifecycle.
struct HookAdder : nb::Component {
  enum class When { Awake, OnEnable, Start } when;
  std::function<void(GameObject&)> add;
  HookAdder(When w, std::function<void(GameObject&)> fn) : when(w), add(std::move(fn)) {}
  void Awake() override { Run(When::Awake); }
  void OnEnable() override { Run(When::OnEnable); }
  void Start() override { Run(When::Start); }
  void Run(When w) {
    if (w != when || !add) return;
    auto fn = std::move(add);
    add = nullptr;
    fn(gameObject());
  }
};

GameObject& MakeButton(GameObject& parent, const std::string& name, int& clicks) {
  auto& o = parent.AddChild(name);
  o.transform.Place(0, 0, 200, 200, 200, 200);
  o.AddComponent<nb::Image>();
  o.AddComponent<nb::Button>().onClick.AddSceneListener([&clicks] { ++clicks; });
  return o;
}

}  // namespace

struct RuntimeRules : JournalHolder, RuntimeFixture {};

// Every way a component can join a scene that is already running gets Awake and OnEnable at
// once (it is shown) and Start in the next frame.
TEST_F(RuntimeRules, ComponentsJoiningALiveSceneAreEnabledAtOnce) {
  using When = HookAdder::When;
  struct Case {
    const char* path;
    std::function<void(RuntimeRules&)> join;  // adds a recorder tagged "N" somewhere shown
  };
  auto addN = [](Journal& j) { return [&j](GameObject& o) { o.AddChild("N").AddComponent<Recorder>(j, "N"); }; };
  const Case cases[] = {
      {"AddComponent on a shown object", [](RuntimeRules& t) { t.rt.Find("Host")->AddComponent<Recorder>(t.j, "N"); }},
      {"object created after load",
       [](RuntimeRules& t) { t.rt.ActiveScene()->CreateObject("Late").AddComponent<Recorder>(t.j, "N"); }},
      {"inside another's Awake",
       [&](RuntimeRules& t) { t.rt.Find("Host")->AddComponent<HookAdder>(When::Awake, addN(t.j)); }},
      {"inside another's OnEnable",
       [&](RuntimeRules& t) { t.rt.Find("Host")->AddComponent<HookAdder>(When::OnEnable, addN(t.j)); }},
      {"inside another's Start",
       [&](RuntimeRules& t) {
         t.rt.Find("Host")->AddComponent<HookAdder>(When::Start, addN(t.j));
         t.rt.Tick(0.016);  // its Start runs here and adds N
       }},
      {"inside OnEnable when a hidden parent is shown",
       [&](RuntimeRules& t) {
         GameObject* hidden = t.rt.Find("Hidden");
         hidden->AddComponent<HookAdder>(When::OnEnable, addN(t.j));
         hidden->SetActive(true);
       }},
      {"Instantiate of a hidden template",
       [](RuntimeRules& t) { nb::Instantiate(*t.rt.Find("Template"), *t.rt.Find("Host")).SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    j.clear();
    Load([&](nb::Scene& s) {
      s.CreateObject("Host");
      s.CreateObject("Hidden").SetActive(false);
      auto& tmpl = s.CreateObject("Template");
      tmpl.AddComponent<CopyableRecorder>(j, "N");
      tmpl.SetActive(false);
    });
    rt.Tick(0.016);
    j.clear();
    c.join(*this);
    EXPECT_EQ(Only(j, "N."), (Journal{"N.Awake", "N.OnEnable"}));
    rt.Tick(0.016);
    EXPECT_EQ(Only(j, "N."), (Journal{"N.Awake", "N.OnEnable", "N.Start"}));
  }
}

TEST_F(RuntimeRules, AComponentAddedToAHiddenObjectWaitsUntilItIsShown) {
  GameObject* hidden = nullptr;
  Load([&](nb::Scene& s) { hidden = &s.CreateObject("Hidden"); });
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>(j, "N");
  rt.Tick(0.016);
  EXPECT_EQ(j, (Journal{"N.Awake"}));
  hidden->SetActive(true);
  rt.Tick(0.016);
  EXPECT_EQ(j, (Journal{"N.Awake", "N.OnEnable", "N.Start"}));
}

// Waiting components start in the first frame they can, however long they waited: one shown
// after many still frames, and one whose enabled flag is turned on directly (no call tells the
// runtime about that).
TEST_F(RuntimeRules, WaitingComponentsStartTheFrameTheyCan) {
  GameObject *hidden = nullptr, *shown = nullptr;
  Recorder* off = nullptr;
  Load([&](nb::Scene& s) {
    hidden = &s.CreateObject("Hidden");
    hidden->AddComponent<Recorder>(j, "H");
    hidden->SetActive(false);
    shown = &s.CreateObject("Shown");
    off = &shown->AddComponent<Recorder>(j, "D");
    off->enabled = false;
  });
  for (int i = 0; i < 100; ++i) rt.Tick(0.016);
  EXPECT_TRUE(Only(j, "Start").empty());
  off->enabled = true;
  rt.Tick(0.016);
  EXPECT_EQ(Only(j, "Start"), (Journal{"D.Start"}));
  for (int i = 0; i < 100; ++i) rt.Tick(0.016);
  hidden->SetActive(true);
  EXPECT_TRUE(rt.WantsFrames()) << "a component waiting to start keeps the loop awake";
  rt.Tick(0.016);
  EXPECT_EQ(Only(j, "Start"), (Journal{"D.Start", "H.Start"}));
}

// Scene unload and shutdown say goodbye newest first, whatever the tree looks like.
TEST_F(RuntimeRules, UnloadAndShutdownDestroyInReverseOrderOfCreation) {
  auto build = [](Journal& j) {
    return [&j](nb::Scene& s) {
      auto& a = s.CreateObject("A");
      a.AddComponent<Recorder>(j, "A");
      a.AddChild("B").AddComponent<Recorder>(j, "B");
      s.CreateObject("C").AddComponent<Recorder>(j, "C");
      a.AddComponent<Recorder>(j, "A2");  // created last, on the first object
    };
  };
  const Journal newestFirst{"A2.OnDestroy", "C.OnDestroy", "B.OnDestroy", "A.OnDestroy"};
  Load(build(j));
  rt.RegisterScene("Empty", [](nb::Scene&) {});
  rt.LoadSceneNow("Empty");
  EXPECT_EQ(Only(j, "OnDestroy"), newestFirst);

  Journal shutdown;
  {
    nb::NullBackend b{{1080, 1920}};
    nb::Runtime other(b);
    other.log.SetEcho(false);
    other.RegisterScene("S", build(shutdown));
    other.LoadSceneNow("S");
    other.Tick(0.016);
  }
  EXPECT_EQ(Only(shutdown, "OnDestroy"), newestFirst);
}

namespace {
struct Counter : nb::Component {
  Journal* j = nullptr;
  std::string tag;
  bool animating = false;
  void Update() override { j->push_back(tag); }
  bool IsAnimating() const override { return animating; }
};
}  // namespace

// Only shown, enabled, started components with an Update are updated, in tree order, and the
// set follows showing, hiding, reordering and destroying without anything else being called.
TEST_F(RuntimeRules, UpdatesFollowTheShownTreeInTreeOrder) {
  GameObject *a = nullptr, *b = nullptr, *panel = nullptr;
  Counter* inPanel = nullptr;
  Load([&](nb::Scene& s) {
    a = &s.CreateObject("A");
    b = &s.CreateObject("B");
    auto& ca = a->AddComponent<Counter>();
    ca.j = &j;
    ca.tag = "A";
    auto& cb = b->AddComponent<Counter>();
    cb.j = &j;
    cb.tag = "B";
    panel = &s.CreateObject("Panel");
    for (int i = 0; i < 50; ++i) panel->AddChild(std::string("W") += std::to_string(i)).AddComponent<nb::Image>();
    inPanel = &panel->AddChild("Clock").AddComponent<Counter>();
    inPanel->j = &j;
    inPanel->tag = "P";
    panel->SetActive(false);
  });
  auto frame = [&] {
    j.clear();
    rt.Tick(0.016);
    return j;
  };
  EXPECT_EQ(frame(), (Journal{"A", "B"}));
  b->SetSiblingIndex(0);
  EXPECT_EQ(frame(), (Journal{"B", "A"}));
  panel->SetActive(true);
  EXPECT_EQ(frame(), (Journal{"B", "A", "P"}));
  a->GetComponent<Counter>()->enabled = false;
  EXPECT_EQ(frame(), (Journal{"B", "P"}));
  nb::Destroy(*b);
  EXPECT_EQ(frame(), (Journal{"B", "P"})) << "destroyed at the end of the frame";
  EXPECT_EQ(frame(), (Journal{"P"}));
  // IsAnimating keeps the loop awake only while its object is shown.
  rt.Tick(0.016);
  EXPECT_FALSE(rt.WantsFrames());
  inPanel->animating = true;
  EXPECT_TRUE(rt.WantsFrames());
  panel->SetActive(false);
  EXPECT_FALSE(rt.WantsFrames());
  panel->SetActive(true);
  EXPECT_TRUE(rt.WantsFrames());
}

// A kept object lives on through scene loads: no OnDestroy, still found, updated, drawn and hit.
TEST_F(RuntimeRules, KeptObjectsSurviveSceneLoads) {
  int clicks = 0;
  GameObject* kept = nullptr;
  Load([&](nb::Scene& s) {
    auto& canvas = MakeCanvas(s, 5);
    canvas.name = "Overlay";
    MakeButton(canvas, "Keep", clicks);
    canvas.AddChild("Label").AddComponent<nb::Text>().text = "kept";
    auto& rec = canvas.AddComponent<Recorder>(j, "K");
    rec.logUpdates = true;
    s.CreateObject("Gone").AddComponent<Recorder>(j, "G");
    kept = &canvas;
  });
  rt.DontDestroyOnLoad(*kept->FindChild("Label"));  // any object keeps its whole top-level tree
  rt.RegisterScene("Next", [](nb::Scene& s) { s.CreateObject("Fresh"); });
  rt.Tick(0.016);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    j.clear();
    if (round == 0)
      rt.LoadSceneNow("Next");
    else {
      rt.LoadScene("Next");
      rt.Tick(0.016);
    }
    EXPECT_EQ(Only(j, "OnDestroy"), round == 0 ? Journal{"G.OnDestroy"} : Journal{}) << "only the scene's own go";
    EXPECT_EQ(Only(j, "OnDisable"), Journal{});
    EXPECT_EQ(rt.ActiveScene()->name(), "Next");
    EXPECT_EQ(rt.Find("Overlay/Keep"), kept->FindChild("Keep"));
    EXPECT_NE(rt.Find("Fresh"), nullptr);
    EXPECT_EQ(rt.Find("Gone"), nullptr);
    j.clear();
    rt.Tick(0.016);
    EXPECT_EQ(Only(j, "K.Update").size(), 1u);
    bool drawn = false;
    for (auto& cmd : rt.LastFrame().cmds) drawn |= cmd.text == "kept";
    EXPECT_TRUE(drawn);
    const int before = clicks;
    ASSERT_TRUE(driver.Tap("Keep")) << driver.Why();
    EXPECT_EQ(clicks, before + 1);
  }
}

TEST_F(RuntimeRules, AClosedInputGateDropsTheFramesInput) {
  int clicks = 0;
  bool open = false;
  struct KeyWatcher : nb::Component {
    int escapes = 0;
    void Update() override { escapes += runtime().input.GetKeyDown(nb::Key::Escape); }
  };
  KeyWatcher* keys = nullptr;
  Load([&](nb::Scene& s) {
    MakeButton(MakeCanvas(s), "B", clicks);
    keys = &s.CreateObject("Keys").AddComponent<KeyWatcher>();
  });
  rt.SetInputGate([&] { return open; });
  rt.Tick(0.016);
  ASSERT_TRUE(driver.Tap("B"));
  driver.Back();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(keys->escapes, 0);
  open = true;
  rt.Tick(0.016);
  EXPECT_EQ(clicks, 0) << "dropped, not held back for later";
  ASSERT_TRUE(driver.Tap("B"));
  driver.Back();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keys->escapes, 1);
  rt.SetInputGate(nullptr);
  open = false;
  ASSERT_TRUE(driver.Tap("B"));
  EXPECT_EQ(clicks, 2) << "no gate: everything goes through";
  // A gate belongs to the scene that set it: loading a scene (here the same one again) lifts it.
  rt.SetInputGate([] { return false; });
  rt.LoadSceneNow("Test");
  rt.Tick(0.016);
  ASSERT_TRUE(driver.Tap("B"));
  EXPECT_EQ(clicks, 3) << "the new scene's input is not held by the old scene's gate";
}

// A reader that remembers the last sequence number sees every sound once, across trims.
TEST_F(RuntimeRules, SoundJournalReadersLoseAndRepeatNothingAcrossTrims) {
  nb::AudioSource* src = nullptr;
  Load([&](nb::Scene& s) { src = &s.CreateObject("Speaker").AddComponent<nb::AudioSource>(); });
  std::uint64_t seen = 0;
  std::vector<std::string> read;
  auto readNew = [&] {
    for (const nb::SoundEvent& e : rt.SoundsAfter(seen)) {
      read.push_back(e.clip);
      seen = e.sequence;
    }
  };
  const int total = 23456;
  for (int i = 0; i < total; ++i) {
    src->clip = std::to_string(i);
    src->Play();
    if (i % 997 == 0 || i % 3001 == 5) readNew();  // uneven gaps, some spanning a trim
  }
  readNew();
  readNew();  // nothing new: nothing repeated
  ASSERT_EQ(int(read.size()), total) << "every sound once";
  for (int i = 0; i < total; ++i) ASSERT_EQ(read[size_t(i)], std::to_string(i));
  EXPECT_LE(rt.soundJournal.size(), 10000u) << "the journal itself stays bounded";
}

TEST(LogTag, LinesCarryTheTagTheAppNames) {
  nb::Log log;
  ::testing::internal::CaptureStderr();
  log.Info("first");
  log.SetTag("numbloom");
  log.Warning("second");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "[app] info: first\n[numbloom] warning: second\n");
}

// Every line is kept for tests and tools; stderr gets debug lines only from a verbose log, and
// nothing from a muted one.
TEST(LogLevels, DebugLinesArePrintedOnlyWhenVerbose) {
  struct Case {
    bool echo, verbose;
    const char* printed;
  };
  const Case cases[] = {
      {true, false, "[app] info: b\n[app] warning: c\n[app] error: d\n"},
      {true, true, "[app] debug: a\n[app] info: b\n[app] warning: c\n[app] error: d\n"},
      {false, true, ""},
  };
  for (const Case& c : cases) {
    nb::Log log;
    log.SetEcho(c.echo);
    log.SetVerbose(c.verbose);
    ::testing::internal::CaptureStderr();
    log.Debug("a");
    log.Info("b");
    log.Warning("c");
    log.Error("d");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.printed) << c.echo << c.verbose;
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].level, nb::LogLevel::Debug);
    EXPECT_TRUE(log.Contains("a"));
  }
}
