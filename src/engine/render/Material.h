#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture;

enum class eShading { Lit, Unlit };
/// An Opaque material whose colour has an alpha below 1 is blended too, so anything can be faded.
enum class eBlend { Opaque, Alpha, Additive };

/// How a surface looks, as named properties. Shared by std::shared_ptr. A material has a property once it is set, and
/// any name may be stored; drawing reads the ones below.
class Material final : public Referable {
public:
    static constexpr std::string_view k_Color = "_Color"; ///< multiplies the vertex colours
    static constexpr std::string_view k_Emission = "_EmissionColor"; ///< added after lighting
    static constexpr std::string_view k_MainTex = "_MainTex"; ///< multiplies the colour
    static constexpr std::string_view k_SecondTex = "_SecondTex"; ///< takes over from the main texture...
    static constexpr std::string_view k_TexProgression = "_TexProgression"; ///< ...as this goes from 0 to 1
    static constexpr std::string_view k_NoiseTex = "_NoiseTex"; ///< multiplies the colour, with its own offset
    static constexpr std::string_view k_MaskTex = "_MaskTex"; ///< its red multiplies the alpha of a blended material
    static constexpr std::string_view k_Progress = "_Progress"; ///< a blended material shows where U >= this
    static constexpr std::string_view k_Desaturate = "_Desaturate"; ///< 1 is grey
    static constexpr std::string_view k_KernelSize = "_KernelSize"; ///< see BlurEffect

    /// A new lit material of that colour, opaque unless told.
    static std::shared_ptr<Material> Lit(Color i_Color = {1, 1, 1, 1}, eBlend i_Blend = eBlend::Opaque);
    /// A new unlit material of that colour, blended unless told.
    static std::shared_ptr<Material> Unlit(Color i_Color = {1, 1, 1, 1}, eBlend i_Blend = eBlend::Alpha);
    /// An independent copy that shares the textures.
    std::shared_ptr<Material> Clone() const;

    /// The `_Color` property, opaque white at first.
    Color MainColor() const { return m_Color; }
    /// Sets the `_Color` property, alpha and all.
    void SetMainColor(Color i_Color) { m_Color = i_Color; }
    /// The main colour's alpha.
    float Alpha() const { return m_Color.a; }
    /// Sets the main colour's alpha alone; below 1 it blends even an opaque material.
    void SetAlpha(float i_Alpha) { m_Color.a = i_Alpha; }
    /// The `_MainTex` texture, or null.
    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture(k_MainTex); }
    /// Sets the `_MainTex` texture; null draws the colour alone.
    void SetMainTexture(std::shared_ptr<Texture> i_Texture) { SetTexture(k_MainTex, std::move(i_Texture)); }
    /// The `_MainTex` offset, 0 unless set.
    Vec2 MainTextureOffset() const { return GetTextureOffset(k_MainTex); }
    /// Shifts the `_MainTex` texture, in UV.
    void SetMainTextureOffset(Vec2 i_Offset) { SetTextureOffset(k_MainTex, i_Offset); }

    /// Whether the property has been set; `_Color` always has.
    bool HasProperty(std::string_view i_Name) const;
    /// The number; a property that was never set reads as 0, clear black, no texture, no offset or a scale of 1.
    float GetFloat(std::string_view i_Name) const;
    /// The colour; an unset one is clear black.
    Color GetColor(std::string_view i_Name) const;
    /// The texture; null when unset.
    const std::shared_ptr<Texture>& GetTexture(std::string_view i_Name) const;
    /// The texture's offset in UV; 0 when unset.
    Vec2 GetTextureOffset(std::string_view i_Name) const;
    /// The texture's scale; 1 when unset.
    Vec2 GetTextureScale(std::string_view i_Name) const;
    /// Sets the number, adding the property if need be; so do the setters below.
    void SetFloat(std::string_view i_Name, float i_Value);
    /// Sets the colour; `_Color` is the main colour.
    void SetColor(std::string_view i_Name, Color i_Color);
    /// Sets the texture, keeping the slot's offset and scale; null clears the picture but not the property.
    void SetTexture(std::string_view i_Name, std::shared_ptr<Texture> i_Texture);
    /// Sets the texture's offset in UV, with or without a texture.
    void SetTextureOffset(std::string_view i_Name, Vec2 i_Offset);
    /// Sets the texture's scale, with or without a texture.
    void SetTextureScale(std::string_view i_Name, Vec2 i_Scale);

    /// Whether it blends: by its blend, or by a main alpha below 1.
    bool IsTransparent() const { return m_Blend != eBlend::Opaque || m_Color.a < 1; }

    eShading m_Shading = eShading::Lit;
    eBlend m_Blend = eBlend::Opaque;
    bool m_IsTwoSided = false;
    bool m_IsAlwaysOnTop = false; ///< a transparent material is then seen through whatever stands before it

private:
    struct TextureSlot {
        std::shared_ptr<Texture> Image;
        Vec2 Offset{0};
        Vec2 Scale{1};
    };
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    const TextureSlot& textureSlot(std::string_view i_Name) const;

    Color m_Color{1, 1, 1, 1};
    Properties<float> m_Floats;
    Properties<Color> m_Colors;
    Properties<TextureSlot> m_Textures;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

} // namespace Engine
