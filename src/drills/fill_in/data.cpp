#include "drills/fill_in/data.hpp"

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
    q.text = std::string(kRootSign) + std::to_string(a * a);
    return q;
  }
  const int b = row.second.Draw(random);
  if (op == Operation::Power) {
    q.answer = Power(a, b);
    q.baseText = std::to_string(a);
    q.exponentText = std::to_string(b);
    return q;
  }
  if (op == Operation::Divide) {
    q.answer = a;  // the quotient; the dividend shown is divisor times quotient
    q.text = std::to_string(a * b) + row.between + std::to_string(b) + " =";
    return q;
  }
  q.answer = Apply(op, a, b);
  q.text = row.before + std::to_string(a) + row.between + std::to_string(b) + " =";
  return q;
}

int AnswerLimit(Operation op) {
  static const PerOperation<int> kLimits{3, 3, 4, 3, 6, 2};
  const int* limit = kLimits.At(op);
  return limit ? *limit : 0;
}

}  // namespace drills
