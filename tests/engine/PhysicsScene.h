#pragma once

#include "engine/physics/Collider.h"
#include "support/Harness.h"

namespace Engine {

/// Writes down the contact hooks that its object receives, as "+Name" and "-Name".
class ContactRecorder final : public Component {
public:
    std::vector<std::string> m_Log;
    int m_Stays = 0;

protected:
    void OnTriggerEnter(Collider& i_Other) override { m_Log.push_back("+" + i_Other.Object().Name()); }
    void OnTriggerStay(Collider&) override { ++m_Stays; }
    void OnTriggerExit(Collider& i_Other) override { m_Log.push_back("-" + i_Other.Object().Name()); }
};

/// A level whose floor, 40 m square, has its top at height 0.
class PhysicsScene : public testing::Test {
protected:
    PhysicsScene() { Box("Floor", {0, -0.1f, 0}, {40, 0.2f, 40}); }

    BoxCollider& Box(const std::string& i_Name, Vec3 i_Position, Vec3 i_Size) {
        return m_Level.AddChild(i_Name, i_Position).Add<BoxCollider>(i_Size);
    }

    Harness m_Game;
    SceneObject& m_Level = Scene::Create("Level");
};

inline testing::AssertionResult IsNear(Vec3 i_Actual, Vec3 i_Expected, float i_Tolerance) {
    if (Distance(i_Actual, i_Expected) <= i_Tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << i_Actual.x << ", " << i_Actual.y << ", " << i_Actual.z;
}

} // namespace Engine
