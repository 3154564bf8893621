// Easing curves shared by tweens and the animator's clips: t in 0..1 to progress (may overshoot).
#pragma once

namespace nb {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InBack, OutElastic, InOutSine };
float Evaluate(Ease ease, float t);  // t in 0..1

}  // namespace nb
