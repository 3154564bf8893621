#pragma once

namespace Pelinor::Utilities::Extensions::FloatExtensions {

// Strictly between the two bounds.
inline bool Between(float f, float f_lower, float f_higher) { return f_lower < f && f < f_higher; }

}  // namespace Pelinor::Utilities::Extensions::FloatExtensions
