/*
 * Moves the screwdriver and the cutters between the player's hands and their work. Each late
 * update works out where a tool should act, then slides it there or back by a blend kept between
 * frames. The level is only read, for its active nail, cables, step and player, so m_Level and the
 * player must be set before the first update.
 */
#include "content/levels/securitycamera/SabotageTools.h"

#include "content/kit/Model.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/stealth/securitycamera/CutCable.h"
#include "minigames/stealth/securitycamera/DestroySecurityCamera.h"
#include "minigames/stealth/securitycamera/Nail.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Of a snip's 0.4 s the cutters spend 0.1 on the way and about 0.3 at the cable, then take 0.1 s
// to return.
constexpr float k_LeapTime = 0.1f, k_SnipTime = 0.4f, k_DrawTime = 0.2f; // seconds
constexpr float k_DriverReach = 0.38f, k_CuttersReach = 0.27f; // metres from the grip to the working end, along +y

void screwdriver(const Model& i_Model) {
    i_Model.Rod({0, -0.08f, 0}, {0, 0.11f, 0}, 0.052f, k_Danger).Glow(0.3f);
    for (const float yaw : {0.f, 90.f}) i_Model.At({}, yaw).Box({0, 0.02f, 0}, {0.112f, 0.15f, 0.024f}, k_Reward);
    i_Model.Tube({0, 0.1f, 0}, {0, k_DriverReach - 0.05f, 0}, 0.017f, k_Steel);
    i_Model.Box({0, k_DriverReach - 0.035f, 0}, {0.055f, 0.08f, 0.016f}, k_Chrome);
}

void cutters(const Model& i_Model) {
    for (const float side : {-1.f, 1.f}) {
        i_Model.Pipe({{side * 0.055f, -0.1f, 0}, {side * 0.06f, 0.03f, 0}, {side * 0.015f, 0.14f, 0}}, 0.026f, k_Go);
        // The reach of 0.27 falls between the notch of the jaws at 0.21 and their tips at 0.33, so
        // the cable lies between the blades.
        i_Model
            .Cutout({},
                    {{0, 0.13f},
                     {side * 0.07f, 0.19f},
                     {side * 0.07f, 0.26f},
                     {side * 0.03f, 0.33f},
                     {side * 0.008f, 0.21f}},
                    0.03f, k_Chrome)
            .Glow(0.3f);
    }
    i_Model.Cylinder({0, 0.16f, 0}, 0.032f, 0.05f, k_Steel).Turn({90, 0, 0});
}

/// The pose of a tool that comes at a point from a direction.
Pose reaching(Vec3 i_Point, Vec3 i_From, float i_Reach, float i_Twist = 0) {
    // For i_From = (0, 0, -1) and a reach of 0.38, the grip is 0.38 in front of the point and +y
    // turns to +z, so the working end touches it. The twist is about the tool's own axis.
    const Vec3 back = Normalized(i_From);
    return {i_Point + back * i_Reach, FromToRotation(k_Up, -back) * Euler(0, i_Twist, 0)};
}

void place(SceneObject& io_Tool, const SceneObject& i_Hand, const Pose& i_Work, bool i_IsWorking, float& io_Blend) {
    io_Blend = MoveTowards(io_Blend, i_IsWorking ? 1.f : 0.f, Time::Delta() / k_LeapTime);
    io_Tool.SetPosition(Lerp(i_Hand.Position(), i_Work.Position, io_Blend));
    io_Tool.SetRotation(Slerp(i_Hand.Rotation(), i_Work.Rotation, io_Blend));
}

} // namespace

void SabotageTools::OnLateUpdate() {
    using eStep = DestroySecurityCamera::eStateProgression;
    const Ref<Nail> nail = m_Level->ActiveNail();
    const bool isTurning = nail && nail->IsMoveState();
    // When nothing turns, the last pose is kept, so the driver glides back from there.
    if (isTurning) {
        const SceneObject& screw = nail->Object();
        m_ScrewPose = reaching(screw.TransformPoint({0, 0, -0.04f}), screw.TransformDirection({-0.3f, -0.45f, -1}),
                               k_DriverReach, nail->m_Rotator->LocalEuler().z);
    }

    m_SnipTime -= Time::Delta();
    m_WasCut.resize(m_Level->m_Cables.size());
    for (size_t i = 0; i < m_WasCut.size(); ++i) {
        const CutCable& cable = *m_Level->m_Cables[i];
        // Each cut counts once; otherwise the timer would restart every frame and the cutters
        // would never return.
        if (m_WasCut[i] || !cable.IsCut()) continue;
        m_WasCut[i] = true;
        m_SnipTime = k_SnipTime;
        m_CablePose = reaching(cable.Object().TransformPoint({0, 0, -0.12f}), {1, -0.5f, -0.45f}, k_CuttersReach);
    }

    const SkinBase& skin = *m_Level->m_Player->Skin();
    place(*m_Screwdriver, *skin.HandRightSimpleEquip, m_ScrewPose, isTurning, m_AtScrew);
    place(*m_Cutters, *skin.HandLeftSimpleEquip, m_CablePose, m_SnipTime > 0, m_AtCable);

    // Relies on the order of the enum: steps before Idle count as not yet drawn.
    const bool isDrawn = m_Level->StateProgression() >= eStep::Idle && m_Level->StateProgression() != eStep::Completed;
    const Vec3 size(MoveTowards(m_Cutters->LocalScale().x, isDrawn ? 1.f : 0.f, Time::Delta() / k_DrawTime));
    m_Screwdriver->SetLocalScale(size);
    m_Cutters->SetLocalScale(size);
}

void AddSabotageTools(DestroySecurityCamera& io_Level) {
    auto& tools = io_Level.Object().AddChild("Tools").Add<SabotageTools>();
    tools.m_Level = io_Level;
    tools.m_Screwdriver = AddProp(tools.Object(), "Screwdriver", screwdriver);
    tools.m_Cutters = AddProp(tools.Object(), "Cutters", cutters);
    // OnLateUpdate takes this scale as the progress for both tools and copies the next one to
    // each, so the screwdriver needs no start value.
    tools.m_Cutters->SetLocalScale({});
}

} // namespace Cellblock
