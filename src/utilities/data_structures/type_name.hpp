// A readable type name for log lines ("Pelinor::Foo", not a mangled symbol).
#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

namespace Pelinor::Utilities::Scripts {

template <class T>
std::string TypeNameOf() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
}

}  // namespace Pelinor::Utilities::Scripts
