/*
 * Makes the pieces that the payout screens share: backdrop, ribbon, confetti, coin heap, prize and
 * claim buttons. Pictures are painted in code and registered by name, and the builders place them
 * and start their animations. Where a screen has to drive a piece, the builder adds the component
 * for it, fills in its references and returns it. A claim button is the fullest case: button,
 * amount, coin and claim panel are joined on one object and its label.
 */
#include "content/screens/RewardKit.h"

#include "content/kit/CoinSprite.h"
#include "content/kit/Transitions.h"
#include "content/kit/WidgetSprites.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Format.h"
#include "engine/ui/SpritePainter.h"
#include "framework/collectables/CollectableSender.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/PrizeProgression.h"

#include <array>

namespace Cellblock {

namespace {

using namespace Palette;

Sprite raysSprite() {
    return Sprite::Define("Rays", Vec2(640), [](SpritePainter& i_Paint) {
        i_Paint.Shade([](Vec2 i_Point) {
            // Reach falls from 1 at the centre to 0 at 320, the sprite's edge, and the sine makes
            // twelve rays whose sides SmoothStep softens. Halfway out, reach is 0.5: a ray gets
            // 0.5 * (0.6 + 0.225), about 0.41, and the gap between rays about 0.11. At the centre
            // the sum passes 1 and is clamped.
            const float reach = 1 - Clamp01(Length(i_Point) / 320);
            const float ray = SmoothStep(-0.12f, 0.12f, std::sin(12 * std::atan2(i_Point.y, i_Point.x)));
            return k_White.WithAlpha(Clamp01(reach * (0.6f * ray + 0.9f * reach * reach)));
        });
    });
}

Sprite ribbonSprite(Color i_Color) {
    // The colour is part of the name, so ribbons of two colours do not end up under one sprite.
    const std::string name = Format("Ribbon {0} {1} {2}", i_Color.r, i_Color.g, i_Color.b);
    return Sprite::Define(name, {1060, 260}, [i_Color](SpritePainter& i_Paint) {
        // The side is a sign that mirrors the tail. Its middle point is 40 further in than the
        // corners at 510, which cuts the notch; the inner end, from 360 to 440, disappears under
        // the band painted next.
        for (float side : {-1.f, 1.f}) {
            i_Paint.Polygon(
                {{side * 360, 36}, {side * 510, 36}, {side * 470, -36}, {side * 510, -108}, {side * 360, -108}}, 6,
                Shade(i_Color, 0.76f));
            i_Paint.Polygon({{side * 360, -60}, {side * 430, -70}, {side * 360, -108}}, 4, Shade(i_Color, 0.5f));
        }
        i_Paint.Box({0, 8}, {880, 180}, 26, Shade(i_Color, 0.84f));
        // Both boxes end at 98 above, but this one is 16 lower in height, so the darker one shows
        // as a strip along the foot.
        i_Paint.Box({0, 16}, {880, 164}, 26, i_Color);
        i_Paint.Box({0, 78}, {820, 14}, 7, Shade(i_Color, 1.4f));
        i_Paint.Outline(8, k_Ink);
    });
}

Sprite coinHeapSprite() {
    return Sprite::Define("CoinHeap", {560, 420}, [](SpritePainter& i_Paint) {
        const auto stack = [&](Vec2 i_Foot, int i_Count) {
            for (int i = 0; i < i_Count; ++i) {
                // The remainder runs 0, 1, 2 and round again, which nudges the coins by -6, 0 and
                // 6. Each is 36 higher than the last but 78 tall, so it covers part of the one
                // below. The top coin of the stack of eight ends at -96 + 252 + 39 = 195, within
                // the sprite's 210.
                const Vec2 at = i_Foot + Vec2(i * 7 % 3 * 6 - 6, i * 36);
                i_Paint.Box(at, {176, 78}, 39, k_Ink);
                i_Paint.Box(at, {162, 64}, 32, Color::Hex(0xe59a1c));
                i_Paint.Box(at + Vec2(0, 10), {156, 44}, 22, k_Reward);
                i_Paint.Box(at + Vec2(-16, 14), {80, 12}, 6, k_Lamp);
            }
        };
        stack({10, -96}, 8);
        stack({-160, -130}, 5);
        stack({170, -140}, 4);
    });
}

Label& addBadge(WidgetParent i_Parent, std::string i_Pattern, const Placement& i_Place, Color i_Color,
                float i_FontSize) {
    Image& rim = AddImage(i_Parent, "Badge", Sprite::Circle(), i_Place, k_Ink);
    AddImage(rim, "Face", Sprite::Circle(), At::Fill(8, 8), i_Color);
    AddWobble(rim.Object(), 7);
    // The label is what comes back, not the badge, because both callers add a FormattedText to it.
    // It is a child of the rim and so wobbles with it.
    Label& label = AddCaption(rim, std::move(i_Pattern), At::Fill(14, 14), i_FontSize);
    label.m_Style.Wrap = false;
    return label;
}

} // namespace

Image& AddRewardBackdrop(WidgetParent i_Parent, float i_Y) {
    AddFadeIn(AddDimmer(i_Parent, 0.82f).Object());
    // The group pops in while the rays inside it spin, so the two animations work on different
    // objects.
    RectTransform& glow = AddGroup(i_Parent, "Glow", At::Centre(0, i_Y));
    AddPopIn(glow.Object());
    Image& rays = AddImage(glow, "Rays", raysSprite(), At::Centre().Sized(1500), k_Reward);
    AddSpin(rays.Object(), 24);
    return rays;
}

Label& AddRibbon(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place, Color i_Color) {
    Image& ribbon = AddImage(i_Parent, "Ribbon", ribbonSprite(i_Color), i_Place);
    AddPopIn(ribbon.Object(), 0.05f);
    Label& title = AddTitle(ribbon, std::move(i_Text), At::Centre(0, 14).Sized(800, 140), 100);
    title.m_Style.Wrap = false;
    return title;
}

void AddConfetti(WidgetParent i_Parent) {
    constexpr int k_Pieces = 54;
    constexpr float k_Length = 3.6f; ///< seconds
    const std::array colors{k_Reward, k_Go, k_Water, k_Pink, k_Prisoner, k_White};

    SceneObject& burst = AddGroup(i_Parent, "Confetti").Object();
    AnimationClip clip(k_Length);
    // The fixed seed gives the same burst on every call. All pieces draw from one sequence, so an
    // extra draw changes those that follow it.
    RandomGenerator random(7);
    for (int i = 0; i < k_Pieces; ++i) {
        // The clip finds a piece by its name, so the box and its three tracks have to share it,
        // and no two pieces may.
        const std::string name = "Piece " + std::to_string(i);
        AddBox(burst, name, At::Centre().Sized(22, random.Range(24.f, 46.f)), colors[i % colors.size()], 5);
        const float side = i % 2 ? 1 : -1;
        // Even pieces start at the left and odd ones at the right, 780 from the middle. The lower
        // limit of -120 lets some cross over before they drift back by 140.
        const Vec3 peak(side * random.Range(-120.f, 520.f), random.Range(150.f, 1000.f), 0);
        // The ranges keep the keys in order: a rise ends by 0.75 and a fall takes at least 2.4. No
        // fall outlasts the clip, so each piece is switched off before the end.
        const float rise = random.Range(0.45f, 0.75f), fall = random.Range(2.4f, k_Length);
        clip.Position(name, {{0, {side * 780, -500, 0}},
                             {rise, peak, eEase::OutCubic},
                             {fall, {peak.x - side * 140, -1400, 0}, eEase::InQuad}});
        clip.Rotation(name, {{0, Vec3(0)}, {fall, {0, 0, side * random.Range(500.f, 1300.f)}, eEase::Linear}});
        clip.Active(name, {{0, true}, {fall, false}});
    }
    AddClip(burst, clip);
}

SceneObject& AddCoinHeap(WidgetParent i_Parent, const Placement& i_Place) {
    SceneObject& heap = AddGroup(i_Parent, "Coins", i_Place, {560, 420}).Object();
    AddImage(heap, "Stacks", coinHeapSprite());
    AddWobble(AddImage(heap, "Coin", CoinSprite(), At::Centre(10, -110).Sized(220)).Object(), 8);
    // The third number is the star's size, not a depth.
    for (Vec3 star : {Vec3(-220, 130, 84), Vec3(190, 190, 64), Vec3(260, 70, 44)})
        AddPulse(AddImage(heap, "Star", IconSprite("star"), At::Centre(star.x, star.y).Sized(star.z), k_Lamp).Object(),
                 0.3f);
    return heap;
}

PrizeProgression& AddPrize(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place) {
    auto& prize = AddGroup(i_Parent, std::move(i_Name), i_Place, Vec2(620)).Object().Add<PrizeProgression>();
    prize.m_TimeProgression = 0.7f;
    // The 620 here and the 450 below are the sizes at which the prizes' backdrops and icons are
    // defined.
    prize.m_BG = AddImage(prize, "Medallion", {}, At::Centre().Sized(620));
    RectTransform& picture = AddGroup(prize, "Picture", At::Centre(0, 8));
    prize.m_ProgressionMask = AddImage(picture, "Silhouette", {}, At::Centre().Sized(450), k_Ink.WithAlpha(0.45f));
    // The fill lies exactly over the silhouette and grows from the foot, so at 40 percent the
    // lower two fifths are in colour and the rest stays dark. A change to the place or size of one
    // has to be made to both.
    prize.m_Progression = AddImage(picture, "Fill", {}, At::Centre().Sized(450));
    prize.m_Progression->m_Fill = eFill::FromBottom;
    prize.m_RewardName = AddTitle(prize, "", At::Bottom(-8).Sized(860, 120), 88);
    // The badge gets a root of its own because the text alone would not do as a switch: turning it
    // off would leave the circle.
    prize.m_ProgressionRoot = AddGroup(prize, "Percentage").Object();
    prize.m_ProgressionText = addBadge(*prize.m_ProgressionRoot, "{0}%", At::TopRight(50, 110).Sized(220), k_Leaf, 76)
                                  .Object()
                                  .Add<FormattedText>();
    return prize;
}

ClaimPanel& AddClaimPanel(SceneObject& i_Object, Label* i_Amount, Image& i_Icon) {
    auto& panel = i_Object.Add<ClaimPanel>();
    // The amount is optional: with null the panel gets no text, but still its sender and icon.
    if (i_Amount) panel.m_Text = i_Amount->Object().Add<FormattedText>();
    panel.m_CoinsSender = i_Object.Add<CollectableSender>();
    panel.m_CoinsSender->m_CollectableIcon = i_Icon.Rectangle();
    return panel;
}

ClaimButtonParts AddClaimButton(WidgetParent i_Parent, std::string i_Name, std::string i_Pattern,
                                const Placement& i_Place, eButtonLook i_Look) {
    const bool isVideo = i_Look == eButtonLook::Video;
    Button& button = AddButton(i_Parent, std::move(i_Name), std::move(i_Pattern), i_Place, i_Look);
    AddPopIn(button.Object(), isVideo ? 0.35f : 0);

    Label& label = LabelOf(button);
    // The coin hangs from the label's right end, so the label moves left to balance the pair: by
    // 40 on a plain button, by 4 on a video one.
    PlaceWidget(label.Object(), isVideo ? At::Centre(-4, 10) : At::Centre(-40));
    label.m_Fit = eTextFit::Both;
    const float side = isVideo ? 84 : 68;
    // The rim is 12 larger than the coin, which leaves 6 all round, and has to be added first to
    // lie behind it.
    AddImage(label, "Rim", Sprite::Circle(), At::Right(-58).Sized(side + 12), k_Ink);
    Image& coin = AddImage(label, "Coin", CoinSprite(), At::Right(-58).Sized(side));
    return {button, AddClaimPanel(button.Object(), &label, coin)};
}

FormattedText& AddMultiplierBadge(Button& i_Button) {
    // A multiplier of 3 would read x3.
    return addBadge(i_Button, "x{0}", At::TopRight(24, 4).Sized(140), k_Danger, 68).Object().Add<FormattedText>();
}

} // namespace Cellblock
