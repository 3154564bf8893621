// A runtime on the null backend for the library's scene-bound pieces: a scene built by the test,
// taps through the driver, a manual clock of 60 frames a second.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/backend/null/null_backend.hpp"
#include "platform/core/driver.hpp"
#include "platform/core/runtime.hpp"

namespace pelinortest {

struct WorldFixture : ::testing::Test {
  nb::NullBackend backend{{1080, 1920}};
  nb::Runtime rt{backend};
  nb::Driver driver{rt};
  WorldFixture() { rt.log.SetEcho(false); }
  void Load(std::function<void(nb::Scene&)> build) {
    rt.RegisterScene("Test", std::move(build));
    rt.LoadSceneNow("Test");
  }
  nb::Scene& scene() { return *rt.ActiveScene(); }
  int CountLines(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : rt.log.Lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
  }
};

}  // namespace pelinortest
