#include "content/screens/levels/StealPackageScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "minigame/world/Scaler.h"
#include "minigames/stealth/stealpackage/JoystickGO.h"
#include "minigames/stealth/stealpackage/Screen_StealPackage.h"
#include "minigames/stealth/stealpackage/StealPackageMiniGame.h"
#include "minigames/stealth/stealpackage/StealPackageObject.h"
#include "minigames/stealth/stealpackage/WarehouseGrabMachineGrabTube.h"
#include "minigames/stealth/stealpackage/WarehouseMachineInput.h"
#include "minigames/yard/RoundProgression.h"
#include "ui/screens/FollowUIToTransform.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using namespace Palette;

/// A box on a badge: grey while it is still to be caught, green with a tick once it is.
Template<ShellGreenMissionProgressionIcon> iconTemplate() {
    return {
        "BoxIcon", [](SceneObject& i_Icon) {
            PlaceWidget(i_Icon, At::Centre().Sized(130));
            auto& icon = i_Icon.Add<ShellGreenMissionProgressionIcon>();
            SceneObject& empty = AddBox(i_Icon, "Empty", At::Fill(), Shade(k_Ink, 1.4f), 36).Object();
            AddIcon(empty, "📦", At::Centre().Sized(84)).SetColor(Color(1, 1, 1, 0.45f));
            SceneObject& won = AddBox(i_Icon, "Win", At::Fill(), k_Go, 36).Object();
            AddIcon(won, "📦", At::Centre().Sized(84));
            AddIcon(won, "✅", At::BottomRight(10, 10).Sized(56));
            icon.m_IconDatas = {{empty, RoundProgressionIcon::eState::Empty}, {won, RoundProgressionIcon::eState::Win}};
            auto& pop = i_Icon.Add<Scaler>();
            pop.SetInitialScaleStart = true;
            pop.InitialScale = Vec3(1.35f);
            pop.FinalScale = Vec3(1);
            pop.Duration = 0.3f;
            icon.m_Scaler = pop;
        }};
}

/// The reminder of what to do while green boxes are still wanted, and the hand on the lever while no finger is on the
/// screen, until the lever has been worked.
class ClawReminder final : public Component {
public:
    Ref<SceneObject> m_Hint;
    Ref<SceneObject> m_Hand;
    Ref<FollowUIToTransform> m_HandSpot;

protected:
    void OnEnable() override {
        Listen(StealPackageMiniGame::OnStateProgressionUpdated,
               [this](StealPackageMiniGame& i_Part, StealPackageMiniGame::eStateProgression i_State) {
                   m_State = i_State;
                   if (i_State == StealPackageMiniGame::eStateProgression::Tutorial) m_IsDone = m_IsLeverUsed = false;
                   m_Lever = i_Part.m_Input->m_JoystickGO;
                   m_HandSpot->SetTarget(m_Lever->m_Root);
               });
        Listen(StealPackageMiniGame::OnGreenBoxAmountUpdated,
               [this](StealPackageMiniGame&, int i_Amount, int i_AmountMax) { m_IsDone = i_Amount >= i_AmountMax; });
    }
    void OnLateUpdate() override {
        m_Hint->SetActive(m_State == StealPackageMiniGame::eStateProgression::Play && !m_IsDone);
        // Once he has worked the lever the hand is not shown again, so that it hides neither the lever nor the button.
        if (m_Lever && m_Lever->m_IsWork) m_IsLeverUsed = true;
        m_Hand->SetActive(!Input::IsPointerDown() && !m_IsLeverUsed);
    }

private:
    StealPackageMiniGame::eStateProgression m_State{};
    Ref<JoystickGO> m_Lever;
    bool m_IsDone = false;
    bool m_IsLeverUsed = false;
};

/// A word when the claw comes up empty, which a first grab beside every box otherwise passes in silence.
class ClawMissCall final : public Component {
public:
    Ref<SceneObject> m_Word;

protected:
    void OnEnable() override {
        Listen(StealPackageMiniGame::OnStateProgressionUpdated,
               [this](StealPackageMiniGame& i_Part, StealPackageMiniGame::eStateProgression) {
                   m_Claw = i_Part.m_WarehouseGrabMachineGrabTube;
               });
    }
    void OnLateUpdate() override {
        if (!m_Claw) return;
        // The claw stops looking once it has taken a box or risen; only in the first case does it hold one.
        const bool isLooking = m_Claw->m_IsCanGrab;
        if (std::exchange(m_IsLooking, isLooking) && !isLooking && !isHolding()) {
            m_Word->SetActive(true);
            m_Shown.Kill();
            m_Shown = Tweens::After(*this, k_MissTime, [word = m_Word] {
                if (word) word->SetActive(false);
            });
        }
    }

private:
    static constexpr float k_MissTime = 1.2f; ///< real seconds

    bool isHolding() const {
        for (const SceneObject* child : m_Claw->Object().Children())
            if (child->IsActiveSelf() && child->Get<StealPackageObject>()) return true;
        return false;
    }

    Ref<WarehouseGrabMachineGrabTube> m_Claw;
    bool m_IsLooking = false;
    Tween m_Shown;
};

} // namespace

void BuildStealPackageScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_StealPackage>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    screen.m_IconPrefab = iconTemplate();
    screen.m_IconsParent = AddRow(root, "Boxes", At::Top(300).Sized(600, 130), 24).Object();

    screen.m_Tutorial = AddInfoPanel(root, "🕹️",
                                     "Drag the lever to put the ring over a green box, then press the green button to "
                                     "grab it. Catch 3!",
                                     eHandGesture::Drag, {0, 140});
    screen.m_Congrats = AddBeginPanel(root, "You got the gang's club card!", "Great");

    auto& reminder = root.Add<ClawReminder>();
    reminder.m_Hint = AddPanel(root, "Reminder").Object();
    AddHintLine(*reminder.m_Hint, "Lever to aim, green button to grab", At::Top(460));

    auto& miss = root.Add<ClawMissCall>();
    miss.m_Word = AddTitle(root, "Missed!", At::Centre(0, 200), 110, k_Danger).Object();
    miss.m_Word->SetActive(false);
    AddPopIn(*miss.m_Word);
    RectTransform& spot = AddGroup(*reminder.m_Hint, "Spot", At::Centre());
    reminder.m_HandSpot = spot.Object().Add<FollowUIToTransform>();
    reminder.m_Hand = AddHand(spot, eHandGesture::Drag, At::Centre(0, 40), {0, 220}).Object();
}

} // namespace Cellblock
