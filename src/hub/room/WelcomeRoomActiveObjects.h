#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class ActiveObjectAnimationBaseV2;

/// A place in the cell that the player can use. It blinks now and then, and glows while he stands in its trigger.
class WelcomeRoomActiveObjects final : public Component {
public:
    enum class eType { ArcadeMachine, Stash, LevelDoor, Bed, Smoke, PhoneCall };
    /// The spot, and whether the player is inside it.
    using TriggerUpdatedEvent = Event<WelcomeRoomActiveObjects&, bool>;

    TriggerUpdatedEvent OnTriggerUpdated;
    bool IsWork = true; ///< a spot that does not work neither glows nor reports
    Ref<SceneObject> m_UIPosition; ///< where its prompt hangs
    eType m_Type = eType::ArcadeMachine;
    std::vector<Ref<ActiveObjectAnimationBaseV2>> m_Animation;
    bool IsCanGlowAnimation = true;

    Ref<SceneObject> UIPosition() const { return m_UIPosition; }
    eType TypeTrigger() const { return m_Type; }
    bool IsHaveTrigger() const { return m_TriggerCount > 0; }
    /// Brings the glow into line with where the player is, and reports that.
    void UpdateIdleIndicator();
    void StopAnimations();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& i_Other) override { addTrigger(i_Other, 1); }
    void OnTriggerExit(Collider& i_Other) override { addTrigger(i_Other, -1); }

private:
    void addTrigger(const Collider& i_Other, int i_Add);
    void setGlow(bool i_IsOn);
    Routine idleIndicator();

    int m_TriggerCount = 0;
    RoutineHandle m_IdleIndicator;
};

} // namespace Cellblock
