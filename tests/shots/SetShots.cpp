/*
 * Builds the cell, the cell block and the canteen with figures in them, and photographs each in
 * several window shapes. The pictures must show no empty spot, and chosen ones must also stay
 * within a budget of draw calls or triangles. The renderer's counts are read right after the
 * picture they are meant for, before another is taken.
 */
#include "content/kit/Figure.h"
#include "content/kit/Signals.h"
#include "content/sets/Canteen.h"
#include "content/sets/Cell.h"
#include "content/sets/CellBlock.h"
#include "engine/render/Graphics.h"
#include "support/Harness.h"
#include "support/SetStudio.h"

namespace Cellblock {
namespace {

TEST(SetShots, TheCellWithTwoFiguresFillsTheFrameInThirtyDrawCalls) {
    Harness game;
    // Kept outside the build function because the Cell it gets is local to it, while the switch
    // from day to night comes later.
    Ref<SceneObject> day, night;
    Scene::Build("Level", [&](SceneObject& i_Root) {
        const Cell cell = BuildCell(i_Root);
        day = cell.Day;
        night = cell.Night;
        AddExtra(i_Root, Outfits::k_PlayerOrange, Cell::k_Middle, 195);
        AddExtra(i_Root, Outfits::k_Guard, {1, 0, -3.9f}, 215);
        AddMarkerRing(i_Root, Palette::k_Go, 0.55f).SetPosition(Cell::k_Hatch);
    });
    game.Run(0.5f);
    const Picture byDay = Photograph(Cell::k_View);
    // The limit of 30 is checked for this view alone; the pictures in the loop below are only
    // checked for empty spots.
    EXPECT_LE(Harness::Renderer().Stats().DrawCalls, 30);
    Harness::SavePicture("set_cell", byDay);

    std::vector<Picture> shapes;
    // The view is also swung 15 degrees to either side, to catch gaps at the edges of the set.
    // Only the unswung pictures are kept, so two shapes and the night view fill one row of three.
    for (const IVec2& window : {k_TallPhone, k_Tablet})
        for (const float swing : {0.f, -15.f, 15.f}) {
            Shot shot = Cell::k_View;
            shot.Yaw = swing;
            const Picture picture = Photograph(shot, window);
            EXPECT_EQ(CountEmpty(picture), 0) << window.x << " wide, swung by " << swing;
            if (swing == 0) shapes.push_back(picture);
        }
    // Day is switched off before night is switched on, so that the last picture holds just one of
    // them.
    day->SetActive(false);
    night->SetActive(true);
    shapes.push_back(Photograph(Cell::k_View));
    Harness::SavePicture("set_cell_shapes_and_night", Picture::Sheet(shapes, 3));
}

TEST(SetShots, TheCellBlockFillsTheFrameWithinBudgetWhereverThePlayerGoes) {
    Harness game;
    Ref<SceneObject> player;
    Scene::Build("Level", [&](SceneObject& i_Root) {
        BuildCellBlock(i_Root);
        player = AddExtra(i_Root, Outfits::k_PlayerStriped, {}, 150).Object();
    });
    game.Run(0.5f);
    // Keyed by window width, so the three windows must differ in width or their pictures would
    // land in the same sheet.
    std::map<int, std::vector<Picture>> sheets;
    // Eight places give two rows of four in each sheet.
    for (const Vec3& place : {CellBlock::k_InCell, CellBlock::k_OutsideCell, CellBlock::k_AtPhone, CellBlock::k_Turn,
                              Vec3(5.2f, 0, -3.3f), Vec3(1, 0, 9), CellBlock::k_AtExit, Vec3(-17.5f, 0, -4)})
        for (const IVec2& window : {k_Phone, k_TallPhone, k_Tablet}) {
            SCOPED_TRACE(testing::Message() << place.x << ", " << place.z << " at " << window.x << " wide");
            player->SetPosition(place);
            // A copy of the follow shot, aimed at the spot where the player was just put, as if
            // the camera had followed him there.
            Shot shot = CellBlock::k_Follow;
            shot.At = place;
            const Picture picture = Photograph(shot, window);
            EXPECT_EQ(CountEmpty(picture), 0);
            EXPECT_LE(Harness::Renderer().Stats().DrawCalls, 100);
            EXPECT_LE(Harness::Renderer().Stats().Triangles, 70'000);
            // The checks use the picture at full size; only the copy for the sheet is scaled.
            // Multiplying before dividing keeps the integer result exact: 540 * 3 / 4 = 405.
            sheets[window.x].push_back(picture.Scaled(window.x * 3 / 4, window.y * 3 / 4));
        }
    Harness::SavePicture("set_cell_block", Picture::Sheet(sheets[k_Phone.x], 4));
    Harness::SavePicture("set_cell_block_tall", Picture::Sheet(sheets[k_TallPhone.x], 4));
    Harness::SavePicture("set_cell_block_wide", Picture::Sheet(sheets[k_Tablet.x], 4));
}

TEST(SetShots, TheCanteenFillsTheViewOverItsCounterAtEveryShapeOfScreen) {
    Harness game;
    Scene::Build("Level", [&](SceneObject& i_Root) {
        BuildCanteen(i_Root);
        AddExtra(i_Root, Outfits::k_PlayerStriped, Canteen::k_Serving);
        // The rival faces the other way, turned by 180 degrees, so the two figures look at each
        // other across the counter.
        AddExtra(i_Root, Outfits::k_Rival, Canteen::k_AtCounter, 180);
        AddExtra(i_Root, Outfits::k_Prisoners[0], Canteen::k_LineStart, 90);
    });
    game.Run(0.5f);
    std::vector<Picture> shapes;
    for (const IVec2& window : {k_Phone, k_TallPhone, k_Tablet}) {
        SCOPED_TRACE(testing::Message() << window.x << " wide");
        const Picture picture = Photograph(Canteen::k_Serve, window);
        EXPECT_EQ(CountEmpty(picture), 0);
        // Counted with three figures in view, so adding another uses up part of the 60.
        EXPECT_LE(Harness::Renderer().Stats().DrawCalls, 60);
        shapes.push_back(picture.Scaled(window.x * 3 / 4, window.y * 3 / 4));
    }
    Harness::SavePicture("set_canteen", Picture::Sheet(shapes, 3));
}

} // namespace
} // namespace Cellblock
