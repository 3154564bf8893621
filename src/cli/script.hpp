// The game's automation language, read from a script file (--script) or line by line from
// standard input (--control). Every command answers exactly one line: "ok" and its value, or
// "error" and the reason. The clock is virtual: "wait 3" runs three seconds of frames at once.
//
//   tap NAME | back | key NAME | swipe NAME left|right|up|down | wait SECONDS | frames N
//   shot NAME | dump | panel | text NAME | visible NAME | pref KEY | sounds | music
//   vibrations | ads | expect panel|visible|hidden|text|pref ... | quit
//
// NAME is an object's unique name or a path suffix ("AdditionHomePanel/Mode3").
#pragma once
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/driver.hpp"
#include "platform/runtime/runtime.hpp"

namespace cli {

// What only the game can answer; filled in by main.
struct GameQueries {
  std::function<std::string()> panel;        // current Panel name
  std::function<bool()> musicPlaying;
  std::function<std::string()> effectSource;  // object name of the effects source ("" = all)
  std::function<int()> adsShown;
};

struct Reply {
  bool ok = true;
  std::string value;
  std::string Line() const { return (ok ? "ok" : "error") + (value.empty() ? "" : " " + value); }
};

class ScriptSession {
 public:
  ScriptSession(nb::Runtime& rt, GameQueries queries, std::string shotsDir = {});
  Reply Execute(const std::string& line);
  bool QuitRequested() const { return quit_; }

  // Runs a whole script; prints each reply; stops at the first error with its line number.
  // Returns the process exit code.
  int RunScript(std::istream& in, std::ostream& out, std::ostream& err);
  // Answers standard input until "quit" or end of input.
  int RunControl(std::istream& in, std::ostream& out);

 private:
  Reply Expect(const std::vector<std::string>& args, const std::string& rest);
  std::string Sounds();
  nb::Runtime& rt_;
  nb::Driver driver_;
  GameQueries q_;
  std::string shots_;
  std::uint64_t soundsSeen_ = 0;  // sequence number of the last sound read
  bool quit_ = false;
};

}  // namespace cli
