// The synthesised sounds and the mixed channels behind the audio sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
  // A failed open leaves the dummy driver's override behind: later suites in this process start
  // from the driver they ask for.
  void TearDown() override {
    audio.reset();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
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

// Sets SDL_AUDIODRIVER for one scope and puts back what was there (and the fallback's override).
class DriverScope {
 public:
  explicit DriverScope(const char* driver) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    had_ = before != nullptr;
    if (had_) saved_ = before;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverScope() {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (had_)
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }
  DriverScope(const DriverScope&) = delete;
  DriverScope& operator=(const DriverScope&) = delete;

 private:
  bool had_ = false;
  std::string saved_;
};

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The frame that asks for the first sounds must not wait for the device: a driver that fails
// (ALSA with no card takes ~110 ms to fail and fall back, an unknown name fails at once) or one
// that opens. The open itself is timed too, to show what the frame no longer pays.
TEST(SdlAudioOpening, TheFirstSoundNeverWaitsForTheDevice) {
  for (const char* driver : {"alsa", "no-such-driver", "dummy"}) {
    SCOPED_TRACE(driver);
    const DriverScope scope(driver);
    Log log;
    log.SetEcho(false);
    auto audio = SdlAudio::Create(log);
    game::RegisterSounds(*audio);
    EXPECT_NE(audio->ClipSamples(game::kMusicClip), nullptr);  // synthesis done: the open alone is timed
    const double ask = MillisecondsOf([&] {
      audio->Play(0, game::kMusicClip, true);
      audio->Play(1, "click", false);
      audio->Settle();
    });
    const double open = MillisecondsOf([&] { EXPECT_FALSE(audio->Silent()); });
    std::printf("[ timing ] driver %-15s first sounds asked in %6.2f ms, device open %6.1f ms later\n", driver, ask,
                open);
    EXPECT_LT(ask, 10.0) << "the asking frame waited for the device";
    EXPECT_TRUE(audio->IsPlaying(0)) << "the tune asked for before the open sounds after it";
  }
}

// What a channel holds when the device opens, after what was asked while it opened: a tune that
// waited starts, one stopped or cut off by a later sound on its channel does not, and IsPlaying
// tells the waiting tune as playing all along. The slow failing driver keeps the device opening.
TEST(SdlAudioOpening, TunesAskedWhileOpeningStartWhenItOpens) {
  struct Case {
    const char* name;
    std::function<void(SdlAudio&)> ask;
    bool playingWhileOpening;
    bool playingOnceOpen;
  };
  const std::vector<Case> cases = {
      {"a tune", [](SdlAudio& a) { a.Play(0, game::kMusicClip, true); }, true, true},
      {"a tune then stopped",
       [](SdlAudio& a) {
         a.Play(0, game::kMusicClip, true);
         a.Stop(0);
       },
       false, false},
      {"a tune then another on its channel",
       [](SdlAudio& a) {
         a.Play(0, game::kMusicClip, true);
         a.Play(0, "true", true);
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DriverScope scope("alsa");
    Log log;
    log.SetEcho(false);
    auto audio = SdlAudio::Create(log);
    game::RegisterSounds(*audio);
    EXPECT_FALSE(audio->IsPlaying(0));
    c.ask(*audio);
    EXPECT_EQ(audio->IsPlaying(0), c.playingWhileOpening);
    EXPECT_FALSE(audio->IsPlaying(1));
    ASSERT_FALSE(audio->Silent());
    EXPECT_EQ(audio->IsPlaying(0), c.playingOnceOpen);
    if (c.playingOnceOpen) {
      audio->Stop(0);
      EXPECT_FALSE(audio->IsPlaying(0));
    }
  }
}

// The device is taken without anyone waiting: Settle, as the main loop calls it each turn, starts
// the waiting tune once the worker is done, and the worker's warnings reach the log then.
TEST(SdlAudioOpening, SettleTakesTheDeviceOnceTheWorkerIsDone) {
  const DriverScope scope("no-such-driver");
  Log log;
  log.SetEcho(false);
  auto audio = SdlAudio::Create(log);
  game::RegisterSounds(*audio);
  audio->Play(3, game::kMusicClip, true);
  EXPECT_TRUE(WaitUntil(
      [&] {
        audio->Settle();
        return log.Contains("trying the dummy driver");
      },
      3.0));
  EXPECT_TRUE(audio->IsPlaying(3));
  audio->Play(4, "click", false);  // open now: effects play again
  EXPECT_TRUE(audio->IsPlaying(4));
}

// A run that never plays never opens a device, and a device still opening when the audio goes
// away is waited for and closed.
TEST(SdlAudioOpening, NoSoundNoDeviceAndAnOpenUnderWayIsJoined) {
  {
    Log log;
    log.SetEcho(false);
    auto audio = SdlAudio::Create(log);
    game::RegisterSounds(*audio);
    audio->Stop(0);
    EXPECT_FALSE(audio->IsPlaying(0));
    EXPECT_NE(audio->ClipSamples("click"), nullptr);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  {
    const DriverScope scope("alsa");
    Log log;
    log.SetEcho(false);
    auto audio = SdlAudio::Create(log);
    game::RegisterSounds(*audio);
    audio->Play(0, game::kMusicClip, true);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// The names of this process's threads that SDL started for a playing device.
int AudioThreads() {
  int n = 0;
  for (const auto& t : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(t.path() / "comm");
    std::string name;
    std::getline(comm, name);
    n += name.rfind("SDLAudioP", 0) == 0;
  }
  return n;
}

// Nothing wakes while nothing sounds: a second after the last sound ends the device is closed and
// its thread gone, while a looping tune keeps it open. The next sound opens it again, effects too.
TEST_F(SdlAudioTest, TheDeviceClosesWhileNothingSoundsAndReopensForTheNext) {
  struct Case {
    const char* what;
    std::function<void(SdlAudio&)> sound;
    bool staysOpen;
  };
  const Case cases[] = {
      {"a click that ends", [](SdlAudio& a) { a.Play(1, "click", false); }, false},
      {"a tune stopped", [](SdlAudio& a) { a.Play(0, game::kMusicClip, true), a.Stop(0); }, false},
      {"a looping tune", [](SdlAudio& a) { a.Play(0, game::kMusicClip, true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.sound(*audio);
    EXPECT_TRUE(WaitUntil([&] { return audio->Settle(), audio->DeviceOpen(); }, 2.0));
    // The audio thread names itself once it runs, a moment after the open returns.
    EXPECT_TRUE(WaitUntil([] { return AudioThreads() == 1; }, 1.0));
    // Past the second of silence, with time to spare on a loaded machine.
    WaitUntil([&] { return audio->Settle(), !audio->DeviceOpen(); }, 3.0);
    EXPECT_EQ(audio->DeviceOpen(), c.staysOpen);
    EXPECT_EQ(AudioThreads(), c.staysOpen ? 1 : 0);
    audio->Stop(0);

    audio->Play(2, "true", false);  // an effect after the close waits for the reopen, not dropped
    EXPECT_TRUE(audio->IsPlaying(2));
    EXPECT_TRUE(WaitUntil([&] { return audio->Settle(), audio->DeviceOpen(); }, 2.0));
    EXPECT_TRUE(WaitUntil([&] { return audio->Settle(), !audio->IsPlaying(2); }, 3.0)) << "the chime ends by itself";
    EXPECT_FALSE(log.Contains("audio device lost"));
  }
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
