#pragma once

#include "minigames/stealth/unlockthedoor/UnlockTheDoor.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// Shows the joystick and the unlock hint of `UnlockTheDoor`, each in its step.
class Screen_UnlockTheDoor final : public Screen_MiniGameBase {
public:
    using HintUnlockTheDoorEvent = Event<Screen_UnlockTheDoor&>;
    static inline Global<HintUnlockTheDoorEvent> OnHintUnlockTheDoor;

    Ref<MenuObject> m_HintUnlockDoor;
    Ref<SceneObject> m_InputJoystick;

    void Open() override;
    /// For the unlock hint's button.
    void DownGintUnlockDoor() { OnHintUnlockTheDoor.Raise(*this); }

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(UnlockTheDoor& i_Level, UnlockTheDoor::eStateProgression i_Progression);
};

} // namespace Cellblock
