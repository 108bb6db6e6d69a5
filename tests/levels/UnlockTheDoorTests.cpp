/*
 * Tries the cutaway lock by itself in an empty level, then in the real mission on three shapes of
 * window. The fixture builds a lock with a chosen number of pins, drags its key in small steps
 * with a frame after each, and asks the pins whether they are in line. The key rests at x = 0 and
 * slides towards negative x, and the lock opens once the pins have stayed in line for the
 * configured time.
 */
#include "content/levels/unlockthedoor/LockCutaway.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/UnlockTheDoorData.h"
#include "minigames/stealth/unlockthedoor/OpenCylindre.h"
#include "minigames/stealth/unlockthedoor/UnlockSystem.h"
#include "minigames/stealth/unlockthedoor/UnlockTheDoor.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "support/GameHarness.h"

namespace Cellblock {
namespace {

constexpr float k_Nudge = 0.02f;

class LockPicking : public testing::Test {
protected:
    void SetUp() override {
        constexpr auto k_Kind = GameConstants::eMiniGameType::TestMiniGame;
        m_Game.SetDays({{k_Kind}}).SetTemplate(k_Kind, EmptyLevel(k_Kind)).Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(k_Kind));
    }

    void show(int i_PinCount) {
        // The old lock goes at once, so that a test can show many locks in a row without two of
        // them sharing the stage.
        if (m_Lock) m_Lock->Object().DestroyNow();
        m_Lock = AddLockCutaway(Scene::Create("Stage"), i_PinCount, {}, "");
        m_Lock->Object().SetActive(true);
    }
    void showAndWait(int i_PinCount) {
        show(i_PinCount);
        // A lock that is still appearing ignores drags, so tests that move the key start from
        // here.
        ASSERT_TRUE(m_Game.RunUntil([&] { return m_Lock->IsWork(); }));
    }
    float keyX() const { return m_Lock->m_KeyData.Key->LocalPosition().x; }
    void slide(float i_By) {
        m_Lock->MoveKey(i_By);
        // The frame lets the pins follow the key; without it isAllSet() would answer for the key's
        // previous place.
        m_Game.Step();
    }
    bool isAllSet() const {
        return std::ranges::all_of(m_Lock->m_OpenCylindresData.Cylindres,
                                   [](const Ref<OpenCylindre>& i_Pin) { return i_Pin->IsWin(); });
    }
    // Also stops at the key's far limit, so a lock that never comes into line cannot hang the
    // test.
    void slideUntilSet() {
        while (!isAllSet() && keyX() > m_Lock->m_KeyData.MinPositionX) slide(-k_Nudge);
    }

    GameHarness m_Game;
    Ref<UnlockSystem> m_Lock;
};

TEST_F(LockPicking, EveryDrawOfTeethIsShutAtRestAndOpensOverAFairStretch) {
    for (int draw = 0; draw < 45; ++draw) {
        SCOPED_TRACE(draw);
        // Goes through 2, 3 and 4 pins in turn, 15 draws of each.
        showAndWait(2 + draw % 3);
        m_Game.Step();
        ASSERT_FALSE(isAllSet());
        float stretch = 0, longest = 0;
        while (m_Lock->IsWork() && keyX() > m_Lock->m_KeyData.MinPositionX) {
            slide(-k_Nudge);
            // One step out of line starts the count anew, so the longest unbroken stretch is what
            // matters. To exceed 0.09 it takes five nudges of 0.02 in a row.
            stretch = isAllSet() ? stretch + k_Nudge : 0;
            longest = std::max(longest, stretch);
        }
        ASSERT_GT(longest, 0.09f);
    }
}

TEST_F(LockPicking, TheKeyIgnoresDragsWhileAppearingAndTurnsBackAtOnceFromItsLimits) {
    show(4);
    m_Game.Run(0.3f);
    slide(-0.2f);
    EXPECT_EQ(keyX(), 0);

    m_Game.Run(0.4f);
    // Zero is the upper limit as well as the place of rest, so this drag is swallowed whole.
    slide(5);
    EXPECT_EQ(keyX(), 0);
    slide(-5);
    const float limit = keyX();
    EXPECT_GT(limit, -1);
    // The part of a drag beyond the limit must not be stored: if it were, 0.1 back from -5 would
    // leave the key where it is.
    slide(0.1f);
    EXPECT_FLOAT_EQ(keyX(), limit + 0.1f);
}

TEST_F(LockPicking, OneFrameOutOfLineRestartsTheCountAndTheLockReportsOnce) {
    // One such wait is too short to open the lock, but two add up to 1.6 times the need. A count
    // that survived the slip would therefore open it during the second wait, and an unbroken one
    // does open it during the third.
    const float almost = 0.8f * GameConfig::Instance().MiniGames.UnlockTheDoor.UnlockTime;
    showAndWait(3);
    int reports = 0;
    m_Lock->OnUnlockCompleted.Subscribe([&] { ++reports; });
    const OpenCylindre& pin = *m_Lock->m_OpenCylindresData.Cylindres.front();
    const auto isGreen = [&] { return pin.m_TriggerRenderer->OwnMaterial().MainColor() == pin.m_WinColor; };

    slideUntilSet();
    m_Game.Run(almost);
    EXPECT_TRUE(isGreen());
    const float answer = keyX();
    // Brings the key back to 0 for a single frame, then returns it to the very spot that had the
    // pins in line.
    slide(-answer);
    EXPECT_FALSE(isGreen());
    slide(answer);
    m_Game.Run(almost);
    EXPECT_TRUE(m_Lock->IsWork());

    m_Game.Run(almost);
    EXPECT_FALSE(m_Lock->IsWork());
    EXPECT_EQ(pin.m_Top->Parent(), &m_Lock->Object().Child(0));
    // The lock stops working at once, but its report follows later, within the three seconds
    // below.
    EXPECT_EQ(reports, 0);
    m_Game.Run(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(LockPicking, APinIsFeltEnteringAndLeavingTheLineButNotAsTheLockAppears) {
    int felt = 0;
    // Subscribed before the lock is shown, so that a haptic during its appearance would be caught.
    // With one pin, each crossing of the line counts exactly once.
    Device::OnHaptic.Subscribe([&] { ++felt; });
    showAndWait(1);
    m_Game.Run(0.2f);
    EXPECT_EQ(felt, 0);
    slideUntilSet();
    m_Game.Run(0.2f);
    EXPECT_EQ(felt, 1);
    // Held at the limit, the key ends at 0, where the pin is out of line again.
    slide(5);
    m_Game.Run(0.2f);
    EXPECT_EQ(felt, 2);
}

TEST(LockPickingLevel, EveryLockAndItsKeyAreWhollyInThePictureOnEveryShapeOfScreenAndNothingDriftsOverThem) {
    for (const IVec2& window : {IVec2(540, 960), IVec2(432, 1008), IVec2(768, 1024)}) {
        // The window's size is given when the game is made, so each shape gets a game of its own.
        GameHarness game({.WindowSize = window});
        LevelCase{GameConstants::eMiniGameType::UnlockTheDoor}.Launch(game);
        Player player(game);
        ASSERT_TRUE(player.ReachLevel());
        const UnlockTheDoor& level = *Scene::Find<UnlockTheDoor>();
        for (const Ref<UnlockSystem>& lock : level.m_UnlockSystems) {
            SCOPED_TRACE(
                fmt::format("{} x {}, {} pins", window.x, window.y, lock->m_OpenCylindresData.Cylindres.size()));
            // The scripted player opens the locks one after another, so this relies on the list
            // being in the order of play.
            ASSERT_TRUE(player.PlayUntil([&] { return lock->IsWork(); }));
            const Rect seen = ScreenRectOf(lock->Object());
            EXPECT_GE(seen.Min.x, 0);
            EXPECT_LE(seen.Max.x, float(window.x));
            EXPECT_FALSE(Visible("Snores")) << "the guard's snores would drift over it";
        }
    }
}

} // namespace
} // namespace Cellblock
