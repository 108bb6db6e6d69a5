/*
 * Builds a window with a looping video, a line of text and buttons to play and close, and wires
 * each part into the component that runs it, which the caller gets back to fill in.
 */
#include "content/screens/ads/CrossPromo.h"

#include "content/kit/Widgets.h"
#include "engine/media/VideoPlayer.h"
#include "services/engagement/CrossPromoVid.h"

namespace Cellblock {

CrossPromoVid& AddCrossPromo(SceneObject& i_Canvas) {
    SceneObject& window = AddGroup(i_Canvas, "CrossPromo").Object();
    auto& promo = window.Add<CrossPromoVid>();
    Image& card = AddCard(window, "Panel", At::Left(290, -120).Sized(520, 760));
    card.SetRaycastTarget(true);
    promo.m_Parent = card.Rectangle();

    Image& bezel = AddBox(card, "Bezel", At::Top(260).Sized(440, 440), Palette::k_Ink, 24);
    // A touch area is invisible until it is coloured: white lets the video show untinted, and the
    // button makes the picture itself tappable.
    Image& screen = AddTouchArea(bezel, "PromoVideo", At::Fill(12, 12));
    screen.SetColor(Palette::k_White);
    screen.Object().Add<Button>();
    promo.m_VideoPlayer = screen.Object().Add<VideoPlayer>();
    promo.m_VideoPlayer->m_Screen = screen;
    promo.m_VideoPlayer->m_IsLooping = true;

    promo.m_Promotext = AddText(card, "", At::Bottom(230).Sized(460, 80), 46);
    promo.m_PlayBtn = AddButton(card, "PlayPromo", "PLAY", At::Bottom(115).Sized(400, 130));
    promo.m_CloseBtn = AddButton(card, "ClosePromo", "cross", At::TopRight(20, 20), eButtonLook::Round);
    return promo;
}

} // namespace Cellblock
