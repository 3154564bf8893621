// The platform tests' runtime on the null backend (a scene built by the test, taps through the
// driver), plus what the library's tests ask of it.
#pragma once
#include <string>

#include "platform/runtime_fixture.hpp"

namespace pelinortest {

struct WorldFixture : nbtest::RuntimeFixture {
  nb::Scene& scene() { return *rt.ActiveScene(); }
  int CountLines(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : rt.log.Lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
  }
};

}  // namespace pelinortest
