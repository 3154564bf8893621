#include "app/boot.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "app/shell_rules.hpp"
#include "game/app_info.hpp"
#include "game/sounds.hpp"
#include "languages/languages.hpp"
#include "languages/translator.hpp"
#include "platform/services/push.hpp"
#include "platform/services/share.hpp"
#include "profiles/profile_registry.hpp"
#include "services/house_ad_screen.hpp"
#include "settings/pref_keys.hpp"

namespace app {

namespace {
// A registration token for this install, drawn from the system's random source (not the
// question seed, so --seed cannot predict it): 256 bits as hex. It never reaches the log.
std::string NewPushToken() {
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string t;
  for (int word = 0; word < 8; ++word) {
    const std::uint32_t bits = source();
    for (int nibble = 0; nibble < 8; ++nibble) t += kHex[(bits >> (4 * nibble)) & 0xf];
  }
  return t;
}

}  // namespace

// What the game ever writes under each key, so a start can name the stored values it never wrote.
std::vector<nb::PrefRule> GameValueRules() {
  using pref_keys::Type;
  std::vector<nb::PrefRule> rules;
  for (const pref_keys::Key& k : pref_keys::kAll) {
    nb::PrefRule r;
    r.key = std::string(k.name);
    r.isInt = k.type == Type::Int;
    if (r.isInt) {
      r.min = 0;  // switches, options, counts and best scores are never negative
      if (k.name == pref_keys::Music || k.name == pref_keys::Sound || k.name == pref_keys::FifteenFirst) r.max = 1;
      if (k.name == pref_keys::Age) r.max = 2;
    } else if (k.name == pref_keys::SingleOrDual) {
      r.texts = {std::string(pref_keys::Single), std::string(pref_keys::Duel)};
    } else if (k.name == pref_keys::Language) {
      r.texts = {std::string()};
      for (const languages::LanguageRow& l : languages::kLanguages) r.texts.emplace_back(l.code);
    } else {
      r.texts = {std::string(pref_keys::Easy), std::string(pref_keys::Medium), std::string(pref_keys::Hard)};
    }
    rules.push_back(std::move(r));
  }
  return rules;
}

std::unique_ptr<nb::Runtime> Boot(nb::Backend& backend, const BootOptions& o) {
  const nb::AppInfo app = game::AppDescription();
  auto rt = std::make_unique<nb::Runtime>(backend);
  rt->log.SetEcho(o.echoLog);
  rt->log.SetTag(app.logTag);
  if (o.attach) o.attach(*rt);
  rt->device.Adopt(app);
  rt->random.Seed(o.seed);

  rt->device.persistentDataPath = o.dataFolder;
  std::vector<nb::PrefRule> rules = GameValueRules();
  rules.insert(rules.end(), o.backendPrefRules.begin(), o.backendPrefRules.end());
  rt->prefs.SetRules(std::move(rules));
  // A path the user named may be a link they made; in our own data folder a link is refused.
  const bool named = !o.prefsPath.empty();
  const std::string firstPrefs = named                  ? o.prefsPath
                                 : o.dataFolder.empty() ? std::string()
                                                        : o.dataFolder + "/prefs.json";
  // Each child has a settings file of their own: the list says whose opens now.
  auto& children = rt->AddService<profiles::ProfileRegistry>(rt->log, rt->prefs);
  rt->prefs.Open(children.Open(firstPrefs, named), named);

  rt->AddService<nb::Ads>(*rt, o.ads).SetScreenBuilder(HouseAdScreen());
  rt->AddService<nb::Push>(o.pushToken.empty() ? NewPushToken() : o.pushToken);
  rt->AddService<nb::Share>(*rt);
  rt->AddService<ShellRules>().kiosk = o.kiosk;
  // The catalog itself is read when the first text is drawn in that language.
  auto& translator = rt->AddService<languages::Translator>(o.systemLanguage);
  rt->translator = &translator;
  languages::Choose(*rt, o.language.empty() ? rt->prefs.GetString(std::string(pref_keys::Language)) : o.language);
  game::RegisterSounds(backend.Audio());
  RegisterScenes(*rt);
  for (const auto& [name, builder] : o.extraScenes) rt->RegisterScene(name, builder);
  rt->LoadSceneNow(o.firstScene);
  return rt;
}

}  // namespace app
