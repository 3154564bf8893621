// A drill's question read aloud: what each question screen says when its speaker button is
// tapped (the question, as a teacher says it) and, with the "ReadAloud" setting on, as each new
// question appears (the question, then its choices). The words are words/'s, in the language the
// speech device was given; the controllers only say what is on screen (DrillScreen::ReadAloud).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "drills/game_record.hpp"
#include "words/spoken_questions.hpp"

namespace drills {

struct ReadOut {
  std::vector<words::SpokenQuestion> questions;  // in screen order (Play shows three)
  std::vector<int> options;                      // the numbers to choose from, in button order
  bool trueOrFalse = false;                      // the choice is True or False
};

// The fact as words/ describes it; `result` for the Missing and Judge shapes.
words::SpokenQuestion Spoken(const Fact& fact, words::Shape shape = words::Shape::Ask, int result = 0);
// One text per question, then (withChoices) one for the choices.
std::vector<std::string> ReadOutTexts(const ReadOut& out, std::string_view language, bool withChoices);

}  // namespace drills
