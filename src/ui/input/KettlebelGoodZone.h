#pragma once

#include "framework/Game.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// A stretch of the kettlebell bar in which a tap counts. Its anchor and its pivot are at the left.
class KettlebelGoodZone final : public Component {
public:
    Ref<Engine::Image> Image;
    Ref<Engine::RectTransform> RectTransform;
    Ref<SceneObject> m_Start; ///< marks the left end; may be none
    Ref<SceneObject> m_Finish; ///< marks the right end; may be none

    bool IsStart() const { return m_Start && m_Start->IsActiveSelf(); }
    bool IsFinish() const { return m_Finish && m_Finish->IsActiveSelf(); }
    void SetIsStart(bool i_IsShown) {
        if (m_Start) m_Start->SetActive(i_IsShown);
    }
    void SetIsFinish(bool i_IsShown) {
        if (m_Finish) m_Finish->SetActive(i_IsShown);
    }
};

} // namespace Cellblock
