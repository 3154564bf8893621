#include "services/interstitial_ad_scene.hpp"

#include "game/corner_prefs.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/ads.hpp"

void InterstitialAdScene::Awake() {
  if (Instance) {
    nb::Destroy(gameObject());
  } else {
    Instance = this;
  }
  showAd = 0;
}

void InterstitialAdScene::ShowOneIfPossible() {
  nb::Ads* ads = runtime().Service<nb::Ads>();
  if (!ads) return;  // a platform without ads: the screen change goes on
  // A grown-up switched the ads between games off: no ad, and none asked for either.
  if (runtime().prefs.GetInt(std::string(corner_prefs::HouseAds), 1) == 0) return;
  if (ads->interstitial.IsLoaded()) {
    ads->interstitial.Show();
  } else if (ads->Interstitial_Flag()) {
    ads->RequestInterstitial();  // the last load failed: let a later request find one
  }
}

void InterstitialAdScene::ShowInterstitial_1() { ShowOneIfPossible(); }

void InterstitialAdScene::ShowInterstitial_2() {
  if ((showAd & 1) == 0) ShowOneIfPossible();
  ++showAd;
}
