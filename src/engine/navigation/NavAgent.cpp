/*
 * Walks agents along paths of corners, one step in each navigation phase. Enabling an agent adds
 * it to the system's list, and disabling takes it out. `plan` fills the corners, `followPath` uses
 * them up from the front, and the remaining distance is summed over those left. An advance first
 * replans if the mesh or the object's place has changed, then sets the speed, walks, steps aside
 * for others and writes the position back.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {
namespace {

constexpr float k_SamePlace = 1e-3f; ///< metres

/// Walks the enabled agents, in the order they were enabled.
struct NavigationSystem final : System {
    void Run(ePhase i_Phase) override {
        if (i_Phase != ePhase::Navigation) return;
        for (const Ref<NavAgent>& agent : Agents) agent->Advance(Time::Delta(), Agents);
    }

    std::vector<Ref<NavAgent>> Agents;
};

} // namespace

bool NavAgent::SetDestination(Vec3 i_Destination) {
    if (!IsActiveAndEnabled()) return false;
    m_HasDestination = true;
    m_Goal = i_Destination;
    plan(Object().Position());
    return true;
}

Vec3 NavAgent::Destination() const {
    return m_HasDestination ? m_PathEnd : Object().Position();
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Object().Position();
    for (const Vec3& corner : m_Corners) distance += Distance(std::exchange(from, corner), corner);
    return distance;
}

void NavAgent::ResetPath() {
    m_HasDestination = false;
    m_Corners.clear();
    m_Velocity = {};
    m_CurrentSpeed = 0;
}

void NavAgent::Stop() {
    m_IsStopped = true;
    m_Velocity = {};
    m_CurrentSpeed = 0;
}

void NavAgent::Advance(float i_DeltaTime, std::span<const Ref<NavAgent>> i_Crowd) {
    if (i_DeltaTime <= 0 || m_IsStopped) return;
    const Vec3 start = Object().Position();
    const bool isMeshNew = m_Mesh && m_Mesh->Version() != m_MeshVersion;
    // The corners hold only for the place and mesh version they were planned from. Without corners
    // there is nothing to renew.
    if (!m_Corners.empty() && (isMeshNew || Distance(start, m_LastPosition) > k_SamePlace)) plan(start);

    const float remaining = RemainingDistance() - m_StoppingDistance;
    if (remaining <= 0 || m_Corners.empty()) {
        m_Velocity = {};
        m_CurrentSpeed = 0;
        return;
    }
    // This is the highest speed from which the agent can still brake in the distance left: at 16
    // m/s² and 0.125 m, 2 m/s.
    const float brakingSpeed = std::sqrt(2 * m_Acceleration * remaining);
    m_CurrentSpeed = std::min({m_CurrentSpeed + m_Acceleration * i_DeltaTime, m_Speed, brakingSpeed});
    // Without a stopping distance the stride may exceed the rest by a millimetre, so that rounding
    // cannot leave the last corner unreached.
    const float stride = Clamp(m_CurrentSpeed * i_DeltaTime, 0, remaining + (m_StoppingDistance > 0 ? 0 : k_SamePlace));
    Vec3 position = followPath(start, stride);
    const Vec3 heading = Normalized(WithY(position - start, 0));

    const Vec3 aside =
        sidestep(position, heading, i_Crowd) * (stride * InverseLerp(2 * m_Radius, 4 * m_Radius, remaining));
    if (aside != Vec3(0)) {
        position = m_Mesh ? m_Mesh->Slide(position, position + aside) : position + aside;
        // The step aside left the planned line, so the corners have to be found again from here.
        plan(position);
    } else if (m_Mesh) {
        position = m_Mesh->OnFloor(position);
    }

    m_Velocity = (position - start) / i_DeltaTime;
    // The next advance compares the object's place with this, to tell whether something else moved
    // it.
    m_LastPosition = position;
    Object().SetPosition(position);
    if (heading != Vec3(0) && m_AngularSpeed > 0)
        Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(heading), m_AngularSpeed * i_DeltaTime));
}

void NavAgent::OnEnable() {
    GetSystem<NavigationSystem>().Agents.emplace_back(this);
}

void NavAgent::OnDisable() {
    std::erase(GetSystem<NavigationSystem>().Agents, this);
    ResetPath();
    m_IsStopped = false;
    // The next plan then searches again, as the object may have another parent by that time.
    m_Mesh = nullptr;
}

NavMesh* NavAgent::mesh() {
    if (!m_Mesh) m_Mesh = Object().GetInParent<NavMesh>();
    if (!m_Mesh) m_Mesh = Scene::Find<NavMesh>();
    return m_Mesh;
}

void NavAgent::plan(Vec3 i_From) {
    NavMesh* surface = mesh();
    m_Corners = surface ? surface->FindPath(i_From, m_Goal) : std::vector{m_Goal};
    if (surface) m_MeshVersion = surface->Version();
    // With no path, the walk ends where it starts.
    m_PathEnd = m_Corners.empty() ? i_From : m_Corners.back();
    m_LastPosition = i_From;
}

Vec3 NavAgent::followPath(Vec3 i_From, float i_Distance) {
    // A stride can pass several corners: with 0.25 m to go and a corner at 0.1 m, that corner is
    // dropped and 0.15 m is left for the next leg.
    while (!m_Corners.empty() && Distance(i_From, m_Corners.front()) <= i_Distance) {
        i_Distance -= Distance(i_From, m_Corners.front());
        i_From = m_Corners.front();
        m_Corners.erase(m_Corners.begin());
    }
    return m_Corners.empty() ? i_From : MoveTowards(i_From, m_Corners.front(), i_Distance);
}

/// How far to the side to go for each metre forward, to pass those who are in the way.
Vec3 NavAgent::sidestep(Vec3 i_Position, Vec3 i_Heading, std::span<const Ref<NavAgent>> i_Crowd) const {
    const Vec3 right = Cross(k_Up, i_Heading);
    float steer = 0;
    for (const Ref<NavAgent>& other : i_Crowd) {
        const Vec3 offset = other->Object().Position() - i_Position;
        const float clearance = m_Radius + other->m_Radius;
        const float ahead = Dot(offset, i_Heading), beside = Dot(offset, right);
        if (other == this || ahead <= 0 || std::abs(offset.y) > 1) continue;
        // Two who meet head on both keep to their right.
        const float away = beside > 0.01f ? -1 : 1;
        // For two radii of 0.35 the clearance is 0.7. The steer grows as the gap to the side
        // shrinks from 0.7 to 0.49, and as the distance ahead shrinks from 2.1 to 0.7.
        steer += away * InverseLerp(clearance, 0.7f * clearance, std::abs(beside)) *
                 InverseLerp(3 * clearance, clearance, ahead);
    }
    // Neighbours on opposite sides cancel out, and a crowd on one side cannot push beyond 0.7 m
    // per metre walked.
    return right * Clamp(steer, -0.7f, 0.7f);
}

} // namespace Engine
