/*
 * Builds the camera sabotage screen: a joystick and movement hint for the approach, a panel whose
 * button starts the job, and five step hints from unscrewing the cover to screwing it back on.
 * Each StepHint learns of the level from its state event, then compares its own step with the
 * level's at each update, so at most one is up at a time. The hand's target comes from nextTarget,
 * which they all share.
 */
#include "content/screens/levels/DestroySecurityCameraScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "framework/util/FindFirst.h"
#include "minigames/stealth/securitycamera/CutCable.h"
#include "minigames/stealth/securitycamera/Hood.h"
#include "minigames/stealth/securitycamera/Nail.h"
#include "minigames/stealth/securitycamera/Screen_DestroySecurityCamera.h"
#include "ui/screens/FollowUIToTransform.h"

namespace Cellblock {
namespace {

using eStep = DestroySecurityCamera::eStateProgression;

/// What the player should touch next, or null while he is at it.
SceneObject* nextTarget(const DestroySecurityCamera& i_Level) {
    const Ref<Nail> held = i_Level.ActiveNail();
    // A nail or hood that the player holds and that can still move needs no pointer, so the hand
    // gets out of the way.
    if ((held && held->IsMoveState()) || (i_Level.ActiveHood() && i_Level.m_Hood->IsMoveState())) return nullptr;
    // A movable hood comes before any nail, and nails before cables; the cables are offered only
    // during their own step.
    if (i_Level.m_Hood->IsMoveState()) return &i_Level.m_Hood->Object();
    if (const auto* nail = FindFirst(i_Level.m_Nails, &Nail::IsMoveState)) return &(*nail)->Object();
    if (i_Level.StateProgression() != eStep::CutCable) return nullptr;
    // The last argument is the value sought, so this finds the first cable not yet cut, and null
    // once all are.
    const auto* cable = FindFirst(i_Level.m_Cables, &CutCable::IsCut, false);
    return cable ? &(*cable)->Object() : nullptr;
}

/// Shows one step's line, and its hand on the next thing to touch.
class StepHint final : public Component {
public:
    eStep m_Step{};
    Ref<SceneObject> m_Panel;
    Ref<FollowUIToTransform> m_Hand;

protected:
    void OnEnable() override {
        // Until the first state event there is no level, and the panel and hand stay hidden.
        Listen(DestroySecurityCamera::OnStateProgressionUpdated,
               [this](DestroySecurityCamera& i_Level, eStep) { m_Level = i_Level; });
    }

    void OnUpdate() override {
        const bool isNow = m_Level && m_Level->StateProgression() == m_Step;
        m_Panel->SetActive(isNow);
        m_Hand->SetTarget(isNow ? nextTarget(*m_Level) : nullptr);
        // Hidden without a target, as while the player is dragging, though the step's line stays
        // up.
        m_Hand->Object().SetActive(m_Hand->Target() != nullptr);
    }

private:
    Ref<DestroySecurityCamera> m_Level;
};

void addStepHint(SceneObject& i_Root, eStep i_Step, std::string i_Text, eHandGesture i_Gesture, Vec2 i_Travel = {}) {
    // The component sits on the outer group and switches only the inner panel, since it must keep
    // updating while its step is not the current one.
    auto& hint = AddGroup(i_Root, "StepHint").Object().Add<StepHint>();
    hint.m_Step = i_Step;
    hint.m_Panel = AddPanel(hint, "Panel").Object();
    AddHintLine(*hint.m_Panel, std::move(i_Text), At::Top(330));
    RectTransform& spot = AddGroup(*hint.m_Panel, "Spot", At::Centre());
    // A rightward drag starts the hand off to the right: a travel of 400 gives an offset of 300,
    // while -400 is clamped to 0 and starts on the target.
    AddHand(spot, i_Gesture, At::Centre(std::max(0.f, i_Travel.x * 0.75f)), i_Travel);
    hint.m_Hand = spot.Object().Add<FollowUIToTransform>();
}

} // namespace

void BuildDestroySecurityCameraScreen(SceneObject& i_Object) {
    auto& screen =
        AddLevelScreen<Screen_DestroySecurityCamera>(i_Object, {GameConstants::eMiniGameType::DestroySecurityCamera});
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    screen.m_InputJoystick = AddJoystick(root).Object();
    screen.m_StartHint = AddMoveHint(root, "Sneak under the camera");

    addStepHint(root, eStep::RemoveNails, "Hold each screw to undo it", eHandGesture::Hold);
    addStepHint(root, eStep::RemoveHood, "Slide the cover off", eHandGesture::Drag, {-400, 0});
    addStepHint(root, eStep::CutCable, "Tap every cable to cut it", eHandGesture::Tap);
    // The same drag as for taking the cover off, with the travel reversed.
    addStepHint(root, eStep::RepairHood, "Slide the cover back on", eHandGesture::Drag, {400, 0});
    addStepHint(root, eStep::RepairNails, "Hold each screw to do it up", eHandGesture::Hold);

    const auto begin = AddBeginPanel(root, "Nobody is looking...", "SABOTAGE");
    screen.m_DestroyCameraHint = begin.Root;
    // The button calls the screen directly, so the screen decides what starting the job does.
    begin.Button->OnClick.Subscribe(screen, &Screen_DestroySecurityCamera::DownDestroyCameraHint);
}

} // namespace Cellblock
