/*
 * Builds the stall seller's body language and plays it on request. A resting pose and two one-shot
 * gestures become states of his animator's base layer. Each gesture can be triggered from any
 * state, and returns to the rest by itself. AddSellerActing has to run first, since
 * WelcomeCustomer only sets a trigger and relies on the graph to answer it, then shows the welcome
 * bubble for a fixed time.
 */
#include "content/levels/yardshop/YardStallClips.h"

#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/yard/yardshop/YardShopSeller.h"

namespace Cellblock {
namespace {

using enum eHand;
using eSeller = YardShopSeller::eAnimatorParameters;

constexpr float k_WelcomeBubbleTime = 1.8f; ///< seconds

/// Both hands on the counter in front of him.
FigurePose leaning() {
    // The hands mirror each other at x -0.3 and 0.3. Both gestures finish on this pose, so
    // changing it moves their last key as well.
    return FigurePose().Bend(14).Hand(Left, {-0.3f, 0.98f, 0.38f}).Hand(Right, {0.3f, 0.98f, 0.38f}).Face(Faces::k_Sly);
}

ClipPtr getOut() {
    const FigurePose stern = FigurePose().Bend(-4).Head(-6).Face(Faces::k_Angry);
    const FigurePose thumb = stern.Hand(Right, {0.45f, 1.25f, 0.05f}).Grip(Right).Hand(Left, {-0.2f, 0.9f, 0.2f});
    // Built on the first call and shared afterwards. The thumb jerks out at 0.7 s and is back at
    // 0.95 s; the last key, at the clip's full 1.6 s, is the resting pose, so the fade to
    // "Leaning" has no jump to hide.
    static const ClipPtr s_Clip = FigureClip(1.6f)
                                      .Key(0.2f, stern.Hand(Right, {0.25f, 1.2f, 0.3f}).Grip(Right))
                                      .Key(0.45f, thumb, eEase::OutBack)
                                      .Key(0.7f, thumb.Hand(Right, {0.5f, 1.3f, -0.05f}))
                                      .Key(0.95f, thumb)
                                      .Key(1.2f, thumb.Head(-8, 20))
                                      .Key(1.6f, leaning());
    return s_Clip;
}

ClipPtr welcome() {
    const FigurePose open = FigurePose().Bend(-6).Head(-8).Arms(60, 60, 20).Face(Faces::k_Joyful);
    static const ClipPtr s_Clip = FigureClip(1.4f)
                                      .Key(0.3f, open, eEase::OutBack)
                                      .Key(0.7f, open.Arms(70, 70, 25))
                                      .Key(1.4f, leaning().Face(Faces::k_Happy));
    return s_Clip;
}

} // namespace

void AddSellerActing(CharacterController& io_Seller) {
    AnimatorLayer& base = io_Seller.Animator().Graph().Base();
    base.State("Leaning", FigureClip::Holding(leaning()));
    for (const auto& [trigger, clip] :
         {std::pair{EnumName(eSeller::GetOut), getOut()}, std::pair{EnumName(eSeller::Welcome), welcome()}}) {
        base.State(trigger, clip);
        // One name serves as both state and trigger. Entering from any state lets a new gesture
        // cut into one still playing.
        base.FromAny(trigger).On(trigger).Fade(0.1f);
        base.Transition(trigger, "Leaning").AtEnd().Fade(0.25f);
    }
    io_Seller.Animator().Play("Leaning");
}

void WelcomeCustomer(YardShopSeller& io_Seller) {
    if (io_Seller.CharacterBase) io_Seller.CharacterBase->Animator().SetTrigger(EnumName(eSeller::Welcome));
    const Ref<SimpleShowHIdeObject> bubble = io_Seller.EmojiWelcomeToGang;
    if (!bubble) return;
    bubble->Show(true);
    // The callback holds its own Ref and tests it again, because the bubble may be gone by the
    // time the delay ends.
    Tweens::After(*bubble, k_WelcomeBubbleTime, [bubble] {
        if (bubble) bubble->Hide(true);
    });
}

} // namespace Cellblock
