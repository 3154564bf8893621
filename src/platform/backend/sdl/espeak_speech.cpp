#include "platform/backend/sdl/espeak_speech.hpp"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <cmath>

#include "platform/backend/sdl/quit_signals.hpp"

namespace nb {
namespace {

constexpr double kPauseSeconds = 0.35;  // between a question and its options

// What one espeak_Synth call hands its callback: the samples so far and whether to give up.
struct Collecting {
  Samples* out;
  const std::atomic<unsigned>* latest;  // the device's newest generation
  unsigned generation;                  // this job's
};

int Collect(short* wav, int count, espeak_EVENT* events) {
  auto* c = static_cast<Collecting*>(events ? events->user_data : nullptr);
  if (!c) return 0;
  if (c->latest->load(std::memory_order_relaxed) != c->generation) return 1;  // a newer Say: stop making this
  if (wav) c->out->insert(c->out->end(), wav, wav + count);
  return 0;
}

// espeak's rate into the mixer's clip rate, by linear steps: speech loses nothing it needs.
Samples Resample(const Samples& in, int from) {
  if (from == kClipRate || in.empty()) return in;
  const double step = double(from) / kClipRate;
  Samples out(size_t(double(in.size()) / step));
  for (size_t i = 0; i < out.size(); ++i) {
    const double at = double(i) * step;
    const size_t k = size_t(at);
    const double f = at - double(k);
    const double next = k + 1 < in.size() ? in[k + 1] : in[k];
    out[i] = std::int16_t(std::lround(in[k] * (1 - f) + next * f));
  }
  return out;
}

}  // namespace

// espeak-ng, with the dozen sound libraries it brings (pulse, sndfile and its codecs), is opened
// on the worker at the first utterance rather than with the program: a child who never asks for
// read-aloud never waits for them at start-up.
struct EspeakSpeech::Library {
  void* handle = nullptr;
  decltype(&espeak_Initialize) Initialize = nullptr;
  decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
  decltype(&espeak_SetVoiceByName) SetVoiceByName = nullptr;
  decltype(&espeak_Synth) Synth = nullptr;
  decltype(&espeak_Terminate) Terminate = nullptr;

  // Empty when every call is there; otherwise why not.
  std::string Open() {
    handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      return why ? why : "libespeak-ng.so.1 cannot be opened";
    }
    const auto find = [this](auto& call, const char* name) {
      call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
      return call != nullptr;
    };
    if (find(Initialize, "espeak_Initialize") && find(SetSynthCallback, "espeak_SetSynthCallback") &&
        find(SetVoiceByName, "espeak_SetVoiceByName") && find(Synth, "espeak_Synth") &&
        find(Terminate, "espeak_Terminate"))
      return "";
    return "libespeak-ng.so.1 lacks the calls the game makes";
  }
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    if (handle) dlclose(handle);
  }
};

EspeakSpeech::~EspeakSpeech() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    ++generation_;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void EspeakSpeech::Say(std::vector<Utterance> utterances) {
  audio_.Stop(channel_);
  waiting_.reset();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++generation_;
    job_ = Job{generation_, std::move(utterances)};
    finishedJob_.reset();
  }
  if (!worker_.joinable()) {  // espeak loads on first use
    const sdl::KeepQuitSignalsOnMainThread mask;
    worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_all();
}

void EspeakSpeech::Stop() {
  audio_.Stop(channel_);
  waiting_.reset();
  std::lock_guard<std::mutex> lock(mutex_);
  ++generation_;
  job_.reset();
  finishedJob_.reset();
}

bool EspeakSpeech::IsSpeaking() const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (job_ || busy_ || finishedJob_) return true;
  }
  return waiting_.has_value() || audio_.IsPlaying(channel_);
}

void EspeakSpeech::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return !job_ && !busy_; });
}

void EspeakSpeech::Settle() {
  std::vector<std::string> warnings;
  std::optional<Samples> made;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    warnings.swap(warnings_);
    if (finishedJob_ && finishedJob_->generation == generation_) made = std::move(finished_);
    if (made) finishedJob_.reset();
  }
  for (const std::string& w : warnings) log_->Warning(w);
  if (made) waiting_ = std::move(made);
  // Until the sound device is open the samples wait here; a device that cannot open drops them.
  if (waiting_ && audio_.PlayStream(channel_, *waiting_)) waiting_.reset();
}

void EspeakSpeech::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return quit_ || job_.has_value(); });
    if (quit_) break;
    Job job = std::move(*job_);
    job_.reset();
    busy_ = true;
    lock.unlock();
    Samples pcm = Make(job);
    lock.lock();
    busy_ = false;
    if (job.generation == generation_ && !pcm.empty()) {
      finished_ = std::move(pcm);
      finishedJob_ = Job{job.generation, {}};
    }
    const bool wakeLoop = finishedJob_.has_value() || !warnings_.empty();
    if (!job_) idle_.notify_all();
    if (wakeLoop) {
      // An idle main loop sleeps on its event wait: a user event lets it play this now.
      SDL_Event wake{};
      wake.type = SDL_USEREVENT;
      SDL_PushEvent(&wake);
    }
  }
  if (initialised_) library_->Terminate();
  library_.reset();
  SDL_TLSCleanup();  // SDL keeps this thread's error text; only its own threads free it by themselves
}

Samples EspeakSpeech::Make(const Job& job) {
  auto warn = [this](std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    warnings_.push_back(std::move(text));
  };
  if (!initialised_ && !unusable_) {
    library_ = std::make_shared<Library>();
    if (const std::string why = library_->Open(); !why.empty()) {
      unusable_ = true;
      warn("read-aloud unavailable: " + why + " (package libespeak-ng1); the game stays silent");
    } else {
      // DONT_EXIT: without voice data espeak would end the whole program.
      rate_ = library_->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
      if (rate_ <= 0) {
        unusable_ = true;
        warn("read-aloud unavailable: espeak-ng found no voice data (package espeak-ng-data); the game stays silent");
      } else {
        initialised_ = true;
        library_->SetSynthCallback(&Collect);
      }
    }
  }
  if (unusable_) return {};
  Samples pcm;
  for (const Utterance& u : job.utterances) {
    if (job.generation != generation_) return {};
    if (library_->SetVoiceByName(u.language.c_str()) != EE_OK) {
      if (voicesMissing_.insert(u.language).second)
        warn(Str("read-aloud: espeak-ng has no voice for '", u.language, "': that language stays silent"));
      continue;
    }
    if (!pcm.empty()) pcm.insert(pcm.end(), size_t(kPauseSeconds * rate_), 0);
    Collecting into{&pcm, &generation_, job.generation};
    library_->Synth(u.text.c_str(), u.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &into);
  }
  if (job.generation != generation_) return {};
  return Resample(pcm, rate_);
}

}  // namespace nb
