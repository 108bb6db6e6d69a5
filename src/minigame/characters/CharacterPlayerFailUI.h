#pragma once

#include "minigame/characters/CharacterPlayerBase.h"

#include <memory>

namespace Engine {
class Material;
} // namespace Engine

namespace Cellblock {

/// The player's figure on a failure screen: on the UI's layer, and fading in through a material of its own.
class CharacterPlayerFailUI final : public CharacterPlayerBase {
public:
    static constexpr int k_UI = Layers::k_Ui;

    Color m_Color;
    std::shared_ptr<Material> m_Material; ///< copied into every slot of the skin
    float m_FadeTime = 0.2f; ///< seconds

    void SkinUpdated() override;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Material> fadeInLike(const Material& i_Old) const;
};

} // namespace Cellblock
