/*
 * Builds the lock level's screen: touch area, joystick, walking hint, the card about the key, and
 * a reminder to slide. The level's progression event gives SlideReminder its level, and from then
 * on the reminder polls that level's current lock every frame.
 */
#include "content/screens/levels/UnlockTheDoorScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "engine/core/Input.h"
#include "minigames/stealth/unlockthedoor/Screen_UnlockTheDoor.h"
#include "minigames/stealth/unlockthedoor/UnlockSystem.h"

namespace Cellblock {
namespace {

/// Shows its hint for as long as a lock answers to the key, and the hand while no finger is at work.
class SlideReminder final : public Component {
public:
    Ref<SceneObject> m_Hint;
    Ref<SceneObject> m_Hand;

protected:
    void OnEnable() override {
        Listen(UnlockTheDoor::OnStateProgressionUpdated,
               [this](UnlockTheDoor& i_Level, UnlockTheDoor::eStateProgression) { m_Level = i_Level; });
    }
    void OnLateUpdate() override {
        // Asked anew each frame, so the hint keeps up when the current lock changes. Until the
        // first progression event m_Level is null, and the hint stays hidden.
        const UnlockSystem* lock = m_Level ? m_Level->CurrentUnlockSystem() : nullptr;
        m_Hint->SetActive(lock && lock->IsWork());
        // The hand is a child of the hint, so it is seen only when the hint is active as well.
        m_Hand->SetActive(!Input::IsPointerDown());
    }

private:
    Ref<UnlockTheDoor> m_Level;
};

} // namespace

void BuildUnlockTheDoorScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_UnlockTheDoor>(i_Object, {GameConstants::eMiniGameType::UnlockTheDoor});
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    screen.m_InputJoystick = AddJoystick(root).Object();
    screen.m_StartHint = AddMoveHint(root, "Drag to sneak to the gate");

    const auto hint = AddInfoPanel(root, "🔑", "Slide the key until every pin turns green", eHandGesture::Rub);
    screen.m_HintUnlockDoor = hint.Root;
    // The screen keeps just the card's root, so its button has to be wired to the screen here.
    hint.Button->OnClick.Subscribe(screen, &Screen_UnlockTheDoor::DownGintUnlockDoor);

    // Sits on the root, not on the panel that it switches on and off.
    auto& reminder = root.Add<SlideReminder>();
    reminder.m_Hint = AddPanel(root, "Reminder").Object();
    AddHintLine(*reminder.m_Hint, "Slide. Stop when all are green!", At::Bottom(230));
    reminder.m_Hand = AddHand(*reminder.m_Hint, eHandGesture::Rub, At::Bottom(450), {560, 0}).Object();
    reminder.m_Hand->SetLocalScale(Vec3(0.8f));
}

} // namespace Cellblock
