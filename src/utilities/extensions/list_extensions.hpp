// List helpers. Equality is the element's own operator==; a missing element gives T's default.
#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace Pelinor::Utilities::Extensions::ListExtensions {

template <class T>
int FindIndexOf(const std::vector<T>& list, const T& t) {
  auto it = std::find(list.begin(), list.end(), t);
  return it == list.end() ? -1 : int(it - list.begin());
}

template <class T>
void RemoveFirst(std::vector<T>& list, const T& t) {
  auto it = std::find(list.begin(), list.end(), t);
  if (it != list.end()) list.erase(it);
}

// Removes and returns the element at `index`, or T{} (list unchanged) when there is none.
template <class T>
T RemoveAt(std::vector<T>& list, int index) {
  if (index < 0 || index >= int(list.size())) return T{};
  T value = std::move(list[std::size_t(index)]);
  list.erase(list.begin() + index);
  return value;
}

// The element right after the first `t`.
template <class T>
T RemoveNext(std::vector<T>& list, const T& t) {
  const int i = FindIndexOf(list, t);
  return i < 0 ? T{} : RemoveAt(list, i + 1);
}

// The element right before the first `t`.
template <class T>
T RemovePrevious(std::vector<T>& list, const T& t) {
  const int i = FindIndexOf(list, t);
  return i <= 0 ? T{} : RemoveAt(list, i - 1);
}

template <class T>
std::string ToString(const std::vector<T>& list) {
  std::ostringstream out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out << ", ";
    out << list[i];
  }
  return out.str();
}

template <class T>
std::vector<T> ToArray(const std::vector<T>& list) {
  return list;
}

// Appends only onto a list that already holds something; an empty list stays empty.
// A list added to itself is copied first (inserting a vector's own range is undefined).
template <class T>
void AddList(std::vector<T>& list, const std::vector<T>& addList) {
  if (list.empty()) return;
  if (&list == &addList) return AddList(list, std::vector<T>(addList));
  list.insert(list.end(), addList.begin(), addList.end());
}

// Removes the first occurrence of each element of removeList, in its order. A list removed
// from itself is read from a copy, since the removals would move the elements being walked.
template <class T>
void RemoveList(std::vector<T>& list, const std::vector<T>& removeList) {
  if (&list == &removeList) return RemoveList(list, std::vector<T>(removeList));
  for (const T& t : removeList) {
    if (list.empty()) return;
    RemoveFirst(list, t);
  }
}

}  // namespace Pelinor::Utilities::Extensions::ListExtensions
