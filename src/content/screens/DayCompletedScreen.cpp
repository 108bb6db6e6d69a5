/*
 * Puts together the end-of-day reward screen: a title, a money reward and an item reward, each
 * with its own bonus meter, and the buttons to stop the needle, claim the bonus or give it up. The
 * dial and the needle are painted sprites, and the painter and the meter's labels share onDial and
 * the cell angle, so that captions fall on their wedges. The builders only create and connect
 * parts; Screen_DayCompleted receives them and runs the flow.
 */
#include "content/screens/DayCompletedScreen.h"

#include "content/kit/CoinSprite.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/RewardKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/ui/SpritePainter.h"
#include "ui/screens/BonusMeter.h"
#include "ui/screens/BonusMeterCell.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/HudTexts.h"
#include "ui/screens/MoneyReward.h"
#include "ui/screens/PressThroughButton.h"
#include "ui/screens/PrizeProgression.h"
#include "ui/screens/Screen_DayCompleted.h"

#include <array>

namespace Cellblock {

namespace {

using namespace Palette;

constexpr int k_Cells = 5;
// Five cells of 33 degrees make a fan of 165, just short of a half circle. The painting and the
// meter's start angle both derive from this.
constexpr float k_CellAngle = 33; ///< degrees
constexpr float k_RewardY = 255;

/// That far from the hub, that many degrees anticlockwise from straight up.
Vec2 onDial(float i_Degrees, float i_Radius) {
    // The sine is negated because x grows to the right: 0 degrees gives (0, r), 90 gives (-r, 0),
    // and a negative angle lands on the right.
    return Vec2(-std::sin(i_Degrees * k_DegToRad), std::cos(i_Degrees * k_DegToRad)) * i_Radius;
}

/// Its centre is 200 above the hub.
void paintDial(SpritePainter& i_Paint) {
    const std::array colors{k_Water, k_Leaf, k_Prisoner, k_Leaf, k_Water};
    for (int cell = 0; cell < k_Cells; ++cell) {
        std::vector<Vec2> wedge;
        // Traces the outer arc one way and the inner arc back, nine points each, so that the
        // wedge's outline closes without crossing itself.
        for (const auto& [radius, way] : {std::pair(382.f, 1.f), std::pair(180.f, -1.f)}) {
            // Takes 11 units of arc off both ends at either radius: about 1.6 degrees at 382 but
            // 3.5 at 180. The gap between neighbours so keeps its width instead of narrowing
            // towards the hub.
            const float half = k_CellAngle / 2 - 11 / radius * k_RadToDeg;
            for (float along = -1; along <= 1; along += 0.25f)
                wedge.push_back(onDial((cell - 2) * k_CellAngle + way * along * half, radius) - Vec2(0, 200));
        }
        i_Paint.Polygon(wedge, 7, colors[cell]);
    }
    i_Paint.Outline(10, k_Paper);
    i_Paint.Outline(8, k_Ink);
}

// Drawn around the sprite's centre, so that the image turns about the hub. That is why the sprite
// is 470 high for a tip at 215: the lower half is mostly empty.
void paintNeedle(SpritePainter& i_Paint) {
    i_Paint.Polygon({{-26, 0}, {26, 0}, {0, 215}}, 5, k_White);
    i_Paint.Circle({0, 0}, 48, k_White);
    i_Paint.Circle({0, 0}, 24, k_Danger);
    i_Paint.Outline(8, k_Ink);
}

BonusMeter& addMeter(SceneObject& i_Root, std::string i_Name) {
    auto& meter = AddGroup(i_Root, std::move(i_Name), At::Centre(0, -430)).Object().Add<BonusMeter>();
    AddPopIn(meter.Object(), 0.25f);
    // Raising the image by 200 cancels the shift in paintDial and brings the hub to the meter's
    // origin, where the needle turns.
    AddImage(meter, "Dial", Sprite::Define("BonusDial", {840, 440}, paintDial), At::Centre(0, 200));
    // The first cell lies at -66 degrees, as paintDial has it for cell 0: (0 - 2) * 33. This and
    // the number of bonuses are set before the loop asks for the cells' angles.
    meter.m_AngleMin = -2 * k_CellAngle;
    meter.m_Bonuses.resize(k_Cells);
    for (int i = 0; i < k_Cells; ++i) {
        // A radius of 296 falls inside the wedges, which reach from 180 to 382.
        const Vec2 at = onDial(meter.CellAngle(i), 296);
        Label& text = AddCaption(meter, "", At::Centre(at.x, at.y).Sized(150, 90), 62);
        text.m_Style.Wrap = false;
        auto& cell = text.Object().Add<BonusMeterCell>();
        cell.Text = text;
        cell.m_Scale = 1.35f;
        meter.m_Bonuses[i] = cell;
    }
    meter.m_Arrow = AddImage(meter, "Needle", Sprite::Define("BonusNeedle", {130, 470}, paintNeedle)).Object();
    return meter;
}

Screen_DayCompleted::MoneyRewardData addMoneyReward(SceneObject& i_Root) {
    auto& money = AddGroup(i_Root, "Money", At::Centre(0, k_RewardY)).Object().Add<MoneyReward>();
    AddPopIn(money.Object(), 0.15f);
    AddCoinHeap(money, At::Centre(0, 40)).SetLocalScale(Vec3(0.9f));
    SceneObject& amount = AddTitle(money, "+{0}", At::Centre(0, -180).Sized(600, 170), 150, k_Reward).Object();
    money.m_Text = amount.Add<FormattedText>();

    AnimatorGraph graph;
    graph.Base().State("Still", AnimationClip(1).Scale("", {{0, Vec3(1)}}));
    // A quick throb between 1.1 and 1.3. The loop ends at the scale it starts with, so it repeats
    // without a jerk.
    graph.Base().Hold(
        MoneyReward::k_Attention,
        AnimationClip(0.2f, eClipWrap::Loop).Scale("", {{0, Vec3(1.1f)}, {0.1f, Vec3(1.3f)}, {0.2f, Vec3(1.1f)}}),
        "Still", 0.1f);
    money.m_Animator = amount.Add<Animator>();
    money.m_Animator->SetGraph(std::move(graph));

    // An invisible image at the height of the coins, given to the claim panel as its source. It
    // hangs on the root, not on the money group, and so stays out of that group's pop-in.
    Image& source = AddImage(i_Root, "CoinSource", CoinSprite(), At::Centre(0, k_RewardY).Sized(100), Color::Clear());
    return {addMeter(i_Root, "MoneyMeter"), money, AddClaimPanel(source.Object(), nullptr, source)};
}

Screen_DayCompleted::ItemRewardData addItemReward(SceneObject& i_Root) {
    // High enough that a long name, and the top cell swelling under the needle, keep clear of each other.
    SceneObject& item = AddGroup(i_Root, "Item", At::Centre(0, k_RewardY + 45)).Object();
    item.SetLocalScale(Vec3(0.74f));
    AddPopIn(item, 0.15f);

    // Two prizes make one picture: the back one lends the medallion and a ghost of the bonus, the front one the rest.
    PrizeProgression& back = AddPrize(item, "Bonus", At::Centre());
    // The back prize keeps only its faded progression and its background, with the name and the
    // progress display off. The front one drops just those two layers, so nothing is drawn twice.
    back.m_Progression->SetAlpha(0.6f);
    back.RewardName().SetEnabled(false);
    back.ProgressionRoot().SetActive(false);
    PrizeProgression& front = AddPrize(item, "Prize", At::Centre());
    front.m_BG->SetEnabled(false);
    front.m_ProgressionMask->SetEnabled(false);
    front.m_DelayProgression = 0.8f;
    return {addMeter(i_Root, "ItemMeter"), item, front, back};
}

} // namespace

void BuildDayCompletedScreen(SceneObject& i_Object) {
    auto& screen = i_Object.Add<Screen_DayCompleted>();
    SceneObject& root = SetUpScreen(screen, {MenuScreenBaseV2::eTypeEvent::LevelCompletedLastDay});
    screen.m_DelayToOpen = 0.4f;

    AddRewardBackdrop(root, k_RewardY);
    SceneObject& title = AddRibbon(root, "DAY {0} SURVIVED!", At::Centre(0, 630), k_Purple).Object();
    title.Add<FormattedText>();
    title.Add<DayText>();
    screen.m_MoneyRewardData = addMoneyReward(root);
    screen.m_ItemRewardData = addItemReward(root);

    // The stop and claim buttons share this place, so they would cover each other if both were
    // shown at once.
    const Placement main = At::Centre(0, -590).Sized(700, 160);
    screen.m_TapToBonusButton = AddButton<PressButton>(root, "StopNeedle", "TAP TO STOP", main);
    TakeTapsAnywhere(*screen.m_TapToBonusButton);
    AddPopIn(screen.m_TapToBonusButton->Object(), 0.5f);
    screen.m_RVButton = AddButton(root, "ClaimBonus", "CLAIM", main, eButtonLook::Video);
    AddPopIn(screen.m_RVButton->Object());
    // As plain as a decline is, but big enough to be read beside the video's button.
    screen.m_LooseItButton =
        AddButton(root, "SkipBonus", "Lose the bonus", At::Centre(0, -745).Sized(640, 140), eButtonLook::Decline);
    LabelOf(*screen.m_LooseItButton).SetFontSize(68);
    AddPopIn(screen.m_LooseItButton->Object());
    AddConfetti(root);
}

} // namespace Cellblock
