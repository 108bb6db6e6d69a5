/*
 * Shows a look by comparing scene object names, so a name that matches none hides them all; empty
 * slots in the list are skipped.
 */
#include "minigames/yard/yardshop/YardShopItem.h"

namespace Cellblock {

void YardShopItem::SetSkin(const std::string& i_Name) {
    for (const Ref<SceneObject>& skin : m_Skins)
        if (skin) skin->SetActive(skin->Name() == i_Name);
}

std::vector<std::string> YardShopItem::SkinNames() const {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& skin : m_Skins)
        if (skin) names.push_back(skin->Name());
    return names;
}

} // namespace Cellblock
