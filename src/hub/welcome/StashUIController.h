#pragma once

#include "framework/Game.h"
#include "framework/config/GameConstants.h"

namespace Cellblock {

class StashUIContainer;

/// The vault's list, made anew each time it is shown. Closing it ends the prizes' novelty.
class StashUIController final : public Component {
public:
    Event<GameConstants::eItemType> OnDownToDescription;
    Template<StashUIContainer> m_EntryTemplate;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Cellblock
