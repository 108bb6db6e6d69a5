/*
 * Builds the characters' skins: a skeleton with one or more outfit meshes, named anchor points and
 * a ragdoll on it. SkinTemplates walks the outfit table and asks SkinTemplate for each entry it
 * keeps; the function stored in that template runs buildSkin when a skin is made. buildSkin
 * creates the skeleton first, because the meshes, the bone anchors and the ragdoll all need it.
 * wardrobeOf decides both which outfits share a skin and which names get a place in the table.
 */
#include "content/kit/Skins.h"

#include "content/kit/Figure.h"
#include "content/kit/FigureRagdoll.h"
#include "content/kit/FigureRig.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigame/characters/SkinSimple.h"

namespace Cellblock {
namespace {

using namespace FigureRig;

void addAnchors(SkinBase& i_Skin, const Avatar& i_Skeleton) {
    // Takes a point in figure space and subtracts the joint's rest position to get the offset from
    // the bone. No rotation enters into it, so it relies on the bones' axes matching the figure's
    // at rest.
    const auto on = [&](eBone i_Bone, const char* i_Name, Vec3 i_Point, Vec3 i_Angles = {}) {
        return &i_Skeleton.Bone(i_Bone)->AddChild(i_Name, i_Point - Joints()[static_cast<int>(i_Bone)].Position,
                                                  i_Angles);
    };
    // The offset is given in the grip's axes and turned into the bone's, so a y offset runs along
    // the handle whatever k_GripAngles is.
    const auto held = [&](eBone i_Hand, const char* i_Name, Vec3 i_Offset = {}) {
        return &i_Skeleton.Bone(i_Hand)->AddChild(i_Name, Euler(k_GripAngles) * i_Offset, k_GripAngles);
    };
    // The lean comes from the run and rise between floor and hands: at 0.8 ahead it is atan2(0.5,
    // 0.85), about 30.5 degrees, and at 0.95 about 37.4. The minus sign tips +y back towards the
    // figure.
    const auto brushAt = [&](const char* i_Name, float i_Ahead) {
        const float lean = std::atan2(i_Ahead - 0.3f, 0.85f) * k_RadToDeg;
        return &i_Skin.Object().AddChild(i_Name, {0, 0, i_Ahead}, {-lean, 0, 0});
    };

    i_Skin.HandRightSimpleEquip = held(eBone::RightHand, "HandRightSimpleEquip");
    i_Skin.HandRightCigaretteBox = held(eBone::RightHand, "HandRightCigaretteBox");
    i_Skin.HandRightKnife = held(eBone::RightHand, "HandRightKnife");
    i_Skin.AssassinInHallwayKnifeHand = held(eBone::RightHand, "AssassinInHallwayKnifeHand");
    i_Skin.StashHand = held(eBone::RightHand, "StashHand", {0, k_HandRadius, 0});
    i_Skin.CigaretteHand = held(eBone::RightHand, "CigaretteHand", {0, 0.03f, 0.07f});
    i_Skin.CigaretteHandV2 = held(eBone::RightHand, "CigaretteHandV2", {0, 0.03f, 0.07f});
    i_Skin.CigaretteFinger = held(eBone::RightHand, "CigaretteFinger", {0, 0.03f, 0.07f});
    // The bar runs along its z, from one fist to the other through their middles.
    i_Skin.Barbell = held(eBone::RightHand, "BarbellAnchor", {-0.38f, 0.12f, 0});
    // Multiplied on the right, the quarter turn happens in the anchor's own axes: its z swings
    // onto the grip's x, the line along which the anchor was just moved.
    i_Skin.Barbell->SetLocalRotation(i_Skin.Barbell->LocalRotation() * Euler({0, 90, 0}));
    i_Skin.Kettlebell = held(eBone::RightHand, "KettlebellAnchor", {-0.08f, 0, 0});
    i_Skin.HandLeftSimpleEquip = held(eBone::LeftHand, "HandLeftSimpleEquip");
    i_Skin.TakeObjectLeft = held(eBone::LeftHand, "TakeObjectLeft");
    i_Skin.NoteLeft = held(eBone::LeftHand, "NoteLeft");
    i_Skin.HandLeftBucket = on(eBone::LeftHand, "HandLeftBucket", WithX(k_Hand, -k_Hand.x));

    i_Skin.Head = on(eBone::Head, "HeadAnchor", k_HeadCentre);
    i_Skin.ExamTecherHead = on(eBone::Head, "ExamTecherHead", {0, k_EyeHeight, 0.3f});
    i_Skin.DeathChairHelmet = on(eBone::Head, "DeathChairHelmet", {0, 1.64f, 0});
    i_Skin.CigaretteMouth = on(eBone::Head, "CigaretteMouth", k_Mouth);
    i_Skin.DrawFightHitEffect = on(eBone::Head, "DrawFightHitEffect", {0, 1.45f, 0.38f});

    i_Skin.Tray = on(eBone::Spine, "TrayAnchor", {0, 0.9f, 0.5f});
    i_Skin.StealKeys = on(eBone::Hips, "StealKeysAnchor", {0.1f, 0.68f, -0.25f});
    i_Skin.AssassinInHallwayKnifeSpine =
        on(eBone::Spine, "AssassinInHallwayKnifeSpine", {0.1f, 1, -0.24f}, {0, 0, 150});

    i_Skin.BusEnterJailPrisonerName = i_Skin.Object().AddChild("BusEnterJailPrisonerName", {0, 2.2f, 0});
    i_Skin.Brush = brushAt("BrushAnchor", 0.8f);
    i_Skin.BrushWalk = brushAt("BrushWalkAnchor", 0.95f);
}

void buildSkin(SceneObject& i_Root, const std::vector<std::string>& i_Outfits, const std::string& i_Shown) {
    auto& skin = i_Root.Add<SkinSimple>();
    Avatar& skeleton = AddSkeleton(i_Root);
    skin.Avatar = skeleton;
    // The name stored here is the key by which SetSkinName picks an outfit below, so the shown
    // name has to be one of the list.
    for (const std::string& name : i_Outfits) {
        SkinnedMeshRenderer& body = AddOutfit(skeleton, Outfits::Named(name));
        skin.m_BuffsMeshes.emplace_back(body);
        skin.m_SkinDatas.push_back({name, {body.Object()}});
    }
    skin.SetSkinName(i_Shown);
    addAnchors(skin, skeleton);
    skin.Ragdoll = AddFigureRagdoll(skeleton);
}

/// The player changes clothes on one skin, so that what he holds stays in his hands.
std::vector<std::string> wardrobeOf(const std::string& i_Outfit) {
    return std::ranges::count(Outfits::k_Player, i_Outfit) > 0 ? Outfits::k_Player : std::vector{i_Outfit};
}

} // namespace

std::vector<SkinnedTemplate<SkinBase>> SkinTemplates() {
    std::vector<SkinnedTemplate<SkinBase>> templates;
    // An outfit gets a template only if it heads its own wardrobe. If the player's list is A, B,
    // C, then A passes, while B and C also find A in front and are skipped; anyone else is alone
    // in the list and passes.
    for (const Outfit& outfit : Outfits::All())
        if (const std::vector<std::string> wardrobe = wardrobeOf(outfit.Name); wardrobe.front() == outfit.Name)
            templates.push_back({SkinTemplate(outfit.Name), wardrobe});
    return templates;
}

Template<SkinBase> SkinTemplate(std::string_view i_Outfit) {
    // The lookup runs now, so a bad name fails here and not when the skin is built. The lambda
    // keeps the name from the table, not the caller's view, which may be gone by then.
    return {"Skin",
            [name = Outfits::Named(i_Outfit).Name](SceneObject& i_Root) { buildSkin(i_Root, wardrobeOf(name), name); }};
}

} // namespace Cellblock
