/*
 * Gives the room one set of calls to start and stop the cell animations, and events to learn how
 * far they have come. A call returns at once, so code that depends on an animation's progress must
 * wait for the matching event or, for the stash, the callback. Paired calls set and clear a single
 * animator bool, which holds its state until the opposite call.
 */
#pragma once

#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterPlayerRun.h"

namespace Cellblock {

class Cigarette;
class CigaretteBox;
class SmartPhone;
class StashPlayer;

/// The player in his cell: a walker who also sleeps, sits, smokes, phones and stashes prizes, and reports the moments
/// of those animations that the room waits for.
class CharacterPlayerWelcomeRoom final : public CharacterPlayerRun {
public:
    // The enumerator names are themselves the animator's parameter names, so renaming one breaks
    // the link. NewStash and OpenPrizePlace are triggers; the other four are bools.
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, NewStash, OpenPrizePlace, Sit, Rest, Smoke, Phone)
    CELLBLOCK_NESTED_ENUM(eAnimatorEvents, StartOpenDoor, LiftingFinished, SitToStandFinished, CigaretteHand,
                          CigaretteMouth, HideCigaretteBox, CigaretteSmoke, CigaretteThrow, SmokeCompleted, EquipCigs,
                          EquipPhone, PhoneToPocket)

    Event<> OnOpenFloorDoorStarted;
    Event<> OnSitToStandFinished;
    // Comes from the SmokeCompleted event, not from StopSmoke, which only clears the bool.
    Event<> OnSmokeFinished;
    Event<> OnPhoneToPocketFinished;

    // These three props may be null; they change parents whenever the skin changes.
    Ref<StashPlayer> m_PlayerStash;
    Ref<CigaretteBox> m_CigaretteBox;
    Ref<SmartPhone> m_SmartPhone;

    Ref<StashPlayer> Stash() const { return m_PlayerStash; }
    void StartSitToToilet() { setBool(eAnimatorParameters::Sit, true); }
    void StartStandFromToilet() { setBool(eAnimatorParameters::Sit, false); }
    void StartRestInBed() { setBool(eAnimatorParameters::Rest, true); }
    void StartStandFromBed() { setBool(eAnimatorParameters::Rest, false); }
    void StartNewStashAnimation(Action i_OnCompleted);
    void OpenPrizeDoor();
    /// The finished cigarette will fly to the target, in that many seconds.
    void StartSmoke(Ref<SceneObject> i_ThrowTarget, float i_ThrowTime);
    void StopSmoke() { setBool(eAnimatorParameters::Smoke, false); }
    void StartPhone() { setBool(eAnimatorParameters::Phone, true); }
    void StopPhone() { setBool(eAnimatorParameters::Phone, false); }

    void SkinUpdated() override;
    void AnimationEvent(const std::string& i_Name) override;
    void UpdateSkin() override;
    float Velocity() const override;

protected:
    void OnStart() override;

private:
    struct SmokeData {
        // Null leaves the cigarette without a flight.
        Ref<SceneObject> CigaretteThrow;
        float TimeThrow = 0; ///< seconds
    };

    void setBool(eAnimatorParameters i_Parameter, bool i_Value);
    void act(eAnimatorEvents i_Event);
    // Null when there is no box or no cigarette in use.
    Cigarette* cigarette() const;
    void moveCigarette(SceneObject* i_Anchor);
    void throwCigarette();

    SmokeData m_SmokeData;
    // Stays stored after it has run, until the next StartNewStashAnimation replaces it.
    Action m_NewStashAnimationCompleted;
};

} // namespace Cellblock
