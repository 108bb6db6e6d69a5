/*
 * Builds and animates a cartoon hand that demonstrates a gesture, and the hint lines that go with
 * it. AddHand lays down the track, then the fingertip group with ripple and glove, and wires them
 * into a HintHand. On every update that component turns its running time into a phase from 0 to 1,
 * has poseAt or tracePose work out a HandPose from it, and applies the pose to the parts. Poses
 * and tracks are both centred on the hand's object and derived from the same travel or path, so a
 * change to one must be matched in the other.
 */
#include "content/kit/HintHand.h"

#include "content/kit/WidgetSprites.h"
#include "content/kit/Widgets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Polyline.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr float k_GloveSide = 250;
// The glove's pivot too, so it turns and scales about the fingertip. At a side of 250 the sprite
// reaches 0.92 * 250 = 230 below that point before its tilt.
constexpr Vec2 k_GloveTip{0.406f, 0.92f}; ///< where the fingertip lies in the sprite
constexpr float k_GloveTilt = 18; ///< degrees
constexpr Vec2 k_GloveLift{14, -26}; ///< how far it moves off the glass
constexpr float k_StickReach = 100;
constexpr float k_TrackWidth = 44;
constexpr float k_LineGap = 240; ///< from the fingertip up to the hint line
constexpr float k_LineGapBelow = 290; ///< from the fingertip down to a hint line under the glove

/// The hand at one moment of its gesture.
struct HandPose {
    Vec2 Position{0};
    float Press = 1; ///< 0 lifted, 1 on the glass
    float Ripple = 1; ///< 0 just begun, 1 gone
    float Alpha = 1;
};

/// Rises across one range and falls across the next.
float pulse(float i_Phase, float i_RiseFrom, float i_RiseTo, float i_FallFrom, float i_FallTo) {
    // The ranges must follow each other in time: the value is 1 between i_RiseTo and i_FallFrom,
    // and an overlap would keep it from getting there.
    return SmoothStep(i_RiseFrom, i_RiseTo, i_Phase) - SmoothStep(i_FallFrom, i_FallTo, i_Phase);
}

// Seconds for one round of the gesture; Hold, Drag, Rub and Circle take the default.
float periodOf(eHandGesture i_Gesture) {
    switch (i_Gesture) {
    case eHandGesture::Tap: return 1;
    case eHandGesture::TapFast: return 0.32f;
    case eHandGesture::Swipe: return 1.15f;
    case eHandGesture::Joystick: return 2.6f;
    case eHandGesture::Trace: return 2.4f;
    default: return 1.8f;
    }
}

/// The point that far along the path, as a share of its length.
Vec2 alongPath(const std::vector<Vec2>& i_Path, float i_Share) {
    // An empty path gives the centre, which is what a Trace hand shows until SetShape is called.
    if (i_Path.size() < 2) return i_Path.empty() ? Vec2(0) : i_Path.front();
    float length = 0;
    for (std::size_t i = 1; i < i_Path.size(); ++i) length += Distance(i_Path[i - 1], i_Path[i]);
    float left = Clamp01(i_Share) * length;
    for (std::size_t i = 1; i < i_Path.size(); ++i) {
        const float leg = Distance(i_Path[i - 1], i_Path[i]);
        // Along (0,0), (10,0), (10,30) a share of 0.5 leaves 20 of 40 units: the first leg uses up
        // 10, and 10 of the next 30 gives (10,10). Legs without length are passed over, as they
        // would divide by zero.
        if (left <= leg && leg > 0) return Lerp(i_Path[i - 1], i_Path[i], left / leg);
        left -= leg;
    }
    // Reached when rounding leaves a remainder after the last leg, or when all points coincide.
    return i_Path.back();
}

/// Presses at the start, draws the path at an even pace, lifts and fades.
HandPose tracePose(const std::vector<Vec2>& i_Path, float i_Phase) {
    constexpr float k_Down = 0.12f, k_Up = 0.8f;
    // 15% of an eased stroke mixed into 85% of a steady one softens start and stop only slightly.
    // The fingertip moves between phases 0.12 and 0.8, so it is down before it sets off and lifts
    // only at the end of the path.
    return {alongPath(i_Path, SmoothStep(k_Down, k_Up, i_Phase) * 0.15f + InverseLerp(k_Down, k_Up, i_Phase) * 0.85f),
            pulse(i_Phase, 0, k_Down, k_Up, k_Up + 0.08f), InverseLerp(k_Down - 0.05f, 0.5f, i_Phase),
            Lerp(0.4f, 1, InverseLerp(0, 0.08f, i_Phase)) * InverseLerp(1, 0.9f, i_Phase)};
}

HandPose poseAt(eHandGesture i_Gesture, float i_Phase, Vec2 i_Travel) {
    const float turn = 2 * k_Pi * i_Phase;
    const auto stroke = [&](float i_From, float i_To) {
        // Subtracting a half centres the stroke on the object: a travel of (400, 0) runs from x =
        // -200 to 200. The hand comes down before i_From and lifts after i_To, resting at either
        // end meanwhile.
        return HandPose{i_Travel * (SmoothStep(i_From, i_To, i_Phase) - 0.5f),
                        pulse(i_Phase, 0, i_From, i_To, i_To + 0.1f), InverseLerp(i_From - 0.05f, 0.5f, i_Phase),
                        Lerp(0.4f, 1, InverseLerp(0, 0.08f, i_Phase)) * InverseLerp(1, 0.88f, i_Phase)};
    };
    switch (i_Gesture) {
    case eHandGesture::Tap:
    case eHandGesture::TapFast:
        return {Vec2(0), pulse(i_Phase, 0.05f, 0.3f, 0.45f, 0.8f), InverseLerp(0.25f, 0.95f, i_Phase)};
    case eHandGesture::Hold:
        // Three ripples in a row while the finger stays down. Before and after the hold this is 0,
        // which pose() draws as no ripple.
        return {Vec2(0), pulse(i_Phase, 0, 0.1f, 0.85f, 0.97f), Repeat(InverseLerp(0.1f, 0.85f, i_Phase) * 3, 1)};
    case eHandGesture::Drag: return stroke(0.18f, 0.76f);
    case eHandGesture::Swipe: return stroke(0.25f, 0.55f);
    // Rub, Circle and Joystick set only the position; the defaults keep the finger on the glass,
    // with its ripple faded out.
    case eHandGesture::Rub: return {i_Travel / 2.f * std::sin(turn)};
    case eHandGesture::Circle: return {Vec2(std::sin(turn), std::cos(turn)) * Length(i_Travel) / 2.f};
    // The height swings twice for each swing across, which makes the figure of eight, 100 units to
    // each side and 60 up and down.
    case eHandGesture::Joystick: return {Vec2(std::sin(turn), 0.6f * std::sin(2 * turn)) * k_StickReach};
    case eHandGesture::Trace: return {};
    }
    return {};
}

void addStraightTrack(SceneObject& i_Hand, Vec2 i_Travel, bool i_IsTwoWay) {
    const float length = Length(i_Travel);
    RectTransform& track = AddGroup(i_Hand, "Track", At::Centre().Sized(length, k_TrackWidth));
    // The track is built along x and then turned to the travel, so (0, 300) turns it by 90 degrees
    // and the arrow at its right end points up.
    track.Object().SetLocalEuler({0, 0, std::atan2(i_Travel.y, i_Travel.x) * k_RadToDeg});
    // The negative insets carry the boxes beyond the group by half the track's width, so the
    // rounded ends surround the points where the fingertip starts and stops.
    AddBox(track, "Rim", At::Fill(-k_TrackWidth / 2 - 5, -5), k_Ink.WithAlpha(0.35f), k_TrackWidth);
    AddBox(track, "Path", At::Fill(-k_TrackWidth / 2), k_White.WithAlpha(0.7f), k_TrackWidth);
    AddIcon(track, "play", At::Right(-30).Sized(110));
    if (i_IsTwoWay) AddIcon(track, "play", At::Left(-30).Sized(110)).Object().SetLocalEuler({0, 0, 180});
}

void addRingTrack(SceneObject& i_Hand, float i_Diameter, float i_Width) {
    const auto addRing = [&](const char* i_Name, float i_RingWidth, Color i_Color) {
        // i_Diameter is that of the band's middle, where the fingertip runs. For 400 and a width
        // of 44 the side is 444, so the band lies between radii 178 and 222; the sprite takes that
        // width as a share of the outer radius, 88 / 444.
        const float side = i_Diameter + i_RingWidth;
        AddImage(i_Hand, i_Name, Sprite::Ring(2 * i_RingWidth / side), At::Centre().Sized(side), i_Color);
    };
    addRing("Rim", i_Width + 10, k_Ink.WithAlpha(0.35f));
    addRing("Path", i_Width, k_White.WithAlpha(0.7f));
}

void addTrack(SceneObject& i_Hand, eHandGesture i_Gesture, Vec2 i_Travel) {
    switch (i_Gesture) {
    case eHandGesture::Drag:
    case eHandGesture::Swipe: return addStraightTrack(i_Hand, i_Travel, false);
    case eHandGesture::Rub: return addStraightTrack(i_Hand, i_Travel, true);
    case eHandGesture::Circle: return addRingTrack(i_Hand, Length(i_Travel), k_TrackWidth);
    case eHandGesture::Joystick:
        AddImage(i_Hand, "Base", Sprite::Circle(), At::Centre().Sized(3 * k_StickReach), k_Ink.WithAlpha(0.3f));
        return addRingTrack(i_Hand, 3 * k_StickReach, 14);
    case eHandGesture::Trace: { // the path is set later, by SetShape
        auto& line = AddGroup(i_Hand, "Track", At::Centre()).Object().Add<Polyline>();
        line.m_Width = k_TrackWidth;
        line.SetColor(k_White.WithAlpha(0.7f));
        return;
    }
    default: return addRingTrack(i_Hand, 96, 16);
    }
}

/// How far above its centre a gesture's track reaches.
float headroomOf(eHandGesture i_Gesture, Vec2 i_Travel) {
    switch (i_Gesture) {
    case eHandGesture::Drag:
    case eHandGesture::Swipe:
    case eHandGesture::Rub: return std::abs(i_Travel.y) / 2;
    case eHandGesture::Circle: return Length(i_Travel) / 2;
    // The other tracks count as 0 because they stay well within k_LineGap.
    default: return 0;
    }
}

} // namespace

void HintHand::OnEnable() {
    m_Time = 0;
    // Poses at once, so a hand shown again does not appear where it last stopped. The fingertip is
    // still unset if this runs while AddHand is adding the component.
    if (m_Fingertip) pose();
}

void HintHand::OnUpdate() {
    m_Time += Time::RealDelta();
    pose();
}

void HintHand::SetShape(std::span<const Vec2> i_Shape, float i_Side) {
    m_Path.clear();
    // Moves the unit square's middle to the hand's centre: with a side of 400, (0, 0) becomes
    // (-200, -200). Track and fingertip share these points, so the finger stays on the line.
    for (const Vec2& point : i_Shape) m_Path.push_back((point - 0.5f) * i_Side);
    if (m_Track) m_Track->SetPoints(m_Path);
    m_Time = 0;
}

void HintHand::pose() {
    const float phase = Repeat(m_Time / periodOf(m_Gesture), 1);
    const HandPose pose =
        m_Gesture == eHandGesture::Trace ? tracePose(m_Path, phase) : poseAt(m_Gesture, phase, m_Travel);
    m_Fingertip->Object().SetLocalPosition(Vec3(pose.Position, 0));
    m_Fingertip->SetAlpha(pose.Alpha);
    m_Glove->Object().SetLocalPosition(Vec3(k_GloveLift * (1 - pose.Press), 0));
    m_Glove->Object().SetLocalScale(Vec3(Lerp(1.1f, 0.94f, pose.Press)));
    m_Ripple->Object().SetLocalScale(Vec3(Lerp(0.4f, 1.2f, pose.Ripple)));
    // The ripple fades as it grows, to 0.75 at its halfway point. At exactly 0 it has not begun,
    // and without the check it would stand there at full strength.
    m_Ripple->SetAlpha(pose.Ripple > 0 ? 1 - pose.Ripple * pose.Ripple : 0);
}

HintHand& AddHand(WidgetParent i_Parent, eHandGesture i_Gesture, const Placement& i_Place, Vec2 i_Travel) {
    SceneObject& root = AddGroup(i_Parent, "Hand", i_Place).Object();
    // The track goes in before the fingertip, and the stick before the glove, so that the hand
    // comes over both.
    addTrack(root, i_Gesture, i_Travel);
    SceneObject& fingertip = AddGroup(root, "Fingertip", At::Centre()).Object();
    if (i_Gesture == eHandGesture::Joystick) AddImage(fingertip, "Stick", PillSprite(k_White), At::Centre().Sized(128));

    auto& hand = root.Add<HintHand>();
    // Only addTrack's Trace case makes a Polyline, so for other gestures this stays empty and
    // SetShape leaves the track alone.
    hand.m_Track = root.GetInChildren<Polyline>(eSearch::IncludeInactive);
    hand.m_Gesture = i_Gesture;
    hand.m_Travel = i_Travel;
    hand.m_Fingertip = fingertip.Add<CanvasGroup>();
    hand.m_Ripple = AddImage(fingertip, "Ripple", Sprite::Ring(0.16f), At::Centre().Sized(220), k_Reward);
    hand.m_Glove = AddImage(fingertip, "Glove", IconSprite("hand"), At::Centre().Sized(k_GloveSide));
    hand.m_Glove->Rectangle().SetPivot(k_GloveTip);
    hand.m_Glove->Object().SetLocalEuler({0, 0, k_GloveTilt});
    return hand;
}

HintHand& AddTraceHand(WidgetParent i_Parent, std::span<const Vec2> i_Shape, const Placement& i_Place, float i_Side) {
    HintHand& hand = AddHand(i_Parent, eHandGesture::Trace, i_Place, Vec2(i_Side, 0));
    hand.SetShape(i_Shape, i_Side);
    return hand;
}

Label& AddHintLine(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place) {
    Image& pill = AddBox(i_Parent, "HintLine", i_Place, k_Ink.WithAlpha(0.82f), 58);
    Label& label = AddText(pill, std::move(i_Text), At::Centre(), 62, k_White);
    label.m_Fit = eTextFit::Both;
    label.m_MaxWidth = 900;
    auto& fit = pill.Object().Add<StackLayout>();
    fit.m_Padding = {52, 24};
    fit.m_FitWidth = fit.m_FitHeight = true;
    return label;
}

void HintCall::Say(const std::string& i_Text, Color i_Color, bool i_IsJump) {
    if (!m_Text) return;
    // Leaves an unchanged text alone, so the same words can be said repeatedly; the pill's colour
    // is set either way.
    if (m_Text->Text() != i_Text) m_Text->SetText(i_Text);
    if (m_Pill) m_Pill->SetColor(i_Color.WithAlpha(0.9f));
    if (!i_IsJump || !m_Pill) return;
    // Starts from the enlarged size at each jump, and the tween brings it back to 1.
    m_Pill->Object().SetLocalScale(Vec3(1.15f));
    Tweens::Scale(m_Pill->Object(), 1, 0.25f);
}

// Lets the AddHintCall template reach the object while the header only declares Label.
SceneObject& HintLineObject(Label& i_Line) {
    return i_Line.Object();
}

void AttachHintCall(HintCall& io_Call, Label& i_Line) {
    io_Call.m_Text = i_Line;
    // Relies on AddHintLine's layout, where the label's parent is the pill, so the label must have
    // a parent.
    io_Call.m_Pill = i_Line.Object().Parent()->Get<Image>();
}

RectTransform& AddGestureHint(WidgetParent i_Parent, std::string i_Name, std::string i_Text, eHandGesture i_Gesture,
                              const Placement& i_Place, Vec2 i_Travel, bool i_IsLineBelow) {
    RectTransform& hint = AddGroup(i_Parent, std::move(i_Name), i_Place);
    // A line above moves up with a tall track: a Drag by (0, 600) reaches 300 up, and 168 more
    // puts the line at 468, while a level one keeps 240. A line below goes under the glove, which
    // hangs about 230 down.
    const float lineHeight =
        i_IsLineBelow ? -k_LineGapBelow : std::max(k_LineGap, headroomOf(i_Gesture, i_Travel) + k_LineGap * 0.7f);
    AddHintLine(hint, std::move(i_Text), At::Centre(0, lineHeight));
    AddHand(hint, i_Gesture, At::Centre(), i_Travel);
    return hint;
}

} // namespace Cellblock
