/*
 * Divides a window pane into cells, soaps those under a round brush and pops the bubbles a wiping
 * rectangle covers. Init must come first, since its cell counts drive the conversions between
 * points and cells, the placing and the progress share. Popped bubbles stay in m_Bubles with
 * IsLive false, so one list gives both the live count and the record of used cells until
 * RemoveAllBubles empties it.
 */
#include "minigames/chores/cleanthewindow/SoapGrid.h"

#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Cellblock {

namespace {

constexpr float k_GrowTime = 0.2f; ///< seconds

/// To the nearest whole number, halves to the even one.
int roundEven(float i_Value) {
    // By default nearbyint sends halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return int(std::nearbyint(i_Value));
}

} // namespace

void SoapBubble::OnStart() {
    if (!m_Root) return;
    m_Root->SetActive(true);
    m_Root->SetLocalScale(Vec3(0));
    Tweens::Scale(m_Root, 1, k_GrowTime).Ease(eEase::OutSine);
    m_Root->SetLocalRotation(Euler(0, 0, float(Random::Effects().Range(0, 360))));
}

void SoapBubble::StartExplosion() {
    if (m_ExplosionParticles) {
        // The particles leave the bubble before it is switched off, because an inactive parent
        // would stop them from showing.
        m_ExplosionParticles->SetParent(Object().Parent());
        m_ExplosionParticles->SetActive(true);
    }
    Object().SetActive(false);
}

void SoapGrid::OnCreate() {
    for (SceneObject* child : Object().Children()) child->Destroy();
}

void SoapGrid::Init(float i_Width, float i_Height) {
    m_SizeData.WasInit = true;
    m_SizeData.CountX = roundEven(i_Width / m_GridSize);
    m_SizeData.CountY = roundEven(i_Height / m_GridSize);
}

Vec3 SoapGrid::GridToLocal(IVec2 i_Cell) const {
    const IVec2 cell = glm::clamp(i_Cell, IVec2(0), IVec2(m_SizeData.CountX - 1, m_SizeData.CountY - 1));
    // Centres the grid on the origin: five columns of 0.1 put cell 0 at (0 - 2) * 0.1 = -0.2 and
    // cell 4 at 0.2.
    return {(float(cell.x) - float(m_SizeData.CountX - 1) / 2) * m_GridSize,
            (float(cell.y) - float(m_SizeData.CountY - 1) / 2) * m_GridSize, 0};
}

IVec2 SoapGrid::LocalToGrid(Vec3 i_Position, bool i_NeedClamp) const {
    // The inverse of GridToLocal: with five columns of 0.1, x = 0.07 gives (0.07 + 0.2) / 0.1 =
    // 2.7, hence column 3.
    IVec2 cell(roundEven((i_Position.x + m_GridSize * float(m_SizeData.CountX - 1) / 2) / m_GridSize),
               roundEven((i_Position.y + m_GridSize * float(m_SizeData.CountY - 1) / 2) / m_GridSize));
    // The inner max keeps the upper bound from falling below zero when the grid has no cells.
    if (i_NeedClamp)
        cell = glm::clamp(cell, IVec2(0), glm::max(IVec2(0), IVec2(m_SizeData.CountX - 1, m_SizeData.CountY - 1)));
    return cell;
}

SoapBubble* SoapGrid::GetBubble(IVec2 i_Cell) const {
    for (const Ref<SoapBubble>& bubble : m_Bubles)
        if (bubble && bubble->Position == i_Cell) return bubble.Get();
    return nullptr;
}

void SoapGrid::AddBuble(Vec3 i_LocalPosition, float i_Radius) {
    const IVec2 centre = LocalToGrid(i_LocalPosition, true);
    // A radius of 0.3 over cells of 0.1 gives a count of 3 and offsets -1 to 1; an even count of 4
    // gives -2 to 1.
    const int count = roundEven(i_Radius / m_GridSize);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) {
            const IVec2 cell(centre.x + i - count / 2, centre.y + j - count / 2);
            // Must precede GridToLocal, which clamps: a cell off the pane would otherwise be
            // measured from the centre of an edge cell.
            if (!m_SizeData.IsGoodPosition(cell)) continue;
            const Vec3 offset = i_LocalPosition - GridToLocal(cell);
            // Compares squared lengths to spare a root, and leaves the scan of all bubbles in
            // GetBubble until the distance test has passed.
            if (glm::dot(offset, offset) < i_Radius * i_Radius && !GetBubble(cell)) place(cell);
        }
}

void SoapGrid::place(IVec2 i_Cell) {
    SoapBubble* bubble = nullptr;
    if (!m_Buffer.empty()) {
        bubble = m_Buffer.front().Get();
        m_Buffer.erase(m_Buffer.begin());
        bubble->Object().SetParent(&Object(), eKeep::LocalPose);
        bubble->Object().SetActive(true);
    } else {
        bubble = &Instantiate(m_BublePrefab, &Object());
    }
    bubble->Position = i_Cell;
    bubble->Object().SetLocalPosition(GridToLocal(i_Cell));
    m_Bubles.emplace_back(*bubble);
}

void SoapGrid::RemoveBubles(Vec3 i_Position, Vec2 i_Size) {
    const Vec3 half(i_Size / 2.f, 0);
    // Both corner cells count as covered: a width of 0.2 around the centre of five 0.1 columns
    // reaches columns 1 to 3.
    const IVec2 a = LocalToGrid(i_Position - half, true), b = LocalToGrid(i_Position + half, true);
    for (const Ref<SoapBubble>& bubble : m_Bubles) {
        if (!bubble || !bubble->IsLive) continue;
        const IVec2 cell = bubble->Position;
        if (cell.x < a.x || cell.x > b.x || cell.y < a.y || cell.y > b.y) continue;
        // Marked instead of erased, so the cell stays taken for AddBuble while Progression drops.
        bubble->IsLive = false;
        bubble->StartExplosion();
    }
}

void SoapGrid::RemoveAllBubles() {
    for (const Ref<SoapBubble>& bubble : m_Bubles)
        if (bubble) bubble->StartExplosion();
    m_Bubles.clear();
}

float SoapGrid::Progression() const {
    // Also guards the division below. On a 5 by 4 grid, ten bubbles with four popped give 6 / 20 =
    // 0.3.
    if (!m_SizeData.WasInit || m_SizeData.CountX * m_SizeData.CountY == 0) return 0;
    const auto live = std::count_if(m_Bubles.begin(), m_Bubles.end(),
                                    [](const Ref<SoapBubble>& i_Bubble) { return i_Bubble && i_Bubble->IsLive; });
    return float(live) / float(m_SizeData.CountX * m_SizeData.CountY);
}

void SoapGrid::initBuff(SceneObject& i_Parent) {
    m_Buffer.clear();
    for (SoapBubble* bubble : i_Parent.GetAllInChildren<SoapBubble>(eSearch::IncludeInactive))
        m_Buffer.emplace_back(*bubble);
}

} // namespace Cellblock
