/*
 * Feeds pointer, key and window changes into a running game and checks what comes out: one finger
 * at a time, keys in development builds only, and a viewport that keeps its shape.
 */
#include "engine/core/Display.h"
#include "support/Harness.h"

namespace Engine {
namespace {

TEST(Input, OnlyTheFirstFingerCountsAndLosingFocusReleasesIt) {
    Harness app;
    Input::FeedPointer(1, ePointerPhase::Down, {10, 10});
    Input::FeedPointer(2, ePointerPhase::Down, {90, 90});
    Input::FeedPointer(2, ePointerPhase::Up, {90, 90});
    app.Step();
    EXPECT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    Input::FeedFocusLost();
    Input::FeedPointer(1, ePointerPhase::Up, {20, 20});
    app.Step();
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_TRUE(Input::PointerEvents()[0].IsCancelled);
    EXPECT_FALSE(Input::IsPointerDown());
}

TEST(Input, KeysReachOnlyDevelopmentBuildsAndWaitForAPhysicsStep) {
    struct Listener final : Component {
        int Presses = 0;
        void OnPhysicsStep() override { Presses += Input::WasKeyPressed(eKey::W); }
    };
    for (const bool isDevelopment : {false, true}) {
        Harness app({.FrameTime = 1 / 144.f, .IsDevelopmentBuild = isDevelopment});
        const auto& listener = Scene::Create("Listener").Add<Listener>();
        // Pressed and released before the first frame; at 144 frames a second a frame may pass
        // without a physics step, yet the press must count exactly once.
        Input::FeedKey(eKey::W, true);
        Input::FeedKey(eKey::W, false);
        app.Step(20);
        EXPECT_EQ(listener.Presses, isDevelopment ? 1 : 0);
    }
}

TEST(Display, AWideWindowGetsSideBarsAndAnEmptyOneIsIgnored) {
    const Harness app({.WindowSize = {1600, 800}});
    // A height of 800 allows a width of 600, and the remaining 1000 are split into bars of 500.
    EXPECT_EQ(Display::Viewport(), (Rect{{500, 0}, {1100, 800}}));
    Display::SetWindowSize({0, 0});
    EXPECT_EQ(Display::Size(), Vec2(600, 800));
}

} // namespace
} // namespace Engine
