/*
 * Sets up a scene around its root.
 */
#include "platform/core/scene.hpp"

namespace nb {

// name_ and host_ are initialised before root_ receives this.
Scene::Scene(std::string name, SceneHost& host)
    : name_(std::move(name)), host_(host), root_(std::make_unique<GameObject>("", this)) {}

Scene::~Scene() = default;

}  // namespace nb
