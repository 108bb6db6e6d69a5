/*
 * Both overloads end in the longer one, which stores the callback, picks a door and gives the move
 * controller a path that ends at that door. On arrival a routine opens the door, plays the effect,
 * swaps the skin, closes the door and calls back, with its own wait before each step. The door
 * pointer and skin name travel with the routine, while the callback stays in the locker.
 */
#include "minigame/world/Locker.h"

#include "framework/util/ExtensionMethods.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/world/LockerDoor.h"

namespace Cellblock {

void Locker::ChangeSkin(CharacterController& i_Character, PlayerMoveController& i_MoveController, int i_IndexDoor,
                        Action i_OnComplete, Ref<SceneObject> i_ExtraPath) {
    ChangeSkin(i_Character, i_MoveController, i_IndexDoor, m_DefaultSkinName, std::move(i_OnComplete), i_ExtraPath);
}

void Locker::ChangeSkin(CharacterController& i_Character, PlayerMoveController& i_MoveController, int i_IndexDoor,
                        std::string i_SkinName, Action i_OnComplete, Ref<SceneObject> i_ExtraPath) {
    m_OnComplete = std::move(i_OnComplete);
    // With no door to walk to, the callback runs at once and the skin stays as it was.
    if (m_Doors.empty()) return InvokeSafe(m_OnComplete);

    // With 3 doors, index 7 becomes 2 and -1 becomes 0. The empty check must come first, or the
    // upper bound would be -1, below the lower one.
    const Ref<LockerDoor> door = m_Doors[size_t(std::clamp(i_IndexDoor, 0, int(m_Doors.size()) - 1))];
    CharacterMoveController::Points path;
    if (i_ExtraPath) path = CharacterMoveController::PointsOf(*i_ExtraPath);
    path.emplace_back(door->ChangeClothPosition());

    // The walk ends later than this call, so the locker is held as a Ref and tested again on
    // arrival.
    i_MoveController.StartMove(path, true, [locker = Ref(*this), character = Ref(i_Character), door, i_SkinName] {
        if (locker) locker->StartRoutine(locker->changeSkinSequence(character, door, i_SkinName));
    });
}

// The parameters are taken by value because the coroutine runs on after its caller has returned; a
// reference to the caller's string could dangle after the first wait.
Routine Locker::changeSkinSequence(Ref<CharacterController> i_Character, Ref<LockerDoor> i_Door,
                                   std::string i_SkinName) {
    co_await WaitIfPositive(m_DelayToOpenDoor);
    i_Door->SetIsOpen(true);
    m_HapticData.Open.Haptic();

    co_await WaitIfPositive(m_DelayToStartEffect);
    i_Door->PlayChangeClothEffect();

    co_await WaitIfPositive(m_DelayToChangeSkin);
    i_Character->CharacterBase().SetSkin(i_SkinName);
    m_HapticData.ChanageCloth.Haptic();

    co_await WaitIfPositive(m_DelayToCloseDoor);
    i_Door->SetIsOpen(false);
    m_HapticData.Close.Haptic();

    co_await WaitIfPositive(m_DelayToCompleted);
    InvokeSafe(m_OnComplete);
}

} // namespace Cellblock
