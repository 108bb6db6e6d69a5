/*
 * Deals the cables shuffled indices and colours when the box starts, then judges each cut by index
 * alone. The number of legend swatches is the dividing line: with three in m_CorrectCables,
 * indices 0, 1 and 2 are right and 3 upwards are wrong. OnStart has to run before TryToCut, since
 * until then the indices haven't been dealt.
 */
#include "minigames/yard/deathchair/DeathChairPowerBox.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/config/eTags.h"
#include "minigames/yard/deathchair/DeathChairPowerBoxCable.h"

#include <algorithm>

namespace Cellblock {

void DeathChairPowerBoxCable::Init(int i_IndexId, Color i_Color) {
    m_IndexId = i_IndexId;
    for (const Ref<Renderer>& renderer : m_Renderers) renderer->OwnMaterial().SetMainColor(i_Color);
}

bool DeathChairPowerBox::IsCompleted() const {
    const auto right =
        std::ranges::count_if(m_DeathChairPowerBoxCables,
                              [](const Ref<DeathChairPowerBoxCable>& i_Cable) { return i_Cable->IsCutAndCorrect(); });
    return std::size_t(right) >= m_CorrectCables.size();
}

void DeathChairPowerBox::TryToCut(const Action& i_WrongCut, const Action& i_CorrectCut) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit || !hit->Object->HasTag(eTags::PowerBoxCable)) return;
    DeathChairPowerBoxCable* cable = hit->Object->Get<DeathChairPowerBoxCable>();
    // A cable already cut is ignored, so tapping it again neither repeats the penalty nor calls
    // back.
    if (!cable || cable->IsCut()) return;

    const bool isRight = std::size_t(cable->IndexId()) < m_CorrectCables.size();
    cable->Cut(isRight);
    if (isRight) {
        if (i_CorrectCut) i_CorrectCut();
        return;
    }
    if (i_WrongCut) i_WrongCut();
    OnWrongCuted.Raise(*this, *cable);
}

void DeathChairPowerBox::OnStart() {
    if (m_DeathChairPowerBoxCables.empty())
        for (DeathChairPowerBoxCable* cable :
             Object().GetAllInChildren<DeathChairPowerBoxCable>(eSearch::IncludeInactive))
            m_DeathChairPowerBoxCables.emplace_back(cable);

    // Draws from a copy, so each cable comes up once and the box's own list stays whole for
    // IsCompleted.
    std::vector<Ref<DeathChairPowerBoxCable>> left = m_DeathChairPowerBoxCables;
    for (int index = 0; !left.empty(); ++index) {
        const auto drawn = left.begin() + Random::Range(0, int(left.size()));
        // Throws when there are fewer colours than cables, before this cable gets its index.
        const Color color = m_CableColors.at(std::size_t(index));
        (*drawn)->Init(index, color);
        left.erase(drawn);
        // The swatch takes the colour of the cable with the same index, which keeps the legend in
        // step with the verdict in TryToCut.
        if (std::size_t(index) < m_CorrectCables.size())
            m_CorrectCables[std::size_t(index)]->OwnMaterial().SetMainColor(color);
    }
}

} // namespace Cellblock
