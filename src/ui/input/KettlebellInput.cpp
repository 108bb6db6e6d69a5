/*
 * Lays out a level's zones along a bar, sweeps a cursor over them and judges each tap by the
 * cursor's position, not the finger's. A zone's active state is the sole record of whether it has
 * been cleared, so hit tests, counts and the restoring of zones all work through it. Clearing the
 * last zone moves `m_Index` on and rebuilds the bar.
 */
#include "ui/input/KettlebellInput.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/GymData.h"
#include "ui/input/CursorSweep.h"

#include <algorithm>

namespace Cellblock {

namespace {

const MiniGamesData::GymData::KettlebellData& tuning() {
    return GameConfig::Instance().MiniGames.Gym.Kettlebell;
}

bool isFree(const Ref<KettlebelGoodZone>& i_Zone) {
    return i_Zone && i_Zone->IsActiveAndEnabled();
}

} // namespace

void KettlebellInput::OnEnable() {
    m_Index = 0;
    buildLevel();
    m_ProgressTween =
        SweepCursor(*m_Progress, *m_ParentProgression, tuning().ProgressionTime, tuning().ProgressionEase);
}

int KettlebellInput::FreeZoneCount() const {
    return static_cast<int>(std::ranges::count_if(m_GoodZones, isFree));
}

float KettlebellInput::ProgressionZone() const {
    // With four zones and one still free, this is 1 - 1/4 = 0.75.
    return 1 - InverseLerp(0, static_cast<float>(ZoneCount()), static_cast<float>(FreeZoneCount()));
}

KettlebelGoodZone* KettlebellInput::ZoneUnderCursor() const {
    const float cursor = m_Progress->AnchoredPosition().x;
    for (const Ref<KettlebelGoodZone>& zone : m_GoodZones) {
        if (!isFree(zone)) continue;
        const float left = zone->RectTransform->AnchoredPosition().x;
        // Zone and cursor positions are both measured from the bar's left end. Both edges count,
        // and where zones overlap the first in the list wins.
        if (left <= cursor && cursor <= left + zone->RectTransform->Size().x) return zone;
    }
    return nullptr;
}

void KettlebellInput::OnPointerDown(const PointerEventData&) {
    if (!HaveFreeZones()) return;
    KettlebelGoodZone* hit = ZoneUnderCursor();
    if (!hit) {
        // A miss restores this level's zones but leaves `m_Index` alone, so earlier levels stay
        // done.
        for (const Ref<KettlebelGoodZone>& zone : m_GoodZones) zone->Object().SetActive(true);
        return OnFail.Raise();
    }
    hit->Object().SetActive(false);
    if (!HaveFreeZones()) {
        ++m_Index;
        buildLevel();
    }
    // Finishing a level whose successor has three zones reports 3, 3, 0 and false. After the final
    // level nothing is rebuilt, so no zone is free and the last value is true.
    OnGood.Raise(FreeZoneCount(), ZoneCount(), ProgressionZone(), !HaveFreeZones());
}

const MiniGamesData::GymData::KettlebellData::KettlebellTapData* KettlebellInput::CurrentTapData() const {
    const auto& levels = tuning().KettlebellTapDatas;
    return m_Index < levels.size() ? &levels[m_Index] : nullptr;
}

void KettlebellInput::buildLevel() {
    const auto* current = CurrentTapData();
    if (!current) return;
    const auto& level = *current;
    for (SceneObject* zone : m_ParentProgression->Object().Children()) zone->Destroy();
    m_GoodZones.clear();

    const float width = m_ParentProgression->Size().x;
    for (const auto& [start, finish] : level.KettlebellZoneDatas) {
        KettlebelGoodZone& zone = Instantiate(m_ZoneTemplate, &m_ParentProgression->Object());
        RectTransform& rect = *zone.RectTransform;
        zone.Image->SetColor(level.Tap);
        // Starts and finishes are fractions of the bar: on a width of 400, 0.25 to 0.5 gives a
        // left edge at 100 and a width of 100.
        rect.SetAnchoredPosition({start * width, rect.AnchoredPosition().y});
        rect.SetSizeDelta({(finish - start) * width, rect.SizeDelta().y});
        zone.Object().SetActive(true);
        // The small tolerance keeps a marker off an end that coincides with the bar's own.
        zone.SetIsStart(start > 0.001f);
        zone.SetIsFinish(finish < 0.999f);
        m_GoodZones.push_back(zone);
    }
    m_BG->SetColor(level.BG);
}

} // namespace Cellblock
