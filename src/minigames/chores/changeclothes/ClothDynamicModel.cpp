/*
 * Takes the first entry that has a texture and bears the current skin's name, and sets it on the
 * renderer's own material; without a match the material stays as it is.
 */
#include "minigames/chores/changeclothes/ClothDynamicModel.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"

namespace Cellblock {

void ClothDynamicModel::OnStart() {
    const std::string& worn = GameConfig::Instance().Settings.Skin.PlayerSkinName();
    for (const TexureData& cloth : m_TexureDatas)
        if (cloth.PlayerSkinName == worn && cloth.Texture)
            return m_Renderer->OwnMaterial().SetMainTexture(cloth.Texture);
}

} // namespace Cellblock
