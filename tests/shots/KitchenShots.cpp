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
        BuildKitchen(i_Root, true);
        AddExtra(i_Root, Outfits::k_PlayerOrange, Kitchen::k_AtBelt, 0);
    });
    game.Run(0.5f);
    std::vector<Picture> pictures;
    const Shot shots[] = {{.At = Kitchen::k_AtBelt, .Pitch = 40, .Distance = 5.5f, .Lift = 0.8f},
                          {.At = Kitchen::k_InsideDoor, .Pitch = 46, .Distance = 9, .Lift = 1}};
    for (const Shot& shot : shots)
        for (const IVec2& window : {k_Phone, k_TallPhone, k_Tablet}) {
            const Picture picture = Photograph(shot, window);
            EXPECT_EQ(CountEmpty(picture), 0) << window.x << " wide";
            EXPECT_LE(Harness::Renderer().Stats().DrawCalls, 100);
            pictures.push_back(picture);
        }
    Harness::SavePicture("set_kitchen", Picture::Sheet(pictures, 3));
}

} // namespace
} // namespace Cellblock
