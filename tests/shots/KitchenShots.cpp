/*
 * Builds the canteen and the kitchen as one level and photographs it from three views in three
 * window shapes. Each picture must have no empty spot and stay within 100 draw calls.
 */
#include "content/kit/People.h"
#include "content/sets/Kitchen.h"
#include "engine/render/Graphics.h"
#include "support/Harness.h"
#include "support/SetStudio.h"

namespace Cellblock {
namespace {

TEST(SetShots, TheKitchenFillsTheFrameFromTheDoorAndOverTheBelt) {
    Harness game;
    Scene::Build("Level", [&](SceneObject& i_Root) {
        BuildCanteen(i_Root, false);
        BuildKitchen(i_Root);
        AddExtra(i_Root, Outfits::k_PlayerOrange, Kitchen::k_AtBelt, 180);
    });
    game.Run(0.5f);
    std::vector<Picture> pictures;
    const Shot shots[] = {{.At = Kitchen::k_Cleaver + Vec3(0, 0, 0.3f), .Pitch = 44, .Yaw = 215, .Distance = 4.8f},
                          {.At = Kitchen::k_InsideDoor, .Pitch = 46, .Yaw = 180, .Distance = 8.5f, .Lift = 1},
                          Canteen::k_Serve};
    // Views are the outer loop and windows the inner one, so in a sheet of three columns each row
    // is a view and each column a window shape.
    for (const Shot& shot : shots)
        for (const IVec2& window : {k_Phone, k_TallPhone, k_Tablet}) {
            const Picture picture = Photograph(shot, window);
            EXPECT_EQ(CountEmpty(picture), 0) << window.x << " wide";
            // Read straight after Photograph, so that the count belongs to this picture.
            EXPECT_LE(Harness::Renderer().Stats().DrawCalls, 100);
            pictures.push_back(picture);
        }
    Harness::SavePicture("set_kitchen", Picture::Sheet(pictures, 3));
}

} // namespace
} // namespace Cellblock
