#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

// Lists the particle systems of an effect object, so that the character and the
// customisation preview can recolour them with the selected special item.
class ParticlesContainer : public engine::Component {
public:
    const std::vector<engine::Ref<render::ParticleSystem>>& GetParticles() const {
        return _particleSystems;
    }

    // The list (authoring data).
    void SetParticles(std::vector<engine::Ref<render::ParticleSystem>> systems) {
        _particleSystems = std::move(systems);
    }

private:
    std::vector<engine::Ref<render::ParticleSystem>> _particleSystems;
};
