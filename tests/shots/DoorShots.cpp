/*
 * Builds a small room with a swing door, a sliding door and a locker, sets all three going at
 * once, and saves the stages as one sheet. The references are filled while the stage is being
 * built and used only afterwards.
 */
#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/People.h"
#include "engine/render/Camera.h"
#include "minigame/EmptyStage.h"

namespace Cellblock {
namespace {

using DoorShots = EmptyStage;

TEST_F(DoorShots, DoorsOpenAndThePlayerChangesAtALocker) {
    Ref<Animator> swing;
    Ref<BasicRoomDoor> sliding;
    Ref<Locker> locker;
    Ref<PlayerMoveController> mover;
    build([&](SceneObject& i_Root) {
        Model set;
        Building::Floor(set, {{-5, -6}, {5, 4}});
        Building::Wall(set, {-5, 4}, {5, 4});
        Building::Doorway(set, {-5, 1.5f}, {0, 1.5f});
        Building::Bars(set, {0, 1.5f}, {1.5f, 1.5f});
        set.Build(i_Root, "Set");
        swing = AddSwingDoor(i_Root, "Swing", {-2.5f, 0, 1.5f});
        sliding = AddSlidingDoor(i_Root, "Sliding", {2.2f, 0, 1.5f});
        locker = AddLocker(i_Root, {-0.4f, 0, 1});
        mover = AddPlayer(i_Root, {0, 0, -0.5f}).Mover;
    });
    const auto capture = [] {
        // Places the camera anew for each picture, so the view stays the same whatever has moved
        // it in between.
        Camera::Main()->Object().SetWorldPose({{0.6f, 6.5f, -9}, Euler(30, -4, 0)});
        return Harness::Capture();
    };

    m_Game.Run(1);
    // The first frame shows everything still closed.
    std::vector<Picture> frames{capture()};
    swing->SetBool("IsOpen", true);
    sliding->Open();
    locker->ChangeSkin(mover->CharacterPlayerRun(), *mover, 1, {});
    // The waits add up to pictures at 0.2, 0.8, 1.15, 1.55 and 2.35 seconds after the start, six
    // frames with the first.
    for (const float seconds : {0.2f, 0.6f, 0.35f, 0.4f, 0.8f}) {
        m_Game.Run(seconds);
        frames.push_back(capture());
    }
    Harness::SavePicture("doors", Picture::Sheet(frames, 3));
}

} // namespace
} // namespace Cellblock
