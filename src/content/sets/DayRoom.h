#pragma once

#include "content/kit/Cameras.h"

#include <vector>

namespace Cellblock {

/// A room whose floor is to be swept: its scenery, what stands in the way, who sits, lies and stands about, and where
/// the litter lies. Both rooms have the same walls, seen from the open south side, so that one set of camera views
/// serves both.
///
///     north wall: the day room's TV and vending machine, or the canteen's menu board
///     tables, benches and prisoners between, with lanes of a metre or more
///     the player comes in from the south, where the canteen has its counter
struct SweepRoom {
    static constexpr Rect k_Floor{{-5, 0}, {5, 12}}; ///< where one can walk, as (x, z)
    static constexpr Vec3 k_Start{0, 0, 0.6f}; ///< facing +z
    static constexpr Vec3 k_Middle{0, 0, 6};

    enum class ePose { Sitting, Lying, Standing };

    /// Something not to be bumped into, as an object of its own, with the footprint of all that is drawn of it,
    /// whoever sits or lies on it included.
    struct Obstacle {
        SceneObject& Object;
        Vec3 Size; ///< metres, along the object's own axes
        bool IsShaken; ///< by a bump; not where the object is part of the set's own model
        Vec3 Offset{}; ///< metres from the object's origin to the middle of the footprint, along its own axes
        bool IsAlongRoom = false; ///< the footprint runs along the room's axes whichever way it faces: a person's
    };
    struct Occupant {
        SceneObject& Figure;
        ePose Pose;
        int Obstacle; ///< the index of what he sits or lies on, or stands as
    };
    struct LitterSpot {
        Vec3 Position;
        int Kind; ///< 0 crumbs, 1 a paper ball, 2 a peel, 3 a puddle
    };

    SceneObject& Root;
    std::vector<Obstacle> Obstacles;
    std::vector<Occupant> Occupants;
    std::vector<LitterSpot> Litter;
};

/// The day room: a TV with a sofa before it, the card table, a reading table, a bench to doze on, the vending machine.
SweepRoom BuildDayRoom(SceneObject& i_Parent);
/// The canteen after lunch: its long tables with the last eaters on their benches, the counter behind the player.
SweepRoom BuildDiningRoom(SceneObject& i_Parent);

} // namespace Cellblock
