// Frame time. deltaTime = real frame time x timeScale; waits and tweens read the scaled value.
#pragma once
#include <cstdint>

namespace nb {

struct FrameTime {
  double deltaTime = 0;          // scaled seconds of this frame
  double unscaledDeltaTime = 0;  // real seconds of this frame
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;
  double timeScale = 1;  // 0 pauses, 1 runs
  std::int64_t frameCount = 0;
};

}  // namespace nb
