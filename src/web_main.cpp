// numbloom in a browser: the same game as the desktop's, booted on the web backend. The page
// (web/index.html) starts it with the address's settings as "key=value" arguments and then
// calls in through the nb_web_* functions below, handing back the game they were given.
#include <emscripten.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "app/boot.hpp"
#include "app/game_queries.hpp"
#include "automation/script.hpp"
#include "game/app_info.hpp"
#include "keeping/history_keeper.hpp"
#include "languages/languages.hpp"
#include "languages/translator.hpp"
#include "platform/backend/web/js_calls.hpp"
#include "platform/backend/web/web_backend.hpp"
#include "platform/backend/web/web_loop.hpp"
#include "platform/services/ads.hpp"
#include "progress/plain_history_store.hpp"

namespace {

struct WebGame {
  nb::Log bootLog;
  std::unique_ptr<nb::WebBackend> backend;
  std::unique_ptr<nb::Runtime> runtime;
  std::unique_ptr<keeping::HistoryKeeper> keeper;  // finished games, kept in the page's storage
  std::unique_ptr<nb::WebLoop> loop;
  std::unique_ptr<automation::ScriptSession> session;  // from the first control line on
  std::string reply;                                   // the last control line's answer
};

// The address's settings. Each is checked; a bad one is named on the console and ignored.
struct PageOptions {
  std::optional<std::uint32_t> seed;
  nb::AdsMode ads = nb::AdsMode::House;
  std::string prefs = "prefs.json";  // the stored settings' name (a key of the page's storage)
  std::string locale;                // navigator.language, e.g. "fr-FR"
  std::string language;              // lang=CODE forces a language, as --lang on the desktop
};

bool PlainName(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

PageOptions ReadOptions(int argc, char** argv, nb::Log& log) {
  PageOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto eq = arg.find('=');
    const std::string_view key = arg.substr(0, eq), value = eq == arg.npos ? "" : arg.substr(eq + 1);
    if (key == "seed") {
      std::uint32_t n = 0;
      const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
      if (r.ec == std::errc() && r.ptr == value.data() + value.size() && !value.empty()) {
        o.seed = n;
        continue;
      }
    } else if (key == "ads") {
      if (auto m = nb::AdsModeFromName(value)) {
        o.ads = *m;
        continue;
      }
    } else if (key == "prefs") {
      if (PlainName(value)) {
        o.prefs = std::string(value);
        continue;
      }
    } else if (key == "locale") {
      if (PlainName(value)) {
        o.locale = std::string(value);
        continue;
      }
    } else if (key == "lang") {
      if (languages::FindLanguage(value)) {
        o.language = std::string(value);
        continue;
      }
    }
    log.Warning("page setting ignored: " + std::string(arg.substr(0, 80)));
  }
  return o;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void nb_web_frame(WebGame* g, double nowMs) { g->loop->Frame(nowMs); }
EMSCRIPTEN_KEEPALIVE int nb_web_idle(WebGame* g) { return g->loop->Idle() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void nb_web_pointer(WebGame* g, int kind, int id, float x, float y) {
  g->loop->Pointer(kind, id, x, y);
}
EMSCRIPTEN_KEEPALIVE void nb_web_key(WebGame* g, int down, const char* name, int modifiers) {
  g->loop->KeyEvent(down != 0, name, unsigned(modifiers));
}
EMSCRIPTEN_KEEPALIVE void nb_web_wheel(WebGame* g, float delta) { g->loop->Wheel(delta); }
EMSCRIPTEN_KEEPALIVE void nb_web_back(WebGame* g) { g->loop->Back(); }
EMSCRIPTEN_KEEPALIVE void nb_web_resized(WebGame* g) { g->loop->Resized(); }
// A catalog the page fetched: every text is drawn again in its language.
EMSCRIPTEN_KEEPALIVE void nb_web_catalog(WebGame* g, const char* code, const char* text) {
  if (auto* translator = g->runtime->Service<languages::Translator>()) translator->Provide(code, text);
  g->loop->Resized();
}
EMSCRIPTEN_KEEPALIVE void nb_web_hidden(WebGame* g) { g->runtime->prefs.Flush(); }
EMSCRIPTEN_KEEPALIVE int nb_web_controlled(WebGame* g) { return g->loop->Controlled() ? 1 : 0; }

// One line of the automation language, answered as on the desktop's --control.
EMSCRIPTEN_KEEPALIVE const char* nb_web_control(WebGame* g, const char* line) {
  if (!g->session) {
    automation::GameQueries queries = app::GameQueriesOf(*g->runtime);
    // The scripts of the corner and the mastery map write their made-up history here too.
    queries.seedHistory = [g](const std::string& sample, std::string& result) {
      return g->keeper->SeedNow(sample, result);
    };
    g->session = std::make_unique<automation::ScriptSession>(*g->runtime, std::move(queries), "shots");
  }
  // Commands that only ask the game leave the page's own clock running, so a test can ask where
  // a button is and then touch it for real; any other command runs on the script's clock.
  if (!g->loop->Controlled() && !automation::ScriptSession::ReadsOnly(line)) g->loop->TakeOverClock();
  if (g->session->QuitRequested()) {
    g->reply = "error the game has quit";
  } else {
    g->reply = g->session->Execute(line).Line();
    if (g->session->QuitRequested()) nbw_quit();
  }
  return g->reply.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  // The page calls into the game long after main returns, so the game lives as long as the page.
  static WebGame game;
  nbw_start(&game);  // the canvas first: the game sizes its first frame from it
  game.bootLog.SetTag(game::AppDescription().logTag);
  const PageOptions opt = ReadOptions(argc, argv, game.bootLog);
  game.backend = std::make_unique<nb::WebBackend>(game.bootLog);

  app::BootOptions boot;
  boot.seed = opt.seed ? *opt.seed : std::random_device{}();
  boot.attach = [](nb::Runtime& rt) { game.backend->SetLog(rt.log); };
  boot.prefsPath = opt.prefs;
  boot.ads = opt.ads;
  boot.systemLanguage = std::string(languages::LanguageOfLocale(opt.locale));
  boot.language = opt.language;
  game.runtime = app::Boot(*game.backend, boot);
  // Texts are translated as they are drawn, so the first frame asks for its language's catalog.
  if (auto* translator = game.runtime->Service<languages::Translator>())
    translator->fetch = [](std::string_view code) { nbw_fetch_catalog(std::string(code).c_str()); };
  // The page has no SQLite: the same history in plain entries of its storage ("history", and
  // one entry a child and month beside it), opened at the first finished game or corner visit.
  game.keeper = std::make_unique<keeping::HistoryKeeper>(game.runtime->log, "history", progress::OpenPlainHistoryStore);
  game.keeper->Attach(*game.runtime);
  game.loop = std::make_unique<nb::WebLoop>(*game.runtime, *game.backend);
  game.loop->Start();
  return 0;
}
