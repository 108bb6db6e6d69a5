#pragma once

#include "framework/Game.h"
#include "framework/config/DayRewardsData.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

/// One of the looks of an entry in the vault.
class StashUIGraphics final : public Component {
public:
    std::vector<Ref<Label>> Titles;
    std::vector<Ref<Image>> Icons, IconBGs;
    Ref<SceneObject> m_New; ///< the badge; may be null

    bool IsNew() const { return m_New && m_New->IsActiveSelf(); }
    void SetIsNew(bool i_IsNew);
    /// Takes the prize's pictures and name, without the badge.
    void Show(const DayRewardsData::DayRewardData& i_Reward);
};

} // namespace Cellblock
