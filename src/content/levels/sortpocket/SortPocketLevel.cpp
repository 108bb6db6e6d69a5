#include "content/levels/sortpocket/SortPocketLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Signals.h"
#include "content/levels/sortpocket/Belongings.h"
#include "content/levels/sortpocket/PropertyRoom.h"
#include "content/levels/sortpocket/SortingBins.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/config/eTags.h"
#include "minigames/chores/sortpocket/SortPocket.h"
#include "ui/input/ButtonJoystickBase.h"

#include <algorithm>

namespace Cellblock {
namespace {

// The two stand behind the desk, so that the sorting view shows their faces above it.
constexpr Vec3 k_Marker{-1.5f, 0, -0.6f}, k_PlayerPlace{-0.6f, 0, 1.78f}, k_GuardPlace{0.62f, 0, 1.78f};
constexpr float k_CarryingHeight = 1.52f; ///< metres; a thing sinks from it as it is dragged towards the bins

/// A finger takes the thing that it touches. Whatever lies beneath that thing on the same line of sight is out of
/// reach for that touch: the rules, which take the lowest thing on the line, then find only the one on top.
class FingerReach final : public Component {
public:
    /// Ahead of the rules, which pick on the same touch.
    int ExecutionOrder() const override { return -10; }

protected:
    void OnEnable() override { Listen(ButtonJoystickBase::TapDownListeners, &FingerReach::setAsideBeneath); }
    void OnDisable() override { restore(); }
    void OnPhysicsStep() override { restore(); }
    void OnUpdate() override { restore(); }

private:
    void setAsideBeneath(Vec2 i_Position) {
        restore();
        const RigidBody* touched = nullptr;
        for (const RayHit& hit : Physics::RaycastAll(Camera::Main()->ScreenPointToRay(i_Position))) {
            RigidBody* body = hit.Collider->AttachedBody();
            if (!body || !body->Object().HasTag(eTags::SortPocketThing) || body == touched) continue;
            if (!touched) {
                touched = body;
                continue;
            }
            m_SetAside.push_back({body->Object(), body->Object().Layer()});
            body->Object().SetLayer(Layers::k_IgnoreRays);
        }
    }
    void restore() {
        for (const auto& [object, layer] : m_SetAside)
            if (object) object->SetLayer(layer);
        m_SetAside.clear();
    }

    std::vector<std::pair<Ref<SceneObject>, int>> m_SetAside;
};

/// They look up, as the camera is nearly overhead.
FigurePose lookingUp(const FigurePose& i_Pose, float i_Turn = 0) {
    return i_Pose.Bend(-6).Head(-18, i_Turn);
}

ClipPtr rummage() {
    const FigurePose dig = lookingUp(FigurePose(), -12)
                               .Bend(-4, 0, 7)
                               .Hand(eHand::Right, {0.27f, 0.56f, 0.1f})
                               .Hand(eHand::Left, {-0.3f, 0.74f, 0.12f})
                               .Face(Faces::k_Worried);
    static const ClipPtr s_Clip = FigureClip::Swaying(0.7f, dig, dig.Mirrored());
    return s_Clip;
}

ClipPtr shrug() {
    const FigurePose sheepish = lookingUp(FigurePose()).Face({.Smile = 1, .BrowLift = 0.8f, .Frown = -0.8f});
    static const ClipPtr s_Clip = FigureClip::Swaying(2.2f, sheepish.Hands({0.48f, 0.85f, 0.2f}).Gaze(-0.9f),
                                                      sheepish.Head(-18, 0, 10).Hands({0.54f, 1.02f, 0.2f}));
    return s_Clip;
}

ClipPtr pointAtBins() {
    const FigurePose stern = lookingUp(FigurePoses::HandsOnHips()).Finger(eHand::Right).Face(Faces::k_Focused);
    static const ClipPtr s_Clip = FigureClip::Swaying(0.9f, stern.Hand(eHand::Right, {0.3f, 1.15f, 0.4f}),
                                                      stern.Hand(eHand::Right, {0.3f, 0.98f, 0.55f}));
    return s_Clip;
}

/// The acting. The rules know nothing of this: it only follows their events.
void addActing(SortPocket& io_Level) {
    Animator& player = io_Level.m_PlayerDatas.CharacterPlayerRun->Animator();
    player.Graph().Base().Hold("Rummage", rummage(), k_FigureFree);
    player.Graph().Base().Hold("Shrug", shrug(), k_FigureFree);
    SortPocket::OnStateProgressionUpdated.Subscribe(
        player, [&player](SortPocket&, SortPocket::eStateProgression i_Step) {
            player.SetBool("Rummage", i_Step == SortPocket::eStateProgression::Tutorial);
            player.SetBool("Shrug", i_Step == SortPocket::eStateProgression::SortPocket);
        });

    Animator& guard = io_Level.m_Cop->Animator();
    guard.Graph().Base().State("Idle", FigureClip::Holding(FigurePoses::ArmsFolded()));
    guard.Graph().Base().State("Pointing", pointAtBins());
    guard.Graph().Base().State("Victory", FigureClips::Clap());
    guard.Graph().Base().State("Scream", FigureClips::Shout());
    // He says so, for as long as something is in the wrong bin, at his side and low enough to keep clear of the top
    // of the screen.
    SceneObject& scolding = AddSpeechBubble(guard.Object(), {-0.3f, 0.85f, 0.6f}, "Wrong bin! ❌", {1.05f, 0.4f}).Root;
    scolding.SetName("Scolding");
    scolding.SetActive(false);
    const auto scoldOrPoint = [&io_Level, &guard, &scolding] {
        const bool isWrong = std::ranges::any_of(io_Level.m_Buckets, [](const SortPocketBucket* i_Bin) {
            return i_Bin->State() == SortPocketBucket::eState::Bad;
        });
        guard.SetBool("Scream", isWrong);
        guard.SetBool("Pointing", !isWrong);
        scolding.SetActive(isWrong);
    };
    for (SortPocketThing* thing : io_Level.m_Things) thing->m_TriggerUpdated.Subscribe(guard, scoldOrPoint);

    MiniGameBase::OnMiniGameCompleted.Subscribe(player, [&player, &guard](MiniGameBase&) {
        player.SetBool("Shrug", false);
        guard.SetBool("Pointing", false);
        for (Animator* actor : {&player, &guard}) actor->SetBool("Victory", true);
    });
}

/// This is the first walk of the game, so arrows show the way. They sink with the marker.
Marker& addDeskMarker(SceneObject& i_Root) {
    Marker& marker = AddMarker(i_Root, "Marker", k_Marker);
    marker.m_Target = AddPath(i_Root, "RoundTheDesk", {{-1.6f, 0, 1.7f}, k_PlayerPlace}, 172);
    AddFloorArrow(marker.Object(), Vec3(-0.3f, 0, -2.9f) - k_Marker, -20);
    AddFloorArrow(marker.Object(), Vec3(-1.05f, 0, -1.8f) - k_Marker, -38);
    return marker;
}

} // namespace

void BuildSortPocket(SceneObject& i_Root) {
    auto& level = i_Root.Add<SortPocket>();
    PropertyRoom::Build(i_Root);

    const auto player = AddPlayer(i_Root, PropertyRoom::k_Entrance);
    player.Character.m_SkinName = Outfits::k_PlayerStreet;
    level.m_PlayerDatas = {player.Mover, player.Character};
    level.m_Cop = AddPerson(i_Root, "Guard", Outfits::k_Guard, k_GuardPlace, 190);
    level.m_Cop->Object().Add<CapsuleMover>();
    level.m_Marker = addDeskMarker(i_Root);

    level.m_Buckets = AddSortingBins(i_Root);
    level.m_ExtraPhysics = AddSortingCage(i_Root);
    level.m_Things = AddBelongings(i_Root);
    i_Root.AddChild("FingerReach").Add<FingerReach>();
    for (SortPocketThing* thing : level.m_Things)
        thing->m_TriggerUpdated.Subscribe(level, &SortPocket::ThingTriggerUpdatedCallbac);
    level.m_DragData.m_PositionY = AddPoint(i_Root, "CarryingHeight", {0, k_CarryingHeight, 0});
    level.m_DragData.m_Offset = {0, 0, -0.25f}; // towards the camera, so that a lifted thing stays under the finger
    level.m_HapticData.DownToItem.HapticType = eHaptic::MediumImpact;
    level.m_HapticData.Release.HapticType = eHaptic::LightImpact;
    addActing(level);

    level.m_CamerasData = {
        // It keeps the sign, high on the far wall, clear of the day's dots at the top of the screen.
        .Start = AddCameraPose(i_Root, "Start",
                               {.At = PropertyRoom::k_Entrance, .Pitch = 40, .Distance = 9.5f, .Lift = 1.65f}),
        // Its sign comes just below the day's row at the top of the screen.
        .MissionBriefing = AddCameraPose(i_Root, "MissionBriefing",
                                         {.At = {0, 0.6f, 0.5f}, .Pitch = 40, .Distance = 5.6f, .Lift = -0.9f}),
        .Playing = AddCameraPose(i_Root, "Playing", {.At = {0, 0.6f, 0.5f}, .Pitch = 62, .Distance = 4.45f}),
    };
}

} // namespace Cellblock
