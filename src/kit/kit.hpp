// The whole kit in one include, for layout files.
#pragma once
#include "kit/controls.hpp"
#include "kit/layout.hpp"
#include "kit/marks.hpp"
#include "kit/press_effect.hpp"
