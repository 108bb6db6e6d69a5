#pragma once

#include "engine/physics/Collider.h"
#include "minigame/core/MiniGameBase.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace Cellblock {

/// The real game, on an empty level into which a test builds what it needs.
class EmptyStage : public testing::Test {
protected:
    using eKind = GameConstants::eMiniGameType;

    void launch() {
        m_Game.SetDays({{eKind::GymNext, eKind::GymNext, eKind::GymNext}})
            .SetTemplate(eKind::GymNext, EmptyLevel(eKind::GymNext));
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::GymNext));
    }

    /// Builds on a floor inside the level, launching the game if need be, and runs the first frame.
    void build(const BuildFunction& i_Build) {
        if (!GameHarness::CurrentMiniGame()) launch();
        const auto onFloor = [&](SceneObject& i_Root) {
            i_Root.AddChild("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
            i_Build(i_Root);
        };
        Scene::Build("Fixture", onFloor, &GameHarness::CurrentMiniGame()->Object());
        m_Game.Step();
    }

    GameHarness m_Game;
};

MATCHER_P2(IsWithin, i_Tolerance, i_Point, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, i_Point) <= i_Tolerance;
}

} // namespace Cellblock
