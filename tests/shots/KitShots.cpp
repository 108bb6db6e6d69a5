/*
 * Photographs the building kit in two ways. The props stand together in one showroom, laid out on
 * a grid and along a wall, and are taken in a single picture. Signals and effects take turns on a
 * small stage: each is built, run for a moment, photographed and destroyed before the next.
 * Nothing is asserted, so the two saved pictures are the whole result.
 */
#include "content/kit/Building.h"
#include "content/kit/Effects.h"
#include "content/kit/Figure.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/WallProps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "support/Harness.h"
#include "support/SetStudio.h"

namespace Cellblock {
namespace {

TEST(KitShots, Props) {
    using namespace Props;
    Harness game;
    Scene::Build("Showroom", [](SceneObject& i_Root) {
        // Floor, walls and props are all added to this one model, and the Build call at the end
        // puts them into the scene under the root. Anything added after that call would be left
        // out.
        const Model set;
        Building::Floor(set, {{-16, -10}, {16, 5}});
        Building::Wall(set, {-16, 5}, {16, 5}, {.Height = 8});
        int count = 0;
        // Hands out places row by row, eight to a row, 1.9 apart in x and 2.6 in z. The integer
        // division picks the row: slot 9 is column 1 of row 1, at x = 1.9 - 6.65 = -4.75 and z =
        // 3.2 - 2.6 = 0.6.
        const auto next = [&] {
            const int slot = count++;
            return set.At({1.9f * float(slot % 8) - 6.65f, 0, 3.2f - 2.6f * float(slot / 8)}, 15);
        };
        // The comma operator runs these calls from left to right, so the props stand in reading
        // order. The 24 of them fill three rows, at z = 3.2, 0.6 and -2; a fourth row would come
        // at -4.6, close to the fence at -5.5.
        Bunk(next()), Lockers(next()), Shelves(next()), VendingMachine(next()), WaterCooler(next()), Bed(next());
        CanteenTable(next(), 1.5f), Toilet(next()), Table(next()), Bench(next()), Stool(next()), Chair(next());
        Crate(next()), Carton(next()), Barrel(next()), Bin(next()), MopBucket(next()), WetFloorSign(next());
        TrafficCone(next()), PottedPlant(next()), LaundryCart(next()), Bush(next()), Drain(next()), Dumbbell(next());
        // Wall props hang at z = 5, the line of the wall built above, so the two must move
        // together.
        const auto wall = [&](float i_X, float i_Y = 2.3f) { return set.At({i_X, i_Y, 5}); };
        Sign(wall(-4.5f, 2.6f), "CANTEEN"), Clock(wall(-2.5f, 2.6f)), Vent(wall(0, 2.6f)), WallLamp(wall(1, 2.6f));
        Window(wall(2.6f)), NoticeBoard(wall(4.3f)), Poster(wall(5.6f), "🍩", "WANTED"), WallPhone(wall(7, 1.8f));
        Building::Fence(set, {-8, -5.5f}, {-3, -5.5f}, 2);
        Building::SteelDoor(set.At({-2, 0, -5.5f}));
        Building::BarredDoor(set.At({0, 0, -5.5f}));
        Building::Railing(set, {2, -5.5f}, {6, -5.5f});
        set.Build(i_Root, "Props");
    });
    game.Step();
    // The photograph is 2000 high and the canvas 1000. Drawing it at -500 cuts 500 rows from the
    // top and 500 from the bottom, leaving the middle half.
    Picture middle(1500, 1000);
    middle.Blit(Photograph({.Pitch = 42, .Distance = 22, .Lift = 0.3f}, {1500, 2000}), 0, -500);
    Harness::SavePicture("kit_props", middle);
}

TEST(KitShots, SignalsAndEffects) {
    Harness game;
    SceneObject& stage = Scene::Build("Stage", [](SceneObject& i_Root) {
        const Model set;
        Building::Floor(set, {{-9, -8}, {9, 20}}, Building::k_CorridorFloor);
        set.Build(i_Root, "Floor");
    });
    const Shot shot{.At = {0, 1, 0}, .Distance = 7};
    const IVec2 window(300, 440);
    // The picture is dropped, so only what the call leaves set up matters to the subjects that
    // follow.
    Photograph(shot, window);
    std::vector<Picture> pictures;
    // Shows one subject: i_Seconds chooses the moment of its life that is photographed. A subject
    // without a particle system gives null here and simply runs. It is destroyed at once, so that
    // it does not appear in the next picture.
    const auto show = [&](const BuildFunction& i_Build, float i_Seconds) {
        SceneObject& subject = Scene::Build("Subject", i_Build, &stage);
        if (auto* particles = subject.GetInChildren<ParticleSystem>()) particles->Play();
        game.Run(i_Seconds);
        pictures.push_back(Photograph(shot, window));
        subject.DestroyNow();
    };
    show(
        [](SceneObject& i_Root) {
            AddMarkerRing(i_Root);
            AddGuideArrow(i_Root, {0, 0.8f, 0});
            AddFloorArrow(i_Root, {0, 0, -1.7f}, 0);
        },
        0.1f);
    show(
        [](SceneObject& i_Root) {
            AddExtra(i_Root, Outfits::k_PlayerOrange, {}, 180).Object().Add<Outline>();
            AddSpeechBubble(i_Root, {0, 2, 0}, "Home, sweet home 😬");
        },
        0.1f);
    show(
        [](SceneObject& i_Root) {
            AddSightCone(AddExtra(i_Root, Outfits::k_Guard, {0, 0, 1}, 170).Object(), 3, 60);
            AddProgressRing(i_Root, {0, 2.5f, 1}).OwnMaterial().SetFloat(Material::k_Progress, 0.4f);
        },
        0.1f);
    // The same point the shot looks at, so the effects placed here sit in the middle of the
    // picture.
    constexpr Vec3 k_At(0, 1, 0);
    // The times follow the pace of each effect: a hit is caught after 0.15 seconds, while smoke
    // and snores get 2 seconds to build up.
    show([&](SceneObject& i_Root) { AddConfetti(i_Root); }, 0.7f);
    show([&](SceneObject& i_Root) { AddPuff(i_Root, k_At); }, 0.2f);
    show([&](SceneObject& i_Root) { AddSparkleBurst(i_Root, k_At); }, 0.25f);
    show([&](SceneObject& i_Root) { AddHitEffect(i_Root, k_At); }, 0.15f);
    show([&](SceneObject& i_Root) { AddSparks(i_Root, k_At); }, 0.2f);
    show([&](SceneObject& i_Root) { AddSmoke(i_Root, k_At); }, 2);
    show([&](SceneObject& i_Root) { AddSparkles(i_Root, k_At); }, 1);
    show([&](SceneObject& i_Root) { AddSplash(i_Root, k_At); }, 1);
    show([&](SceneObject& i_Root) { AddSnores(i_Root, k_At); }, 2);
    // Three groups of signals and nine effects make twelve pictures, two rows of six.
    Harness::SavePicture("kit_signals_and_effects", Picture::Sheet(pictures, 6));
}

} // namespace
} // namespace Cellblock
