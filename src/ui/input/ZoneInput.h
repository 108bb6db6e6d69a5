#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// A bar with a sweeping cursor and one good zone at its centre.
class ZoneInput final : public Component {
public:
    Ref<RectTransform> m_Self; ///< the bar
    Ref<RectTransform> m_Progress; ///< the cursor
    Ref<RectTransform> m_GoodZone;

    /// A fraction of the bar.
    float GoodZoneSize() const;
    void SetGoodZoneSize(float i_Size);
    /// Tweens the zone to that size.
    void SetZoneSize(float i_Value, float i_Time);
    /// Whether the cursor is in the zone, its edges included.
    bool IsGood() const;

    /// `i_Time` is seconds a sweep.
    void StartProgress(float i_Time, eEase i_Ease);
    void PauseProgress() { m_ProgressTween.Pause(); }
    void ResumeProgress() { m_ProgressTween.Resume(); }

protected:
    void OnDisable() override;

private:
    Tween m_ProgressTween;
    Tween m_ZoneSizeTween;
};

} // namespace Cellblock
