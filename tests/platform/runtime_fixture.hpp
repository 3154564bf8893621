// A runtime on the null backend with one scene built by the test, and a recorder component that
// logs every hook into a shared journal.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "automation/driver.hpp"
#include "platform/backend/null/null_backend.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/widgets.hpp"

namespace nbtest {

using Journal = std::vector<std::string>;

// The entries of a journal for one hook ("Start", "OnDestroy"), in order.
inline Journal Only(const Journal& j, const std::string& hook) {
  Journal out;
  for (auto& e : j)
    if (e.find(hook) != std::string::npos) out.push_back(e);
  return out;
}

class Recorder : public nb::Component {
 public:
  Recorder(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
  void Awake() override { j_.push_back(tag_ + ".Awake"); }
  void Start() override { j_.push_back(tag_ + ".Start"); }
  void Update() override {
    if (logUpdates) j_.push_back(tag_ + ".Update");
  }
  void OnEnable() override { j_.push_back(tag_ + ".OnEnable"); }
  void OnDisable() override { j_.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { j_.push_back(tag_ + ".OnDestroy"); }
  bool logUpdates = false;

 private:
  Journal& j_;
  std::string tag_;
};

// Declared before the runtime so hooks that run while it shuts down still have their journal.
struct JournalHolder {
  Journal j;
};

struct RuntimeFixture : ::testing::Test {
  nb::NullBackend backend{{1080, 1920}};
  nb::Runtime rt{backend};
  nb::Driver driver{rt};
  RuntimeFixture() { rt.log.SetEcho(false); }
  // Builds and loads a scene "Test" from the given builder.
  void Load(std::function<void(nb::Scene&)> build) {
    rt.RegisterScene("Test", std::move(build));
    rt.LoadSceneNow("Test");
  }
  // A canvas root at the reference size, so canvas units equal pixels.
  static nb::GameObject& MakeCanvas(nb::Scene& s, int order = 0) {
    auto& c = s.CreateObject(order == 0 ? "Canvas" : "Canvas" + std::to_string(order));
    c.AddComponent<nb::Canvas>().sortingOrder = order;
    c.AddComponent<nb::CanvasScaler>();
    return c;
  }
};

}  // namespace nbtest
