#include "drills/fill_in/data.hpp"

#include "drills/fill_in/controller.hpp"

namespace drills {
namespace {

struct FillInRow {
  Range first, second;
  const char* before;   // literal before the first number
  const char* between;  // literal between the numbers
};

// The Easy rows of Addition and Multiplication and the Medium row of Multiplication keep their
// padded look on purpose: "0 3 + 0 5 =", "12 x 07 =".
const PerLevel<FillInRow>* Rows(Operation op) {
  using Rows = PerLevel<FillInRow>;
  static const PerOperation<Rows> kRows{
      // add
      Rows{{{1, 8}, {1, 8}, "0 ", " + 0 "}, {{10, 19}, {10, 24}, "", " + "}, {{20, 39}, {30, 69}, "", " + "}},
      // subtract
      Rows{{{7, 14}, {1, 6}, "", " - "}, {{20, 39}, {5, 19}, "", " - "}, {{40, 99}, {20, 39}, "", " - "}},
      // multiply
      Rows{{{1, 9}, {1, 9}, "0 ", " x 0 "}, {{10, 29}, {1, 9}, "", " x 0"}, {{20, 39}, {30, 69}, "", " x "}},
      // divide: quotient first, then divisor
      Rows{{{1, 9}, {1, 9}, "", " ÷ "}, {{5, 19}, {5, 14}, "", " ÷ "}, {{10, 29}, {10, 19}, "", " ÷ "}},
      // power
      Rows{{{1, 7}, {1, 4}, "", ""}, {{1, 14}, {1, 4}, "", ""}, {{1, 19}, {1, 4}, "", ""}},
      // square root
      Rows{{{1, 10}, {0, 0}, "", ""}, {{1, 20}, {0, 0}, "", ""}, {{1, 30}, {0, 0}, "", ""}}};
  return kRows.At(op);
}

}  // namespace

std::optional<FillInQuestion> MakeFillInQuestion(Operation op, Level level, nb::RandomSource& random) {
  const PerLevel<FillInRow>* rows = Rows(op);
  if (!rows) return std::nullopt;
  const FillInRow& row = (*rows)[level];
  FillInQuestion q;
  const int a = row.first.Draw(random);
  if (op == Operation::SquareRoot) {
    q.answer = a;
    q.num1 = a * a;
    q.text = std::string(kRootSign) + std::to_string(a * a);
    return q;
  }
  const int b = row.second.Draw(random);
  if (op == Operation::Power) {
    q.answer = Power(a, b);
    q.num1 = a;
    q.num2 = b;
    q.baseText = std::to_string(a);
    q.exponentText = std::to_string(b);
    return q;
  }
  if (op == Operation::Divide) {
    q.answer = a;  // the quotient; the dividend shown is divisor times quotient
    q.num1 = a * b;
    q.num2 = b;
    q.text = std::to_string(a * b) + row.between + std::to_string(b) + " =";
    return q;
  }
  q.answer = Apply(op, a, b);
  q.num1 = a;
  q.num2 = b;
  q.text = row.before + std::to_string(a) + row.between + std::to_string(b) + " =";
  return q;
}

int AnswerLimit(Operation op) {
  static const PerOperation<int> kLimits{3, 3, 4, 3, 6, 2};
  const int* limit = kLimits.At(op);
  return limit ? *limit : 0;
}

namespace {
// Tab walks the answer boxes 1, 2, 3 and round again, Shift+Tab the other way; with no box
// selected Tab starts at the first and Shift+Tab at the last.
nb::GameObject* BoxAfterSelected(nb::GameObject& panel, unsigned modifiers) {
  const auto* game = panel.GetComponent<FillInGame>();
  if (game == nullptr) return nullptr;
  const int selected = game->SelectedAnsBox;
  int next = 0;
  if (modifiers & nb::kShift)
    next = selected <= 1 ? 3 : selected - 1;
  else
    next = selected >= 3 ? 1 : selected + 1;
  return game->AnswerBox[size_t(next - 1)].get();
}
}  // namespace

std::span<const KeyRow> FillInKeys() {
  static const KeyRow kKeys[] = {
      {nb::Key::Num0, nb::kNoModifier, "Key0"},          {nb::Key::Num1, nb::kNoModifier, "Key1"},
      {nb::Key::Num2, nb::kNoModifier, "Key2"},          {nb::Key::Num3, nb::kNoModifier, "Key3"},
      {nb::Key::Num4, nb::kNoModifier, "Key4"},          {nb::Key::Num5, nb::kNoModifier, "Key5"},
      {nb::Key::Num6, nb::kNoModifier, "Key6"},          {nb::Key::Num7, nb::kNoModifier, "Key7"},
      {nb::Key::Num8, nb::kNoModifier, "Key8"},          {nb::Key::Num9, nb::kNoModifier, "Key9"},
      {nb::Key::Backspace, nb::kNoModifier, "Erase"},    {nb::Key::Tab, nb::kNoModifier, {}, &BoxAfterSelected},
      {nb::Key::Tab, nb::kShift, {}, &BoxAfterSelected}, {nb::Key::Return, nb::kNoModifier, "NextBtn"},
      {nb::Key::Return, nb::kNoModifier, "VerifyBtn"},
  };
  return kKeys;
}

}  // namespace drills
