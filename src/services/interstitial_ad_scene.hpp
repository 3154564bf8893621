// Interstitial pacing. Mode and mini-game entries ask for a paced ad (only every other request
// may show one); back steps out of modes, results and mini-games ask for an unpaced one.
#pragma once
#include <cstdint>

#include "platform/core/object.hpp"

class InterstitialAdScene : public nb::Component {
 public:
  static inline nb::Ref<InterstitialAdScene> Instance;

  // Registers at creation (a second one removes its object); both start the counter at 0.
  void Awake() override;

  void ShowInterstitial_1();  // unpaced: show whenever one is loaded
  void ShowInterstitial_2();  // paced: only on even counts; always counts the request

  std::int32_t PacedRequests() const { return showAd; }

 private:
  void ShowOneIfPossible();
  std::int32_t showAd = 0;  // paced requests since the scene started; never stored
};
