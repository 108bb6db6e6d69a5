#include "engine/core/Display.h"
#include "engine/render/Texture.h"
#include "minigame/markers/Marker.h"
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/CleanTheWindowParts.h"
#include "minigames/chores/cleanthewindow/Day04CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/SoapGrid.h"
#include "minigames/chores/cleanthewindow/WindowDirt.h"
#include "minigames/chores/cleanthewindow/WindowTools.h"
#include "play/FlowScreens.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

#include <limits>

namespace Cellblock {

namespace {

constexpr float k_WashSpeed = 0.3f; ///< screen widths a second: slow enough for the tools to keep up

/// Of the points of the pane (in the frame of its layer) that still need work, the one nearest to where the tool is.
std::optional<Vec3> nearest(const std::vector<Vec3>& i_Points, Vec3 i_Tool) {
    std::optional<Vec3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Vec3& point : i_Points)
        if (const float distance = Distance(point, WithZ(i_Tool, 0)); distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    return best;
}

std::vector<Vec3> unsoapedCells(const SoapGrid& i_Grid) {
    std::vector<Vec3> cells;
    for (int x = 0; x < i_Grid.m_SizeData.CountX; ++x)
        for (int y = 0; y < i_Grid.m_SizeData.CountY; ++y)
            if (!i_Grid.GetBubble({x, y})) cells.push_back(i_Grid.GridToLocal({x, y}));
    return cells;
}

std::vector<Vec3> liveBubbles(const SoapGrid& i_Grid) {
    std::vector<Vec3> cells;
    for (const Ref<SoapBubble>& bubble : i_Grid.m_Bubles)
        if (bubble && bubble->IsLive) cells.push_back(i_Grid.GridToLocal(bubble->Position));
    return cells;
}

/// The middles of the squares of the pane whose mud still shows.
std::vector<Vec3> muddyPlaces(const CleanTheWindowDirt& i_Mud) {
    std::vector<Vec3> places;
    const Texture& mask = *i_Mud.Mask;
    constexpr int k_Across = 8, k_Up = 12;
    for (int i = 0; i < k_Across; ++i)
        for (int j = 0; j < k_Up; ++j) {
            const Vec2 share{(float(i) + 0.5f) / k_Across, (float(j) + 0.5f) / k_Up};
            if (mask.GetPixel(int(share.x * float(mask.Width())), int(share.y * float(mask.Height()))).r > 0.15f)
                places.push_back({share.x - 0.5f, (share.y - 0.5f) * CleanTheWindowPartBase::k_SizeY, 0});
        }
    return places;
}

/// Where the finger goes for the tool to work at a point of the layer: below it, by the share the tools keep above.
Vec2 fingerFor(const CleanTheWindowDirt& i_Layer, Vec3 i_Point, float i_InputYOffset) {
    const SceneObject& frame = i_Layer.Object();
    return ScreenPointOf(frame.TransformPoint(i_Point)) - Vec2(0, i_InputYOffset * float(Display::Height()));
}

/// Puts the finger down where the tool should start, or glides it on towards the next point that needs work. A press
/// that the tool missed, as one on the tutorial card while it goes, is lifted to be made again.
Routine work(Finger& i_Finger, const CleanTheWindowDirt& i_Layer, std::optional<Vec3> i_Next, float i_InputYOffset,
             bool i_IsWorking) {
    if (i_Finger.IsDown() && !i_IsWorking) {
        co_await i_Finger.Release();
    } else if (!i_Next || Visible("InfoPanel")) {
        co_await NextFrame{};
    } else if (const Vec2 point = fingerFor(i_Layer, *i_Next, i_InputYOffset); !i_Finger.IsDown()) {
        co_await i_Finger.Press(point);
    } else {
        co_await i_Finger.MoveTowards(point, k_WashSpeed);
    }
}

Routine wash(Finger& i_Finger, CleanTheWindowPartBase& i_Step) {
    if (auto* soap = dynamic_cast<CleanTheWindowAddSoap*>(&i_Step)) {
        const Vec3 gun = soap->m_Gun->Object().LocalPosition();
        co_await work(i_Finger, *soap->m_CleanTheWindowDirt, nearest(unsoapedCells(*soap->m_SoapGrid), gun),
                      soap->m_AttackData.InputYOffset, soap->m_AttackData.IsWork);
    } else if (auto* hose = dynamic_cast<CleanTheWindowPartWash*>(&i_Step)) {
        const CleanTheWindowDirt& mud = *hose->m_CleanTheWindowDirt;
        const Vec3 aim = mud.Object().InverseTransformPoint(hose->m_Gun->m_TargetLook);
        co_await work(i_Finger, mud, nearest(muddyPlaces(mud), aim), hose->m_InputYOffset, hose->m_BrushData.IsWork);
    } else if (auto* wipe = dynamic_cast<CleanTheWindowRemoveSoap*>(&i_Step)) {
        const Vec3 squeegee = wipe->m_Gun->Object().LocalPosition();
        co_await work(i_Finger, *wipe->m_CleanTheWindowDirt, nearest(liveBubbles(*wipe->m_SoapGrid), squeegee),
                      wipe->m_AttackData.InputYOffset, wipe->m_AttackData.IsWork);
    } else if (i_Finger.IsDown()) {
        co_await i_Finger.Release();
    }
}

Routine washWindow(Finger& i_Finger, const CleanTheWindow& i_Window) {
    using enum CleanTheWindow::eStateProgression;
    if (i_Window.StateProgression() == Tutorial) {
        co_await i_Finger.Tap("GotIt");
        co_return;
    }
    const int index = i_Window.m_CleanPartsData.Index;
    const auto& parts = i_Window.m_CleanPartsData.Parts;
    if (i_Window.StateProgression() == MiniGame && index >= 0 && index < int(parts.size()) &&
        parts[std::size_t(index)]->State() == CleanTheWindowPartBase::eState::MiniGame) {
        co_await wash(i_Finger, *parts[std::size_t(index)]);
    } else if (i_Finger.IsDown()) {
        co_await i_Finger.Release();
    }
}

} // namespace

/// To the window, washes it step by step as the hints say, takes the boss's call and leaves by the door.
Routine WinDay04CleanTheWindow(Finger& i_Finger) {
    using enum Day04CleanTheWindow::eStateProgression;
    const Day04CleanTheWindow& level = *Scene::Find<Day04CleanTheWindow>();
    switch (level.StateProgression()) {
    case WalkToWindow: co_await WalkToMarker(i_Finger, level.m_CleanTheWindowData.Marker); break;
    case MiniGame:
        for (const Ref<CleanTheWindow>& window : level.m_CleanTheWindowData.CleanTheWindows)
            if (window->StateProgression() != CleanTheWindow::eStateProgression::WaitStart &&
                window->StateProgression() != CleanTheWindow::eStateProgression::Completed) {
                co_await washWindow(i_Finger, *window);
                co_return;
            }
        if (i_Finger.IsDown()) co_await i_Finger.Release();
        break;
    case WalkToPhone: co_await WalkToMarker(i_Finger, level.m_PhoneData.Marker); break;
    case Phone:
        if (IsChatOpen()) co_await PlayChat(i_Finger, true);
        break;
    case WalkToExit:
        if (SteerablePlayer()) co_await WalkToMarker(i_Finger, level.m_Exit.Marker);
        break;
    case Completed: break;
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day04CleanTheWindow, WinDay04CleanTheWindow};

} // namespace Cellblock
