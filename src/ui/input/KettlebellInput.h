#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "framework/config/minigames/GymData.h"
#include "ui/input/KettlebelGoodZone.h"

namespace Cellblock {

/// A bar with a sweeping cursor. A tap inside a good zone clears it, a tap outside brings them all back, and clearing
/// them all builds the next level.
class KettlebellInput final : public Component, public PointerHandler {
public:
    /// Zones left, zones in all, the share cleared, and whether that was the very last. Counted after any rebuild.
    static inline Global<Event<int, int, float, bool>> OnGood;
    static inline Global<Event<>> OnFail;

    Ref<Image> m_BG;
    Ref<RectTransform> m_ParentProgression; ///< the bar; its children are the zones
    Template<KettlebelGoodZone> m_ZoneTemplate;
    Ref<RectTransform> m_Progress; ///< the cursor

    int ZoneCount() const { return static_cast<int>(m_GoodZones.size()); }
    int FreeZoneCount() const;
    bool HaveFreeZones() const { return FreeZoneCount() > 0; }
    float ProgressionZone() const;
    /// The zone that a tap would clear now, or null.
    KettlebelGoodZone* ZoneUnderCursor() const;
    /// The level of zones under way; null once the last is done.
    const MiniGamesData::GymData::KettlebellData::KettlebellTapData* CurrentTapData() const;

    void OnPointerDown(const PointerEventData& i_Event) override;

protected:
    void OnEnable() override;
    void OnDisable() override { m_ProgressTween.Kill(); }

private:
    void buildLevel();

    std::vector<Ref<KettlebelGoodZone>> m_GoodZones;
    Tween m_ProgressTween;
    std::size_t m_Index = 0;
};

} // namespace Cellblock
