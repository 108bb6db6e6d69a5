/*
 * Renders figures in a studio and saves the results as picture sheets. Still poses go through
 * portrait, which makes a clip out of one pose, and moving figures go through saveStrips, which
 * draws one strip per clip. Both end in ClipStrip, so a StudioShot sets outfit, camera and size in
 * the same way for either kind. The tests hold no expectations: their result is the saved
 * pictures, so a change in order or size shows up only there.
 */
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGaits.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/FigureStudio.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

// The pose becomes the key at time 0 of a new clip, so a still picture takes the same route as an
// animation.
Picture portrait(const FigurePose& i_Pose, const StudioShot& i_Shot) {
    return ClipStrip(FigureClip(1).Key(0, i_Pose), i_Shot, 1);
}

// A sheet one column wide puts the strips under one another in the order of i_Clips.
void saveStrips(const std::string& i_Name, const std::vector<ClipPtr>& i_Clips, const StudioShot& i_Shot = {}) {
    std::vector<Picture> strips;
    for (const ClipPtr& clip : i_Clips) strips.push_back(ClipStrip(clip, i_Shot));
    Harness::SavePicture(i_Name, Picture::Sheet(strips, 1));
}

TEST(FigureShots, Outfits) {
    std::vector<Picture> fronts, backs;
    // Both lists grow by one picture per outfit, so an outfit holds the same place in both sheets.
    for (const Outfit& outfit : Outfits::All()) {
        fronts.push_back(
            portrait({}, {.Outfit = outfit.Name, .Yaw = 20, .Pitch = 10, .Height = 2.25f, .Size = {310, 460}}));
        // The figure is turned to 150 degrees and the camera pitched to 40, against 20 and 10 for
        // the front, so the second sheet shows hair, shoulders and back.
        backs.push_back(portrait({}, {.Outfit = outfit.Name, .Yaw = 150, .Pitch = 40, .Height = 2.25f}));
    }
    Harness::SavePicture("figure_outfits", Picture::Sheet(fronts, 6));
    Harness::SavePicture("figure_outfits_from_above", Picture::Sheet(backs, 6));
}

TEST(FigureShots, Faces) {
    using namespace Faces;
    std::vector<Picture> faces;
    // Fourteen faces at seven to a row make two full rows, the second starting with k_Straining. A
    // fifteenth would start a third row.
    for (const Expression& face : {k_Calm, k_Happy, k_Joyful, k_Sly, k_Focused, k_Angry, k_Shouting, k_Straining,
                                   k_Worried, k_Scared, k_Surprised, k_Sad, k_Hurt, k_Asleep})
        faces.push_back(
            portrait(FigurePose().Face(face), {.Yaw = 15, .Focus = {0, 1.5f, 0}, .Height = 1, .Size = {260, 350}}));
    Harness::SavePicture("figure_faces", Picture::Sheet(faces, 7));
}

TEST(FigureShots, PosesAndBuff) {
    using namespace FigurePoses;
    std::vector<Picture> pictures;
    for (const FigurePose& pose : {Seated(), Lying(), HandsOnHips(), ArmsFolded(), Boxing()})
        pictures.push_back(portrait(pose, {.Size = {330, 440}}));
    // The five poses above fill the first row of the sheet and these five stages of buff the
    // second. Adding to either list shifts the rows unless the column count changes with it.
    for (const float buff : {0.f, 25.f, 50.f, 75.f, 100.f}) {
        StudioShot shot{.Outfit = Outfits::k_PlayerGym, .Yaw = 15, .Size = {330, 440}};
        // The skin belongs to the figure made for the shot, so it can only be changed from this
        // callback. The callback keeps its own copy of buff.
        shot.Prepare = [buff](SkinBase& i_Skin) { i_Skin.SetBuff(buff, 0); };
        pictures.push_back(portrait(FigurePose().Arm(eHand::Right, 90, 85, 85), shot));
    }
    Harness::SavePicture("figure_poses", Picture::Sheet(pictures, 5));
}

TEST(FigureShots, Anchors) {
    // Green runs along an anchor's +y and blue along its +z.
    const auto axes = MeshBuilder()
                          .SetColor(Palette::k_Go)
                          .Capsule({}, k_Up * 0.4f, 0.025f, 0.015f)
                          .SetColor(Palette::k_Guard)
                          .Capsule({}, k_Forward * 0.22f, 0.025f, 0.015f)
                          .Build();
    // Puts both hands at a point and closes both grips, for things held with two hands.
    const auto gripping = [](Vec3 i_Point) { return FigurePose().Hands(i_Point).Grip(eHand::Left).Grip(eHand::Right); };
    // Each case pairs a pointer to one of the skin's anchor members with the pose in which that
    // anchor is shown. The anchor can thus be named here, before there is a skin to take it from.
    const std::pair<Ref<SceneObject> SkinBase::*, FigurePose> cases[] = {
        {&SkinBase::HandRightSimpleEquip, {}},
        {&SkinBase::HandLeftSimpleEquip, gripping({0.3f, 0.9f, 0.4f})},
        {&SkinBase::HandLeftBucket, {}},
        {&SkinBase::Barbell, gripping({0.38f, 1.1f, 0.4f})},
        {&SkinBase::Tray, gripping({0.26f, 0.88f, 0.42f})},
        {&SkinBase::Brush, gripping({0.06f, 0.85f, 0.3f})},
        {&SkinBase::CigaretteMouth, {}},
        {&SkinBase::CigaretteHand, FigurePose().Hand(eHand::Right, {0.08f, 1.31f, 0.38f})},
        {&SkinBase::StealKeys, {}},
        {&SkinBase::AssassinInHallwayKnifeSpine, {}}};
    std::vector<Picture> pictures;
    for (const auto& [anchor, pose] : cases) {
        // These two anchors are viewed from a yaw of 130 instead of 40, because the body would
        // hide them from the front.
        const bool isBehind = anchor == &SkinBase::StealKeys || anchor == &SkinBase::AssassinInHallwayKnifeSpine;
        StudioShot shot{.Yaw = isBehind ? 130.f : 40.f, .Size = {330, 440}};
        // The member pointer is applied to the skin of this shot's figure, and the result is
        // dereferenced, so a listed anchor must be set on that skin. The init-capture gives the
        // lambda a variable of its own, since a plain [&] does not portably capture a structured
        // binding.
        shot.Prepare = [&, anchor = anchor](SkinBase& i_Skin) { AddMesh(*(i_Skin.*anchor), axes); };
        pictures.push_back(portrait(pose, shot));
    }
    Harness::SavePicture("figure_anchors", Picture::Sheet(pictures, 5));
}

TEST(FigureShots, Clips) {
    using namespace FigureClips;
    std::vector<ClipPtr> gaits = MakeWalkClips();
    // Puts the first run clip just before the last walk clip: a, b, c becomes a, b, run, c. Both
    // lists must hold at least one clip, or end() - 1 and front() have nothing to refer to.
    gaits.insert(gaits.end() - 1, MakeRunClips().front());
    saveStrips("figure_gaits", gaits, {.Yaw = 75, .Pitch = 6});
    saveStrips("figure_gestures", {Point(), Cheer(), Scream(), Shout(), Clap()});
    saveStrips("figure_resting", {Idle(), Sulk(), SitDown(), Sit(), StandUp()});
    // A falling figure leaves the upright frame, so this shot is 3 high and its focus is moved
    // along z.
    saveStrips("figure_blows", {GetHit(), Fall()}, {.Yaw = 60, .Focus = {0, 0.9f, -0.4f}, .Height = 3});
}

} // namespace
} // namespace Cellblock
