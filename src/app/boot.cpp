#include "app/boot.hpp"

#include <cstdint>
#include <random>
#include <string>

#include "app/scenes.hpp"
#include "game/app_info.hpp"
#include "game/sounds.hpp"
#include "platform/services/push.hpp"
#include "platform/services/share.hpp"
#include "services/house_ad_screen.hpp"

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

std::unique_ptr<nb::Runtime> Boot(nb::Backend& backend, const BootOptions& o) {
  const nb::AppInfo app = game::AppDescription();
  auto rt = std::make_unique<nb::Runtime>(backend);
  rt->log.SetEcho(o.echoLog);
  rt->log.SetTag(app.logTag);
  if (o.attach) o.attach(*rt);
  rt->device.Adopt(app);
  rt->random.Seed(o.seed);

  rt->device.persistentDataPath = o.dataFolder;
  rt->prefs.Open(!o.prefsPath.empty()   ? o.prefsPath
                 : o.dataFolder.empty() ? std::string()
                                        : o.dataFolder + "/prefs.json");

  rt->AddService<nb::Ads>(*rt, o.ads).SetScreenBuilder(HouseAdScreen());
  rt->AddService<nb::Push>(o.pushToken.empty() ? NewPushToken() : o.pushToken);
  rt->AddService<nb::Share>(rt->log);
  game::RegisterSounds(backend.Audio());
  RegisterScenes(*rt);
  for (const auto& [name, builder] : o.extraScenes) rt->RegisterScene(name, builder);
  rt->LoadSceneNow(o.firstScene);
  return rt;
}

}  // namespace app
