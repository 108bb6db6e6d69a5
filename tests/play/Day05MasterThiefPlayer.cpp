#include "engine/ui/Button.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/masterthief/Day05MasterThief.h"
#include "minigames/stealth/masterthief/MasterThief.h"
#include "minigames/stealth/masterthief/MasterThiefEnemy.h"
#include "minigames/stealth/masterthief/MasterThiefPlayer.h"
#include "minigames/stealth/masterthief/Screen_MasterThief.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using eStep = MasterThief::eStateProgression;
using eGuard = MasterThiefEnemy::eState;

constexpr float k_Sight = 3.05f; ///< metres: a guard's view, and the reach of the player's body into it
constexpr float k_Wary = 0.64f; ///< the cosine of the widest angle off a walking guard's nose that he may see
constexpr float k_Turning = 0.8f; ///< seconds into each leg during which a guard is still turning
constexpr float k_Speed = 2.2f; ///< metres a second: his walk, at most
constexpr float k_Patience = 0.25f; ///< seconds of one step before looking again

/// The way from the stairs to the bin: up the west aisle, then along the rows' north ends.
constexpr Vec3 k_Way[] = {{-5.5f, 0, 3.4f}, {-5.4f, 0, 12.2f}, {-1.2f, 0, 12.2f}};
constexpr float k_WestAisle = -3.95f; ///< x below which he is in the west aisle
constexpr float k_RowsSouth = 3.1f; ///< z below which he is clear of the rows' south ends
constexpr float k_Aisles[] = {-1.8f, 1.8f, 5.45f}; ///< x of the middles of the other aisles
constexpr Vec3 k_SouthOfTheRows{-5.5f, 0, 2.4f};
constexpr Vec3 k_OnTheBeat{-4.9f, 0, 7.5f}; ///< in the open, where the first guard walks by
constexpr float k_PastTheRows = 11.9f; ///< z beyond which he is clear of the rows' north ends

MasterThief& part() {
    return *Scene::Find<MasterThief>();
}

MasterThiefPlayer& thief() {
    return *part().m_MasterThiefPlayer;
}

Vec3 here() {
    return thief().Object().Position();
}

Vec3 level(Vec3 i_Vector) {
    i_Vector.y = 0;
    return i_Vector;
}

float apart(Vec3 i_A, Vec3 i_B) {
    return Distance(level(i_A - i_B), Vec3(0));
}

/// Where a guard will be, which way he will face, and whether he may be looking all round, as he stops and turns.
struct Sighting {
    Vec3 At, Forward;
    bool IsLookingRound;
};

/// A guard's patrol played forward from now, taking his present pause to end after that many seconds and each later
/// one to last that long.
Sighting foresee(const MasterThiefEnemy& i_Guard, float i_Seconds, float i_PauseLeft, float i_Pause) {
    const auto& patrol = i_Guard.m_IdleData;
    const int count = patrol.Points ? patrol.Points->ChildCount() : 0;
    Vec3 at = i_Guard.Object().Position();
    if (count == 0) return {at, i_Guard.Object().Forward(), true};
    int index = patrol.PointIndex;
    const auto pointAt = [&](int i_Index) {
        return patrol.Points->Child(((i_Index % count) + count) % count).Position();
    };
    float time = i_Seconds, intoLeg = i_Guard.State() == eGuard::GotoPoint ? k_Turning : 0;
    if (i_Guard.State() != eGuard::GotoPoint) {
        if (time < i_PauseLeft) return {at, i_Guard.Object().Forward(), true};
        time -= i_PauseLeft;
        ++index;
    }
    for (int leg = 0; leg < 8; ++leg) {
        const Vec3 to = pointAt(index), way = level(to - at);
        const float length = Distance(way, Vec3(0)), walk = length / patrol.Velocity;
        const Vec3 forward = length > 0.01f ? Normalized(way) : i_Guard.Object().Forward();
        if (time < walk) return {at + forward * (time * patrol.Velocity), forward, time + intoLeg < k_Turning};
        time -= walk;
        at = to;
        if (time < i_Pause) return {at, forward, true};
        time -= i_Pause;
        intoLeg = 0;
        ++index;
    }
    return {at, i_Guard.Object().Forward(), true};
}

bool isSeen(const Sighting& i_Guard, Vec3 i_Point) {
    const float distance = apart(i_Point, i_Guard.At);
    if (distance > k_Sight) return false;
    return i_Guard.IsLookingRound || distance < 1 ||
           Dot(Normalized(level(i_Point - i_Guard.At)), i_Guard.Forward) > k_Wary;
}

/// Whether he would stay unseen at each point at its time, however long the guards' pauses turn out to be.
bool isUnseen(const std::vector<std::pair<Vec3, float>>& i_Plan) {
    for (const Ref<MasterThiefEnemy>& guard : part().m_Enemies) {
        if (!guard || !guard->Object().IsActiveInHierarchy() || guard->State() == eGuard::RunToPlayer) continue;
        const RangeValue pause = guard->m_IdleData.IdleTime;
        for (const auto& [point, seconds] : i_Plan)
            for (const float left : {0.f, pause.Max})
                for (const float length : {pause.Min, pause.Max})
                    if (isSeen(foresee(*guard, seconds, left, length), point)) return false;
    }
    return true;
}

/// The walk from where he is to the goal, a point every 0.4 m with the time he reaches it.
std::vector<std::pair<Vec3, float>> walkTo(Vec3 i_Goal) {
    std::vector<std::pair<Vec3, float>> plan;
    const float length = apart(i_Goal, here());
    for (float done = 0;; done += 0.4f) {
        const float share = length > 0 ? std::min(done / length, 1.f) : 1;
        plan.emplace_back(here() + level(i_Goal - here()) * share, done / k_Speed);
        if (share >= 1) break;
    }
    return plan;
}

/// Standing where he is for that long.
std::vector<std::pair<Vec3, float>> stay(float i_Seconds) {
    std::vector<std::pair<Vec3, float>> plan;
    for (float time = 0; time <= i_Seconds; time += 0.2f) plan.emplace_back(here(), time);
    return plan;
}

struct Leg {
    Vec3 Goal, Back;
};

/// The leg of the way to the bin that he is on: up the west aisle, along the rows' north ends, and to the bin. Put
/// elsewhere, he first goes up the aisle that he is in, or along the south end of the rows to the west aisle.
Leg legNow() {
    const Vec3 at = here(), bin = part().m_DestroyMarker->Object().Position();
    if (at.z >= k_PastTheRows) return at.x < k_Way[2].x - 0.4f ? Leg{k_Way[2], k_Way[1]} : Leg{bin, k_Way[2]};
    if (at.x < k_WestAisle) return {k_Way[1], k_Way[0]};
    if (at.z < k_RowsSouth) return {k_SouthOfTheRows, at};
    float aisle = k_Aisles[0];
    for (const float x : k_Aisles)
        if (std::abs(x - at.x) < std::abs(aisle - at.x)) aisle = x;
    return {{aisle, 0, k_Way[1].z}, {aisle, 0, k_RowsSouth - 0.4f}};
}

Routine step(Finger& i_Finger, Vec3 i_Goal) {
    // A press that went to a panel on its way out moves nobody: lift the finger and press again.
    if (i_Finger.IsDown() && !thief().CharacterController->IsWalk()) co_await i_Finger.Release();
    const float giveUp = Time::RealNow() + k_Patience;
    while (thief().PlayerMoveController->InputWorks() && Distance(level(here() - i_Goal), Vec3(0)) > 0.2f &&
           Time::RealNow() < giveUp)
        co_await SteerAlong(i_Finger, i_Goal - here());
}

/// Taps away the tutorial that is up, if one is.
Routine closeTutorial(Finger& i_Finger) {
    co_await i_Finger.Release();
    const auto* screen = Scene::Find<Screen_MasterThief>();
    if (!screen) co_return;
    for (const Screen_MiniGameBase::InfoScreenData* panel : {&screen->m_TutorialAvoid, &screen->m_TutorialDestroy})
        if (panel->Button && panel->Root && panel->Root->Object().IsActiveInHierarchy() &&
            TapPointOf(&panel->Button->Object()))
            co_return co_await i_Finger.Tap(panel->Button->Object());
}

/// Walks the leg while it can be walked unseen to its end; waits where he is while he is safe there; and when he is
/// about to be seen where he stands, backs off the way he came.
Routine sneakTo(Finger& i_Finger, Vec3 i_Goal, Vec3 i_Back) {
    if (isUnseen(walkTo(i_Goal))) co_return co_await step(i_Finger, i_Goal);
    if (isUnseen(stay(1.5f))) co_return co_await i_Finger.Release();
    co_await step(i_Finger, i_Back);
}

Routine sneakToBin(Finger& i_Finger) {
    const Leg leg = legNow();
    co_await sneakTo(i_Finger, leg.Goal, leg.Back);
}

} // namespace

/// Closes the tutorials, sneaks up the west aisle and along the rows' north ends to the bin, keeping out of every
/// guard's sight and waiting for them to turn away, and once the papers burn runs straight for the loading door.
Routine WinDay05MasterThief(Finger& i_Finger) {
    const MasterThief& theft = part();
    if (!theft.m_MasterThiefPlayer || !theft.m_MasterThiefPlayer->PlayerMoveController->InputWorks())
        co_return co_await closeTutorial(i_Finger);
    if (theft.StateProgression() == eStep::GotoExit)
        co_return co_await SteerTo(i_Finger, theft.m_ExitData.Marker->Object().Position(), 0.3f);
    co_await sneakToBin(i_Finger);
}

/// Walks out into the middle of the west aisle, across the first guard's beat, and waits there to be caught.
Routine LoseDay05MasterThief(Finger& i_Finger) {
    const MasterThief& theft = part();
    if (!theft.m_MasterThiefPlayer || !theft.m_MasterThiefPlayer->PlayerMoveController->InputWorks())
        co_return co_await closeTutorial(i_Finger);
    if (apart(here(), k_OnTheBeat) < 0.3f) co_return co_await i_Finger.Release();
    co_await step(i_Finger, k_OnTheBeat);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day05MasterThief, WinDay05MasterThief,
                                LoseDay05MasterThief};

} // namespace Cellblock
