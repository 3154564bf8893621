/*
 * Runs a line-based command language against a live game, either as a script or as a control
 * session. Each line is read with a length cap, trimmed, split into words and looked up in one
 * command table, whose handler drives or queries the game and answers with a Reply. A script stops
 * at its first error, while a control session answers it and carries on. Both end once quit_ is
 * set, by the quit command or by the game asking to close. The session also remembers the last
 * sound it looked at, so each query covers only newer ones.
 */
#include "automation/script.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

namespace automation {

namespace {
// Never returns an empty word, which is what lets callers read w[0][0] once they know the list is
// not empty. The casts to unsigned char matter because isspace is undefined for negative char
// values.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> out;
  for (size_t i = 0; i < line.size();) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // Blanks at the end of the line leave `start` at the end too, and this test keeps them from
    // adding an empty word.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Everything after the first `n` words, as written (texts may hold spaces).
std::string RestAfter(const std::string& line, size_t n) {
  // For "expect text Title Hello  there" and n = 3 the result is "Hello  there", with its inner
  // spacing kept. With n = 0 this simply trims the line.
  size_t i = 0;
  for (size_t w = 0; w < n; ++w) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  // `i` stops at line.size() at the latest, where substr gives an empty string instead of
  // throwing.
  std::string r = line.substr(i);
  while (!r.empty() && (r.back() == '\r' || r.back() == ' ')) r.pop_back();
  return r;
}

// Plain decimals only ("2", "0.25", ".5"): no sign, exponent, hex, inf or nan, nothing after.
bool IsDecimal(const std::string& s, bool signAllowed = false) {
  size_t i = (signAllowed && !s.empty() && s[0] == '-') ? 1 : 0;
  size_t digits = 0, dots = 0;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i])))
      ++digits;
    else if (s[i] == '.' && dots == 0)
      ++dots;
    else
      return false;
  }
  // Needing a digit refuses "", "." and "-", while "5." and ".5" both pass.
  return digits > 0;
}

// Digit strings far longer than any limit are refused before strtod sees them.
bool ParseNumber(const std::string& s, double& out, bool signAllowed = false) {
  // On this refusal `out` is left as it was, so callers must test the result before using the
  // number.
  if (!IsDecimal(s, signAllowed) || s.size() > 32) return false;
  out = std::strtod(s.c_str(), nullptr);
  return std::isfinite(out);
}

bool ParseWhole(const std::string& s, long& out) {
  // Nine digits reach at most 999999999, which fits even a 32-bit long, so strtol below cannot
  // overflow.
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  out = std::strtol(s.c_str(), nullptr, 10);
  return true;
}

// A reply is one line: line breaks inside a text travel as the two characters \n (and \r).
std::string OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// One value field serves both outcomes: the reason after an error, the answer after a success.
Reply Err(std::string why) { return {false, std::move(why)}; }
Reply Ok(std::string v = {}) { return {true, std::move(v)}; }

// TooLong means the whole line was consumed, so the next read starts on a fresh line; End means
// there was nothing left to read.
enum class LineRead { Line, TooLong, End };

// One line of at most kMaxLine bytes; the rest of a longer line is read and dropped, so memory
// stays bounded whatever comes in (an endless line included).
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  // Bytes come straight from the stream buffer, bypassing the stream's own state handling, which
  // is why eofbit is set by hand below.
  std::streambuf* sb = in.rdbuf();
  if (sb == nullptr) return LineRead::End;
  bool any = false, tooLong = false;
  for (;;) {
    const int c = sb->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      break;
    }
    // Tells an empty line from the end of input: a lone line break is a Line with no text, and a
    // last line without a break is still returned.
    any = true;
    if (c == '\n') break;
    // A line of exactly kMaxLine bytes still fits; the next byte before the break marks it too
    // long.
    if (line.size() < kMaxLine)
      line.push_back(static_cast<char>(c));
    else
      tooLong = true;
  }
  if (!any) return LineRead::End;
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

Reply TooLong() { return Err("a line is at most " + std::to_string(kMaxLine) + " bytes"); }
}  // namespace

std::string Reply::Line() const {
  std::string out = ok ? "ok" : "error";
  // With no value the reply is just the first word, without a trailing space.
  if (!value.empty()) out.append(" ").append(OneLine(value));
  return out;
}

// The driver keeps its default frame of 1/60 s, so "wait 1" runs 60 ticks. It holds a reference to
// the runtime, which must therefore outlive the session. The callbacks in `queries` may be left
// unset; handlers test each one before calling it.
ScriptSession::ScriptSession(nb::Runtime& rt, GameQueries queries, std::string shotsDir)
    : rt_(rt), driver_(rt), q_(std::move(queries)), shots_(std::move(shotsDir)) {}

// The one list behind execution, usage text, help and ReadsOnly, so a new command needs only a row
// here and its handler. Each row gives name, arguments, help and handler; a closing true marks the
// command as read-only. It is built on the first call and shared by all sessions.
const std::vector<Command>& ScriptSession::Commands() {
  static const std::vector<Command> table = {
      {"tap", "NAME", "press and release at the object's centre, through hit testing", &ScriptSession::Tap},
      {"back", "", "the device back key", &ScriptSession::Back},
      {"key", "[MOD+]KEY",
       "press and release a key: escape, return (enter), tab, space, backspace, left, right, up, down, 0-9, a-z; "
       "MOD is Ctrl, Shift or Alt (key Ctrl+Q, key Shift+Tab)",
       &ScriptSession::Key},
      {"hold", "NAME SECONDS", "press at the object's centre and release after SECONDS of game time",
       &ScriptSession::Hold},
      {"swipe", "NAME left|right|up|down", "a stroke across the object (about 40 % of it, in 0.2 s)",
       &ScriptSession::Swipe},
      {"drag", "NAME DX DY SECONDS", "a stroke from the object's centre by DX, DY window pixels over SECONDS",
       &ScriptSession::Drag},
      {"wait", "SECONDS", "run that many seconds of frames on the virtual clock", &ScriptSession::Wait},
      {"frames", "N", "run N frames", &ScriptSession::Frames},
      {"shot", "NAME", "save the screen as NAME.png in the --shots folder", &ScriptSession::Shot},
      {"dump", "", "the shown object tree as one line of JSON: names, texts, window rects, states",
       &ScriptSession::Dump, true},
      {"panel", "", "the current screen's name", &ScriptSession::Panel, true},
      {"text", "NAME", "the text on the object or below it", &ScriptSession::Text, true},
      {"visible", "NAME", "true when the object is shown", &ScriptSession::Visible, true},
      {"pref", "KEY", "a stored preference, or (unset)", &ScriptSession::Pref, true},
      {"sounds", "", "effect clips started since the last ask", &ScriptSession::SoundsHeard, true},
      {"music", "", "true while the music plays", &ScriptSession::Music, true},
      {"vibrations", "", "vibrations so far", &ScriptSession::Vibrations, true},
      {"ads", "", "interstitials shown so far", &ScriptSession::AdsShown, true},
      {"expect", "panel|visible|hidden|text|pref ...",
       "an error unless it holds: panel NAME, visible NAME, hidden NAME, text NAME TEXT, pref KEY VALUE",
       &ScriptSession::Expect, true},
      {"history", "month|year|mastery",
       "replace the playing child's history with made-up play: a month, a year, or single facts for the Learn tables",
       &ScriptSession::History},
      {"quit", "", "stop reading commands", &ScriptSession::Quit},
      {"help", "[COMMAND]", "the command names, or one command's arguments and help", &ScriptSession::Help, true},
  };
  return table;
}

namespace {
std::string Synopsis(const Command& c) {
  std::string s(c.name);
  if (!c.arguments.empty()) s.append(" ").append(c.arguments);
  return s;
}
}  // namespace

std::string ScriptSession::Usage() {
  // The first pass finds the widest synopsis and the second pads to it. No head is longer than
  // `width`, so the unsigned subtraction cannot wrap: with a width of 20, "tap NAME" (8) gets 14
  // spaces.
  size_t width = 0;
  for (const Command& c : Commands()) width = std::max(width, Synopsis(c).size());
  std::string out;
  for (const Command& c : Commands()) {
    const std::string head = Synopsis(c);
    out.append("  ").append(head).append(width + 2 - head.size(), ' ').append(c.help).append("\n");
  }
  return out;
}

bool ScriptSession::ReadsOnly(const std::string& line) {
  const auto w = SplitWords(line);
  // Blank lines and comments count as read-only because Execute does nothing for them.
  if (w.empty() || w[0][0] == '#') return true;
  for (const Command& c : Commands())
    if (w[0] == c.name) return c.readsOnly;
  // An unknown command is not reported as read-only; refusing it is left to Execute.
  return false;
}

Reply ScriptSession::Execute(const std::string& line) {
  const auto w = SplitWords(line);
  if (w.empty() || w[0][0] == '#') return Ok();  // blank lines and comments
  for (const Command& c : Commands())
    if (w[0] == c.name) {
      // Handlers get the raw line beside the words, because splitting loses the spacing that
      // Expect needs to compare texts.
      Reply r = (this->*c.run)(w, line);
      // The game asked to quit (its exit dialog, Ctrl+Q): the run ends as the game does.
      if (r.ok && rt_.device.QuitRequested() && !quit_) {
        // Reached only when the game itself asked to close during a successful command. The quit
        // command has already set quit_, so its reply stays a plain ok, and a failed command keeps
        // its error.
        quit_ = true;
        r.value = "quit";
      }
      return r;
    }
  return Err("unknown command " + w[0]);
}

Reply ScriptSession::Tap(const Words& w, const std::string&) {
  // Further words are ignored here, whereas the commands that take numbers insist on an exact word
  // count.
  if (w.size() < 2) return Err("tap needs an object name");
  if (!driver_.Tap(w[1])) return Err(driver_.Why());
  return Ok();
}

Reply ScriptSession::Back(const Words&, const std::string&) {
  driver_.Back();
  return Ok();
}

Reply ScriptSession::Key(const Words& w, const std::string&) {
  if (w.size() < 2) return Err("key needs a key name");
  nb::Key k = nb::Key::None;
  unsigned modifiers = nb::kNoModifier;
  // ParseKeyChord fills in both the key and its modifier bits, so "Ctrl+Q" arrives as a single
  // word.
  if (!nb::ParseKeyChord(w[1], k, modifiers)) return Err("unknown key " + w[1]);
  driver_.Key(k, modifiers);
  return Ok();
}

Reply ScriptSession::Hold(const Words& w, const std::string&) {
  double seconds = 0;
  if (w.size() != 3 || !ParseNumber(w[2], seconds)) return Err("hold needs an object name and SECONDS");
  // ParseNumber accepts no sign here, so a negative time is already refused and only the upper
  // limit remains to be checked.
  if (seconds > kMaxWait) return Err("hold is at most " + std::to_string(long(kMaxWait)) + " seconds");
  if (!driver_.Hold(w[1], seconds)) return Err(driver_.Why());
  return Ok();
}

Reply ScriptSession::Swipe(const Words& w, const std::string&) {
  if (w.size() < 3) return Err("swipe needs an object name and left|right|up|down");
  // Window y grows downwards, so "up" is -1. Each direction has length 1, as Driver::Swipe
  // multiplies it by the stroke length.
  nb::Vec2 d;
  if (w[2] == "left")
    d = {-1, 0};
  else if (w[2] == "right")
    d = {1, 0};
  else if (w[2] == "up")
    d = {0, -1};
  else if (w[2] == "down")
    d = {0, 1};
  else
    return Err("unknown direction " + w[2]);
  if (!driver_.Swipe(w[1], d)) return Err(driver_.Why());
  return Ok();
}

Reply ScriptSession::Drag(const Words& w, const std::string&) {
  if (w.size() != 5) return Err("drag needs an object name, DX, DY and SECONDS");
  // Only the two distances may be negative. They are limited to 100000 either way, and the time
  // has its own cap of 60 seconds instead of kMaxWait.
  double dx = 0, dy = 0, seconds = 0;
  if (!ParseNumber(w[2], dx, true) || !ParseNumber(w[3], dy, true) || std::fabs(dx) > 100000 || std::fabs(dy) > 100000)
    return Err("drag needs DX and DY in window pixels");
  if (!ParseNumber(w[4], seconds) || seconds > 60) return Err("drag needs SECONDS from 0 to 60");
  if (!driver_.Drag(w[1], {float(dx), float(dy)}, seconds)) return Err(driver_.Why());
  return Ok();
}

Reply ScriptSession::Wait(const Words& w, const std::string&) {
  double n = 0;
  if (w.size() != 2 || !ParseNumber(w[1], n)) return Err("wait needs a number");
  if (n > kMaxWait) return Err("wait is at most " + std::to_string(long(kMaxWait)) + " seconds");
  // Returns only after every frame has run, so the next command sees the game as it is after the
  // wait.
  driver_.Advance(n);
  return Ok();
}

Reply ScriptSession::Frames(const Words& w, const std::string&) {
  long n = 0;
  if (w.size() != 2 || !ParseWhole(w[1], n)) return Err("frames needs a whole number");
  if (n > kMaxFrames) return Err("frames is at most " + std::to_string(kMaxFrames));
  // ParseWhole lets through nine digits at most, so the value fits a 32-bit int.
  driver_.Frames(int(n));
  return Ok();
}

Reply ScriptSession::Shot(const Words& w, const std::string&) {
  if (w.size() < 2) return Err("shot needs a name");
  if (shots_.empty()) return Err("no --shots folder given");
  // No slash or backslash gets through, so the name cannot point to another folder: the picture
  // lands directly in the shots folder.
  for (char c : w[1])
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
      return Err("shot names are letters, digits, '-', '_' and '.'");
  // The redraw request and the tick of zero seconds draw the current state before it is saved,
  // without moving the game's clock on.
  rt_.ForceRedraw();
  rt_.Tick(0);
  const std::string path = shots_ + "/" + w[1] + ".png";
  if (!rt_.backend().SaveScreenshot(path)) return Err("could not save " + path);
  return Ok(path);
}

Reply ScriptSession::Dump(const Words&, const std::string&) { return Ok(driver_.DumpJson()); }

Reply ScriptSession::Panel(const Words&, const std::string&) {
  // An unset callback is an error here, unlike in Music and AdsShown, which fall back to "false"
  // and 0.
  return q_.panel ? Ok(q_.panel()) : Err("no panel here");
}

Reply ScriptSession::Text(const Words& w, const std::string&) {
  if (w.size() < 2) return Err(w[0] + " needs an object name");
  // Asked first because Driver::Text answers with an empty string for a missing object as well as
  // for an empty text.
  if (driver_.Find(w[1]) == nullptr) return Err("no object named " + w[1]);
  return Ok(driver_.Text(w[1]));
}

Reply ScriptSession::Visible(const Words& w, const std::string&) {
  if (w.size() < 2) return Err(w[0] + " needs an object name");
  if (driver_.Find(w[1]) == nullptr) return Err("no object named " + w[1]);
  // A hidden object is a successful "false"; only a name that matches nothing is an error.
  return Ok(driver_.Visible(w[1]) ? "true" : "false");
}

Reply ScriptSession::Pref(const Words& w, const std::string&) {
  if (w.size() < 2) return Err("pref needs a key");
  auto v = rt_.prefs.Describe(w[1]);
  // Expect uses the same "(unset)" word, so "expect pref KEY (unset)" checks that a preference is
  // absent.
  return Ok(v ? *v : "(unset)");
}

Reply ScriptSession::SoundsHeard(const Words&, const std::string&) {
  // An empty source name turns the filter off, and clips from every source are listed.
  const std::string only = q_.effectSource ? q_.effectSource() : "";
  std::string out;
  for (const nb::SoundEvent& e : rt_.SoundsAfter(soundsSeen_)) {
    if (only.empty() || e.source == only) out += (out.empty() ? "" : " ") + e.clip;
    // Moves on for filtered-out events too, so they are not looked at again by the next query.
    soundsSeen_ = e.sequence;
  }
  return Ok(out);
}

Reply ScriptSession::Music(const Words&, const std::string&) {
  return Ok(q_.musicPlaying && q_.musicPlaying() ? "true" : "false");
}

Reply ScriptSession::Vibrations(const Words&, const std::string&) {
  return Ok(std::to_string(rt_.device.Vibrations()));
}

Reply ScriptSession::AdsShown(const Words&, const std::string&) {
  return Ok(std::to_string(q_.adsShown ? q_.adsShown() : 0));
}

Reply ScriptSession::History(const Words& w, const std::string&) {
  if (w.size() != 2 || (w[1] != "month" && w[1] != "year" && w[1] != "mastery"))
    return Err("usage: history month|year|mastery");
  if (!q_.seedHistory) return Err("this game keeps no history");
  // The callback writes into this on both paths: the reason when it returns false, the answer when
  // it returns true.
  std::string result;
  if (!q_.seedHistory(w[1], result)) return Err(result);
  return Ok(result);
}

Reply ScriptSession::Quit(const Words&, const std::string&) {
  // Only sets the flag; the run loops test it before reading another line, so this command still
  // gets its reply.
  quit_ = true;
  return Ok();
}

Reply ScriptSession::Help(const Words& w, const std::string&) {
  // One pass serves both forms: names pile up while searching, and are dropped when the requested
  // command turns up.
  std::string names;
  for (const Command& c : Commands()) {
    if (w.size() >= 2 && w[1] == c.name) {
      std::string one = Synopsis(c);
      one.append(": ").append(c.help);
      return Ok(one);
    }
    if (!names.empty()) names += ' ';
    names.append(c.name);
  }
  // Reached with a command name only after the whole table was searched without a match.
  if (w.size() >= 2) return Err("unknown command " + w[1]);
  return Ok(names);
}

Reply ScriptSession::Expect(const Words& w, const std::string& line) {
  if (w.size() < 3) return Err("expect needs what and a value: panel|visible|hidden|text|pref");
  const std::string& what = w[1];
  if (what == "panel") {
    const std::string found = q_.panel ? q_.panel() : "";
    // Only the third word is compared, so a panel name containing a space cannot match.
    return found == w[2] ? Ok() : Err("expected panel " + w[2] + ", found " + found);
  }
  if (what == "visible" || what == "hidden") {
    // A missing object fails "hidden" as well as "visible", so a misspelt name does not pass as
    // hidden.
    if (driver_.Find(w[2]) == nullptr) return Err("no object named " + w[2]);
    const bool shown = driver_.Visible(w[2]);
    // The right side is true for "visible" and false for "hidden", so one comparison covers both:
    // a hidden object gives false == false for "hidden" and passes.
    if (shown == (what == "visible")) return Ok();
    return Err("expected " + w[2] + " " + what + ", found it " + (shown ? "visible" : "hidden"));
  }
  if (what == "text") {
    // Without this check a missing object would read as an empty text and satisfy an expectation
    // of no text.
    if (driver_.Find(w[2]) == nullptr) return Err("no object named " + w[2]);
    // Compared as the reply would show it, so a multi-line text is written with \n.
    const std::string want = RestAfter(line, 3), found = OneLine(driver_.Text(w[2]));
    return found == want ? Ok() : Err("expected text of " + w[2] + " \"" + want + "\", found \"" + found + "\"");
  }
  if (what == "pref") {
    // With nothing after the key this is empty, and then matches only a preference described by an
    // empty string.
    const std::string want = RestAfter(line, 3);
    auto v = rt_.prefs.Describe(w[2]);
    const std::string found = v ? *v : "(unset)";
    return found == want ? Ok() : Err("expected pref " + w[2] + " = \"" + want + "\", found \"" + found + "\"");
  }
  return Err("cannot expect " + what);
}

int ScriptSession::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  // quit_ is tested before the read, so no further input is consumed after a quit.
  for (LineRead got; !quit_ && (got = ReadLine(in, line)) != LineRead::End;) {
    // Blank, comment and overlong lines count as well, so the number in an error message matches
    // the line in the script.
    ++number;
    const std::string trimmed = RestAfter(line, 0);
    // The kept start of an overlong line is never executed, as a cut-off command could mean
    // something else.
    const Reply r = got == LineRead::TooLong ? TooLong() : Execute(trimmed);
    out << r.Line() << "\n";
    if (!r.ok) {
      // Only the message is shortened, to 80 bytes and dots; the command itself ran with its full
      // text.
      const std::string shown = trimmed.size() > 80 ? trimmed.substr(0, 80) + "..." : trimmed;
      err << "script line " << number << ": " << OneLine(shown) << ": " << OneLine(r.value) << "\n";
      // The first failure ends the run with exit value 1; reaching the end or a quit gives 0.
      return 1;
    }
  }
  out.flush();
  return 0;
}

int ScriptSession::RunControl(std::istream& in, std::ostream& out) {
  std::string line;
  for (LineRead got; !quit_ && (got = ReadLine(in, line)) != LineRead::End;) {
    // An error is only answered, not acted on, so the other side can go on sending commands.
    const Reply r = got == LineRead::TooLong ? TooLong() : Execute(RestAfter(line, 0));
    out << r.Line() << std::endl;  // one line per input line, at once
  }
  // Failed commands do not change this result; they show only in their own replies.
  return 0;
}

}  // namespace automation
