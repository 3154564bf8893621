// For-each over any range, with or without the 0-based index. An action that throws leaves the
// loop at once and the exception travels on; range-for releases its iterators either way.
#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

namespace Pelinor::Utilities::Extensions::IEnumerableExtensions {

template <class Range, class Action>
void _Each(Range&& sequence, Action&& action) {
  std::size_t index = 0;
  for (auto&& element : sequence) {
    if constexpr (std::is_invocable_v<Action&, decltype(element), int>)
      action(element, int(index));
    else
      action(element);
    ++index;
  }
}

}  // namespace Pelinor::Utilities::Extensions::IEnumerableExtensions
