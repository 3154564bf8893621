// The synthesised sounds and the mixer channels behind the audio sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <unistd.h>

#include "game/sounds.hpp"
#include "platform/backend/sdl/sdl_audio.hpp"

namespace nb::test {
namespace {

int Peak(const sdl::Samples& s, std::size_t from = 0, std::size_t to = ~std::size_t(0)) {
  int peak = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(int(s[i])));
  return peak;
}

bool WaitUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.SetEcho(false);
    audio = SdlAudio::Create(log);
    game::RegisterSounds(*audio);
    ASSERT_FALSE(audio->Silent()) << "the dummy driver should always open";
  }
  Log log;
  std::unique_ptr<SdlAudio> audio;
};

// Every effect sounds, and fades in and out: no clip starts or ends with a click.
TEST_F(SdlAudioTest, EveryEffectIsAudibleAndClickFree) {
  for (const std::string& name : game::EffectClips()) {
    const sdl::Samples* s = audio->ClipSamples(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_GT(s->size(), 200u) << name;
    EXPECT_GT(Peak(*s), 6000) << name;
    EXPECT_LT(std::abs(int(s->front())), 800) << name;
    EXPECT_LT(Peak(*s, s->size() - 3), 800) << name << " ends abruptly";
  }
}

// The tune loops: 20 to 30 seconds, and the step from its last sample back to its first is like
// the steps on either side of it (ringing notes carry over the seam instead of being cut).
TEST_F(SdlAudioTest, TheTuneLoopsWithoutASeam) {
  const sdl::Samples* s = audio->ClipSamples(game::kMusicClip);
  ASSERT_NE(s, nullptr);
  const double seconds = double(s->size()) / SdlAudio::kRate;
  EXPECT_GE(seconds, 20);
  EXPECT_LE(seconds, 30);
  EXPECT_GT(Peak(*s), 6000);
  const std::size_t n = s->size();
  int nearby = 0;
  for (std::size_t i = 1; i < 100; ++i)
    nearby = std::max({nearby, std::abs((*s)[i] - (*s)[i - 1]), std::abs((*s)[n - i] - (*s)[n - i - 1])});
  EXPECT_LE(std::abs(s->back() - s->front()), 2 * nearby);
}

TEST_F(SdlAudioTest, ChannelsPlayLoopAndStop) {
  audio->Play(0, "music", true);
  audio->Play(1, "click", false);
  EXPECT_TRUE(audio->IsPlaying(0));
  EXPECT_TRUE(audio->IsPlaying(1));
  EXPECT_TRUE(WaitUntil([&] { return !audio->IsPlaying(1); }, 2.0)) << "a click ends by itself";
  EXPECT_TRUE(audio->IsPlaying(0));
  audio->Stop(0);
  EXPECT_FALSE(audio->IsPlaying(0));
  EXPECT_FALSE(audio->IsPlaying(40));  // never used
  audio->Play(12, "true", false);      // a channel beyond the first few still works
  EXPECT_TRUE(audio->IsPlaying(12));
}

// Clips registered after the device opened play too; ready samples are kept exactly as given.
TEST_F(SdlAudioTest, LateAndReadyMadeClipsPlay) {
  audio->Play(0, "click", false);
  Samples beep(SdlAudio::kRate / 2);
  for (std::size_t i = 0; i < beep.size(); ++i) beep[i] = std::int16_t((i / 20) % 2 ? 9000 : -9000);
  audio->RegisterClip("beep", beep);
  EffectRecipe hum{0.5f, {{0, 0.4f, 300, 300, Wave::Sine, 1, 0.01f, 1, 0.05f}}};
  audio->RegisterClip("hum", hum);
  audio->Play(2, "beep", false);
  audio->Play(3, "hum", false);
  EXPECT_TRUE(audio->IsPlaying(2));
  EXPECT_TRUE(audio->IsPlaying(3));
  ASSERT_NE(audio->ClipSamples("beep"), nullptr);
  EXPECT_EQ(*audio->ClipSamples("beep"), beep);
  EXPECT_NEAR(Peak(*audio->ClipSamples("hum")), 0.5 * 32767, 2);
  EXPECT_FALSE(log.Contains("unknown clip"));
}

TEST_F(SdlAudioTest, UnknownClipWarnsAndPlaysNothing) {
  audio->Play(1, "trumpet", false);
  EXPECT_FALSE(audio->IsPlaying(1));
  EXPECT_TRUE(log.Contains("unknown clip 'trumpet'"));
}

TEST(SdlAudioSilent, ASilentDeviceStillAnswers) {
  Log log;
  log.SetEcho(false);
  auto audio = SdlAudio::Create(log, false);
  game::RegisterSounds(*audio);
  EXPECT_TRUE(audio->Silent());
  audio->Play(0, "music", true);
  EXPECT_FALSE(audio->IsPlaying(0));
  audio->Play(0, "nope", false);
  EXPECT_TRUE(log.Contains("unknown clip 'nope'"));
}

// A driver that cannot open falls back to the dummy one: the game keeps its sound logic.
TEST(SdlAudioFallback, AFailingDriverFallsBackToDummy) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log log;
  log.SetEcho(false);
  {
    auto audio = SdlAudio::Create(log);
    game::RegisterSounds(*audio);
    EXPECT_FALSE(audio->Silent());
    audio->Play(0, "click", false);
    EXPECT_TRUE(audio->IsPlaying(0));
  }
  EXPECT_TRUE(log.Contains("trying the dummy driver"));
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the override would outlive this test
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

// The disk driver writes the real mix to a file: the right-answer chime must be in it.
TEST(SdlAudioDisk, TheRightAnswerChimeReachesTheMix) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("nb_sdl_disk_audio_" + std::to_string(getpid()) + ".raw")).string();
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    Log log;
    log.SetEcho(false);
    auto audio = SdlAudio::Create(log);
    game::RegisterSounds(*audio);
    ASSERT_FALSE(audio->Silent());
    audio->Play(1, "true", false);
    EXPECT_TRUE(WaitUntil([&] { return !audio->IsPlaying(1); }, 3.0));
  }
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  ASSERT_GT(bytes.size(), 1000u);
  sdl::Samples mix(bytes.size() / 2);
  std::memcpy(mix.data(), bytes.data(), mix.size() * 2);
  EXPECT_GT(Peak(mix), 8000);
}

}  // namespace
}  // namespace nb::test
