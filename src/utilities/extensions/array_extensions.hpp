// Array helpers; each returns a new vector and leaves its arguments alone.
#pragma once
#include <vector>

namespace Pelinor::Utilities::Extensions::ArrayExtensions {

// array1 followed by array2. The receiver is not read; it only picks the element type.
template <class T>
std::vector<T> Add(const std::vector<T>& /*array*/, const std::vector<T>& array1, const std::vector<T>& array2) {
  std::vector<T> out;
  out.reserve(array1.size() + array2.size());
  out.insert(out.end(), array1.begin(), array1.end());
  out.insert(out.end(), array2.begin(), array2.end());
  return out;
}

template <class T>
std::vector<T> ToList(const std::vector<T>& array) {
  return array;
}

template <class T>
std::vector<T> Reverse(const std::vector<T>& array) {
  return {array.rbegin(), array.rend()};
}

}  // namespace Pelinor::Utilities::Extensions::ArrayExtensions
