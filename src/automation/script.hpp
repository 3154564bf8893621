// The automation language, read from a script file (--script) or line by line from standard
// input (--control). Every input line answers exactly one line: "ok" and its value, or "error"
// and the reason; blank lines and "#" comments answer "ok". A line holds at most kMaxLine bytes.
// The clock is virtual: "wait 3" runs three seconds of frames at once.
//
// The commands are one table (ScriptSession::Commands): Execute dispatches through it and
// Usage() prints it, so the help can never miss a command. NAME is an object's unique name or
// a path suffix ("AdditionHomePanel/Mode3").
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "automation/driver.hpp"
#include "platform/runtime/runtime.hpp"

namespace automation {

// What only the game can answer; filled in by main.
struct GameQueries {
  std::function<std::string()> panel;  // current Panel name
  std::function<bool()> musicPlaying;
  std::function<std::string()> effectSource;  // object name of the effects source ("" = all)
  std::function<int()> adsShown;
  // Replaces the playing child's history with a made-up sample ("month", "year"): how many
  // games it wrote, or why it could not. Empty on a host that keeps no history.
  std::function<bool(const std::string& sample, std::string& result)> seedHistory;
};

inline constexpr std::size_t kMaxLine = 64 * 1024;  // bytes in one command line
inline constexpr double kMaxWait = 3600;            // seconds one wait may run
inline constexpr long kMaxFrames = 100000;          // frames one frames command may run

struct Reply {
  bool ok = true;
  std::string value;
  // "ok VALUE" or "error WHY" on one line: line breaks in the value are written as \n and \r.
  std::string Line() const;
};

class ScriptSession;

// One command of the language: how it is written, what it does, and who answers it. `words` are
// the line's words (the command first); `line` is the whole line, for texts with spaces.
struct Command {
  std::string_view name;
  std::string_view arguments;  // as the help shows them: "NAME left|right|up|down"
  std::string_view help;       // one line
  Reply (ScriptSession::*run)(const std::vector<std::string>& words, const std::string& line);
  bool readsOnly = false;  // only asks the game: no input, no frames, nothing saved
};

class ScriptSession {
 public:
  ScriptSession(nb::Runtime& rt, GameQueries queries, std::string shotsDir = {});
  Reply Execute(const std::string& line);  // a line that made the game quit answers "ok quit"
  static const std::vector<Command>& Commands();
  static std::string Usage();  // one line per command: "  tap NAME   press and release ..."
  // True for a blank line, a comment or a command that only asks the game (panel, text, dump, ...):
  // a host with a clock of its own (the page) lets it keep running for those.
  static bool ReadsOnly(const std::string& line);
  // True after the quit command, and after a command that made the game quit (ExitYes,
  // Ctrl+Q): that command answers "ok quit" and the run ends with exit code 0.
  bool QuitRequested() const { return quit_; }

  // Runs a whole script; prints each reply; stops at the first error with its line number.
  // Returns the process exit code.
  int RunScript(std::istream& in, std::ostream& out, std::ostream& err);
  // Answers standard input until "quit" or end of input.
  int RunControl(std::istream& in, std::ostream& out);

 private:
  using Words = std::vector<std::string>;
  Reply Tap(const Words& w, const std::string& line);
  Reply Back(const Words& w, const std::string& line);
  Reply Key(const Words& w, const std::string& line);
  Reply Hold(const Words& w, const std::string& line);
  Reply Swipe(const Words& w, const std::string& line);
  Reply Drag(const Words& w, const std::string& line);
  Reply Wait(const Words& w, const std::string& line);
  Reply Frames(const Words& w, const std::string& line);
  Reply Shot(const Words& w, const std::string& line);
  Reply Dump(const Words& w, const std::string& line);
  Reply Panel(const Words& w, const std::string& line);
  Reply Text(const Words& w, const std::string& line);
  Reply Visible(const Words& w, const std::string& line);
  Reply Pref(const Words& w, const std::string& line);
  Reply SoundsHeard(const Words& w, const std::string& line);
  Reply Music(const Words& w, const std::string& line);
  Reply Vibrations(const Words& w, const std::string& line);
  Reply AdsShown(const Words& w, const std::string& line);
  Reply Expect(const Words& w, const std::string& line);
  Reply History(const Words& w, const std::string& line);
  Reply Quit(const Words& w, const std::string& line);
  Reply Help(const Words& w, const std::string& line);
  nb::Runtime& rt_;
  nb::Driver driver_;
  GameQueries q_;
  std::string shots_;
  std::uint64_t soundsSeen_ = 0;  // sequence number of the last sound read
  bool quit_ = false;
};

}  // namespace automation
