// The record of one ten-question game: every question asked, as the fact it was made from, with
// the first answer the child gave, the right answer, whether it was right first time and how long
// it took. The drill's lifecycle owns it (DrillGame::Record()): starting a game clears it, each
// question the game makes opens an entry, and the press (or run-out) that settles the question
// closes it. The results panel's list of missed facts and "Practise these" are made from it; a
// game's history can be kept from the same entries. Nothing here draws or touches a panel.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "drills/arithmetic.hpp"

namespace drills {

// An operation and its operands as the question showed them: left and right of the operator;
// power: base and exponent; square root: the number under the sign (num2 unused, 0).
struct Fact {
  Operation operation = Operation::Add;
  int num1 = 0, num2 = 0;

  int Result() const;  // the whole-number result (square root: the root)
  // The fact with its result, written as the questions write it: "7 x 8 = 56", "3⁴ = 81", "√49 = 7".
  std::string Text() const;
  bool operator==(const Fact&) const = default;
};

struct AskedQuestion {
  Fact fact;
  int rightAnswer = 0;              // the number asked for (Quiz: the second operand; Test, Time: the true result)
  std::optional<int> shownResult;   // Test, Time: the result printed in the equation
  std::optional<int> givenNumber;   // Practice, Quiz, Duel: the first number pressed
  std::optional<bool> givenJudged;  // Test, Time: the first button pressed (true: True)
  bool settled = false;             // a right press or a run-out closed it
  bool right = false;               // settled with no wrong answer before it (Duel: from either child)
  double seconds = 0;               // game seconds from the question appearing to it being settled
};

class GameRecord {
 public:
  void Clear() { questions_.clear(); }
  // A new question is on screen at game time `now`.
  void Ask(const Fact& fact, int rightAnswer, double now, std::optional<int> shownResult = std::nullopt);
  // The first answer of the open question is kept; later ones change nothing.
  void GiveNumber(int number);
  void GiveJudgement(bool judgedTrue);
  // The open question is settled: `right` when no wrong answer came first.
  void Settle(bool right, double now);

  const std::vector<AskedQuestion>& Questions() const { return questions_; }
  // The facts of the settled questions that were not right first time, in the order asked, each
  // fact once, at most `most` of them.
  std::vector<Fact> Missed(size_t most = 10) const;

 private:
  AskedQuestion* Open();
  std::vector<AskedQuestion> questions_;
  double askedAt_ = 0;  // game time the open question appeared
};

}  // namespace drills
