#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/Game.h"

namespace Cellblock {

/// Recolours several particle systems, each keeping its own opacity.
class ParticleColorUpdater final : public Component {
public:
    std::vector<Ref<ParticleSystem>> m_Particles;

    void SetColor(Color i_Color) {
        for (const auto& particles : m_Particles) {
            particles->m_Settings.StartColor = i_Color.WithAlpha(particles->m_Settings.StartColor.a);
        }
    }
};

} // namespace Cellblock
