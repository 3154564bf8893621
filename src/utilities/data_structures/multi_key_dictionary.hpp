// A dictionary keyed by two keys: an outer map from T1 to inner maps from T2 to T3. The indexer
// creates the inner map on first use; ContainsKey asks without creating anything.
#pragma once
#include <map>

template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
 public:
  using Inner = std::map<T2, T3>;
  Inner& operator[](const T1& key) { return std::map<T1, Inner>::operator[](key); }
  bool ContainsKey(const T1& key1, const T2& key2) const {
    auto outer = this->find(key1);
    return outer != this->end() && outer->second.count(key2) != 0;
  }
  bool ContainsKey(const T1& key1) const { return this->count(key1) != 0; }
};
