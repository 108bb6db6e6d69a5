#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// Grows a trail to its authored length, or shrinks it away and deactivates its object.
class TrailAnimator final : public Component {
public:
    Ref<TrailRenderer> m_TrailRenderer;
    float m_TimeShowHide = 0; ///< seconds

    void Show(bool i_IsAnimation);
    void Hide(bool i_IsAnimation);

protected:
    void OnStart() override { capture(); }

private:
    void capture();
    void setTime(float i_Time, bool i_IsAnimation);
    void deactivateIfGone();

    float m_TimeTrailDefault = -1;
    Tween m_SetTimeTween;
};

} // namespace Cellblock
