#include "engine/physics/Collider.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/hackpc/Day05HackPC.h"
#include "minigames/stealth/hackpc/GameHorizontalScrollView.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCButton.h"
#include "minigames/stealth/hackpc/HackPCDeleteFiles.h"
#include "minigames/stealth/hackpc/HackPCDeleteFilesParts.h"
#include "minigames/stealth/hackpc/HackPCFindFolder.h"
#include "minigames/stealth/hackpc/HackPCMiniGameEnablePC.h"
#include "minigames/stealth/hackpc/HackPCMiniGameSquareAmount.h"
#include "minigames/stealth/hackpc/HackPCTapMatch.h"
#include "minigames/stealth/hackpc/HackPCTapMatchParts.h"
#include "minigames/stealth/hackpc/HackPCTapToRed.h"
#include "minigames/stealth/hackpc/HackPCTapToRedParts.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

/// A spot on the PC's screen that no puzzle answers, for the taps that may land anywhere.
Vec2 anywhere() {
    return ScreenAt(0.5f, 0.35f);
}

Vec2 pointOf(const SceneObject& i_Object) {
    return ScreenPointOf(i_Object.Position());
}

Routine logIn(Finger& i_Finger, HackPCMiniGameEnablePC& i_Login) {
    if (i_Login.m_StateProgression != HackPCMiniGameEnablePC::eStateProgression::WaitInput)
        co_return co_await NextFrame{};
    co_await i_Finger.React();
    co_await i_Finger.Tap(pointOf(i_Login.m_LoginScreenData.LoginEnter->Object()));
}

/// Counts right, or, for a loser, taps every wrong number first.
Routine countSquares(Finger& i_Finger, HackPCMiniGameSquareAmount& i_Squares, bool i_IsWrong) {
    using eStep = HackPCMiniGameSquareAmount::eStateProgression;
    if (i_Squares.m_StateProgression != eStep::WaitInput) co_return co_await NextFrame{};
    Ref<HackPCButton> pick = i_Squares.m_HackPCButtons[HackPCMiniGameSquareAmount::k_RightIndex];
    if (i_IsWrong)
        for (const Ref<HackPCButton>& button : i_Squares.m_HackPCButtons)
            if (button->IsWork && button != pick) pick = button;
    co_await i_Finger.React();
    co_await i_Finger.Tap(pointOf(pick->Object()));
}

/// Taps while the wanted digit sits in the middle of its box, or, for a loser, while it does not.
Routine catchNumbers(Finger& i_Finger, HackPCTapMatch& i_Match, bool i_IsWrong) {
    if (i_Match.m_StateProgression != HackPCTapMatch::eStateProgression::MiniGame || i_Match.m_Index < 0 ||
        i_Match.m_Index >= int(i_Match.m_MatchPairDatas.size()))
        co_return co_await NextFrame{};
    const HackPCTapMatch::MatchPairData& pair = i_Match.m_MatchPairDatas[std::size_t(i_Match.m_Index)];
    const HackPCTapMatchColumn& column = *pair.Column;
    const float steps = std::abs(column.m_Root->LocalPosition().y / column.m_Step);
    const float offset = steps - std::round(steps); // from -0.5 as it comes into the box to 0.5 as it leaves
    const bool isRight = column.Answer() == pair.Result->Num() && offset > -0.3f && offset < 0.15f;
    if (isRight != i_IsWrong) co_return co_await i_Finger.Tap(anywhere());
    co_await NextFrame{};
}

/// Taps just after the bar moves onto a row with a red digit.
Routine findRed(Finger& i_Finger, HackPCTapToRed& i_Grid) {
    if (i_Grid.m_StateProgression != HackPCTapToRed::eStateProgression::MiniGame) co_return co_await NextFrame{};
    for (int x = 0; x < HackPCTapToRed::k_SizeX; ++x)
        if (const HackPCTapToRedCell* cell = i_Grid.GetCell(x, i_Grid.m_WhiteBox->PosY()); cell && cell->IsRed())
            co_return co_await i_Finger.Tap(anywhere());
    co_await NextFrame{};
}

/// Drags the first marked file into the bin, and holds it there a moment before letting go.
Routine binFiles(Finger& i_Finger, HackPCDeleteFiles& i_Files) {
    if (i_Files.m_StateProgression != HackPCDeleteFiles::eStateProgression::MiniGame) co_return co_await NextFrame{};
    for (const Ref<DragGameObjectFile>& file : i_Files.m_DragGOs) {
        if (!file->IsWork || !file->IsNeedToDelete()) continue;
        co_await i_Finger.React();
        co_await i_Finger.Press(pointOf(file->Object()));
        co_await i_Finger.MoveTo(pointOf(i_Files.m_Trash->Object()), 0.8f);
        co_await i_Finger.React();
        co_return co_await i_Finger.Release();
    }
    co_await NextFrame{};
}

/// Taps the green folder once it is well inside the window, or else drags the strip towards it.
Routine findFolder(Finger& i_Finger, HackPCFindFolder& i_Find) {
    if (!i_Find.m_GameHorizontalScrollView->InputWorks()) co_return co_await NextFrame{};
    const GameHorizontalScrollView& view = *i_Find.m_GameHorizontalScrollView;
    const SceneObject& area = view.m_ScrollData.ScrollArea->Object();
    const float halfWidth = view.m_ScrollData.ScrollArea->Size().x / 2;
    for (const Ref<GameHorizontalScrollObjectBase>& item : view.Objects) {
        const auto* folder = dynamic_cast<const ScrollObjectFolder*>(item.Get());
        if (!folder || !folder->IsGoodFolder()) continue;
        const float x = area.InverseTransformPoint(item->Object().Position()).x;
        co_await i_Finger.React();
        if (std::abs(x) < halfWidth * 0.7f) co_return co_await i_Finger.Tap(pointOf(item->Object()));
        const Vec2 from = ScreenPointOf(area.Position());
        const Vec2 to = ScreenPointOf(area.TransformPoint({x > 0 ? -halfWidth * 0.8f : halfWidth * 0.8f, 0, 0}));
        co_return co_await i_Finger.Drag(from, from + (to - from) * 0.8f, 0.6f);
    }
    co_await NextFrame{};
}

Routine play(Finger& i_Finger, bool i_IsLosing) {
    Day05HackPC& level = *Scene::Find<Day05HackPC>();
    if (level.StateProgression() == Day05HackPC::eStateProgression::WalkToPC)
        co_return co_await WalkToMarker(i_Finger, level.m_HackPCData.Marker);
    HackPC& part = *level.m_HackPCData.HackPC;
    const int index = part.m_MiniGameIndex;
    if (part.StateProgression() != HackPC::eStateProgression::MiniGames || index < 0 ||
        index >= int(part.m_MiniGames.size()))
        co_return co_await NextFrame{};
    HackPCMiniGameBase& puzzle = *part.m_MiniGames[std::size_t(index)];
    if (auto* login = dynamic_cast<HackPCMiniGameEnablePC*>(&puzzle)) co_return co_await logIn(i_Finger, *login);
    if (auto* squares = dynamic_cast<HackPCMiniGameSquareAmount*>(&puzzle))
        co_return co_await countSquares(i_Finger, *squares, i_IsLosing);
    if (auto* match = dynamic_cast<HackPCTapMatch*>(&puzzle))
        co_return co_await catchNumbers(i_Finger, *match, i_IsLosing);
    if (auto* grid = dynamic_cast<HackPCTapToRed*>(&puzzle)) co_return co_await findRed(i_Finger, *grid);
    if (auto* files = dynamic_cast<HackPCDeleteFiles*>(&puzzle)) co_return co_await binFiles(i_Finger, *files);
    if (auto* find = dynamic_cast<HackPCFindFolder*>(&puzzle)) co_return co_await findFolder(i_Finger, *find);
    co_await NextFrame{};
}

} // namespace

/// Walks to the PC and solves its puzzles one by one before the clock runs out.
Routine WinDay5HackPC(Finger& i_Finger) {
    return play(i_Finger, false);
}

/// Logs in, taps the wrong numbers, and taps at the wrong moments until the clock runs out.
Routine LoseDay5HackPC(Finger& i_Finger) {
    return play(i_Finger, true);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day5HackPC, WinDay5HackPC, LoseDay5HackPC};

} // namespace Cellblock
