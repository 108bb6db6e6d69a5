/*
 * Shows one outfit by hiding the objects of them all and then showing those of the one whose name
 * matches, or of the first.
 */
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
    // Hiding comes first because outfits may share objects: hiding the others last would also hide
    // a shared piece of the chosen one.
    for (const SkinData& outfit : m_SkinDatas)
        for (const Ref<SceneObject>& object : outfit.m_GameObjects) object->SetActive(false);

    const auto named = std::ranges::find(m_SkinDatas, i_Name, &SkinData::Name);
    const SkinData& shown = named != m_SkinDatas.end() ? *named : m_SkinDatas.front();
    for (const Ref<SceneObject>& object : shown.m_GameObjects) object->SetActive(true);
}

void SkinSimple::initInEditor(SceneObject& i_Parent) {
    m_SkinDatas.clear();
    for (SceneObject* child : i_Parent.Children()) m_SkinDatas.push_back({child->Name(), {Ref<SceneObject>(*child)}});
}

void SkinSimple::setSkinIndex(int i_Index) {
    if (m_SkinDatas.empty()) return;
    // In a list of 3, index 7 becomes 2 and -1 becomes 0. The choice then goes by name, so the
    // first of two namesakes is shown.
    SetSkinName(m_SkinDatas[std::size_t(std::clamp(i_Index, 0, int(m_SkinDatas.size()) - 1))].Name);
}

} // namespace Cellblock
