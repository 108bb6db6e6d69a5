#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class ArrowFreeRunMission;
class Day6MiniGamePartBase;
class MenuObject;
class MiniGameBase;

/// The guide arrows of the free run, which go while a marker's part or a side game is played.
class ArrowsRootController final : public Component {
public:
    Template<ArrowFreeRunMission> m_GreenArrowPrefab;
    Template<ArrowFreeRunMission> m_YellowArrowPrefab;
    Ref<MenuObject> m_Root; ///< the arrows' parent

    /// Replaces the arrows with one for each target, the yellow ones first.
    void Init(const std::vector<Ref<SceneObject>>& i_Yellows, const std::vector<Ref<SceneObject>>& i_Greens);

protected:
    void OnEnable() override;

private:
    void hideCallback();
    void showCallback();
};

} // namespace Cellblock
