#pragma once

#include "minigames/chores/cleanthefloor/CleanTheFloor.h"
#include "minigames/chores/cleanthefloor/CleanTheFloorV2.h"
#include "ui/screens/Screen_MiniGameBase.h"

#include <vector>

namespace Cellblock {

/// One of the screen's health pips.
class HealthIndicatorUI final : public Component {
public:
    Ref<SceneObject> m_Active, m_Inactive; ///< the full look and the empty one

    void Activate();
    void Deactivate();
    bool IsActive() const;
};

/// The floor cleaning's three hints, its joystick and its health, which each counted bump takes one from.
class Screen_CleanTheFloor final : public Screen_MiniGameBase {
public:
    static constexpr int k_MaxHealth = 3;

    static inline Global<Event<>> OnHealthIsOver;

    Ref<SceneObject> m_InputJoystick;
    std::vector<Ref<HealthIndicatorUI>> m_HealthIndicators; ///< in order: the first is the last lost

    int Health() const { return m_Health; }
    /// Fills the pips below the value and empties the others.
    void SetHealth(int i_Health);
    /// Also hides the joystick and fills the health.
    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(CleanTheFloor& i_Level, CleanTheFloor::eStateProgression i_State);
    void partStateProgressionUpdatedCallback(CleanTheFloorV2& i_Part, CleanTheFloorV2::eStateProgression i_State);
    void avoidObjectTriggeredCallback();
    void showJoystick(bool i_IsShown);

    int m_Health = 0;
};

} // namespace Cellblock
