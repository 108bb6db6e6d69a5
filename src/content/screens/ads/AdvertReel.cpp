/*
 * Plays a looping advert: each time the object is enabled, the next one from the list is put into
 * the widgets, and its animation is then computed each frame from the time since.
 */
#include "content/screens/ads/AdvertReel.h"

#include "content/kit/Palette.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Cellblock {

void AdvertReel::OnEnable() {
    // With three adverts the index runs 0, 1, 2, 0. The list must not be empty, as the remainder
    // by zero is undefined.
    const Advert& advert = m_Adverts[m_Next++ % m_Adverts.size()];
    m_Backdrop->SetColor(advert.Backdrop);
    m_Screen->SetColor(Palette::Shade(advert.Backdrop, 0.75f));
    m_Product->SetSprite(Sprite::Named(advert.Product));
    m_Name->SetText(advert.Name);
    m_Slogan->SetText(advert.Slogan);
    m_Sticker->SetText(advert.Sticker);
    m_Time = 0;
    m_Content->SetActive(true);
    // Posed at once, so the widgets do not keep the last advert's final pose.
    pose();
}

void AdvertReel::OnUpdate() {
    m_Time += Time::RealDelta();
    pose();
}

void AdvertReel::OnLateUpdate() {
    // Anything below full alpha, even 0.99, hides the content.
    m_Content->SetActive(m_Fade->Alpha() >= 1);
}

void AdvertReel::pose() {
    // Each pop lasts 0.3 s: the name, starting at 0.3, is halfway at 0.45.
    const auto popAt = [this](float i_Start) { return ApplyEase(eEase::OutBack, (m_Time - i_Start) / 0.3f); };
    m_Rays->SetLocalEuler({0, 0, -18 * m_Time});
    m_Television->SetLocalScale(Vec3(0.8f + 0.2f * popAt(0)));
    m_Name->Object().SetLocalScale(Vec3(popAt(0.3f)));
    m_SloganRoot->SetLocalScale(Vec3(popAt(0.6f)));
    m_StickerRoot->SetLocalScale(Vec3(popAt(1.1f) * (1 + 0.06f * std::sin(9 * m_Time))));

    // The product hops, squashing as it lands.
    const float hop = std::abs(std::sin(4.5f * m_Time));
    // At the bottom of a hop this is 0.16, so 1.16 wide and 0.84 high; halfway up it is only 0.02.
    const float squash = 0.16f * std::pow(1 - hop, 3.f);
    m_Product->Rectangle().SetAnchoredPosition({0, 80 * hop - 50});
    m_Product->Object().SetLocalScale(Vec3(1 + squash, 1 - squash, 1) * popAt(0.1f));
    m_Product->Object().SetLocalEuler({0, 0, 10 * std::sin(4.5f * m_Time)});
}

} // namespace Cellblock
