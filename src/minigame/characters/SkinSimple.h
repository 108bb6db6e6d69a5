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

    // The developer's tools for a template that dresses by showing one child.
    /// One outfit for each of the parent's children, named after it.
    void initInEditor(SceneObject& i_Parent);
    /// Shows the outfit at the index, clamped into the list; nothing for an empty one.
    void setSkinIndex(int i_Index);
};

} // namespace Cellblock
