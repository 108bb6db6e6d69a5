/*
 * Runs an endless back-and-forth tween over a cursor's x, leaving its y alone.
 */
#include "ui/input/CursorSweep.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Cellblock {

Tween SweepCursor(RectTransform& i_Cursor, const RectTransform& i_Bar, float i_Time, eEase i_Ease) {
    const auto place = [&i_Cursor](float i_X) { i_Cursor.SetAnchoredPosition({i_X, i_Cursor.AnchoredPosition().y}); };
    place(0);
    // The bar's width is read once, so resizing it later does not change the sweep.
    return Tweens::Range(i_Cursor, 0, i_Bar.Size().x, i_Time, place)
        .Ease(i_Ease)
        .Loops(Tween::k_Endless, eLoopType::Yoyo);
}

} // namespace Cellblock
