/*
 * Lays text out when it is first looked at and turns the result into mesh letters. A new text
 * drops the cached layout, while style and box are compared at each look, so writing to the public
 * style is enough. Fitting changes the box itself and remembers the layout it ended with, so that
 * a repeated call can return early.
 */
#include "engine/ui/Label.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/drawing/UiMesh.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

void Label::SetText(std::string i_Text) {
    if (i_Text == m_Text) return;
    m_Text = std::move(i_Text);
    m_Layout.reset();
}

const TextLayout& Label::Layout() const {
    const Vec2 box = Rectangle().Size();
    if (!m_Layout || m_Layout->Box != box || m_Layout->Style != m_Style)
        m_Layout = std::make_shared<TextLayout>(m_Text, m_Style, box);
    return *m_Layout;
}

Vec2 Label::TextSize() const {
    return Layout().Size;
}

void Label::FitToText() {
    if (m_Fit == eTextFit::None) return;
    const Vec2 box = Rectangle().Size();
    // Comparing pointers is sound because m_FittedLayout keeps the old layout alive, so a new one
    // cannot reuse its address.
    const bool isFitted = m_Layout && m_Layout->Box == box && m_Layout->Style == m_Style && m_Layout == m_FittedLayout;
    if (isFitted) return;

    // Measures with a copy, so that m_Style keeps its own shrink limit and overflow for the real
    // layout.
    TextStyle fullSize = m_Style;
    fullSize.ShrinkLimit = 1;
    fullSize.Overflow = eTextOverflow::Spill;
    const Vec2 needed = TextLayout(m_Text, fullSize, {m_Fit == eTextFit::Both ? m_MaxWidth : box.x, 0}).Size;
    Rectangle().SetSize({m_Fit == eTextFit::Both ? needed.x : box.x, needed.y});
    // Must follow the resize: a layout made for the old box would not match at the next call, and
    // the text would be fitted again.
    Layout();
    m_FittedLayout = m_Layout;
}

void Label::Build(UiMesh& i_Mesh) const {
    if (m_Text.empty() || Alpha() <= 0) return;
    const TextLayout& layout = Layout();
    const Vec2 origin = Rectangle().LocalRect().Min;

    const auto buildOutlines = [&](float i_Drop) {
        const Engine::Color color = m_OutlineColor.WithAlpha(m_OutlineColor.a * Alpha());
        // The drop is in ems, so 0.1 lowers a letter of size 40 by 4 units.
        for (const TextLayout::Letter& letter : layout.Letters)
            if (!letter.Shape->IsEmoji)
                i_Mesh.AddLetter(*letter.Shape, origin + letter.Pen - Vec2(0, i_Drop * letter.Size), letter.Size,
                                 m_OutlineWidth, color);
    };
    if (m_ShadowDrop > 0) buildOutlines(m_ShadowDrop);
    if (m_OutlineWidth > 0) buildOutlines(0);

    for (const TextLayout::Letter& letter : layout.Letters) {
        const auto ink = letter.Shape->IsEmoji ? Engine::Color::White() : letter.Ink;
        // A letter's own ink replaces the label's colour but still fades with it: 0.5 under a
        // label at 0.5 gives 0.25. Color() already carries the label's alpha.
        i_Mesh.AddLetter(*letter.Shape, origin + letter.Pen, letter.Size, 0,
                         ink ? ink->WithAlpha(ink->a * Alpha()) : Color());
    }
}

void Label::OnEnable() {
    GetSystem<UiSystem>().Labels.push_back(this);
    FitToText();
}

void Label::OnDisable() {
    std::erase(GetSystem<UiSystem>().Labels, this);
}

} // namespace Engine
