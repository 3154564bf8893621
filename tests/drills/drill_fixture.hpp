// The real "Home" scene on the null backend with a manual clock and a seeded random engine, plus
// what the drill tests keep asking: open a mode the way a child does, read what is on screen,
// work out the right answer from the question text, and count the sounds that played.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "automation/driver.hpp"
#include "drills/arithmetic.hpp"
#include "game/all_panel.hpp"
#include "game/enum_manager.hpp"
#include "platform/backend/null/null_backend.hpp"
#include "platform/runtime/runtime.hpp"
#include "support/game_harness.hpp"

namespace drills_test {

using game::Mode;
using game::ModeRow;
using game::Module;
using game::Operation;

class DrillScene {
 public:
  // `frameSeconds`: the manual clock's step; long runs take bigger steps.
  explicit DrillScene(std::uint32_t seed = 7, double frameSeconds = 1.0 / 60);

  test::GameHarness harness;
  nb::Runtime& rt;
  nb::NullBackend& backend;
  nb::Driver drive;

  // From the home screen: the module's tile, then its mode button `entry`. Waits out the intro.
  void Open(const ModeRow& e, double settle = 1.1);
  void SetLevel(Module m, const std::string& text);  // writes the module's difficulty key
  EnumManager::Panel Status() const { return EnumManager::Instance->Panel_Status; }
  nb::GameObject* Panel(const ModeRow& e) const;
  // "<panel>/<name>", the way a script names things on one screen.
  std::string In(const ModeRow& e, const std::string& name) const;
  std::string InResults(const ModeRow& e, const std::string& name) const;
  std::string Text(const ModeRow& e, const std::string& name) const;
  bool Visible(const ModeRow& e, const std::string& name) const;
  bool Tap(const ModeRow& e, const std::string& name);
  // The object under the mode panel whose path ends in `name` (cached; null when none).
  nb::GameObject* Object(const ModeRow& e, const std::string& name) const;
  // A tap at the object's centre, through hit testing like Driver::Tap, without a scene search.
  bool TapObject(nb::GameObject* o);
  nb::GameObject* Results(const ModeRow& e) const;
  // The results panel's "Restart", once the panel lets it be pressed (it ignores taps at first).
  bool TapRestart(const ModeRow& e);
  // Clips started since the last call (drains the journal).
  std::vector<std::string> TakeSounds();
  template <class T>
  T& Controller(const ModeRow& e) const {
    T* c = Panel(e)->GetComponent<T>();
    EXPECT_NE(c, nullptr);
    return *c;
  }

 private:
  std::uint64_t soundsSeen_ = 0;  // sequence number of the last sound read
  mutable std::map<std::string, nb::GameObject*> found_;
};

std::string PathUnder(nb::GameObject* root, const std::string& name);
const ModeRow& Row(const std::string& controller);
std::vector<const ModeRow*> Rows(Mode mode);
std::vector<const ModeRow*> Rows(std::initializer_list<Mode> modes);

// Matches `text` against `pattern`, where each '#' stands for a run of digits and everything else
// is literal; the numbers go to `numbers`. ("# + ? = #" reads "7 + ? = 12".)
bool Scan(const std::string& text, const std::string& pattern, std::vector<int>& numbers);

// What a question text asks for, worked out the way a child would read it.
struct Reading {
  bool ok = false;
  int num1 = 0, num2 = 0, shown = 0;  // shown: the result printed in the text (Quiz, Test)
  int asked = 0;                      // the value the right option must carry
};
// "7 + 5 = ?", "7 + ? = 12", "√49 = ?"; power questions pass the exponent text too.
Reading ReadChoiceQuestion(const ModeRow& e, const std::string& text, const std::string& exponent = "");

}  // namespace drills_test
