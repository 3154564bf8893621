// Keeps a screen laid out at 1080 x 1920 whole on any window shape: the panel is scaled to fit
// inside its parent and centred, and its backdrop is stretched back out to cover the parent, so
// a wide or short window shows the whole screen with its colour to the edges.
#pragma once
#include "platform/core/object.hpp"

class FitFrame : public nb::Component {
 public:
  nb::Ref<nb::GameObject> backdrop;
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};
