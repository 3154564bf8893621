#include "app/grown_up_gate.hpp"

#include <algorithm>
#include <array>

#include "languages/translator.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"

void GrownUpGate::Ask(std::function<void()> onPassed) {
  onPassed_ = std::move(onPassed);
  PickQuestion();
  gameObject().SetActive(true);
  nb::SpeechDevice& speech = runtime().backend().Speech();
  if (question) speech.Say({{languages::InLanguage(runtime(), question->text), speech.Language()}});
}

void GrownUpGate::OnDisable() { runtime().backend().Speech().Stop(); }

void GrownUpGate::PickQuestion() {
  nb::RandomSource& random = runtime().random;
  const int answer = random.Range(kLowest, kHighest);
  // The number with its digits swapped is the first decoy when it is another number in range:
  // a child who spots a "4" and a "7" among the letters still has two buttons to choose from.
  std::array<int, kOptions> numbers{answer, 0, 0, 0};
  int filled = 1;
  const int swapped = (answer % 10) * 10 + answer / 10;
  if (swapped != answer && swapped >= kLowest) numbers[size_t(filled++)] = swapped;
  while (filled < kOptions) {
    const int n = random.Range(kLowest, kHighest);
    if (std::find(numbers.begin(), numbers.begin() + filled, n) == numbers.begin() + filled)
      numbers[size_t(filled++)] = n;
  }
  random.Shuffle(numbers.begin(), numbers.end());
  numbers_ = numbers;
  answer_ = int(std::find(numbers_.begin(), numbers_.end(), answer) - numbers_.begin());
  // Kept in English like every text; drawn and read aloud in the language shown, number word too.
  if (question) question->text = "Tap " + NumberInWords(answer);
  for (size_t i = 0; i < optionTexts.size(); ++i)
    if (optionTexts[i]) optionTexts[i]->text = std::to_string(numbers_[i]);
}

void GrownUpGate::Choose(int index) {
  if (!IsOpen()) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
  const bool right = index == answer_;
  std::function<void()> passed = std::move(onPassed_);
  onPassed_ = nullptr;
  gameObject().SetActive(false);
  runtime().log.Info(right ? "grown-up gate passed" : "grown-up gate: wrong number, closed");
  if (right && passed) passed();
}

void GrownUpGate::Close() {
  if (!IsOpen()) return;
  onPassed_ = nullptr;
  gameObject().SetActive(false);
}

void GrownUpGate::TapClose() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
  Close();
}
