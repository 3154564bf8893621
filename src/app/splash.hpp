// The splash scene's one job: after 3 seconds, load the main scene "Home".
#pragma once
#include "platform/core/object.hpp"

class Splash : public nb::Component {
 public:
  static constexpr double kSeconds = 3.0;
  void Start() override;

 private:
  nb::Task GoToHomeScene();
};
