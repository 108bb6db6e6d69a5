#pragma once

#include "framework/Game.h"
#include "framework/config/GameConstants.h"

namespace Cellblock {

/// The prize that the player carries to the stash.
class StashPlayer final : public Component {
public:
    Ref<SceneObject> m_RootSkin; ///< its children are the models, each named after its kind of item

    void Hide() { m_RootSkin->SetActive(false); }
    void SetSkin(GameConstants::eItemType i_Item);
};

} // namespace Cellblock
