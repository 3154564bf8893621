/*
 * Turns the command line into an Options value with the CLI11 parser. Callbacks convert and check
 * single values while the parser runs and throw BadValue when one is wrong; rules that join
 * several options, and the look at the preferences path, come after parsing. Parse gives back an
 * exit code when the run is over and no value when the game should start. Options is filled in
 * place, so after an error it may already hold what was accepted before it.
 */
#include "cli/command_line.hpp"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "automation/script.hpp"
#include "languages/languages.hpp"

namespace cli {

namespace {

// A value the command line got wrong: the message is the whole diagnostic.
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Returns the exit code so that Parse can leave with `return Fail(...)`; 2 sets a wrong command
// line apart from the 0 of the help and version texts.
int Fail(std::ostream& err, const std::string& why) {
  err << "numbloom: " << why << "\n";
  return 2;
}

// Digits only on either side of the x; from_chars refuses what does not fit an int.
bool ParseSide(std::string_view digits, int& out) {
  // from_chars would accept a leading minus for an int, so the first character has to be a digit.
  // The cast is needed because isdigit is undefined for a negative char.
  if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0]))) return false;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  // The number must use up the whole view: "960px" stops at the p and is refused.
  return ec == std::errc() && end == digits.data() + digits.size();
}

// Splits at the first x, so "540x960" gives 540 and 960, while "1x2x3" leaves "2x3" as the height
// and fails. Each side may be 120 to 8192, both included. `out` is written only on success, so a
// refused text leaves the size as it was.
bool ParseSize(const std::string& s, nb::Vec2i& out) {
  const size_t x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  const std::string_view all(s);
  int w = 0, h = 0;
  if (!ParseSide(all.substr(0, x), w) || !ParseSide(all.substr(x + 1), h)) return false;
  if (w < 120 || h < 120 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

// An empty string in Options means "not given", so an explicit empty name is refused here;
// otherwise `--script ""` would look like no script at all.
std::string NonEmpty(const std::string& option, const std::string& v) {
  if (v.empty()) throw BadValue(option + " needs a file name, not an empty one");
  return v;
}

std::uint32_t ParseSeed(const std::string& v) {
  char* end = nullptr;
  // strtoul sets errno on overflow but does not clear it on success, so an older error would make
  // a good seed look wrong.
  errno = 0;
  const unsigned long n = std::strtoul(v.c_str(), &end, 10);
  // strtoul wraps a negative number round instead of failing, hence the test for '-'. `*end`
  // catches trailing text such as "12abc". The upper bound matters where unsigned long has 64
  // bits: 4294967296 would otherwise be cut down to 0.
  if (v.empty() || v[0] == '-' || *end || errno || n > 0xFFFFFFFFul)
    throw BadValue("--seed needs a whole number, not " + v);
  return std::uint32_t(n);
}

}  // namespace

// A path the game reads must be a regular file: a folder, device or FIFO could block or never
// end. A missing file is fine only where `mayBeMissing` (the preferences are made on first run).
std::optional<std::string> NotARegularFile(const std::string& path, bool mayBeMissing) {
  // stat follows symbolic links, so a link is judged by the file it points to.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // Only "no such file" is excused; another failure, such as a folder that may not be searched,
    // is reported even when the file may be missing.
    if (errno == ENOENT && mayBeMissing) return std::nullopt;
    return std::string(std::strerror(errno));
  }
  if (S_ISDIR(st.st_mode)) return std::string("it is a folder");
  if (!S_ISREG(st.st_mode)) return std::string("it is not a regular file");
  return std::nullopt;
}

// The callbacks hold `o` by reference and run inside cli.parse, so nothing is stored until that
// call. The checks after it rely on Options being complete.
std::optional<int> Parse(int argc, const char* const* argv, Options& o, std::ostream& out, std::ostream& err) {
  CLI::App cli("numbloom: an arithmetic game for children; scripted and controlled runs for tests", "numbloom");
  cli.allow_extras();  // reported below in our own words
  cli.set_version_flag("--version", "numbloom 0.1");
  cli.add_flag("--offscreen", o.offscreen, "render without a display (software, for shots and tests)");
  cli.add_option_function<std::string>(
         "--script", [&o](const std::string& v) { o.script = NonEmpty("--script", v); },
         "play the commands in FILE, then exit (non-zero on a failure)")
      ->option_text("FILE");
  cli.add_option("--shots", o.shots, "where \"shot NAME\" saves NAME.png (with --script or --control)")
      ->option_text("DIR");
  cli.add_flag("--control", o.control, "read commands from standard input, one reply line each");
  cli.add_option_function<std::string>(
         "--seed", [&o](const std::string& v) { o.seed = ParseSeed(v); },
         "seed the random engine (same seed, same questions)")
      ->option_text("N");
  cli.add_option_function<std::string>(
         "--prefs", [&o](const std::string& v) { o.prefs = NonEmpty("--prefs", v); },
         "preferences file (default: the user's data folder)")
      ->option_text("FILE");
  cli.add_option_function<std::string>(
         "--ads",
         [&o](const std::string& v) {
           auto m = nb::AdsModeFromName(v);
           if (!m) throw BadValue("--ads is house, off or fail, not " + v);
           o.ads = *m;
         },
         "the interstitial provider (default house)")
      ->option_text("house|off|fail");
  cli.add_option_function<std::string>(
         "--size",
         [&o](const std::string& v) {
           if (!ParseSize(v, o.size)) throw BadValue("--size needs WIDTHxHEIGHT, e.g. 540x960, not " + v);
           // The size has a default of its own, so its value cannot tell whether the option was
           // given. This flag can, and it is set only once the text has been accepted.
           o.sizeGiven = true;
         },
         "window size in pixels (default: the last one, else 540x960 fitted to the screen)")
      ->option_text("WxH");
  cli.add_flag("--fullscreen", o.fullscreen, "open fullscreen (F11 toggles it)");
  cli.add_option_function<std::string>(
         "--demo",
         [&o](const std::string& v) {
           if (v != "pathfinding") throw BadValue("unknown demo " + v + " (there is: pathfinding)");
           o.demo = v;
         },
         "the path-finding demo of the utility library")
      ->option_text("pathfinding");
  cli.add_option_function<std::string>(
         "--lang",
         [&o](const std::string& v) {
           // Checked while parsing, so a wrong code ends the run before the game starts. The codes
           // in the message are written out by hand and must follow the language table.
           if (!languages::FindLanguage(v))
             throw BadValue("unknown language " + v + " (there are: en fr de es pt it pl)");
           o.language = v;
         },
         "show the game in this language for this run (default: the settings' choice, else the system's)")
      ->option_text("CODE");
  cli.add_flag("--kiosk", o.kiosk,
               "for shared machines: fullscreen, the exit dialog does not quit, store and share buttons stay in");
  cli.add_flag("--sample-history", o.sampleHistory,
               "an empty history starts with a few weeks of sample play, to see the coloured Learn tables and Review");
  cli.add_flag("--exit-after-first-frame", o.firstFrameOnly, "draw the first frame and exit (start-up benchmark)");
  cli.add_flag("--full-redraw", o.fullRedraw, "redraw and upload the whole window every frame, not only what changed");
  cli.add_option_function<std::string>(
         "--frame-log", [&o](const std::string& v) { o.frameLog = NonEmpty("--frame-log", v); },
         "write one line per frame to FILE: start and work in ms (input to present), whether it drew")
      ->option_text("FILE");
  cli.add_flag("--verbose", o.verbose, "print the debug lines of the log as well (push token, vibration, each step)");
  // Kept out of Options because it is used up in this function.
  bool scriptHelp = false;
  cli.add_flag("--help-script", scriptHelp, "the commands of --script and --control");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    // CLI::Success is itself a ParseError, so its handler must come first; otherwise --help and
    // --version would be reported as errors with code 2.
    return cli.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    return Fail(err, std::string(e.what()) + " (see --help)");
  } catch (const BadValue& e) {
    // BadValue is no CLI11 error, so it passes through the parser unchanged and its message is
    // printed without the hint to --help.
    return Fail(err, e.what());
  }
  // Stray plain words end up here as well as unknown options. Only the first is named.
  if (!cli.remaining().empty()) return Fail(err, "unknown option " + cli.remaining().front() + " (see --help)");
  // Comes before the rules on combined options, so the command list is printed even when --script
  // and --control are both present.
  if (scriptHelp) {
    out << "commands of --script FILE and --control, one reply line each (ok ... | error ...):\n"
        << automation::ScriptSession::Usage();
    return 0;
  }
  if (!o.script.empty() && o.control) return Fail(err, "--script and --control do not go together");
  if (!o.shots.empty() && o.script.empty() && !o.control) return Fail(err, "--shots needs --script or --control");
  // A missing file passes, but a folder or a device is refused now rather than when the
  // preferences are first used.
  if (!o.prefs.empty())
    if (auto why = NotARegularFile(o.prefs, true))
      return Fail(err, "cannot use " + o.prefs + " for preferences: " + *why);
  return std::nullopt;
}

}  // namespace cli
