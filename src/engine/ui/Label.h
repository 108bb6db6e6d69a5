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

    const std::string& Text() const { return m_Text; }
    void SetText(std::string i_Text);
    float FontSize() const { return m_Style.Size; }
    void SetFontSize(float i_Size) { m_Style.Size = i_Size; }
    Engine::Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Engine::Color i_Color) { m_OutlineColor = i_Color; }

    /// The letters as they fall now.
    const TextLayout& Layout() const;
    /// The size that the text takes up, wrapped and shrunk.
    Vec2 TextSize() const;
    /// Applies m_Fit now, ahead of the frame's layout.
    void FitToText();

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
