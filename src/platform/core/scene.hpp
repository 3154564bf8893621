// A scene: one tree of objects under an unnamed root, built by a named builder.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/object.hpp"
#include "platform/core/scene_host.hpp"

namespace nb {

class Scene {
 public:
  Scene(std::string name, SceneHost& host);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return host_.Owner(); }
  SceneHost& host() const { return host_; }
  GameObject& Root() { return *root_; }
  const GameObject& Root() const { return *root_; }
  GameObject& CreateObject(std::string objectName) { return root_->AddChild(std::move(objectName)); }
  GameObject* Find(std::string_view path) const { return root_->Find(path); }
  // While a builder runs, Awake waits until the whole tree exists.
  bool Building() const { return building_; }

 private:
  friend class Runtime;
  std::string name_;
  SceneHost& host_;
  std::unique_ptr<GameObject> root_;
  bool building_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace nb
