#include "minigame/characters/SkinSimple.h"

#include <algorithm>

namespace Cellblock {

std::vector<std::string> SkinSimple::SkinNames() const {
    std::vector<std::string> names;
    for (const SkinData& outfit : m_SkinDatas) names.push_back(outfit.Name);
    return names;
}

void SkinSimple::SetSkinName(const std::string& i_Name) {
    if (m_SkinDatas.empty()) return;
    for (const SkinData& outfit : m_SkinDatas)
        for (const Ref<SceneObject>& object : outfit.m_GameObjects) object->SetActive(false);

    const auto named = std::ranges::find(m_SkinDatas, i_Name, &SkinData::Name);
    const SkinData& shown = named != m_SkinDatas.end() ? *named : m_SkinDatas.front();
    for (const Ref<SceneObject>& object : shown.m_GameObjects) object->SetActive(true);
}

} // namespace Cellblock
