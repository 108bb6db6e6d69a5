/*
 * Drives the on-screen joystick with simulated touches and reads back what the input manager
 * reports. The fixture launches a one-mission game, waits for the mission and resets the joystick
 * settings to their defaults. Tests then change those shared settings, press at a fixed point and
 * move by offsets from it, so expected values can be read as fractions of the handle's reach of
 * 150.
 */
#include "engine/core/Input.h"
#include "framework/config/GameConfig.h"
#include "framework/config/InputVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/services/InputManager.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

constexpr Vec2 k_Start{100, 400};

MATCHER_P2(IsNear, x, y, "") {
    return Distance(arg, Vec2(x, y)) < 0.001f;
}

/// Touches on the bare HUD of the running game.
class Joystick : public testing::Test {
protected:
    Joystick() {
        m_Game.SetDays({{GameConstants::eMiniGameType::GymNext}}).Launch();
        EXPECT_TRUE(m_Game.WaitForMiniGame(GameConstants::eMiniGameType::GymNext));
        m_Game.Run(1);
        settings() = {};
    }

    static InputVariablesEditor::NewJoystickData& settings() { return GameConfig::Instance().Input.NewJoystick; }
    static InputManager& input() { return InputManager::Instance(); }

    void press() { EXPECT_TRUE(m_Game.Play(m_Game.Touch().Press(k_Start))); }
    // Offsets count from the press point, not from the previous move, so successive calls do not
    // add up.
    void moveBy(Vec2 i_FromStart) {
        EXPECT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(k_Start + i_FromStart)));
        m_Game.Step(3);
    }

    GameHarness m_Game;
};

// The handlers append to one string, so the check covers the order and number of events as well as
// the absence of drags.
TEST_F(Joystick, ATapIsOneDownAndOneUpAndNoDrag) {
    std::string heard;
    InputManager::OnInputDown.Subscribe([&] { heard += "down "; });
    InputManager::OnInputUp.Subscribe([&] { heard += "up"; });
    InputManager::OnDrag.Subscribe([&] { heard += "drag "; });
    InputManager::OnDragDelta.Subscribe([&] { heard += "delta "; });
    m_Game.Tap(k_Start);
    EXPECT_EQ(heard, "down up");
}

TEST_F(Joystick, OnlyADynamicOriginFollowsTheFinger) {
    for (const auto& [isStatic, originShift] : {std::pair{true, 0.f}, {false, 150.f}}) {
        settings().IsStatic = isStatic;
        // Raised by hand so that each row begins as it would after a level load, with its own
        // setting already in place.
        GameManager::OnLevelLoaded.Raise();
        press();
        moveBy({300, 0});
        EXPECT_THAT(input().JoystickDirection(), IsNear(1, 0));
        EXPECT_THAT(input().JoystickHandlePosition(), IsNear(150, 0));
        // The finger is 300 away and the handle reaches 150, so a dynamic origin is pulled along
        // by the remaining 150 while a static one stays put.
        EXPECT_THAT(input().JoystickPosition() - k_Start, IsNear(originShift, 0));
        EXPECT_THAT(input().Drag(), IsNear(1.5f, 0));
    }
}

TEST_F(Joystick, ANewPressCarriesOnOrKeepsOnlyTheHeading) {
    press();
    moveBy({0, 75});
    press();
    EXPECT_THAT(input().JoystickDirection(), IsNear(0, 0.5f));

    settings().IsResetDirection = true;
    settings().Threshold = 0.3f;
    press();
    moveBy({30, 0});
    // 30 / 150 = 0.2 is below the threshold of 0.3, so the old upward heading stays, shortened to
    // 0.1. At 75 / 150 = 0.5 the finger takes over.
    EXPECT_TRUE(input().IsUnderThreshold());
    EXPECT_THAT(input().JoystickDirection(), IsNear(0, 0.1f));
    moveBy({75, 0});
    EXPECT_FALSE(input().IsUnderThreshold());
    EXPECT_THAT(input().JoystickDirection(), IsNear(0.5f, 0));
}

TEST_F(Joystick, TheNextStateKeyIsHeardOnceInADevelopmentBuild) {
    // The option is set before relaunching so that the new launch runs with it, and the handler is
    // added afterwards.
    m_Game.Options().IsDevelopmentBuild = true;
    m_Game.Relaunch();
    int presses = 0;
    InputManager::OnNextState.Subscribe([&] { ++presses; });
    // The key is never released, so the half second that follows would show repeats if holding it
    // counted.
    Input::FeedKey(eKey::W, true);
    m_Game.Run(0.5f);
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace Cellblock
