/*
 * Tests three pieces of the PC hacking game apart from its level: the countdown clock, a strip of
 * digits and the drawing order of dragged items. The clock and the strip are built on an empty
 * stage with just the references they need, and the drawing order is a plain value that needs no
 * game. Tests set fields such as the clock's remaining time directly to reach the edge cases
 * quickly.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/WorldLabel.h"
#include "minigame/EmptyStage.h"
#include "minigames/stealth/hackpc/DragGameArea.h"
#include "minigames/stealth/hackpc/HackPCTapMatchParts.h"
#include "minigames/stealth/hackpc/HackPCTimer.h"

#include <set>

namespace Cellblock {
namespace {

using HackPCParts = EmptyStage;

TEST_F(HackPCParts, TheClockWarnsOnceOnCrossingAndTakesPenaltiesOnlyWhileItRuns) {
    Ref<HackPCTimer> timer;
    Ref<Animator> face;
    build([&](SceneObject& i_Root) {
        timer = i_Root.AddChild("Clock").Add<HackPCTimer>();
        face = timer->Object().Add<Animator>();
        timer->m_TimerAnimators = {face};
    });
    int endings = 0;
    timer->OnCompleted.Subscribe(*timer, [&] { ++endings; });
    timer->StartAttentionAnimation();
    EXPECT_EQ(timer->m_TimeNow, 0) << "no time to take before it is set up";

    timer->Init(15.5f, 15, -3);
    // 15.5 less 0.45 leaves 15.05, still above the warning mark of 15. The next 0.1 s brings it to
    // 14.95 and so across.
    m_Game.Run(0.45f);
    EXPECT_FALSE(face->GetBool("Danger"));
    m_Game.Run(0.1f);
    EXPECT_TRUE(face->GetBool("Danger")) << "the frame that crosses 15 s";
    // Cleared by hand, so that a clock which set the flag on each frame below the mark would be
    // caught.
    face->SetBool("Danger", false);
    m_Game.Run(0.2f);
    EXPECT_FALSE(face->GetBool("Danger")) << "only the crossing switches it";

    timer->IsWork = false;
    const float left = timer->m_TimeNow;
    timer->StartAttentionAnimation();
    m_Game.Run(0.5f);
    EXPECT_EQ(timer->m_TimeNow, left) << "stopped, it neither counts nor pays";
    timer->IsWork = true;
    timer->StartAttentionAnimation();
    EXPECT_NEAR(timer->m_TimeNow, left - 3, 1e-4f);
    // With 2 s left a penalty of 3 would give -1; the clock stops at 0.1 instead, and the ending
    // comes from the countdown in the frames that follow.
    timer->m_TimeNow = 2;
    timer->StartAttentionAnimation();
    EXPECT_FLOAT_EQ(timer->m_TimeNow, 0.1f) << "a penalty never ends it by itself";
    EXPECT_EQ(endings, 0);
    m_Game.Run(0.5f);
    EXPECT_EQ(endings, 1);

    timer->Init(0, 15, -3);
    m_Game.Run(0.5f);
    EXPECT_EQ(timer->m_TimeNow, 0) << "a clock set to nothing never counts";
    EXPECT_EQ(endings, 1);
}

TEST_F(HackPCParts, AStripReadsTheSlotOnItsLineAndHoldsTheWantedDigitOnce) {
    Ref<HackPCTapMatchColumn> column;
    build([&](SceneObject& i_Root) {
        column = i_Root.AddChild("Column").Add<HackPCTapMatchColumn>();
        column->m_Root = column->Object().AddChild("Strip");
        // The strip must not scroll by itself, since the test places it by hand.
        column->m_IsMove = false;
        for (int k = 0; k < 9; ++k)
            column->m_NumDatas.push_back({.Num = -1, .Text01 = column->m_Root->AddChild("A").Add<WorldLabel>()});
    });
    // The offset in steps below the rest, and the slot on the line: (100 - a) mod 9, a rounded with ties to even.
    for (const auto& [steps, slot] : {std::pair(0.f, 1), {1.f, 0}, {2.5f, 8}, {3.5f, 6}, {8.f, 2}}) {
        // Moving the strip down is a negative y. At 2.5 steps the tie rounds to 2, and 98 mod 9 is
        // slot 8; at 3.5 it rounds to 4, and 96 mod 9 is slot 6.
        column->m_Root->SetLocalPosition({0, -steps * column->m_Step, 0});
        EXPECT_EQ(column->CurrentIndex(), slot) << steps;
    }
    for (int digit = 1; digit <= 9; ++digit) {
        // Wiping the slots makes sure that Init fills each of them anew and leaves no digit from
        // the round before.
        for (HackPCTapMatchColumn::NumData& slot : column->m_NumDatas) slot.Num = -1;
        column->Init(digit);
        std::multiset<int> digits;
        for (const HackPCTapMatchColumn::NumData& slot : column->m_NumDatas) digits.insert(slot.Num);
        EXPECT_EQ(digits.count(digit), 1u);
        EXPECT_EQ(std::set<int>(digits.begin(), digits.end()).size(), 9u) << "all different";
        EXPECT_EQ(column->m_NumDatas.front().Text01->Text(), std::to_string(column->m_NumDatas.front().Num));
    }
}

TEST(HackPCDragOrder, EachPickDrawsTenAboveTheLastFromAboveTheStart) {
    DragGameArea::OrderData order;
    std::vector<int> handedOut;
    for (int i = 0; i < 3; ++i) {
        // Current is read after InitNext, so the first value handed out is already one step of 10
        // up.
        order.InitNext();
        handedOut.push_back(order.Current);
    }
    EXPECT_EQ(handedOut, (std::vector<int>{1011, 1021, 1031}));
}

} // namespace
} // namespace Cellblock
