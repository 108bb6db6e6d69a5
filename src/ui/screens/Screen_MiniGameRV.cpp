/*
 * Opens itself when a marker is activated, with the title and video placement of that marker's
 * part, and reports the player's answer through one of two events. `m_IsAsking` lets a single
 * answer through per opening.
 */
#include "ui/screens/Screen_MiniGameRV.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/markers/MarkerDay6.h"
#include "services/ads/AdsManager.h"

namespace Cellblock {

void Screen_MiniGameRV::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_QuestionData.YesRV->OnClick, &Screen_MiniGameRV::downYes);
    Listen(m_QuestionData.No->OnClick, [this] { answer(OnQuestionNo); });
    Listen(MarkerDay6::OnActivatedMarker, &Screen_MiniGameRV::activatedMarkerCallback);
}

void Screen_MiniGameRV::Open() {
    Screen_MiniGameBase::Open();
    m_IsAsking = true;
}

void Screen_MiniGameRV::activatedMarkerCallback(Day6MiniGamePartBase& i_Part) {
    m_Title->SetText(i_Part.RV().Title);
    m_RVPlacement = i_Part.RV().RVPlacement;
    Open();
}

void Screen_MiniGameRV::downYes() {
    if (!m_IsAsking) return;
    // The flag stays up while the video plays, so one that ends without a reward leaves the
    // question open.
    AdsManager::Instance().ShowRewardVideo(
        m_RVPlacement, [self = Ref(*this)] { self->answer(OnQuestionYes); }, [] {});
}

void Screen_MiniGameRV::answer(const Event<Screen_MiniGameRV&>& i_Answer) {
    if (!std::exchange(m_IsAsking, false)) return;
    // Listeners hear the answer before the screen begins to close.
    i_Answer.Raise(*this);
    Close();
}

} // namespace Cellblock
