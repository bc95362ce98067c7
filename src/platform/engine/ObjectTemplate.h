#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A stored object ("prefab"): a named recipe that fills a fresh scene object with its
// children and components. Content describes templates; Instantiate() builds them.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Builder build)
        : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

}  // namespace engine
