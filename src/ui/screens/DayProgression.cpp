/*
 * Rebuilds the row of icons from the day's mission count and the current mission's index.
 */
#include "ui/screens/DayProgression.h"

#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"

namespace Cellblock {

void DayProgression::OnEnable() {
    using enum DayProgressionIcon::eState;
    // Every child goes, whatever made it, so nothing else can be kept under this object.
    for (SceneObject* child : Object().Children()) child->Destroy();

    const LevelsVariablesEditor& levels = GameConfig::Instance().Levels;
    const int current = levels.MissionIndex();
    for (int i = 0, count = levels.MissionCountInDay(); i < count; ++i) {
        DayProgressionIcon& icon = Instantiate(m_IconTemplate, &Object());
        // With three missions and an index of 1, the row reads `Completed`, `Current`, `Next`.
        icon.SetState(i < current ? Completed : i == current ? Current : Next);
        icon.Object().SetActive(true);
    }
}

} // namespace Cellblock
