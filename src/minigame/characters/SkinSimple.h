#pragma once

#include "minigame/characters/SkinBase.h"

namespace Cellblock {

/// A skin whose outfits are sets of objects, of which it shows one.
class SkinSimple final : public SkinBase {
public:
    struct SkinData {
        std::string Name;
        std::vector<Ref<SceneObject>> m_GameObjects;
    };

    std::vector<SkinData> m_SkinDatas;

    std::vector<std::string> SkinNames() const override;
    /// An unknown name shows the first outfit.
    void SetSkinName(const std::string& i_Name) override;
};

} // namespace Cellblock
