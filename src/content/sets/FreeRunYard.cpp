/*
 * Adds the free run's furnishings to the plain yard. BuildYard lays the grounds first, since the
 * rest hangs beneath its root. The gate's sign and path, the crate corner and the storage door are
 * drawn into one shared Model and built together as "FreeRun", while the strollers become objects
 * of their own under "Crowd", because they move and can be switched off as a group. Fixed pieces
 * are placed from FreeRunYard's constants, so what is drawn follows when a constant changes.
 */
#include "content/sets/FreeRunYard.h"

#include "content/kit/Building.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigames/yard/drawfight/YardCrowdController.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

/// The gate is the gap in the low south wall, signed low enough that it never stands before the player.
void addGate(const Model& i_Set) {
    const Model gate = i_Set.At(FreeRunYard::k_Gate);
    Props::Sign(gate.At({0, 1.3f, -0.1f}), "CELL BLOCK", k_GuardDark, 0.2f);
    Stripe(i_Set, {FreeRunYard::k_Gate.x, FreeRunYard::k_Gate.z + 0.3f}, {FreeRunYard::k_Gate.x, -2.5f}, 0.5f,
           k_Sky.WithAlpha(0.5f));
}

/// Crates stacked against the fence hide whoever takes a call there from the towers.
void addCallCorner(const Model& i_Set) {
    // Offsets count from where the caller stands, not from the fence: the first crate, at {1.6, 0,
    // 1.1}, lands at x 18.2, z -2.5.
    const Model corner = i_Set.At(FreeRunYard::k_CallCorner);
    Props::Crate(corner.At({1.6f, 0, 1.1f}, 8));
    Props::Crate(corner.At({1.7f, 0.8f, 1}, -6));
    Props::Crate(corner.At({1.5f, 0, -0.5f}, 20));
    Props::Barrel(corner.At({-0.2f, 0, 1.9f}), k_Leaf);
    Props::Carton(corner.At({0.9f, 0, 2.2f}, 35));
    Props::Poster(corner.At({2.9f, 1.5f, 0.4f}, 90), "🤙", "CALL ME", k_Reward);
}

void addStorageDoor(const Model& i_Set) {
    const Model door = i_Set.At(FreeRunYard::k_StorageDoor + Vec3(0, 0, -0.2f));
    // The leaf is placed by its edge, so half its 1.4 m width is taken off to centre it on the
    // opening: x 6.8 to 8.2 about 7.5.
    SteelDoor(door.At({-0.7f, 0, 0}), 1.4f, k_SteelDark);
    Props::Sign(door.At({0, 2.55f, -0.06f}), "STORAGE", k_GuardDark, 0.22f);
    Props::WallLamp(door.At({1.1f, 2.2f, -0.06f}), k_Reward);
    HazardStripe(door, {-0.9f, -0.5f}, {0.9f, -0.5f});
}

/// A few prisoners who stroll between the yard's games.
SceneObject& addCrowd(SceneObject& i_Root) {
    SceneObject& crowd = i_Root.AddChild("Crowd");
    // i_Points must hold at least one point, as the first is also where the stroller starts.
    const auto addStroller = [&](std::string i_Name, std::size_t i_Outfit, const std::vector<Vec3>& i_Points) {
        auto& stroller = AddPerson<CharacterCrowd>(crowd, i_Name, Outfits::k_Prisoners[i_Outfit], i_Points.front());
        // The points hang under the crowd, not under the stroller: as his children they would move
        // along with him.
        SceneObject& points = crowd.AddChild(i_Name + "Points");
        for (const Vec3& point : i_Points) AddPoint(points, "Point", point);
        stroller.m_Points = points;
        stroller.m_Agent = AddNavAgent(stroller, 1.2f);
        stroller.m_IsHaveDelayToMoveNextPoint = true;
        stroller.m_DelayToMoveNextPoint = {1.5f, 4};
        for (SkinnedMeshRenderer* skin :
             stroller.Object().GetAllInChildren<SkinnedMeshRenderer>(eSearch::IncludeInactive))
            skin->m_CastsShadows = false;
    };
    addStroller("StrollerCourt", 1, {{9, 0, 1}, {13, 0, 8}, {8, 0, 11}});
    addStroller("StrollerRing", 3, {{-1, 0, 11}, {6, 0, 10}, {3, 0, 6}});
    addStroller("StrollerWall", 5, {{9.5f, 0, 19.5f}, {14.5f, 0, 20}, {14.5f, 0, 27.5f}}); // by the weights
    return crowd;
}

} // namespace

FreeRunYard BuildFreeRunYard(SceneObject& i_Parent) {
    const Yard grounds = BuildYard(i_Parent);
    const Model set;
    addGate(set);
    addCallCorner(set);
    addStorageDoor(set);
    set.Build(grounds.Root, "FreeRun");
    return {.Grounds = grounds, .Crowd = addCrowd(grounds.Root)};
}

} // namespace Cellblock
