// The match game's tables: the four kinds of question with their number ranges, the clock's
// numbers and the pauses between a pick and what follows it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/base/math.hpp"
#include "platform/random/random.hpp"

namespace minigames {

inline constexpr int kMatchPairs = 5;                   // question and answer buttons per screen
inline constexpr float kMatchStartSeconds = 60;         // the clock at the start of a game
inline constexpr float kMatchBonusSeconds = 10;         // added for each cleared screen
inline constexpr double kMatchGrowSeconds = 0.3;        // a dealt button grows from nothing
inline constexpr double kMatchWakeStep = 0.3;           // pair i's animators wake (i + 1) steps after a deal
inline constexpr double kMatchRightSeconds = 0.1;       // a right pair stays this long before vanishing
inline constexpr double kMatchWrongSeconds = 0.3;       // a wrong pair flashes this long
inline constexpr double kMatchNextScreenSeconds = 0.5;  // after the fifth pair, the next screen

struct MatchQuestion {
  std::string label;    // "42 ÷ 6"
  std::int32_t answer;  // 7
};

// One question of a kind drawn uniformly, its numbers drawn from that kind's ranges.
MatchQuestion MakeMatchQuestion(nb::RandomSource& random);

// The animator states of the buttons.
namespace match_state {
inline constexpr const char* Question = "default";
inline constexpr const char* QuestionPicked = "Quebtn";
inline constexpr const char* Answer = "defaultAns";
inline constexpr const char* AnswerPicked = "ansbtn";
inline constexpr const char* QuestionWrong = "wrongque";
inline constexpr const char* AnswerWrong = "wrongans";
}  // namespace match_state

// How a button looks in each state: its face and the ink of its label.
struct MatchLook {
  nb::Color face;
  nb::Color ink;
};
MatchLook LookOf(const std::string& state);

}  // namespace minigames
