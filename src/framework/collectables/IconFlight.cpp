/*
 * Builds the tween sequences that carry an icon to a counter. Both flights have three stages: an
 * offset with a resize, a second resize on the spot, and an approach that ends on the target. They
 * differ in how the first offset is found, fixed for the linear flight and drawn at random for the
 * burst. The caller hangs its landing on the tween that comes back.
 */
#include "framework/collectables/IconFlight.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Cellblock {

namespace {

Tween resize(RectTransform& i_Icon, Vec2 i_Size, float i_Seconds, eEase i_Ease) {
    return Tweens::Property(i_Icon, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, i_Size, i_Seconds)
        .Ease(i_Ease);
}

// The final stage, common to both flights: move and resize share one duration and ease, so the
// icon reaches the target's place and size together. It moves by the objects' positions, not by
// anchored ones, so the icon need not share the target's parent. Place and size are read as the
// flight is built, so a target that moves later is not followed.
Tween appendApproach(const TweenSequence& i_Flight, RectTransform& i_Icon, const RectTransform& i_Target,
                     const TweenData& i_Data) {
    return i_Flight
        .Append(Tweens::Move(i_Icon.Object(), i_Target.Object().Position(), i_Data.Duration).Ease(i_Data.Ease))
        .Join(resize(i_Icon, i_Target.Size(), i_Data.Duration, i_Data.Ease));
}

} // namespace

// `Relative` makes the value a distance from the icon's present anchored position; without it the
// icon would go to that point in its parent instead.
Tween ShiftIcon(RectTransform& i_Icon, Vec2 i_Offset, float i_Seconds, eEase i_Ease) {
    return Tweens::Property(i_Icon, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, i_Offset,
                            i_Seconds)
        .Relative()
        .Ease(i_Ease);
}

Tween StartFlight(RectTransform& i_Icon, const RectTransform& i_Target, const LinearFlightData& i_Data) {
    const TweenSequence flight = Tweens::Sequence(i_Icon);
    // The hop has no duration of its own and borrows that of the first resize. With 0.2 s for it,
    // 0.1 s for the second resize and 0.5 s for the approach, the icon lands after 0.8 s.
    flight.Append(
        ShiftIcon(i_Icon, Vec2(i_Data.InitialMoveOffset), i_Data.InitialSizeDeltaDuration, i_Data.InitialMoveEase));
    flight.Join(resize(i_Icon, Vec2(i_Data.InitialSizeDeltaAmount), i_Data.InitialSizeDeltaDuration,
                       i_Data.InitialSizeDeltaEase));
    flight.Append(
        resize(i_Icon, Vec2(i_Data.FinalSizeDeltaAmount), i_Data.FinalSizeDeltaDuration, i_Data.FinalSizeDeltaEase));
    return appendApproach(flight, i_Icon, i_Target, i_Data.FinalAnimData);
}

Tween StartFlight(RectTransform& i_Icon, const RectTransform& i_Target, const BurstFlightData& i_Data) {
    const TweenSequence flight = Tweens::Sequence(i_Icon);
    // The offset is drawn anew for each flight, which is what spreads the icons of one send apart.
    flight.Append(ShiftIcon(i_Icon, i_Data.RandomOffset(), i_Data.BurstDuration, i_Data.BurstMoveEase));
    flight.Join(resize(i_Icon, Vec2(i_Data.BurstSizeDeltaAmount), i_Data.BurstDuration, i_Data.BurstSizeDeltaEase));
    // Nothing moves the icon in this stage, so it hangs where the burst threw it for as long as
    // the resize lasts.
    flight.Append(
        resize(i_Icon, Vec2(i_Data.WaitSizeDeltaAmount), i_Data.WaitSizeDeltaDuration, i_Data.WaitSizeDeltaEase));
    return appendApproach(flight, i_Icon, i_Target, i_Data.FinalAnimData);
}

} // namespace Cellblock
