#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// The pile of letters, in a tray that sinks by the pile's height, so that its top stays where the hand takes it.
class LetterSpawner final : public Component {
public:
    Ref<SceneObject> LetterRoot; ///< the bottom of the pile; its letters are built under it
    Ref<SceneObject> m_TopRoot; ///< lowered by the pile's height
    float m_UpdateHeightTime = 0.1f; ///< seconds

    /// Lowers the tray by that many metres, at once or over `m_UpdateHeightTime`.
    void UpdateLetterHeight(float i_Height, bool i_IsAnimated);

private:
    Tween m_UpdateLetterHeightTween;
};

} // namespace Cellblock
