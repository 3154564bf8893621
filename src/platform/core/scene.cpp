#include "platform/core/scene.hpp"

namespace nb {

Scene::Scene(std::string name, Runtime& runtime)
    : name_(std::move(name)), runtime_(runtime), root_(std::make_unique<GameObject>("", this)) {}

Scene::~Scene() = default;

}  // namespace nb
