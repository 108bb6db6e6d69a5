/*
 * Builds the pair of arms seen in front of the camera, and the animator that moves them. The
 * objects are nested from Arms through Rig and Sway to Right and Left. Clips and the layer mask
 * refer to them by these names, so a rename must be made in both places. The base layer sways both
 * arms together for standing and walking, while a second layer, masked to Right, adds the throw.
 * The left arm has no track of its own.
 */
#include "content/kit/FirstPersonArms.h"

#include "content/kit/Model.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"

namespace Cellblock {
namespace {

using enum eEase;
using Palette::Shade;

/// Each arm turns at its elbow, which lies below the picture.
constexpr Vec3 k_RightElbow{0.16f, -0.42f, 0.3f}, k_LeftElbow{-0.17f, -0.47f, 0.3f};
constexpr Vec3 k_RightWrist{-0.05f, 0.2f, 0.24f}, k_LeftWrist{0.04f, 0.18f, 0.2f}; ///< from the elbow
constexpr Vec3 k_RightRest{-12, 0, 0}, k_LeftRest{-8, 0, 6}; ///< Euler degrees at the elbow
constexpr Vec3 k_Reach{0, -0.05f, 0.18f}; ///< metres from the eye to the rig of both arms

void sleeve(const Model& i_Arm, Vec3 i_From, Vec3 i_To, const FirstPersonArmsStyle& i_Style) {
    i_Arm.Rod(i_From, i_To, 0.062f, i_Style.Sleeve);
    if (!i_Style.Stripes) return;
    constexpr int k_Bands = 7;
    // The second, fourth and sixth sevenths get a stripe, so the sleeve's own colour shows at both
    // ends. Stripes are 2 mm larger in radius than the sleeve, to lie outside it.
    for (int i = 1; i < k_Bands; i += 2) {
        const Vec3 from = Lerp(i_From, i_To, float(i) / k_Bands), to = Lerp(i_From, i_To, float(i + 1) / k_Bands);
        i_Arm.Tube(from, to, 0.064f, *i_Style.Stripes);
    }
}

void arm(Model i_Model, Vec3 i_Wrist, const FirstPersonArmsStyle& i_Style, bool i_IsFist) {
    // The origin is the elbow, so scaling the wrist gives a point along the forearm: the sleeve
    // ends 62% of the way, and skin goes on from there.
    const Vec3 cuff = i_Wrist * 0.62f;
    const Model arm = i_Model.Shadowless();
    sleeve(arm, {0, -0.06f, -0.06f}, cuff, i_Style);
    arm.Tube(cuff * 0.96f, cuff * 1.04f, 0.066f, Shade(i_Style.Sleeve, 0.78f));
    arm.Rod(cuff, i_Wrist, 0.042f, i_Style.Skin);
    const Vec3 hand = i_Wrist + Normalized(i_Wrist) * 0.045f;
    arm.Egg(hand, {0.1f, 0.11f, 0.1f}, i_Style.Skin);
    if (i_IsFist) {
        arm.Ball(hand + Vec3(0.035f, 0.01f, 0.03f), 0.026f, Shade(i_Style.Skin, 0.92f));
    } else {
        for (const float x : {-0.03f, -0.01f, 0.01f, 0.03f})
            arm.Rod(hand + Vec3(x, 0.03f, 0.035f), hand + Vec3(x, -0.01f, 0.05f), 0.014f, i_Style.Skin);
        arm.Rod(hand + Vec3(0.045f, -0.01f, 0.01f), hand + Vec3(0.03f, 0.03f, 0.04f), 0.015f, i_Style.Skin);
    }
}

ClipPtr idle() {
    // The first and last keys agree, so the loop closes without a jump.
    static const ClipPtr s_Clip =
        AnimationClip(2.4f, eClipWrap::Loop).Position("Sway", {{0, {}}, {1.2f, {0, 0.008f, -0.004f}}, {2.4f, {}}});
    return s_Clip;
}

/// Two steps a pass: the arms dip and swing a little to the foot that lands.
ClipPtr walk() {
    static const ClipPtr s_Clip =
        AnimationClip(0.8f, eClipWrap::Loop)
            .Position("Sway", {{0, {0, 0.012f, 0}},
                               {0.2f, {0.012f, -0.018f, 0.004f}, OutQuad},
                               {0.4f, {0, 0.012f, 0}, InOutSine},
                               {0.6f, {-0.012f, -0.018f, 0.004f}, OutQuad},
                               {0.8f, {0, 0.012f, 0}, InOutSine}})
            .Rotation("Sway", {{0, {}}, {0.2f, {0, 0, -1.5f}}, {0.6f, {0, 0, 1.5f}}, {0.8f, {}}});
    return s_Clip;
}

ClipPtr ready() {
    // The single key repeats the rest placement that AddFirstPersonArms gives the right arm, so
    // this layer holds it there between throws.
    static const ClipPtr s_Clip =
        AnimationClip(1).Rotation("Right", {{0, k_RightRest}}).Position("Right", {{0, k_RightElbow}});
    return s_Clip;
}

/// Back past the shoulder, a snap forward that lets go at its fastest, and home again.
ClipPtr throwing(const std::string& i_Release) {
    constexpr float k_Release = 0.24f; ///< seconds
    // Made anew on each call, unlike the clips above, because the event's name comes from the
    // style. The arm turns 90 degrees, from -62 to 28, in the 0.11 seconds before the event, and
    // InQuad makes it fastest at the end. The turn then carries on to 36, and both tracks finish
    // where Ready holds the arm.
    return AnimationClip(0.5f)
        .Rotation("Right", {{0, k_RightRest},
                            {0.13f, {-62, -8, -10}, OutQuad},
                            {k_Release, {28, 4, 6}, InQuad},
                            {0.34f, {36, 4, 6}, OutQuad},
                            {0.5f, k_RightRest}})
        .Position("Right", {{0, k_RightElbow},
                            {0.13f, k_RightElbow + Vec3(0.02f, 0.1f, -0.1f), OutQuad},
                            {k_Release, k_RightElbow + Vec3(-0.02f, 0.04f, 0.12f), InQuad},
                            {0.5f, k_RightElbow}})
        .Event(k_Release, i_Release);
}

} // namespace

FirstPersonArmsStyle FirstPersonArmsStyle::Of(const Outfit& i_Outfit, std::string i_ReleaseEvent) {
    FirstPersonArmsStyle style{.Skin = i_Outfit.Skin, .ReleaseEvent = std::move(i_ReleaseEvent)};
    if (i_Outfit.Top && i_Outfit.Top->Length != Outfit::eLength::None) {
        style.Sleeve = i_Outfit.Top->Main;
        style.Stripes = i_Outfit.Top->Stripes;
    } else {
        // Without a top, or with a sleeveless one, the same sleeve shape takes the colour of the
        // skin.
        style.Sleeve = i_Outfit.Skin;
    }
    return style;
}

FirstPersonArms AddFirstPersonArms(SceneObject& i_Camera, const FirstPersonArmsStyle& i_Style) {
    SceneObject& root = i_Camera.AddChild("Arms");
    SceneObject& rig = root.AddChild("Rig", k_Reach);
    SceneObject& sway = rig.AddChild("Sway");
    SceneObject& right = sway.AddChild("Right", k_RightElbow, k_RightRest);
    SceneObject& left = sway.AddChild("Left", k_LeftElbow, k_LeftRest);
    AddProp(right, "Forearm", [&](Model i_Model) { arm(i_Model, k_RightWrist, i_Style, false); });
    AddProp(left, "Forearm", [&](Model i_Model) { arm(i_Model, k_LeftWrist, i_Style, true); });
    // This anchor sits 5 cm beyond the wrist, near the middle of the hand, and as a child of the
    // right arm it follows the throw.
    SceneObject& hand = right.AddChild("RightHand", k_RightWrist + Normalized(k_RightWrist) * 0.05f, {-20, 0, 0});

    Animator& animator = rig.Add<Animator>();
    AnimatorGraph& graph = animator.Graph();
    AnimatorLayer& base = graph.Base();
    base.State("Idle", idle());
    base.State("Walk", walk());
    base.Transition("Idle", "Walk").When("Walk").Fade(0.2f);
    base.Transition("Walk", "Idle").Unless("Walk").Fade(0.25f);
    AnimatorLayer& hands = graph.AddLayer(1, {"Right"});
    hands.State("Ready", ready());
    hands.OneShot("Attack", throwing(i_Style.ReleaseEvent), 0.05f);
    return {root, animator, hand};
}

} // namespace Cellblock
