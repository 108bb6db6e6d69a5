#include "services/engagement/InteractionManager.h"

namespace Cellblock {

void InteractionManager::ShowRateUsPopup() const {
    if (RateUsPopup) RateUsPopup->ShowRateUs();
}

void InteractionManager::CloseRateUsPopup() const {
    if (RateUsPopup) RateUsPopup->CloseRateUs();
}

std::vector<RateUsPopupSchema> InteractionManager::getSchemas() const {
    return RateUsPopup ? RateUsPopup->Schemas : std::vector<RateUsPopupSchema>();
}

void InteractionManager::onSelectedSchema() const {
    if (!RateUsPopup) return;
    RateUsPopup->SelectedSchema = SelectedSchema;
    RateUsPopup->OnSelectedSchema();
}

} // namespace Cellblock
