#pragma once

#include "content/boot/ScreenCanvas.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "support/Harness.h"

namespace Cellblock {

/// A canvas and a camera with no game behind them, for trying one widget at a time.
class WidgetStage : public testing::Test {
protected:
    WidgetStage() {
        Camera& camera = Scene::Create("Camera").Add<Camera>();
        m_Canvas = AddScreenCanvas(Scene::Create("Stage"), "Canvas", eCanvasOrder::Screens);
        m_Canvas->Require<Canvas>().SetWorldCamera(camera);
        m_Game.Step(2);
    }

    /// Builds a widget as a screen does, inactive until it is whole, and returns what the function returns.
    template <class Build>
    auto& show(Build i_Build) {
        RectTransform& holder = AddRect(*m_Canvas, "Holder");
        holder.Stretch();
        holder.Object().SetActive(false);
        auto& widget = i_Build(holder.Object());
        holder.Object().SetActive(true);
        m_Game.Step();
        return widget;
    }

    /// One frame with the pointer doing just this, for rules that count frames and pixels.
    void touch(ePointerPhase i_Phase, Vec2 i_Point) {
        Input::FeedPointer(1, i_Phase, i_Point);
        m_Game.Step();
    }

    static GameConfig& config() { return GameConfig::Instance(); }

    Harness m_Game;
    Ref<SceneObject> m_Canvas;
};

} // namespace Cellblock
