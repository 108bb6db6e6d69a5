/*
 * Assembles the property room as one model and then adds the few things that stand apart from it.
 * The helpers each add their pieces to the model they are given, mostly at places measured from
 * the shared wall constants, and Build turns the sum into a scene object once they have all run.
 * The desk's outline and height come from the header, because the belongings are placed by them
 * too.
 */
#include "content/levels/sortpocket/PropertyRoom.h"

#include "content/kit/Building.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Outfits.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "engine/animation/Animator.h"

namespace Cellblock {
namespace {

using namespace Palette;
using namespace PropertyRoom;

// The room is longer and taller than the player can use, so that it fills the picture.
constexpr float k_Side = 3.1f, k_Near = -15, k_Far = 3.7f;
constexpr float k_Checkpoint = -3.7f; ///< z of the metal detector
constexpr float k_Rope = -8.6f; ///< z of the railing behind the player

void desk(Model i_Model) {
    const Vec2 size = k_Desk.Max - k_Desk.Min;
    // Only z is centred on the outline, at 0.7. In x the desk is built about 0, so k_Desk must
    // stay symmetric in x for the two to agree.
    const Model desk = i_Model.At({0, 0, k_Desk.Min.y + size.y / 2});
    desk.Block({0, k_DeskHeight / 2, 0}, {size.x, k_DeskHeight, size.y});
    desk.Box({0, 0.26f, 0}, {size.x - 0.08f, 0.52f, size.y - 0.08f}, k_WoodDark);
    // The slab spans 0.5 to 0.62, so its upper face is exactly at k_DeskHeight. The body below
    // ends at 0.52 and overlaps it a little, which hides the joint.
    desk.Box({0, k_DeskHeight - 0.06f, 0}, {size.x, 0.12f, size.y}, k_Wood).Round(0.04f);
    // Raised 4 mm so that it doesn't flicker against the slab. The smaller size leaves a border of
    // 0.07 on every side.
    desk.Patch({0, k_DeskHeight + 0.004f, 0}, size - 0.14f, k_GuardDark);
}

/// Two posts with no beam, which would hide the player, wide apart for one who heads straight for the desk.
void metalDetector(Model i_Model) {
    constexpr float k_Post = 1.5f; ///< metres from the middle
    for (const float side : {-1.f, 1.f}) {
        const Model post = i_Model.At({side * k_Post, 0, 0});
        post.Box({0, 0.8f, 0}, {0.26f, 1.6f, 0.55f}, k_Chrome).Round(0.08f).Solid();
        post.Box({0, 0.06f, 0}, {0.38f, 0.12f, 0.68f}, k_Steel);
        post.Ball({0, 1.64f, 0}, 0.13f, k_Danger).Glow(0.7f);
        // The lower two lamps are in one colour and the upper two in another. At z -0.28 they sit
        // just proud of the post's face at -0.275, on the side from which the player comes.
        for (int lamp = 0; lamp < 4; ++lamp)
            post.Panel({0, 0.6f + 0.22f * lamp, -0.28f}, {0.1f, 0.13f}, lamp < 2 ? k_Go : k_Reward).Glow();
        // Drawn in the model's frame and not the post's, since both ends already carry the side.
        // It runs from 1.7 to the wall at 3.1, so the way through lies between the posts.
        Building::Railing(i_Model, {side * (k_Post + 0.2f), 0}, {side * k_Side, 0});
    }
    Building::HazardStripe(i_Model, {0.15f - k_Post, 0}, {k_Post - 0.15f, 0});
}

void cakeWithFile(Model i_Model) {
    i_Model.Cylinder({0, 0.02f, 0}, 0.32f, 0.04f, k_White);
    i_Model.Cylinder({0, 0.13f, 0}, 0.26f, 0.2f, k_WoodDark);
    i_Model.Cylinder({0, 0.25f, 0}, 0.275f, 0.08f, k_Pink);
    i_Model.Ball({-0.1f, 0.33f, -0.06f}, 0.05f, k_Danger);
    // The file has a tilted frame of its own with its origin inside the icing. The blade starts
    // 0.05 below that origin, so it looks stuck in.
    const Model file = i_Model.At({0.05f, 0.25f, 0}, Vec3(0, 0, -25));
    file.Box({0, 0.15f, 0}, {0.09f, 0.4f, 0.02f}, k_Chrome).Round(0);
    file.Rod({0, 0.35f, 0}, {0, 0.5f, 0}, 0.04f, k_Danger);
}

void ladder(Model i_Model) {
    // Tilting about the foot moves the top back by 2.4 * sin 12°, about 0.5. The ladder is placed
    // 0.55 before the far wall, so a longer or flatter one would go through it.
    const Model leaning = i_Model.At({}, Vec3(12, 0, 0));
    for (const float x : {-0.22f, 0.22f}) leaning.Tube({x, 0, 0}, {x, 2.4f, 0}, 0.04f, k_Reward);
    // Six rungs, from 0.3 to 2.1. The next would be at 2.46, well past the limit, so rounding in
    // the float steps can't change the count.
    for (float y = 0.3f; y < 2.3f; y += 0.36f) leaning.Tube({-0.22f, y, 0}, {0.22f, y, 0}, 0.03f, k_Reward);
}

void suitcase(Model i_Model, Color i_Color) {
    i_Model.Box({0, 0.26f, 0}, {0.72f, 0.52f, 0.26f}, i_Color).Round(0.07f).Solid();
    // The straps are 0.01 larger than the case in height and depth, so they stand 5 mm proud of
    // it.
    for (const float x : {-0.2f, 0.2f}) i_Model.Box({x, 0.26f, 0}, {0.06f, 0.53f, 0.27f}, k_WoodDark).Round(0);
    i_Model.Pipe({{-0.1f, 0.5f, 0}, {-0.1f, 0.6f, 0}, {0.1f, 0.6f, 0}, {0.1f, 0.5f, 0}}, 0.022f, k_Ink);
}

void dressWalls(Model i_Room) {
    Props::Clock(i_Room.At({2.4f, 2.75f, k_Far}));
    Props::SecurityCamera(i_Room.At({-2.5f, 3.2f, k_Far}));
    // As long as the room is wide, so that it runs from wall to wall.
    Props::WallPipe(i_Room.At({0, 3.7f, k_Far}), 2 * k_Side);
    for (const float x : {-1.5f, 1.5f}) Props::Window(i_Room.At({x, 4.8f, k_Far}));
    Props::Poster(i_Room.At({-k_Side, 1.9f, 1}, -90), "🎂", "NO CAKES", k_Pink);
    Props::NoticeBoard(i_Room.At({-k_Side, 1.9f, -1.6f}, -90));
    Props::Poster(i_Room.At({k_Side, 1.9f, 0.6f}, 90), "🙂", "WELCOME");
    Props::FireExtinguisher(i_Room.At({k_Side, 1.2f, -2.4f}, 90));
}

/// What was taken from those who came before.
void addConfiscated(Model i_Room) {
    for (const float x : {-0.85f, 0.85f}) Props::Shelves(i_Room.At({x, 0, k_Far - 0.3f}));
    ladder(i_Room.At({-2.3f, 0, k_Far - 0.55f}));
    Props::Carton(i_Room.At({2.3f, 0, 3.1f}, 12), {0.9f, 0.7f, 0.7f});
    // Stands on the carton before it, whose height of 0.7 is repeated here as y.
    Props::Carton(i_Room.At({2.35f, 0.7f, 3.1f}, -10));
    Props::Crate(i_Room.At({2.3f, 0, 0.9f}, -8));
    // Shares the crate's x and z so as to stand on top of it; move both together.
    cakeWithFile(i_Room.At({2.3f, 0.8f, 0.9f}, 0, 1.2f));
    suitcase(i_Room.At({2.4f, 0, -0.3f}, 25), k_Purple);
}

void addWaitingArea(Model i_Room) {
    // The seated prisoner that Build adds is placed by this bench, at the same z, and has to move
    // with it.
    Props::Bench(i_Room.At({2.7f, 0, -2.1f}, 90));
    Props::WaterCooler(i_Room.At({-2.7f, 0, -3}, -90));
    Props::PottedPlant(i_Room.At({-2.2f, 0, -4.6f}));
    suitcase(i_Room.At({2, 0, -4.6f}, -15), k_Danger);
    for (const float side : {-1.f, 1.f}) Props::Bench(i_Room.At({side * 2.7f, 0, -6.4f}, side * 90));
    Props::Drain(i_Room.At({-0.9f, 0, -7.2f}));
    Props::TrafficCone(i_Room.At({-1.5f, 0, -8}));
    Props::MopBucket(i_Room.At({1.5f, 0, -7.9f}, 30));
    // Closes the room from wall to wall 3 m behind the entrance, so the floor beyond it is only
    // there to be seen.
    Building::Railing(i_Room, {-k_Side, k_Rope}, {k_Side, k_Rope});
}

} // namespace

void PropertyRoom::Build(SceneObject& i_Root) {
    // Model is a handle: the helpers take it by value, yet what they add ends up in this one. All
    // of them must therefore run before room.Build.
    const Model room;
    Building::Room(room, {{-k_Side, k_Near}, {k_Side, k_Far}}, {.Height = 9});
    desk(room);
    metalDetector(room.At({0, 0, k_Checkpoint}));
    dressWalls(room);
    addConfiscated(room);
    addWaitingArea(room);
    room.Build(i_Root, "PropertyRoom");
    // Over the cartons, and high enough to keep out of the view of the desk at any window shape, where a sliver of it
    // would show under the day's row.
    AddProp(i_Root, "DeskSign", [](Model i_Sign) { Props::Sign(i_Sign, "PROPERTY DESK", k_GuardDark, 0.38f); },
            {0, 2.76f, k_Far});
    // Sitting is made his default state, so no event has to put him there.
    AddExtra(i_Root, Outfits::k_Prisoners[2], {2.4f, 0, -2.1f}, -90).Graph().SetDefault("Sit", 1);
}

} // namespace Cellblock
