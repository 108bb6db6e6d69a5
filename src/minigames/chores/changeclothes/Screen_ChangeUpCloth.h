#pragma once

#include "minigames/chores/changeclothes/ChangeUpCloth.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// Shows the joystick, and then the hint of each step of `ChangeUpCloth`.
class Screen_ChangeUpCloth final : public Screen_MiniGameBase {
public:
    Ref<SceneObject> m_TakeOff;
    Ref<SceneObject> m_ExtraHandTip; ///< until the first garment is pulled
    Ref<SceneObject> m_Bath;
    Ref<SceneObject> m_HintDress;
    Ref<SceneObject> m_InputJoystick;

    void Open() override;

protected:
    void OnEnable() override;

private:
    /// Leaves that one of the three panels on; none for null.
    void showOnly(const SceneObject* i_Panel);
    void stateProgressionUpdatedCallback(ChangeUpCloth& i_ChangeUpCloth,
                                         ChangeUpCloth::eStateProgression i_Progression);

    bool m_IsFirstDownToCloth = true;
};

} // namespace Cellblock
