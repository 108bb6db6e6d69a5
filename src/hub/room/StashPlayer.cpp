/*
 * Picks a model by comparing object names with the item's enum name; if none matches, no model
 * shows.
 */
#include "hub/room/StashPlayer.h"

#include "framework/util/EnumName.h"

namespace Cellblock {

void StashPlayer::SetSkin(GameConstants::eItemType i_Item) {
    m_RootSkin->SetActive(true);
    for (SceneObject* model : m_RootSkin->Children()) model->SetActive(model->Name() == EnumName(i_Item));
}

} // namespace Cellblock
