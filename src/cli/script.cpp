/*
 * Carries out automation commands: Execute splits a line into words, compares the first with each
 * known command and acts on the driver, the runtime or the host's callbacks. RunScript and
 * RunControl feed it trimmed lines and skip blanks and comments; an error ends a script but not a
 * control session. Quitting only sets a flag, which both loops test before they read the next
 * line. The position in the sound log is kept between commands, so what one reply holds depends on
 * earlier ones.
 */
#include "cli/script.hpp"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace cli {

namespace {
// Any run of white space separates words, so no word is empty. There is no quoting; texts with
// spaces are taken from the raw line by RestAfter.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream s(line);
  std::vector<std::string> out;
  for (std::string w; s >> w;) out.push_back(w);
  return out;
}

// Everything after the first `n` words, as written (texts may hold spaces).
std::string RestAfter(const std::string& line, size_t n) {
  // For "expect text Title Hello there" and n = 3 the loop passes "expect", "text" and "Title",
  // leaving "Hello there". A line with fewer words runs to its end and gives an empty string. With
  // n = 0 this simply trims the line, including the '\r' of a Windows line end.
  size_t i = 0;
  for (size_t w = 0; w < n; ++w) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  std::string r = line.substr(i);
  while (!r.empty() && (r.back() == '\r' || r.back() == ' ')) r.pop_back();
  return r;
}

bool ParseNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole word must be a number from 0 up to, but not including, 100000. NaN fails the
  // comparisons and infinity the upper bound, so the later cast to int stays in range. Forms such
  // as "0.5" and "1e3" are accepted.
  return !s.empty() && end && *end == '\0' && out >= 0 && out < 100000;
}

Reply Err(std::string why) { return {false, std::move(why)}; }
Reply Ok(std::string v = {}) { return {true, std::move(v)}; }
}  // namespace

ScriptSession::ScriptSession(nb::Runtime& rt, GameQueries queries, std::string shotsDir)
    : rt_(rt), driver_(rt), q_(std::move(queries)), shots_(std::move(shotsDir)) {}

// Reading uses the sounds up: a second call returns only what was played since. The position also
// moves past sounds of other sources, so filtered ones are not looked at again.
std::string ScriptSession::Sounds() {
  const std::string only = q_.effectSource ? q_.effectSource() : "";
  std::string out;
  for (const nb::SoundEvent& e : rt_.SoundsAfter(soundsSeen_)) {
    if (only.empty() || e.source == only) out += (out.empty() ? "" : " ") + e.clip;
    soundsSeen_ = e.sequence;
  }
  return out;
}

Reply ScriptSession::Execute(const std::string& line) {
  const auto w = Words(line);
  if (w.empty()) return Err("empty command");
  const std::string& cmd = w[0];
  // Counts the words after the command: need(2) wants at least three words in all. Extra words are
  // ignored.
  auto need = [&](size_t n) { return w.size() >= n + 1; };
  auto objectMissing = [&](const std::string& name) -> bool { return driver_.Find(name) == nullptr; };

  if (cmd == "tap") {
    if (!need(1)) return Err("tap needs an object name");
    if (!driver_.Tap(w[1])) return Err(driver_.why());
    return Ok();
  }
  if (cmd == "back") {
    driver_.Back();
    return Ok();
  }
  if (cmd == "key") {
    if (!need(1)) return Err("key needs a key name");
    const nb::Key k = nb::KeyFromName(w[1]);
    if (k == nb::Key::None) return Err("unknown key " + w[1]);
    driver_.Key(k);
    return Ok();
  }
  if (cmd == "swipe") {
    if (!need(2)) return Err("swipe needs an object name and left|right|up|down");
    // A unit vector with y growing downwards, so "up" is {0, -1}.
    nb::Vec2 d;
    if (w[2] == "left") d = {-1, 0};
    else if (w[2] == "right") d = {1, 0};
    else if (w[2] == "up") d = {0, -1};
    else if (w[2] == "down") d = {0, 1};
    else return Err("unknown direction " + w[2]);
    if (!driver_.Swipe(w[1], d)) return Err(driver_.why());
    return Ok();
  }
  if (cmd == "wait" || cmd == "frames") {
    double n = 0;
    if (!need(1) || !ParseNumber(w[1], n)) return Err(cmd + " needs a number");
    // "wait" takes fractions of a second, while "frames" drops them: 2.9 runs 2 frames.
    if (cmd == "wait") driver_.Advance(n);
    else driver_.Frames(int(n));
    return Ok();
  }
  if (cmd == "shot") {
    if (!need(1)) return Err("shot needs a name");
    if (shots_.empty()) return Err("no --shots folder given");
    // The name becomes part of a path. With no '/' allowed, the picture lands directly in the
    // shots folder.
    for (char c : w[1])
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
        return Err("shot names are letters, digits, '-', '_' and '.'");
    // The redraw must be requested before the tick that draws it. A tick of zero seconds leaves
    // the virtual clock where it was.
    rt_.ForceRedraw();
    rt_.Tick(0);
    const std::string path = shots_ + "/" + w[1] + ".png";
    if (!rt_.backend().SaveScreenshot(path)) return Err("could not save " + path);
    return Ok(path);
  }
  if (cmd == "dump") return Ok(driver_.DumpJson());
  if (cmd == "panel") return q_.panel ? Ok(q_.panel()) : Err("no panel here");
  if (cmd == "text" || cmd == "visible") {
    if (!need(1)) return Err(cmd + " needs an object name");
    // Tested first so that a mistyped name is an error rather than an empty text or "false".
    if (objectMissing(w[1])) return Err("no object named " + w[1]);
    return cmd == "text" ? Ok(driver_.Text(w[1])) : Ok(driver_.Visible(w[1]) ? "true" : "false");
  }
  if (cmd == "pref") {
    if (!need(1)) return Err("pref needs a key");
    auto v = rt_.prefs.Describe(w[1]);
    return Ok(v ? *v : "(unset)");
  }
  if (cmd == "sounds") return Ok(Sounds());
  // Calling an empty std::function throws, so each callback is tested first. Without one, music
  // answers "false" and ads 0, whereas panel answers an error.
  if (cmd == "music") return Ok(q_.musicPlaying && q_.musicPlaying() ? "true" : "false");
  if (cmd == "vibrations") return Ok(std::to_string(rt_.device.vibrations()));
  if (cmd == "ads") return Ok(std::to_string(q_.adsShown ? q_.adsShown() : 0));
  if (cmd == "expect") return Expect(w, line);
  if (cmd == "quit") {
    quit_ = true;
    return Ok();
  }
  return Err("unknown command " + cmd);
}

// Three words are enough even for a text: "expect text Title" expects the text to be empty. A
// failed check names both the wanted and the found value.
Reply ScriptSession::Expect(const std::vector<std::string>& w, const std::string& line) {
  if (w.size() < 3) return Err("expect needs what and a value: panel|visible|hidden|text|pref");
  const std::string& what = w[1];
  if (what == "panel") {
    const std::string found = q_.panel ? q_.panel() : "";
    return found == w[2] ? Ok() : Err("expected panel " + w[2] + ", found " + found);
  }
  if (what == "visible" || what == "hidden") {
    // "hidden" also needs the object to exist; one that is gone counts as an error, not as hidden.
    if (driver_.Find(w[2]) == nullptr) return Err("no object named " + w[2]);
    const bool shown = driver_.Visible(w[2]);
    if (shown == (what == "visible")) return Ok();
    return Err("expected " + w[2] + " " + what + ", found it " + (shown ? "visible" : "hidden"));
  }
  if (what == "text") {
    if (driver_.Find(w[2]) == nullptr) return Err("no object named " + w[2]);
    const std::string want = RestAfter(line, 3), found = driver_.Text(w[2]);
    return found == want ? Ok() : Err("expected text of " + w[2] + " \"" + want + "\", found \"" + found + "\"");
  }
  if (what == "pref") {
    const std::string want = RestAfter(line, 3);
    auto v = rt_.prefs.Describe(w[2]);
    // The same word the pref command answers, so "expect pref KEY (unset)" checks that a key has
    // no value.
    const std::string found = v ? *v : "(unset)";
    return found == want ? Ok() : Err("expected pref " + w[2] + " = \"" + want + "\", found \"" + found + "\"");
  }
  return Err("cannot expect " + what);
}

int ScriptSession::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(in, line)) {
    // Counted before blanks and comments are skipped, so the number in the error matches the line
    // in the file.
    ++number;
    const std::string trimmed = RestAfter(line, 0);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const Reply r = Execute(trimmed);
    out << r.Line() << "\n";
    if (!r.ok) {
      err << "script line " << number << ": " << trimmed << ": " << r.value << "\n";
      return 1;
    }
  }
  out.flush();
  return 0;
}

// Errors are answered and the loop goes on, so the exit code is 0 whatever the replies were. Each
// reply is flushed because the other side may wait for it before sending more.
int ScriptSession::RunControl(std::istream& in, std::ostream& out) {
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    const std::string trimmed = RestAfter(line, 0);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    out << Execute(trimmed).Line() << std::endl;  // one line per command, at once
  }
  return 0;
}

}  // namespace cli
