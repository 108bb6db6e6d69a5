#pragma once

#include "minigame/characters/CharacterPlayerRun.h"

namespace Cellblock {

class NewParentAnimation;

/// The player of the floor level, who holds the brush low while he stands and ahead of him while he walks.
class CharacterCleanTheFloorPlayer final : public CharacterPlayerRun {
public:
    static constexpr float k_BrushTime = 0.2f; ///< seconds of the brush's move between its two holds

    Ref<SceneObject> m_Brush;
    Ref<NewParentAnimation> m_NewParentBrushAnimation; ///< on the brush

    void UpdateSkin() override;
    void SetIdle() override;
    void SetWalk(bool i_IsRun = false) override;
};

} // namespace Cellblock
