/*
 * Walks to the ring, closes the tutorial, then draws one gesture per call while both fighters are
 * alive. Winning and losing share one routine and differ only in which gesture is handed to the
 * drawing code. That code turns the gesture's configured model into screen points and traces them
 * with the finger.
 */
#include "engine/core/Display.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "minigames/yard/drawfight/CharacterDrawFight.h"
#include "minigames/yard/drawfight/DrawFight.h"
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

constexpr Vec2 k_Middle{0.5f, 0.4f}; ///< of the drawing, as shares of the screen
constexpr float k_Side = 0.5f; ///< screen widths
constexpr float k_DrawSpeed = 1.3f; ///< screen widths a second

/// The points of the gesture's model, on the screen.
std::vector<Vec2> strokeOf(eGestureType i_Type) {
    const GesturesData::GestureData* gesture = GameConfig::Instance().Settings.Gestures.GetGesture(i_Type);
    if (!gesture || gesture->Patterns.empty()) return {};
    // Only the first line of the first pattern is traced.
    const StrokeLine& line = gesture->Patterns.front().Shape.Lines.front();
    std::vector<Vec2> points;
    const Vec2 middle = ScreenAt(k_Middle.x, k_Middle.y);
    const float side = k_Side * Display::Size().x;
    // Model points are centred on 0.5, and both axes are scaled by the screen's width, so the
    // shape is not stretched. With k_Side at 0.5, a point at (1, 0.5) lands a quarter of the
    // screen's width to the right of the middle.
    for (const Vec2& point : line.Points) points.push_back(middle + (point - 0.5f) * side);
    // A closed shape does not rely on its last point matching the first, so the stroke is led back
    // to its start.
    if (line.IsClosed) points.push_back(points.front());
    return points;
}

Routine draw(Finger& i_Finger, eGestureType i_Type) {
    i_Finger.Note("draw " + EnumName(i_Type));
    const std::vector<Vec2> stroke = strokeOf(i_Type);
    // An unknown gesture gives an empty stroke, and fewer than two points leave nothing to drag,
    // so the finger is not pressed.
    if (stroke.size() < 2) co_return;
    co_await i_Finger.React();
    co_await i_Finger.Press(stroke.front());
    for (std::size_t i = 1; i < stroke.size(); ++i) co_await i_Finger.MoveTo(stroke[i], k_DrawSpeed);
    co_await i_Finger.Release();
}

Routine play(Finger& i_Finger, bool i_IsToWin) {
    const DrawFight& level = *Scene::Find<DrawFight>();
    using enum DrawFight::eStateProgression;
    switch (level.StateProgression()) {
    case GotoMarker: co_await WalkToMarker(i_Finger, level.m_Marker); break;
    case FightTutorial: co_await i_Finger.Tap("GotIt"); break;
    case Fight: {
        if (level.PlayerFighter().IsDie() || level.EnemyFighter().IsDie()) break;
        const eGestureType wanted = level.m_DrawGestureControllerFight->CurrentGesture();
        // LineH is the wrong answer unless it is the one wanted, and then LineV is, so the two
        // never match.
        const eGestureType wrong = wanted == eGestureType::LineH ? eGestureType::LineV : eGestureType::LineH;
        co_await draw(i_Finger, i_IsToWin ? wanted : wrong);
        break;
    }
    default: break;
    }
}

/// Walks to the ring and draws each shape that the fight asks for.
Routine WinDrawFight(Finger& i_Finger) {
    return play(i_Finger, true);
}

/// Draws the wrong shapes.
Routine LoseDrawFight(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::DrawFight, WinDrawFight, LoseDrawFight};

} // namespace
} // namespace Cellblock
