#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <optional>

namespace Engine {

/// Draws a line around the silhouette of the meshes at and below its object.
class Outline final : public Component {
public:
    /// In pixels of a screen 1080 wide.
    float Width() const { return m_Width; }
    /// Sets the width in pixels of a screen 1080 wide.
    void SetWidth(float i_Width) { m_Width = i_Width; }

    Color m_Color{1, 1, 1, 1};
    bool m_IsErased = false; ///< hides the line
    /// When set, the line shows only under a camera's enabled OutlineEffect, in that effect's colour of this index.
    std::optional<int> m_EffectColor;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Width = 10;
};

/// On a camera: switches and colours together all outlines that have an m_EffectColor.
class OutlineEffect final : public Component {
public:
    /// The main camera's effect, enabled or not, or null.
    static Ref<OutlineEffect> Instance();

    std::array<Color, 3> m_LineColors{Color::Hex(0xffcf3f), Color::Hex(0x66e07a), Color::Hex(0xd9534f)};
};

} // namespace Engine
