/*
 * Keeps a material's properties in three maps by name, for numbers, colours and texture slots,
 * with the main colour in a field of its own. Setters go through entry, which adds what is absent;
 * getters only look up and fall back to a default, so reading a name does not make HasProperty
 * true for it.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

/// The entry of that name, made if need be; the name is copied only then.
template <class Map>
auto& entry(Map& io_Map, std::string_view i_Name) {
    // The maps compare with std::less<>, so a string_view is looked up without building a string;
    // operator[] does need one.
    const auto found = io_Map.find(i_Name);
    return found != io_Map.end() ? found->second : io_Map[std::string(i_Name)];
}

} // namespace

std::shared_ptr<Material> Material::Lit(Color i_Color, eBlend i_Blend) {
    auto material = std::make_shared<Material>();
    material->m_Color = i_Color;
    material->m_Blend = i_Blend;
    return material;
}

std::shared_ptr<Material> Material::Unlit(Color i_Color, eBlend i_Blend) {
    auto material = Lit(i_Color, i_Blend);
    material->m_Shading = eShading::Unlit;
    return material;
}

// Fields are copied one by one, so a new field of Material must be added here too. Copying the
// texture map copies shared pointers, not pictures.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = Lit(m_Color, m_Blend);
    copy->m_Shading = m_Shading;
    copy->m_IsTwoSided = m_IsTwoSided;
    copy->m_IsAlwaysOnTop = m_IsAlwaysOnTop;
    copy->m_Floats = m_Floats;
    copy->m_Colors = m_Colors;
    copy->m_Textures = m_Textures;
    return copy;
}

// A texture slot counts as soon as its image, offset or scale has been set, so GetTexture may
// still give null for a property that exists.
bool Material::HasProperty(std::string_view i_Name) const {
    return i_Name == k_Color || m_Floats.contains(i_Name) || m_Colors.contains(i_Name) || m_Textures.contains(i_Name);
}

float Material::GetFloat(std::string_view i_Name) const {
    const auto found = m_Floats.find(i_Name);
    return found != m_Floats.end() ? found->second : 0;
}

Color Material::GetColor(std::string_view i_Name) const {
    if (i_Name == k_Color) return m_Color;
    const auto found = m_Colors.find(i_Name);
    return found != m_Colors.end() ? found->second : Color::Clear();
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view i_Name) const {
    return textureSlot(i_Name).Image;
}

Vec2 Material::GetTextureOffset(std::string_view i_Name) const {
    return textureSlot(i_Name).Offset;
}

Vec2 Material::GetTextureScale(std::string_view i_Name) const {
    return textureSlot(i_Name).Scale;
}

void Material::SetFloat(std::string_view i_Name, float i_Value) {
    entry(m_Floats, i_Name) = i_Value;
}

// The conditional evaluates only the chosen side, so setting the main colour leaves no second
// entry for it in m_Colors.
void Material::SetColor(std::string_view i_Name, Color i_Color) {
    (i_Name == k_Color ? m_Color : entry(m_Colors, i_Name)) = i_Color;
}

void Material::SetTexture(std::string_view i_Name, std::shared_ptr<Texture> i_Texture) {
    entry(m_Textures, i_Name).Image = std::move(i_Texture);
}

void Material::SetTextureOffset(std::string_view i_Name, Vec2 i_Offset) {
    entry(m_Textures, i_Name).Offset = i_Offset;
}

void Material::SetTextureScale(std::string_view i_Name, Vec2 i_Scale) {
    entry(m_Textures, i_Name).Scale = i_Scale;
}

const Material::TextureSlot& Material::textureSlot(std::string_view i_Name) const {
    // Static because GetTexture returns a reference into the slot, which must outlive the call for
    // an unset name as well.
    static const TextureSlot k_Unset;
    const auto found = m_Textures.find(i_Name);
    return found != m_Textures.end() ? found->second : k_Unset;
}

} // namespace Engine
