/*
 * Dresses one bid button and shows either its coin half or its video half by the coins held at
 * Init; both halves end in OnComplete with the bid, and SetWorks(false) silences both.
 */
#include "minigames/yard/shell/BidButtonRoot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/storage/StorageManager.h"
#include "services/ads/AdsManager.h"

namespace Cellblock {

void BidButtonRoot::OnEnable() {
    Listen(m_Simple->OnClick, &BidButtonRoot::simpleCallback);
    Listen(m_RV->OnClick, &BidButtonRoot::rvCallback);
}

void BidButtonRoot::Init(int i_Bid, int i_Index) {
    m_Bid = i_Bid;
    m_BidText->SetText("$" + std::to_string(i_Bid));
    // A bid equal to the coins still counts as affordable: 50 coins allow a bid of 50.
    const bool affordable = StorageManager::Instance().CoinsAmount() >= i_Bid;
    m_Simple->Object().SetActive(affordable);
    m_RV->Object().SetActive(!affordable);
    const std::vector<GraphicsVariantData>& variants = m_GraphicsData.m_GraphicsVariantDatas;
    // Without variants the prefab's sprites stay, and the modulo below never divides by zero;
    // index 4 of 3 variants takes variant 1.
    if (variants.empty()) return;
    const GraphicsVariantData& variant = variants[size_t(i_Index) % variants.size()];
    const auto dress = [](const Ref<Image>& i_Image, const std::string& i_Sprite) {
        if (i_Image && !i_Sprite.empty()) i_Image->SetSprite(Sprite::Named(i_Sprite));
    };
    dress(m_GraphicsData.BG, variant.BG);
    dress(m_GraphicsData.BidBG, variant.BidBG);
    dress(m_GraphicsData.IconRV, variant.IconRV);
}

void BidButtonRoot::simpleCallback() {
    if (!m_IsWorks) return;
    StorageManager& storage = StorageManager::Instance();
    storage.SetCoinsAmount(storage.CoinsAmount() - m_Bid);
    OnComplete.Raise(m_Bid);
}

void BidButtonRoot::rvCallback() {
    if (!m_IsWorks) return;
    AdsManager::Instance().ShowRewardVideo(GameConstants::eRVPlacement::YardPlayShellBid,
                                           [self = Ref(*this)] {
                                               // Checked again because the row may have been
                                               // rebuilt, or have taken another bid, while the
                                               // video ran.
                                               if (self && self->m_IsWorks) self->OnComplete.Raise(self->m_Bid);
                                           },
                                           {});
}

} // namespace Cellblock
