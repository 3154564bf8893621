/*
 * Drives the real scene for the drill tests: taps from the home screen to a mode's panel, finds
 * objects by the end of their path, reads their text and works out the answer that text asks for.
 * Text, Visible and Tap go through Object, which remembers what FindUnder found for each panel and
 * name. Open starts from the home screen and ends by draining the sound journal, so the next
 * TakeSounds reports only what came after it. ReadChoiceQuestion relies on Scan to check a
 * question's whole format before it computes from the numbers.
 */
#include "drill_fixture.hpp"

#include "platform/ui/widgets.hpp"

namespace drills_test {

namespace {
const char* HomeTile(Module m) {
  switch (m) {
    case Module::Addition: return "GoAdditionHomePanel";
    case Module::Subtraction: return "GoSubstractionHomePanel";
    case Module::Multiplication: return "GoMultiplicationHomePanel";
    case Module::Division: return "GoDivisionHomePanel";
    case Module::Root: return "GoRootHomePanel";
  }
  return "";
}
}  // namespace

// Compares byte by byte, so multi-byte signs such as √ match as literals. A failed match can leave
// the numbers read so far in the vector, so the result must be checked before they are used.
bool Scan(const std::string& text, const std::string& pattern, std::vector<int>& numbers) {
  numbers.clear();
  size_t t = 0;
  for (char c : pattern) {
    if (c != '#') {
      if (t >= text.size() || text[t] != c) return false;
      ++t;
      continue;
    }
    const size_t start = t;
    while (t < text.size() && text[t] >= '0' && text[t] <= '9') ++t;
    // A '#' needs one to nine digits; the cap keeps std::stoi within int, since 999999999 fits and
    // ten digits might not.
    if (t == start || t - start > 9) return false;
    numbers.push_back(std::stoi(text.substr(start, t - start)));
  }
  return t == text.size();
}

namespace {
test::HarnessOptions Seeded(std::uint32_t seed) {
  test::HarnessOptions o;
  o.seed = seed;
  return o;
}
}  // namespace

DrillScene::DrillScene(std::uint32_t seed, double frameSeconds)
    : harness(Seeded(seed)), rt(harness.runtime()), backend(harness.backend()), drive(rt, frameSeconds) {
  drive.Frames(1);
}

// A failed ASSERT returns from here only, so the calling test runs on with whatever panel is up. A
// settle of 0 hands over right after the tap, for tests that time the first question themselves.
void DrillScene::Open(const ModeRow& e, double settle) {
  const game::ModuleRow& info = game::RowOf(e.module);
  ASSERT_TRUE(drive.Tap(std::string("HomePanel/") + HomeTile(e.module))) << drive.Why();
  ASSERT_EQ(int(Status()), info.homePanel);
  ASSERT_TRUE(drive.Tap(std::string(EnumManager::ObjectNameOf(EnumManager::Panel(info.homePanel))) + "/Mode" +
                        std::to_string(e.subGameId)))
      << drive.Why();
  ASSERT_EQ(int(Status()), e.panel);
  ASSERT_TRUE(Panel(e)->activeInHierarchy());
  drive.Advance(settle);
  TakeSounds();
}

void DrillScene::SetLevel(Module m, const std::string& text) { rt.prefs.SetString(game::RowOf(m).difficultyKey, text); }

nb::GameObject* DrillScene::Panel(const ModeRow& e) const { return AllPanel::Instance->PanelFor(e.panel); }

namespace {
nb::GameObject* FindUnder(nb::GameObject* root, const std::string& name) {
  // The object under `root` whose path ends in `name`, so "Option0" and "QuestionText/Exponent"
  // reach through the cards they sit in.
  nb::GameObject* found = nullptr;
  root->ForEach([&](nb::GameObject& o) {
    const std::string path = o.Path();
    // The path must be longer than the name and have a '/' just before it, so Option0 does not
    // match a path ending in /P1Option0. The first match in the walk wins.
    if (!found && path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
        path[path.size() - name.size() - 1] == '/')
      found = &o;
  });
  return found;
}
}  // namespace

std::string PathUnder(nb::GameObject* root, const std::string& name) {
  nb::GameObject* found = FindUnder(root, name);
  return found ? found->Path() : root->name + "/" + name;
}

// Misses are remembered as well as hits, and an entry is not looked up a second time, so the cache
// suits objects that live as long as the scene.
nb::GameObject* DrillScene::Object(const ModeRow& e, const std::string& name) const {
  const std::string key = std::string(EnumManager::ObjectNameOf(e.panel)) + "|" + name;
  auto it = found_.find(key);
  if (it != found_.end()) return it->second;
  return found_[key] = FindUnder(Panel(e), name);
}

bool DrillScene::TapObject(nb::GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  const nb::ScreenPlacement p = rt.PlacementOf(*o);
  if (!p.valid) return false;
  return drive.TapAt(p.CenterPixels());
}

std::string DrillScene::In(const ModeRow& e, const std::string& name) const { return PathUnder(Panel(e), name); }

std::string DrillScene::InResults(const ModeRow& e, const std::string& name) const {
  return PathUnder(Results(e), name);
}

// A missing object and an object without a Text both read as an empty string; std::stoi on that
// throws.
std::string DrillScene::Text(const ModeRow& e, const std::string& name) const {
  nb::GameObject* o = Object(e, name);
  const nb::Text* t = o ? o->GetComponentInChildren<nb::Text>(true) : nullptr;
  return t ? t->text : std::string();
}

bool DrillScene::Visible(const ModeRow& e, const std::string& name) const {
  nb::GameObject* o = Object(e, name);
  return o && o->activeInHierarchy();
}

bool DrillScene::Tap(const ModeRow& e, const std::string& name) {
  const bool ok = TapObject(Object(e, name));
  EXPECT_TRUE(ok) << "could not tap " << name << " on " << EnumManager::ObjectNameOf(e.panel);
  return ok;
}

nb::GameObject* DrillScene::Results(const ModeRow& e) const {
  return AllPanel::Instance->PanelFor(game::RowOf(e.module).resultsPanel);
}

bool DrillScene::TapRestart(const ModeRow& e) {
  drive.Advance(0.7);
  const bool ok = drive.Tap(InResults(e, "Restart"));
  EXPECT_TRUE(ok) << drive.Why();
  return ok;
}

std::vector<std::string> DrillScene::TakeSounds() {
  // Effects only (the music has its own source); the journal may have been trimmed.
  std::vector<std::string> out;
  for (const nb::SoundEvent& e : rt.SoundsAfter(soundsSeen_)) {
    if (e.source == "ClickSource") out.push_back(e.clip);
    // Moves on for music events too, so a skipped one is not read again.
    soundsSeen_ = e.sequence;
  }
  return out;
}

const ModeRow& Row(const std::string& controller) {
  const ModeRow* e = game::ModeOfController(controller);
  EXPECT_NE(e, nullptr) << controller;
  return *e;
}

std::vector<const ModeRow*> Rows(std::initializer_list<Mode> modes) {
  std::vector<const ModeRow*> out;
  // The result follows the order of AllModes, not that of the modes asked for.
  for (const ModeRow* e : game::AllModes())
    for (Mode m : modes)
      if (e->mode == m) out.push_back(e);
  return out;
}

std::vector<const ModeRow*> Rows(Mode mode) { return Rows({mode}); }

Reading ReadChoiceQuestion(const ModeRow& e, const std::string& text, const std::string& exponent) {
  Reading r;
  std::vector<int> n, x;
  if (e.operation == Operation::Power) {
    if (!Scan(text, "#", n) || !Scan(exponent, "#", x)) return r;
    r.num1 = n[0];
    r.num2 = x[0];
    r.asked = drills::Power(r.num1, r.num2);
    r.ok = true;
    return r;
  }
  if (e.operation == Operation::SquareRoot) {
    if (!Scan(text, "√# = ?", n)) return r;
    r.num1 = n[0];
    // Only a perfect square sets ok: 49 gives 7, while 50 leaves ok false.
    for (int root = 0; root * root <= r.num1; ++root)
      if (root * root == r.num1) {
        r.asked = root;
        r.ok = true;
      }
    return r;
  }
  if (e.mode == Mode::Quiz) {
    if (!Scan(text, std::string("#") + drills::QuizOperatorText(e.operation) + "#", n)) return r;
    r.num1 = n[0];
    r.shown = n[1];
    // Finds the hidden operand by trial: 7 and 12 under addition stop at 5. For division the
    // product must match too, so 13 with result 4 does not accept 3, as 3 * 4 is 12. An operand
    // above 1000 leaves ok false.
    for (int b = 0; b <= 1000; ++b)
      if (drills::Apply(e.operation, r.num1, b) == r.shown &&
          (e.operation != Operation::Divide || b * r.shown == r.num1)) {
        r.asked = b;
        r.ok = true;
        break;
      }
    return r;
  }
  if (!Scan(text, std::string("#") + drills::OperatorText(e.operation) + "# = ?", n)) return r;
  r.num1 = n[0];
  r.num2 = n[1];
  r.asked = drills::Apply(e.operation, r.num1, r.num2);
  r.ok = true;
  return r;
}

}  // namespace drills_test
