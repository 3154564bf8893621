/*
 * Works out and writes facts, and keeps a list of questions in which only the last entry can still
 * change. Ask appends an entry and notes the time; both Give methods and Settle reach it through
 * Open, which answers null once it is settled, so a late call changes nothing. Missed reads the
 * settled entries back.
 */
#include "drills/game_record.hpp"

#include <algorithm>

namespace drills {

namespace {
// Exponents of the power questions, raised the way a book prints them.
std::string Superscript(int n) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  if (n < 0) return "⁻" + Superscript(-n);
  std::string out;
  for (char c : std::to_string(n)) out += kDigits[c - '0'];
  return out;
}

// Rounds down: 49 and 50 both give 7, and zero or a negative number gives 0.
int WholeRoot(int square) {
  int root = 0;
  while ((root + 1) * (root + 1) <= square) ++root;
  return root;
}
}  // namespace

int Fact::Result() const {
  if (operation == Operation::SquareRoot) return WholeRoot(num1);
  return Apply(operation, num1, num2);
}

std::string Fact::Text() const {
  const std::string result = " = " + std::to_string(Result());
  switch (operation) {
    case Operation::Power: return std::to_string(num1) + Superscript(num2) + result;
    case Operation::SquareRoot: return std::string(kRootSign) + std::to_string(num1) + result;
    default: return std::to_string(num1) + OperatorText(operation) + std::to_string(num2) + result;
  }
}

void GameRecord::Ask(const Fact& fact, int rightAnswer, double now, std::optional<int> shownResult) {
  AskedQuestion q;
  q.fact = fact;
  q.rightAnswer = rightAnswer;
  q.shownResult = shownResult;
  // An earlier question still unsettled here can no longer be reached by Open, and Missed passes
  // over it.
  questions_.push_back(q);
  askedAt_ = now;
}

AskedQuestion* GameRecord::Open() {
  if (questions_.empty() || questions_.back().settled) return nullptr;
  return &questions_.back();
}

void GameRecord::GiveNumber(int number) {
  if (AskedQuestion* q = Open(); q && !q->givenNumber) q->givenNumber = number;
}

void GameRecord::GiveJudgement(bool judgedTrue) {
  if (AskedQuestion* q = Open(); q && !q->givenJudged) q->givenJudged = judgedTrue;
}

void GameRecord::Settle(bool right, double now) {
  AskedQuestion* q = Open();
  if (!q) return;
  q->settled = true;
  q->right = right;
  q->seconds = now - askedAt_;
}

std::vector<Fact> GameRecord::Missed(size_t most) const {
  std::vector<Fact> out;
  for (const AskedQuestion& q : questions_) {
    if (out.size() >= most) break;
    // Facts are equal only with the same operand order, so a missed 3 x 4 and a missed 4 x 3 are
    // both listed.
    if (q.settled && !q.right && std::find(out.begin(), out.end(), q.fact) == out.end()) out.push_back(q.fact);
  }
  return out;
}

}  // namespace drills
