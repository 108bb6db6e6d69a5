#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine {

class NavMesh;

/// Walks its object to a destination over the nearest `NavMesh` above it, or else any in the scene; with none it
/// walks straight. It carries on from wherever something else puts the object. Disabling it drops its path
/// and ends a stop.
class NavAgent final : public Component {
public:
    float m_Speed = 3.5f; ///< metres a second
    float m_AngularSpeed = 540; ///< degrees a second at which it turns to face its way; 0 leaves the rotation alone
    float m_Acceleration = 16; ///< metres a second squared
    float m_StoppingDistance = 0; ///< metres short of the path's end
    float m_Radius = 0.35f; ///< metres; it steps around other agents, but never at the cost of arriving

    /// Ahead of the game, whose enable hooks may already send it somewhere.
    int ExecutionOrder() const override { return -1000; }

    /// Finds the path at once. Returns false, doing nothing, while disabled. A stopped agent stays stopped.
    bool SetDestination(Vec3 i_Destination);
    /// The reachable point nearest to what was asked for; the agent's own position when it was sent nowhere.
    Vec3 Destination() const;
    /// The same point: where the walk will end.
    Vec3 PathEnd() const { return Destination(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// Forgets the destination and halts; a stopped agent stays stopped.
    void ResetPath();

    /// In metres a second, as it walked last frame; 0 while stopped or at the path's end.
    Vec3 Velocity() const { return m_Velocity; }
    /// Whether `Stop` holds it.
    bool IsStopped() const { return m_IsStopped; }
    /// Halts at once and keeps the path for `Resume`.
    void Stop();
    /// Walks on along the kept path, if there is one.
    void Resume() { m_IsStopped = false; }

    /// Walks for one frame among the other agents; nothing while stopped or for no time. The engine calls it.
    void Advance(float i_DeltaTime, std::span<const Ref<NavAgent>> i_Crowd);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMesh* mesh();
    void plan(Vec3 i_From);
    Vec3 followPath(Vec3 i_From, float i_Distance);
    Vec3 sidestep(Vec3 i_Position, Vec3 i_Heading, std::span<const Ref<NavAgent>> i_Crowd) const;

    Ref<NavMesh> m_Mesh;
    int m_MeshVersion = 0; ///< of the mesh that the path was found on
    bool m_HasDestination = false;
    bool m_IsStopped = false;
    Vec3 m_Goal{0}; ///< as asked for
    Vec3 m_PathEnd{0};
    std::vector<Vec3> m_Corners; ///< still ahead
    Vec3 m_LastPosition{0}; ///< where the agent left its object
    Vec3 m_Velocity{0};
    float m_CurrentSpeed = 0;
};

} // namespace Engine
