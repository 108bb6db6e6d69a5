#pragma once

#include "framework/Game.h"

#include <string>
#include <vector>

namespace Cellblock {

class ShopItemCostTable;

/// One of the goods on the stall, which can wear any of its looks, with its price tag.
class YardShopItem final : public Component {
public:
    bool IsWork = true; ///< may be bought
    Ref<Cellblock::ShopItemCostTable> ShopItemCostTable;
    std::vector<Ref<SceneObject>> m_Skins; ///< one a look, told apart by name

    /// Shows the look of that name alone.
    void SetSkin(const std::string& i_Name);
    std::vector<std::string> SkinNames() const;
};

} // namespace Cellblock
