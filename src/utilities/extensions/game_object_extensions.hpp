/*
 * Wraps SetActive in two named calls, so callers need not pass a bare flag.
 */
#pragma once
#include "platform/core/object.hpp"

namespace Pelinor::Utilities::Extensions::GameObjectExtensions {

inline void Show(nb::GameObject& gObj) { gObj.SetActive(true); }
inline void Hide(nb::GameObject& gObj) { gObj.SetActive(false); }

}  // namespace Pelinor::Utilities::Extensions::GameObjectExtensions
