/*
 * Turns an outfit into a skinned mesh and keeps it under the outfit's name. The sculptor goes
 * through trunk, arms, legs, feet and head as the outfit's Pieces allow, then through the
 * accessories, and Finish hands over the mesh. Limbs and trunk are cut into horizontal bands of
 * skin, cuff and cloth by height above the floor in the rest pose. A hem is therefore one number
 * that both parts of a limb compare with their own extent.
 */
#include "content/kit/FigureMesh.h"

#include "content/kit/FigureFace.h"
#include "content/kit/FigureSculptor.h"

#include <map>

namespace Cellblock {
namespace {

using namespace FigureRig;
using eLength = Outfit::eLength;
using Profile = FigureSculptor::Profile;

constexpr int k_LimbSides = 10;
constexpr float k_CoarseDetail = 0.5f; // the share of the sides of each shape that a coarse figure keeps
constexpr float k_StripeHeight = 0.085f;
constexpr float k_Waistline = 0.68f;

// The round top of each lower part fills the open end of the upper one, however the joint is bent.
const Profile k_UpperArm{{0.075f, 0.815f}, {0.086f, 0.9f},  {0.092f, 0.98f}, {0.094f, 1.06f},
                         {0.081f, 1.108f}, {0.048f, 1.14f}, {0, 1.15f}};
// Each pair is a radius and a height, listed from the bottom up, because addLimbPart reads the
// first as the lower end and the last as the top. The forearm closes at 0.893, inside the upper
// arm, which begins at 0.815.
const Profile k_Forearm{{0.058f, 0.59f}, {0.072f, 0.73f}, {0.075f, 0.82f}, {0.055f, 0.87f}, {0, 0.893f}};
const Profile k_Thigh{{0.094f, 0.345f}, {0.108f, 0.48f}, {0.112f, 0.6f}, {0.08f, 0.68f}};
const Profile k_Shin{{0.074f, 0.1f}, {0.088f, 0.24f}, {0.093f, 0.35f}, {0.068f, 0.414f}, {0, 0.442f}};

// Relies on the bones of a limb standing in a row in eBone: upper, lower, then hand or foot.
eBone after(eBone i_Bone, int i_Steps) {
    return static_cast<eBone>(static_cast<int>(i_Bone) + i_Steps);
}

/// Calls back with the colour and extent of each stripe of a cloth between two heights.
void forEachStripe(const Outfit::Cloth& i_Cloth, float i_From, float i_To,
                   const std::function<void(Color, float i_From, float i_To)>& i_Draw) {
    // A plain cloth is passed on even when i_From lies above i_To, as on a bare limb, so i_Draw
    // has to accept an empty range.
    if (!i_Cloth.Stripes) return i_Draw(i_Cloth.Main, i_From, i_To);
    // Stripes are counted from the floor, not from i_From, so they line up across trunk and
    // sleeves. From 0.9, for instance, the first band is the rest of stripe 10, up to 0.935, in
    // the main colour.
    for (int i = 0; float(i) * k_StripeHeight < i_To; ++i) {
        const float from = std::max(float(i) * k_StripeHeight, i_From),
                    to = std::min(float(i + 1) * k_StripeHeight, i_To);
        // Drops the stripes that end below i_From, and slivers of up to 0.002.
        if (to - from > 0.002f) i_Draw(i % 2 ? *i_Cloth.Stripes : i_Cloth.Main, from, to);
    }
}

/// One part of a limb: bare up to the hem, with a cuff there, and clothed above.
void addLimbPart(FigureSculptor& i_Sculptor, eBone i_Bone, const Profile& i_Profile, const Outfit::Cloth& i_Cloth,
                 float i_Hem) {
    const auto band = [&](Color i_Color, float i_From, float i_To, float i_Puff = 0) {
        // Only x comes from the joint, since the profile's heights already count from the floor.
        i_Sculptor.On(i_Bone, i_Color).At({Joints()[static_cast<int>(i_Bone)].Position.x, 0, 0});
        i_Sculptor.Band(i_Profile, i_From, i_To, i_Puff, k_LimbSides);
    };
    const float cuffTop = i_Hem + 0.045f;
    band(i_Sculptor.Worn().Skin, 0, i_Hem);
    // The cuff goes only on the part that holds the hem. A hem of 0.43 lies in the thigh, but also
    // just under the shin's top at 0.442; the margin of 0.1 keeps a second cuff off the shin. The
    // puff lifts the cuff clear of the cloth, which starts at the same hem.
    if (i_Hem >= i_Profile.front().y && i_Hem < i_Profile.back().y - 0.1f)
        band(Palette::Shade(i_Cloth.Main, 0.9f), i_Hem, cuffTop, 0.011f);
    forEachStripe(i_Cloth, i_Hem, i_Profile.back().y, band);
}

void addArm(FigureSculptor& i_Sculptor, eBone i_Upper, eDetailBone i_Finger, float i_Side) {
    const Outfit& outfit = i_Sculptor.Worn();
    const Outfit::Cloth sleeve = outfit.Top.value_or(Outfit::Cloth{outfit.Skin, eLength::None});
    // With no sleeve the hem is the figure's full height, which lies above both profiles and
    // leaves the whole arm bare. A long hem of 0.615 falls in the forearm, a short one of 0.9 in
    // the upper arm.
    const float hem = sleeve.Length == eLength::Long ? 0.615f : sleeve.Length == eLength::Short ? 0.9f : k_Height;
    addLimbPart(i_Sculptor, i_Upper, k_UpperArm, sleeve, hem);
    addLimbPart(i_Sculptor, after(i_Upper, 1), k_Forearm, sleeve, hem);

    const Vec3 hand = WithX(k_Hand, i_Side * k_Hand.x);
    i_Sculptor.On(after(i_Upper, 2), outfit.Skin).At(hand).Ellipsoid(Vec3(1.85f, 2, 2) * k_HandRadius, 10);
    i_Sculptor.On(after(i_Upper, 2), outfit.Skin);
    i_Sculptor.Stroke({hand + Vec3(0, 0.025f, 0.04f), hand + Vec3(-i_Side * 0.025f, 0, 0.09f),
                       hand + Vec3(-i_Side * 0.035f, -0.03f, 0.1f)},
                      0.034f);
    // The finger has a bone of its own, unlike the thumb above, so it can move while the hand
    // stays still.
    i_Sculptor.On(i_Finger, outfit.Skin);
    i_Sculptor.Stroke({hand + Vec3(0, 0.05f, 0.02f), hand + Vec3(0, -0.03f, 0.025f), hand + Vec3(0, -0.055f, 0.025f)},
                      0.03f);
}

void addLeg(FigureSculptor& i_Sculptor, eBone i_Upper) {
    const Outfit& outfit = i_Sculptor.Worn();
    const eLength length = outfit.Bottom.Length;
    const float hem = length == eLength::Long ? 0.1f : length == eLength::Short ? 0.43f : k_Height;
    addLimbPart(i_Sculptor, i_Upper, k_Thigh, outfit.Bottom, hem);
    addLimbPart(i_Sculptor, after(i_Upper, 1), k_Shin, outfit.Bottom, hem);
}

void addFoot(FigureSculptor& i_Sculptor, eBone i_Foot, float i_Side) {
    const Outfit& outfit = i_Sculptor.Worn();
    const Vec3 middle{i_Side * k_Ankle.x, 0, 0.045f}, stretch{1, 1, 1.5f};
    // The sole ends on the ring at which the upper begins, radius 0.104 at height 0.035, so the
    // two must change together.
    i_Sculptor.On(i_Foot, outfit.Shoes ? outfit.Soles : outfit.Skin)
        .At(middle, {}, stretch)
        .Lathe({{0, 0}, {0.1f, 0}, {0.104f, 0.035f}}, 12);
    i_Sculptor.On(i_Foot, outfit.Shoes.value_or(outfit.Skin))
        .At(middle, {}, stretch)
        .Lathe({{0.104f, 0.035f}, {0.096f, 0.085f}, {0.064f, 0.13f}, {0, 0.148f}}, 12);
}

void addTrunk(FigureSculptor& i_Sculptor) {
    const Outfit& outfit = i_Sculptor.Worn();
    const auto band = [&](Color i_Color, float i_From, float i_To) { i_Sculptor.TrunkBand(i_Color, i_From, i_To); };
    // The halves of the trunk meet at the waistline and go with the legs and the top, so a piece
    // left out takes its half along.
    if (outfit.Pieces & Outfit::k_Legs) forEachStripe(outfit.Bottom, 0, k_Waistline, band);
    if (outfit.Pieces & Outfit::k_Top)
        forEachStripe(outfit.Top.value_or(Outfit::Cloth{outfit.Skin}), k_Waistline, k_Neck.y + 0.02f, band);
}

std::shared_ptr<Mesh> sculpt(const Outfit& i_Outfit, float i_Detail) {
    FigureSculptor sculptor(i_Outfit, i_Detail);
    addTrunk(sculptor);
    if (i_Outfit.Pieces & Outfit::k_Top) {
        addArm(sculptor, eBone::LeftUpperArm, eDetailBone::LeftFinger, -1);
        addArm(sculptor, eBone::RightUpperArm, eDetailBone::RightFinger, 1);
    }
    if (i_Outfit.Pieces & Outfit::k_Legs) {
        addLeg(sculptor, eBone::LeftUpperLeg);
        addLeg(sculptor, eBone::RightUpperLeg);
    }
    if (i_Outfit.Pieces & Outfit::k_Feet) {
        addFoot(sculptor, eBone::LeftFoot, -1);
        addFoot(sculptor, eBone::RightFoot, 1);
    }
    if (i_Outfit.Pieces & Outfit::k_Head) SculptHead(sculptor);
    // Accessories come last, when the parts of the body they go with are already in the mesh.
    for (const Accessory& accessory : i_Outfit.Accessories) accessory(sculptor);
    return sculptor.Finish();
}

} // namespace

std::shared_ptr<Mesh> FigureMesh(const Outfit& i_Outfit) {
    static std::map<std::string, std::shared_ptr<Mesh>> s_Meshes;
    // The name alone is the key: a second outfit with the same name gets the first one's mesh,
    // whatever it wears. The reference stays valid while sculpt runs because map entries do not
    // move.
    std::shared_ptr<Mesh>& mesh = s_Meshes[i_Outfit.Name];
    return mesh ? mesh : mesh = sculpt(i_Outfit, 1);
}

std::shared_ptr<Mesh> CoarseFigureMesh(const Outfit& i_Outfit) {
    // A map apart from the one in FigureMesh, as the same names stand for different meshes here.
    static std::map<std::string, std::shared_ptr<Mesh>> s_Meshes;
    std::shared_ptr<Mesh>& mesh = s_Meshes[i_Outfit.Name];
    return mesh ? mesh : mesh = sculpt(i_Outfit, k_CoarseDetail);
}

} // namespace Cellblock
