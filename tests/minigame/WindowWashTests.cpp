/*
 * Tests the steps of washing a window on a bare pane, without the level around them. The base
 * fixture makes a camera, a dirt layer and a soap grid, and turns points on the pane into touch
 * events. Three derived fixtures each wire one step to its tool, activate it, run a frame and
 * start it with a callback that records the end. Touches then reach the step through the static
 * button listeners, and the tests read the outcome back from the grid, the mask and the step's
 * state.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/CleanTheWindowParts.h"
#include "minigames/chores/cleanthewindow/SoapGrid.h"
#include "minigames/chores/cleanthewindow/WindowDirt.h"
#include "minigames/chores/cleanthewindow/WindowTools.h"
#include "support/Harness.h"
#include "ui/input/ButtonJoystickBase.h"

#include <gtest/gtest.h>

namespace Cellblock {
namespace {

constexpr int k_Texels = CleanTheWindowPartBase::k_Width * CleanTheWindowPartBase::k_Height;

/// A pane at the origin, facing a camera three metres before it, with one layer, a soap grid and the tools.
class WindowWash : public testing::Test {
protected:
    WindowWash() {
        SceneObject& eye = Scene::Create("Camera");
        eye.SetPosition({0, 0, -3});
        eye.Add<Camera>();
        m_Dirt.Object().Add<MeshRenderer>().SetMaterial(Material::Unlit());
        m_Grid.m_BublePrefab = Template<SoapBubble>(
            "Bubble", [](SceneObject& i_Root) { i_Root.Add<SoapBubble>().m_Root = i_Root.AddChild("Look"); });
    }

    template <class TTool>
    TTool& tool(const std::string& i_Name) {
        SceneObject& object = m_Frame.AddChild(i_Name);
        object.Add<SimpleShowHIdeObject>().m_Root = object.AddChild("Look");
        return object.Add<TTool>();
    }

    // Lets the tests speak in pane units: the point goes through the main camera to the screen,
    // and the depth is dropped.
    static Vec2 onPane(float i_X, float i_Y) { return Vec2(Camera::Main()->WorldToScreenPoint({i_X, i_Y, 0})); }
    static void press(Vec2 i_Point) { ButtonJoystickBase::TapDownListeners.Raise(i_Point); }
    static void drag(Vec2 i_Point) { ButtonJoystickBase::DragListeners.Raise({}, 0, i_Point); }
    static void release() { ButtonJoystickBase::TapUpListeners.Raise(); }

    /// A step on an object that is activated only once the step is wired, as the window does.
    template <class TStep>
    TStep& step(const std::string& i_Name) {
        SceneObject& object = m_Frame.AddChild(i_Name);
        object.SetActive(false);
        return object.Add<TStep>();
    }

    /// Rests the finger at the start until the tool has caught up, then glides it a little each frame, until the
    /// condition holds.
    void sweep(Vec2 i_From, Vec2 i_To, int i_Frames, const std::function<bool()>& i_Until = {}) {
        constexpr int k_Rest = 30;
        // Frames below zero hold the start point, then the finger moves evenly: from -0.45 to 0.45
        // in 40 frames it is at 0 in frame 20. The condition is tested before each drag, so no
        // touch is sent once it holds. i_Frames must be above zero, as it divides.
        for (int frame = -k_Rest; frame <= i_Frames && !(i_Until && i_Until()); ++frame) {
            const Vec2 point = Lerp(i_From, i_To, float(std::max(frame, 0)) / float(i_Frames));
            drag(onPane(point.x, point.y));
            m_App.Step();
        }
    }

    // Turns the share back into a count for the grid of 10 by 15 cells. Rounding keeps a tiny
    // float error from losing a bubble.
    int liveBubbles() const { return int(std::lround(m_Grid.Progression() * 150)); }

    // The harness comes first and the pane before its children, because members are built in this
    // order and the later ones use the earlier.
    Harness m_App;
    SceneObject& m_Frame = Scene::Create("Pane");
    CleanTheWindowDirt& m_Dirt = m_Frame.AddChild("Soap").Add<CleanTheWindowDirt>();
    SoapGrid& m_Grid = m_Frame.AddChild("Grid").Add<SoapGrid>();
    CleanTheWindow& m_Window = Scene::Create("Window").Add<CleanTheWindow>();
};

TEST_F(WindowWash, TheGridPutsTenByFifteenCellsOnThePane) {
    m_Grid.Init(1, 1.5f);
    EXPECT_EQ(m_Grid.m_SizeData.CountX, 10);
    EXPECT_EQ(m_Grid.m_SizeData.CountY, 15);
    // Cells are 0.1 wide and are placed by their centres: 0.05 - 0.5 = -0.45 for the first column,
    // and 1.45 - 0.75 = 0.7 for the last row.
    EXPECT_FLOAT_EQ(m_Grid.GridToLocal({0, 0}).x, -0.45f);
    EXPECT_FLOAT_EQ(m_Grid.GridToLocal({9, 14}).y, 0.7f);
    EXPECT_EQ(m_Grid.LocalToGrid({2, -2, 0}, true), IVec2(9, 0));
    // Without the clamp x is (2 + 0.45) / 0.1 = 24.5, which goes to the even 24, and y is (-2 +
    // 0.7) / 0.1 = -13.
    EXPECT_EQ(m_Grid.LocalToGrid({2, -2, 0}, false), IVec2(24, -13)) << "halves go to the even cell";
}

TEST_F(WindowWash, ACellIsSoapedOnceOnlyAndOnlyNearTheAim) {
    const struct {
        Vec3 Aim;
        int Soaped;
    } cases[] = {
        {{0, 0, 0}, 9}, // a whole block of three by three
        {{0, 0, 0}, 0}, // the same cells again
        {{0.6f, 0, 0}, 6}, // past the edge, only the cells within reach
        {{0.9f, 0.3f, 0}, 0}, // too far off
    };
    m_Grid.Init(1, 1.5f);
    for (const auto& aim : cases) {
        const std::size_t before = m_Grid.m_Bubles.size();
        m_Grid.AddBuble(aim.Aim, 0.3f);
        EXPECT_EQ(int(m_Grid.m_Bubles.size() - before), aim.Soaped) << "at x " << aim.Aim.x;
    }

    // The area is far smaller than a cell, so one bubble goes: 9 + 6 - 1 = 14. Soaping the same
    // place again leaves 14, so a cell stays used after its bubble has popped.
    m_Grid.RemoveBubles(m_Grid.GridToLocal({4, 7}), {0.02f, 0.02f});
    EXPECT_EQ(liveBubbles(), 14);
    m_Grid.AddBuble({0, 0, 0}, 0.3f);
    EXPECT_EQ(liveBubbles(), 14) << "a popped bubble's cell is soaped again";
    m_Grid.RemoveAllBubles();
    EXPECT_EQ(m_Grid.Progression(), 0);
    EXPECT_TRUE(m_Grid.m_Bubles.empty());
}

TEST_F(WindowWash, TheGridUsesItsMadeBubblesFirstAndDropsWhatWasBelowIt) {
    SceneObject& stock = Scene::Create("Stock");
    for (int i = 0; i < 4; ++i) stock.AddChild("Made").Add<SoapBubble>();
    SceneObject& object = Scene::Create("OtherPane");
    // Kept inactive until the prefab and the stock are handed over, so that the grid starts up
    // fully wired.
    object.SetActive(false);
    object.AddChild("Stray").Add<SoapBubble>();
    SoapGrid& grid = object.Add<SoapGrid>();
    grid.m_BublePrefab = m_Grid.m_BublePrefab;
    grid.initBuff(stock);
    object.SetActive(true);
    m_App.Step(2);
    EXPECT_EQ(object.ChildCount(), 0) << "the grid starts empty";

    grid.Init(1, 1.5f);
    // Nine cells need nine bubbles: the four made ones are used up first and the prefab supplies
    // the other five.
    grid.AddBuble({0, 0, 0}, 0.3f);
    EXPECT_TRUE(grid.m_Buffer.empty());
    EXPECT_EQ(stock.ChildCount(), 0);
    EXPECT_EQ(object.ChildCount(), 9);
}

TEST_F(WindowWash, ALayerReportsHowMuchOfItIsCleaned) {
    EXPECT_EQ(m_Dirt.Progression(), 0) << "without a mask";
    m_Dirt.Init(256, 384);
    EXPECT_EQ(m_Dirt.Progression(), 0);
    EXPECT_EQ(m_Dirt.Dirty->SharedMaterial()->GetTexture(Material::k_MaskTex), m_Dirt.Mask);
    // Paints 192 of the 384 rows black. Black counts as cleaned, hence one half.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) m_Dirt.Mask->SetPixel(x, y, Color32(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(m_Dirt.Progression(), 0.5f);

    m_Dirt.ClearMask();
    m_App.Run(0.3f);
    EXPECT_EQ(m_Dirt.Dirty->SharedMaterial()->MainColor().a, 0);
}

class Soaping : public WindowWash {
protected:
    Soaping() {
        m_Step.m_CleanTheWindowDirt = m_Dirt;
        m_Step.m_SoapGrid = m_Grid;
        m_Step.m_Gun = tool<AddSoapGun>("SoapGun");
        m_Step.Object().SetActive(true);
        // The step gets one active frame before it is started. Neither the mask nor the grid is
        // set up here, as the step sees to both.
        m_App.Step();
        m_Step.StartMiniGame(m_Window, [this](bool i_IsVictory) { m_Won = i_IsVictory; });
    }

    CleanTheWindowAddSoap& m_Step = step<CleanTheWindowAddSoap>("Soaping");
    bool m_Won = false;
};

TEST_F(Soaping, OnlyASlowGunSoapsAndTheWinComesWithTheNextTouch) {
    EXPECT_EQ(m_Dirt.Progression(), 0) << "the soap step makes the layer's mask";
    // This is the centre of cell (0, 0), and the drag further down goes to the centre of the
    // opposite cell, (9, 14).
    press(onPane(-0.45f, -0.7f));
    m_App.Run(1);
    const std::size_t atTheCorner = m_Grid.m_Bubles.size();
    EXPECT_TRUE(m_Grid.GetBubble({0, 0})) << "a still finger soaps under it";
    drag(onPane(0.45f, 0.7f));
    m_App.Step(4);
    EXPECT_EQ(m_Grid.m_Bubles.size(), atTheCorner) << "a gun that races after the finger soaps nothing";
    m_App.Run(1);
    EXPECT_GT(m_Grid.m_Bubles.size(), atTheCorner) << "until it has caught up";
    release();

    press(onPane(-0.45f, -0.65f));
    // 143 of 150 cells are just over 95 percent. The sweeps must stop right there, because one
    // more drag would already bring the win that the checks below hold back.
    const auto nearlyAll = [this] { return liveBubbles() >= 143; };
    for (float y = -0.65f; y <= 0.66f; y += 0.25f) sweep({-0.45f, y}, {0.45f, y}, 40, nearlyAll);
    ASSERT_GE(liveBubbles(), 143);
    EXPECT_EQ(m_Step.State(), CleanTheWindowPartBase::eState::MiniGame);
    m_App.Run(1);
    EXPECT_EQ(m_Step.State(), CleanTheWindowPartBase::eState::MiniGame) << "holding still does not win";

    drag(onPane(0.4f, 0.55f));
    // The drag itself completes the step, with no frame in between. The callback comes later,
    // after more than 0.2 s but within 0.3 s.
    EXPECT_EQ(m_Step.State(), CleanTheWindowPartBase::eState::Completed);
    m_App.Run(0.2f);
    EXPECT_FALSE(m_Won);
    m_App.Run(0.1f);
    EXPECT_TRUE(m_Won);
    EXPECT_EQ(m_Step.State(), CleanTheWindowPartBase::eState::GameOver);
}

class Wiping : public WindowWash {
protected:
    Wiping() {
        // The soaping step does not run here, so the mask and the grid are set up by hand.
        m_Dirt.Init(256, 384);
        m_Grid.Init(1, 1.5f);
        m_Squeegee.AttackSize = {0.3f, 0.2f};
        m_Squeegee.m_Border = {0.4f, 0.65f};
        m_Wipe.m_CleanTheWindowDirt = m_Dirt;
        m_Wipe.m_SoapGrid = m_Grid;
        m_Wipe.m_Gun = m_Squeegee;
        m_Wipe.Object().SetActive(true);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 15; ++y) m_Grid.AddBuble(m_Grid.GridToLocal({x, y}), 0.06f);
        m_App.Step();
        m_Wipe.StartMiniGame(m_Window, [this](bool i_IsVictory) { m_Wiped = i_IsVictory; });
    }

    RemoveSoapGun& m_Squeegee = tool<RemoveSoapGun>("Squeegee");
    CleanTheWindowRemoveSoap& m_Wipe = step<CleanTheWindowRemoveSoap>("Wiping");
    bool m_Wiped = false;
};

TEST_F(Wiping, TheSqueegeeWipesItsPathInsideThePaneAndWinsWithFewBubblesLeft) {
    ASSERT_EQ(liveBubbles(), 150);
    // The finger is outside the pane. The squeegee stops at (-0.4, -0.65), where its size of 0.3
    // by 0.2 still covers the corner.
    press(onPane(-0.9f, -0.9f));
    m_App.Run(1);
    EXPECT_NEAR(m_Squeegee.Object().LocalPosition().x, -0.4f, 0.01f) << "the squeegee keeps within its border";
    const std::vector<Color32>& wiped = *m_Dirt.Colors;
    EXPECT_EQ(wiped[0].r, 0) << "the corner is wiped";
    // The colours are stored row by row, so this is column 200 of row 300, in the upper right part
    // of the pane.
    EXPECT_EQ(wiped[std::size_t(300 * 256 + 200)].r, 255) << "far from its path";
    EXPECT_EQ(m_Dirt.Mask->GetPixel(0, 0).r, 0);
    EXPECT_EQ(std::ssize(wiped), k_Texels);

    // Rows 0.15 apart overlap under a squeegee 0.2 high, so no strip is left between them.
    for (float y = -0.65f; y <= 0.66f && !m_Wiped; y += 0.15f) sweep({-0.4f, y}, {0.4f, y}, 40);
    m_App.Run(0.5f);
    EXPECT_TRUE(m_Wiped);
    EXPECT_EQ(m_Grid.Progression(), 0) << "what was left pops with the win";
    EXPECT_EQ(m_Dirt.Dirty->SharedMaterial()->MainColor().a, 0);
}

class Hosing : public WindowWash {
protected:
    Hosing() {
        m_Gun.m_Root = m_Gun.Object().AddChild("Look");
        m_Wash.m_Gun = m_Gun;
        m_Wash.m_CleanTheWindowDirt = m_Dirt;
        // A brush with a black core and a grey rim.
        m_Wash.m_BrushData.Brush = Texture::Paint(64, 32, [](Vec2 i_Point) {
            // The core is the middle half of the brush each way. At a size of 128 it reaches 32
            // texels from the centre and the rim 64, so a point 60 away lies in the rim.
            const bool core = std::abs(i_Point.x - 0.5f) < 0.25f && std::abs(i_Point.y - 0.5f) < 0.25f;
            return core ? Color{0, 0, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1};
        });
        m_Wash.Object().SetActive(true);
        m_App.Step();
        // Takes any end as a win, since the result passed in is ignored.
        m_Wash.StartMiniGame(m_Window, [this](bool) { m_Won = true; });
    }

    float shown(int i_X, int i_Y) const { return m_Dirt.Mask->GetPixel(i_X, i_Y).r; }

    CleanTheWindowWashGun& m_Gun = m_Frame.AddChild("Hose").Add<CleanTheWindowWashGun>();
    CleanTheWindowPartWash& m_Wash = step<CleanTheWindowPartWash>("Hosing");
    bool m_Won = false;
};

TEST_F(Hosing, APressCleansMoreWhileItsStrengthRampsUpAndThenNoMore) {
    EXPECT_EQ(m_Wash.m_BrushData.Size(), 128);
    press(onPane(0, 0));
    EXPECT_EQ(m_Wash.Progression(), 0) << "a press starts at no strength";
    std::vector<float> cleaned;
    for (int frame = 0; frame < 30; ++frame) {
        m_App.Step();
        cleaned.push_back(m_Wash.Progression());
    }
    EXPECT_LT(cleaned[1], cleaned[8]);
    // By frame 20 the strength is full, and a stamp repeated on the same place must change
    // nothing.
    EXPECT_EQ(cleaned[20], cleaned[29]) << "holding still after the ramp cleans nothing";
    EXPECT_FLOAT_EQ(shown(128, 192), 0) << "the core cleans fully";
    EXPECT_NEAR(shown(128 - 60, 192), 0.5f, 0.01f) << "the rim by half";

    release();
    EXPECT_EQ(m_Wash.m_BrushData.m_PowerNow, 0);
    // 51 / 255 is 0.2, darker than the 0.5 the rim would paint. A stamp that simply overwrote the
    // mask would lighten this texel.
    m_Dirt.Mask->SetPixel(128 - 60, 192, Color32(51, 51, 51, 255));
    press(onPane(0, 0));
    m_App.Step();
    EXPECT_LT(m_Wash.m_BrushData.m_PowerNow, 0.5f) << "the next press ramps again from nothing";
    m_App.Step(30);
    EXPECT_NEAR(shown(128 - 60, 192), 0.2f, 0.01f) << "the mask never gets lighter";
    release();
}

TEST_F(Hosing, TheWashIsWonWhenNineTenthsAreCleaned) {
    press(onPane(-0.5f, -0.75f));
    m_App.Step(30);
    EXPECT_EQ(shown(0, 0), 0) << "a stamp at the corner cleans the part inside";
    // The mask has 256 texels to a metre, so the core is 0.25 m wide and rows 0.1 apart overlap
    // well within it.
    for (float y = -0.75f; y <= 0.76f && !m_Won; y += 0.1f) sweep({-0.5f, y}, {0.5f, y}, 20);
    m_App.Run(0.5f);
    EXPECT_TRUE(m_Won);
    EXPECT_GE(m_Wash.Progression(), 0.9f);
    EXPECT_FALSE(m_Wash.m_BrushData.IsWork);
}

} // namespace
} // namespace Cellblock
