/*
 * Checks when components get Awake, OnEnable, Start, Update, OnDisable and OnDestroy, and how
 * objects and scenes are found, copied and removed. Recorders write "name.event" lines into the
 * shared journal j while a scene is built and ticked, and the tests compare j with the expected
 * order. A scene is built through Load or RegisterScene, and frames pass only through rt.Tick, so
 * whatever is put off to a later frame shows up after the next call. Raw pointers taken during the
 * build are used only while their objects live.
 */
#include "runtime_fixture.hpp"

using namespace nbtest;
using nb::GameObject;

// Bases are built left to right and destroyed right to left, so what JournalHolder holds outlives
// RuntimeFixture and can still be written to while the runtime is torn down.
struct Lifecycle : JournalHolder, RuntimeFixture {};

TEST_F(Lifecycle, LoadRunsEveryAwakeBeforeEnableAndStartOnFirstFrame) {
  Load([&](nb::Scene& s) {
    auto& a = s.CreateObject("A");
    a.AddComponent<Recorder>(j, "A");
    auto& b = a.AddChild("B");
    b.AddComponent<Recorder>(j, "B");
  });
  // Waking and enabling are two passes over the whole tree: B is awake before A is enabled.
  // Neither event needs a frame.
  EXPECT_EQ(j, (Journal{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"}));
  rt.Tick(0.016);
  EXPECT_EQ(Only(j, "Start"), (Journal{"A.Start", "B.Start"}));
}

TEST_F(Lifecycle, HiddenAtLoadStartsInTheFirstFrameItIsShown) {
  GameObject* hidden = nullptr;
  Load([&](nb::Scene& s) {
    hidden = &s.CreateObject("Hidden");
    hidden->AddComponent<Recorder>(j, "H");
    hidden->SetActive(false);
  });
  rt.Tick(0.016);
  rt.Tick(0.016);
  // Being hidden holds back OnEnable and Start but not Awake, however many frames go by.
  EXPECT_EQ(j, (Journal{"H.Awake"}));
  hidden->SetActive(true);
  // OnEnable runs inside the call that showed it; Start waits for the next frame.
  EXPECT_EQ(j.back(), "H.OnEnable");
  rt.Tick(0.016);
  EXPECT_EQ(j.back(), "H.Start");
  // Hiding and showing again adds a second OnEnable, while the count of Start must stay at one.
  hidden->SetActive(false);
  hidden->SetActive(true);
  rt.Tick(0.016);
  EXPECT_EQ(Only(j, "Start").size(), 1u) << "Start runs once";
  EXPECT_EQ(Only(j, "OnEnable").size(), 2u);
}

TEST_F(Lifecycle, ShowingAParentEnablesActiveChildrenParentFirstAndSkipsHiddenOnes) {
  GameObject *p = nullptr, *c = nullptr, *off = nullptr;
  Load([&](nb::Scene& s) {
    p = &s.CreateObject("P");
    p->AddComponent<Recorder>(j, "P");
    c = &p->AddChild("C");
    c->AddComponent<Recorder>(j, "C");
    off = &p->AddChild("Off");
    off->AddComponent<Recorder>(j, "Off");
    off->SetActive(false);
  });
  // Drops the events of the load, so that the next comparison sees only what SetActive causes.
  j.clear();
  p->SetActive(false);
  EXPECT_EQ(j, (Journal{"P.OnDisable", "C.OnDisable"}));
  j.clear();
  p->SetActive(true);
  EXPECT_EQ(j, (Journal{"P.OnEnable", "C.OnEnable"}));
  // Off was hidden by its own flag, so showing P leaves it inactive, and it wrote nothing in
  // either direction.
  EXPECT_FALSE(off->activeInHierarchy());
  EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(Lifecycle, UpdateRunsOnlyWhileActive) {
  GameObject* a = nullptr;
  Recorder* r = nullptr;
  Load([&](nb::Scene& s) {
    a = &s.CreateObject("A");
    r = &a->AddComponent<Recorder>(j, "A");
  });
  r->logUpdates = true;
  rt.Tick(0.016);
  a->SetActive(false);
  rt.Tick(0.016);
  // Two frames ran, but A was active only in the first, hence one Update.
  EXPECT_EQ(Only(j, "Update").size(), 1u);
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsGoEmpty) {
  GameObject* victim = nullptr;
  struct Killer : nb::Component {
    GameObject* target = nullptr;
    bool stillThere = false;
    void Update() override {
      if (!target) return;
      nb::Destroy(*target);
      stillThere = gameObject().scene()->Find("Victim") != nullptr;  // the rest of the handler runs on
      // Cleared so that later frames do not touch the destroyed object again.
      target = nullptr;
    }
  };
  Killer* k = nullptr;
  Load([&](nb::Scene& s) {
    victim = &s.CreateObject("Victim");
    victim->AddComponent<Recorder>(j, "V");
    victim->AddChild("Child").AddComponent<Recorder>(j, "VC");
    k = &s.CreateObject("Killer").AddComponent<Killer>();
  });
  nb::Ref<GameObject> ref(victim);
  rt.Tick(0.016);  // Start; Killer has no target yet
  k->target = victim;
  rt.Tick(0.016);
  EXPECT_TRUE(k->stillThere);
  EXPECT_FALSE(ref);
  EXPECT_EQ(rt.Find("Victim"), nullptr);
  // Destroying the parent takes its child along, parent first; each also gets one OnDisable, which
  // makes the two counted below.
  EXPECT_EQ(Only(j, "OnDestroy"), (Journal{"V.OnDestroy", "VC.OnDestroy"}));
  EXPECT_EQ(Only(j, "OnDisable").size(), 2u);
}

TEST_F(Lifecycle, SceneLoadByNameHappensAtEndOfFrame) {
  struct Loader : nb::Component {
    bool go = false;
    bool* sameSceneAfterCall = nullptr;  // outside the component: it dies with its scene
    void Update() override {
      if (!go) return;
      // Lowered before the call, so the load is asked for once.
      go = false;
      runtime().LoadScene("Second");
      *sameSceneAfterCall = runtime().ActiveScene()->name() == "First";
    }
  };
  Loader* l = nullptr;
  bool sameSceneAfterCall = false;
  rt.RegisterScene("First", [&](nb::Scene& s) {
    l = &s.CreateObject("L").AddComponent<Loader>();
    l->sameSceneAfterCall = &sameSceneAfterCall;
  });
  rt.RegisterScene("Second", [&](nb::Scene& s) { s.CreateObject("S").AddComponent<Recorder>(j, "S"); });
  rt.LoadSceneNow("First");
  // The raw pointer l dangles once the first scene is gone; the Ref can still be asked whether its
  // component lives.
  nb::Ref<nb::Component> old(l);
  rt.Tick(0.016);
  l->go = true;
  rt.Tick(0.016);
  EXPECT_TRUE(sameSceneAfterCall) << "the handler that asked for the load still ran in the old scene";
  EXPECT_EQ(rt.ActiveScene()->name(), "Second");
  EXPECT_FALSE(old) << "components of the old scene are gone";
  // No S.Start yet: the second scene came up at the end of the frame, and Start waits for the next
  // one.
  EXPECT_EQ(j, (Journal{"S.Awake", "S.OnEnable"}));
  // An unknown name is logged and leaves the current scene in place.
  rt.LoadSceneNow("Nowhere");
  EXPECT_TRUE(rt.log.Contains("no scene named \"Nowhere\""));
  EXPECT_EQ(rt.ActiveScene()->name(), "Second");
}

TEST_F(Lifecycle, InstantiateCopiesTheTreeAndStartsItLive) {
  GameObject* tmpl = nullptr;
  GameObject* parent = nullptr;
  Load([&](nb::Scene& s) {
    parent = &s.CreateObject("Parent");
    tmpl = &s.CreateObject("Template");
    tmpl->AddComponent<nb::Image>().color = nb::Color{1, 2, 3, 255};
    tmpl->AddChild("Label").AddComponent<nb::Text>().text = "7";
    tmpl->SetActive(false);
  });
  // The template is hidden and stays so; the copy is shown and changed on its own, and the
  // template's label must still read "7".
  GameObject& copy = nb::Instantiate(*tmpl, *parent);
  EXPECT_EQ(copy.GetComponent<nb::Image>()->color, (nb::Color{1, 2, 3, 255}));
  EXPECT_EQ(copy.FindChild("Label")->GetComponent<nb::Text>()->text, "7");
  copy.SetActive(true);
  copy.FindChild("Label")->GetComponent<nb::Text>()->text = "8";
  EXPECT_EQ(tmpl->FindChild("Label")->GetComponent<nb::Text>()->text, "7") << "a copy, not a share";
}

TEST_F(Lifecycle, PathsAndChildLookup) {
  Load([&](nb::Scene& s) { s.CreateObject("Canvas").AddChild("HomePanel").AddChild("Settings"); });
  GameObject* settings = rt.Find("Canvas/HomePanel/Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Path(), "Canvas/HomePanel/Settings");
  EXPECT_EQ(rt.Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(rt.Find("Canvas")->Child(0)->name, "HomePanel");
  EXPECT_EQ(rt.Find("Canvas")->Child(5), nullptr);
  // The driver accepts the tail of a path, where rt.Find above was given paths from the root.
  EXPECT_EQ(driver.Find("HomePanel/Settings"), settings);
  EXPECT_EQ(driver.Find("anel/Settings"), nullptr) << "suffix matches whole names only";
}
