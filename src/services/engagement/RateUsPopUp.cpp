#include "services/engagement/RateUsPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/storage/StoredFlag.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/settings/GameSettings.h"

namespace Cellblock {
namespace {

constexpr std::string_view k_BlackListKey = "RateUsLevelsBlackList";
constexpr std::string_view k_IsAllowedKey = "IsAllowedToShow";

} // namespace

std::string RateUsPopUp::RateUsLevelsBlackList() const {
    return Preferences::GetString(k_BlackListKey);
}

bool RateUsPopUp::IsAllowedToShow() const {
    return GetStoredFlag(k_IsAllowedKey, true);
}

bool RateUsPopUp::TryShowRateUsOnSpecificLevel(int i_LevelId, ePopupMode i_PopupMode) {
    m_IsShownRateUs = false;
    const RateUsEditor& settings = GameSettings::Instance().RateUs;
    if (!settings.IsRateUsEnabled() || i_PopupMode != settings.RateUsPopupMode) return false;
    if (std::ranges::count(settings.RateUsLevels, i_LevelId) == 0) return false;
    const std::string mark = '_' + std::to_string(i_LevelId) + '_';
    if (RateUsLevelsBlackList().find(mark) != std::string::npos || !IsAllowedToShow()) return false;

    Preferences::SetString(k_BlackListKey, RateUsLevelsBlackList() + mark);
    ShowRateUs();
    m_IsShownRateUs = true;
    return m_IsShownRateUs;
}

void RateUsPopUp::ShowRateUs() {
    if (CanvasRoot) CanvasRoot->SetActive(true);
}

void RateUsPopUp::CloseRateUs() {
    if (CanvasRoot) CanvasRoot->SetActive(false);
}

void RateUsPopUp::OnEnable() {
    if (ButtonLater) Listen(ButtonLater->OnClick, &RateUsPopUp::ButtonLaterOnClick);
    if (ButtonNo) Listen(ButtonNo->OnClick, &RateUsPopUp::ButtonNoOnClick);
    if (ButtonYes) Listen(ButtonYes->OnClick, &RateUsPopUp::ButtonYesOnClick);
    if (ButtonYes && !StarsOnByDefault) ButtonYes->SetInteractable(false);
    for (const Ref<Button>& star : StarsButtons)
        if (star) Listen(star->OnClick, [this, star] { StarButtonOnClick(*star); });
}

void RateUsPopUp::StarButtonOnClick(const Button& i_Button) {
    if (ButtonYes) ButtonYes->SetInteractable(true);
    const int lastLit = i_Button.Object().SiblingIndex();
    for (int i = 0; i < std::ssize(Stars); ++i)
        if (Stars[i]) Stars[i]->SetSprite(i <= lastLit ? SelectedSchema.StarOn : SelectedSchema.StarOff);
}

int RateUsPopUp::countStars(Sprite i_Sprite) const {
    return int(
        std::ranges::count_if(Stars, [&](const Ref<Image>& i_Star) { return i_Star && i_Star->Sprite() == i_Sprite; }));
}

int RateUsPopUp::NumberOfStars() const {
    return countStars(SelectedSchema.StarOn);
}

bool RateUsPopUp::IsFiveStars() const {
    return countStars(SelectedSchema.StarOff) == 0;
}

void RateUsPopUp::ButtonLaterOnClick() {
    AnalyticsManager::Instance().LogRateUsEvent("Later");
    CloseRateUs();
}

void RateUsPopUp::ButtonNoOnClick() {
    SetStoredFlag(k_IsAllowedKey, false);
    AnalyticsManager::Instance().LogRateUsEvent("No");
    CloseRateUs();
}

void RateUsPopUp::ButtonYesOnClick() {
    SetStoredFlag(k_IsAllowedKey, false);
    AnalyticsManager::Instance().LogRateUsEvent("Yes", NumberOfStars());
    if (IsFiveStars()) GameSettings::Instance().General.OpenAppStoreURL();
    CloseRateUs();
}

} // namespace Cellblock
