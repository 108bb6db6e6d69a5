/*
 * Builds three open bins along the front of the property desk and an invisible cage round both.
 * One table row gives a bin its kind, its word and its colour. addBin turns that row into a
 * painted tub, wall colliders, a trigger over the contents and three rims for its states. The
 * drawn sides, the colliders and the rims all take their shape from forEachSide, so a change there
 * moves them together.
 */
#include "content/levels/sortpocket/SortingBins.h"

#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/levels/sortpocket/PropertyRoom.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/config/eTags.h"

namespace Cellblock {
namespace {

using namespace Palette;
using PropertyRoom::k_Desk;

// The width is a third of the desk's, so three bins side by side span it exactly. This divisor and
// the -1 in AddSortingBins both count on k_Bins having three rows.
constexpr Vec3 k_Bin{(k_Desk.Max.x - k_Desk.Min.x) / 3, 0.6f, 0.9f}; ///< outside
constexpr float k_BinWall = 0.05f; ///< metres
constexpr float k_BinsFront = k_Desk.Min.y - k_Bin.z;

struct BinLook {
    SortPocketThing::eThingType Kind;
    const char* Word;
    const char* Icon;
    Color Paint;
};

constexpr BinLook k_Bins[] = {
    {SortPocketThing::eThingType::Plastic, "PLASTIC", "🥤", k_Purple},
    {SortPocketThing::eThingType::Metal, "METAL", "🔧", k_Steel},
    {SortPocketThing::eThingType::Paper, "PAPER", "📰", k_Water},
};

/// Calls back with the centre and the size of each of a bin's four sides, between two heights.
void forEachSide(float i_Bottom, float i_Top, float i_Thickness, const std::function<void(Vec3, Vec3)>& i_Side) {
    // The sides lie within the outer size: with a thickness of 0.05 the z centre is 0.5 * (0.9 -
    // 0.05) = 0.425, so the outer face is still at 0.45. A thicker rim therefore grows inward, not
    // into the next bin.
    const float y = (i_Bottom + i_Top) / 2, height = i_Top - i_Bottom;
    for (const float side : {-0.5f, 0.5f}) {
        i_Side({side * (k_Bin.x - i_Thickness), y, 0}, {i_Thickness, height, k_Bin.z});
        i_Side({0, y, side * (k_Bin.z - i_Thickness)}, {k_Bin.x, height, i_Thickness});
    }
}

/// The label juts out in front, where it can be read from above.
Model labelOf(Model i_Bin) {
    return i_Bin.At({0, k_Bin.y - 0.1f, -k_Bin.z / 2 - 0.22f}, Vec3(68, 0, 0));
}

void tub(Model i_Model, const BinLook& i_Look) {
    forEachSide(0, k_Bin.y, k_BinWall,
                [&](Vec3 i_At, Vec3 i_Size) { i_Model.Box(i_At, i_Size, i_Look.Paint).Round(0).Glow(0.3f); });
    i_Model.Patch({0, 0.01f, 0}, {k_Bin.x - k_BinWall, k_Bin.z - k_BinWall}, Shade(i_Look.Paint, 1.25f)).Glow(0.7f);
    labelOf(i_Model).Box({}, {k_Bin.x - 0.04f, 0.44f, 0.04f}, Shade(i_Look.Paint, 0.75f));
    labelOf(i_Model).Text(i_Look.Word, {0, 0.11f, -0.03f}, 0.16f, k_White);
    labelOf(i_Model).Icon(i_Look.Icon, {0, -0.08f, -0.03f}, 0.22f);
}

SceneObject& addRim(SceneObject& io_Bin, const char* i_Name, Color i_Color, const char* i_Badge = nullptr) {
    const Model rim;
    forEachSide(k_Bin.y - 0.03f, k_Bin.y + 0.03f, i_Badge ? 0.085f : 0.06f,
                [&](Vec3 i_At, Vec3 i_Size) { rim.Box(i_At, i_Size, i_Color).Glow(i_Badge ? 0.8f : 0.2f); });
    SceneObject& look = rim.Build(io_Bin, i_Name);
    if (!i_Badge) return look;

    const Model badge;
    badge.Disc({}, 0.14f, k_White).Glow();
    badge.At({0, 0.01f, 0}, Vec3(90, 0, 0)).Icon(i_Badge, {}, 0.19f);
    // The badge is a child of the rim, so hiding the rim hides the badge with it.
    auto& pulse = badge.Build(look, "Badge", {0, k_Bin.y + 0.25f, k_Bin.z / 2 - 0.16f}).Add<Wobble>();
    pulse.m_Swell = 0.1f;
    pulse.m_Period = 0.6f;
    return look;
}

SortPocketBucket& addBin(SceneObject& i_Parent, const BinLook& i_Look, Vec3 i_Position) {
    SceneObject& bin = AddProp(
        i_Parent, i_Look.Word, [&](Model i_Model) { tub(i_Model, i_Look); }, i_Position);
    bin.SetTag(eTags::SortPocketBucket);
    bin.Add<RigidBody>(1, true);
    // Slippery, so that nothing stays balanced on a rim.
    forEachSide(0, k_Bin.y, k_BinWall,
                [&](Vec3 i_At, Vec3 i_Size) { bin.Add<BoxCollider>(i_Size, i_At).SetSurface(0, 0); });
    // It reaches a little above the rim, for the top of a pile, and close to the sides, for a sheet on edge.
    const Vec3 inside = k_Bin + Vec3(-3 * k_BinWall, 0.06f, -3 * k_BinWall);
    // The trigger rises from the bin's floor to 0.66 m, against walls of 0.6 m. It is 0.15 m
    // narrower than the bin and the two walls take 0.1 m of that, which leaves 0.025 m clear on
    // either side.
    bin.Add<BoxCollider>(inside, Vec3(0, inside.y / 2, 0)).SetTrigger();

    auto& bucket = bin.Add<SortPocketBucket>();
    bucket.m_ThingType = i_Look.Kind;
    bucket.m_IdleStateGO = addRim(bin, "Idle", Shade(i_Look.Paint, 1.45f));
    bucket.m_GoodStateGO = addRim(bin, "Good", k_Go, "✅");
    bucket.m_BadStateGO = addRim(bin, "Bad", k_Danger, "❌");
    return bucket;
}

} // namespace

std::vector<Ref<SortPocketBucket>> AddSortingBins(SceneObject& i_Parent) {
    std::vector<Ref<SortPocketBucket>> bins;
    // The count is read before the push, so x is -1, 0 and then 1 bin widths, and the row is
    // centred on the parent's origin.
    for (const BinLook& look : k_Bins)
        bins.push_back(addBin(i_Parent, look, {(float(bins.size()) - 1) * k_Bin.x, 0, k_BinsFront + k_Bin.z / 2}));
    return bins;
}

SceneObject& AddSortingCage(SceneObject& i_Parent) {
    constexpr float k_Thickness = 4; ///< metres: more than a flung thing covers in a physics step
    const Vec3 low(k_Desk.Min.x, 0, k_BinsFront), high(k_Desk.Max.x, 2.2f, k_Desk.Max.y);
    SceneObject& cage = i_Parent.AddChild("Cage", (low + high) / 2.f);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            // A slab overshoots the box by its own thickness along the other two axes, so the
            // slabs overlap at the edges and leave no slit.
            Vec3 size = high - low + 2 * k_Thickness, centre(0);
            size[axis] = k_Thickness;
            // Puts the slab's inner face on the box. Upright, the centre is 0.5 * (2.2 + 4) = 3.1
            // m from the middle, and less half the thickness that is 1.1 m, half of the box's
            // height.
            centre[axis] = side * (high[axis] - low[axis] + k_Thickness);
            cage.Add<BoxCollider>(size, centre).SetSurface(0.1f, 0);
        }
    }
    return cage;
}

} // namespace Cellblock
