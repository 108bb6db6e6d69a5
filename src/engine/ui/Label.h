#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

#include <memory>
#include <string>

namespace Engine {

struct TextLayout;

/// How a label resizes its own rectangle to its text.
enum class eTextFit { None, Height, Both };

/// UTF-8 text, with emoji, in a rectangle. For text from outside, turn RichText off or pass it through EscapeMarkup.
class Label : public Graphic {
public:
    TextStyle m_Style;
    float m_OutlineWidth = 0; ///< ems
    float m_ShadowDrop = 0; ///< ems by which the outline is repeated lower down
    eTextFit m_Fit = eTextFit::None;
    float m_MaxWidth = 1e6f; ///< where a label that fits Both wraps

    /// The text as set, tags and all.
    const std::string& Text() const { return m_Text; }
    /// Lays the letters out anew on the next look; the same text again changes nothing.
    void SetText(std::string i_Text);
    /// The style's size, before any shrinking to the box.
    float FontSize() const { return m_Style.Size; }
    /// Sets the style's size; the letters are laid out anew on the next look.
    void SetFontSize(float i_Size) { m_Style.Size = i_Size; }
    /// The colour of the outline and of the shadow under it.
    Engine::Color OutlineColor() const { return m_OutlineColor; }
    /// Sets the outline's and the shadow's colour; neither shows without a width or a drop.
    void SetOutlineColor(Engine::Color i_Color) { m_OutlineColor = i_Color; }

    /// The letters as they fall now.
    const TextLayout& Layout() const;
    /// The size that the text takes up, wrapped and shrunk.
    Vec2 TextSize() const;
    /// Applies m_Fit now, ahead of the frame's layout.
    void FitToText();

    /// The shadow, then the outline, then the letters; emoji are never tinted or outlined. An empty or clear label
    /// adds nothing.
    void Build(UiMesh& i_Mesh) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_Text;
    Engine::Color m_OutlineColor{0, 0, 0, 1};
    mutable std::shared_ptr<TextLayout> m_Layout; ///< null when the text has changed
    std::shared_ptr<TextLayout> m_FittedLayout; ///< the one for which the rectangle was last resized
};

} // namespace Engine
