#include "app/boot.hpp"

#include <random>

#include "app/scenes.hpp"
#include "game/app_info.hpp"
#include "game/sounds.hpp"
#include "platform/services/push.hpp"
#include "platform/services/share.hpp"
#include "services/house_ad_screen.hpp"

namespace app {

namespace {
// A registration token for this install; it stays in memory and never reaches the log.
std::string NewPushToken(std::uint32_t seed) {
  std::mt19937 g(seed ^ 0x9e3779b9u);
  const char* hex = "0123456789abcdef";
  std::string t;
  for (int i = 0; i < 64; ++i) t += hex[g() % 16];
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
  rt->AddService<nb::Push>(o.pushToken.empty() ? NewPushToken(o.seed) : o.pushToken);
  rt->AddService<nb::Share>(rt->log);
  game::RegisterSounds(backend.Audio());
  RegisterScenes(*rt);
  for (const auto& [name, builder] : o.extraScenes) rt->RegisterScene(name, builder);
  rt->LoadSceneNow(o.firstScene);
  return rt;
}

}  // namespace app
