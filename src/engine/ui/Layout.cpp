/*
 * Rebuild collects the rectangles of the active children, asks the subclass for the size of the
 * block they make, fits its own rectangle to that block if told to, and has the subclass arrange
 * the children in it. Measure and Arrange must agree on sizes and spacing, because Arrange counts
 * from the edges of a block with exactly the measured size. While enabled, a layout stays in the
 * UiSystem's list.
 */
#include "engine/ui/Layout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Layout::Rebuild() {
    m_Children.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        auto* rect = child.IsActiveSelf() ? child.Get<RectTransform>() : nullptr;
        if (!rect || child.Get<IgnoreLayout>()) continue;
        // Labels and inner layouts take their final size first, because Measure reads it from the
        // collected rectangles.
        if (auto* label = child.Get<Label>()) label->FitToText();
        if (auto* inner = child.Get<Layout>(); inner && inner->IsEnabled()) inner->Rebuild();
        m_Children.push_back(rect);
    }

    RectTransform& own = RectTransform::Of(Object());
    // Measure needs at least one child: a stack would return a negative size, and the grid's clamp
    // would get an upper bound below its lower one.
    const Vec2 block = m_Children.empty() ? Vec2(0) : Measure(m_Children);
    const Vec2 snug = block + 2.f * m_Padding;
    if (m_FitWidth || m_FitHeight)
        own.SetSize({m_FitWidth ? snug.x : own.Size().x, m_FitHeight ? snug.y : own.Size().y});
    // The slack is shared out by the alignment: a width of 300 around a snug 200 at 0.5 shifts the
    // block by 50. A fitted side has no slack.
    const Vec2 corner = own.LocalRect().Min + m_Padding + (own.Size() - snug) * m_Alignment;
    Arrange(m_Children, {corner, corner + block});
}

void Layout::OnEnable() {
    GetSystem<UiSystem>().Layouts.push_back(this);
    Rebuild();
}

void Layout::OnDisable() {
    std::erase(GetSystem<UiSystem>().Layouts, this);
}

void Layout::Place(RectTransform& i_Child, Vec2 i_Corner) {
    SceneObject& object = i_Child.Object();
    // The position is that of the pivot, so a child 100 wide with a centred pivot and its corner
    // at 0 goes to 50.
    const Vec3 position(i_Corner - i_Child.LocalRect().Min, object.LocalPosition().z);
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

Vec2 StackLayout::Measure(const std::vector<RectTransform*>& i_Children) const {
    const int along = m_Axis == eStackAxis::Row ? 0 : 1;
    Vec2 size(0);
    for (const RectTransform* child : i_Children) {
        size[along] += child->Size()[along] + m_Spacing;
        size[1 - along] = std::max(size[1 - along], child->Size()[1 - along]);
    }
    // Each child added a spacing, one more than there are gaps: 100 and 50 with spacing 10 give
    // 170, less 10.
    size[along] -= m_Spacing;
    return size;
}

void StackLayout::Arrange(const std::vector<RectTransform*>& i_Children, const Rect& i_Block) const {
    float travelled = 0;
    for (RectTransform* child : i_Children) {
        const Vec2 size = child->Size();
        const Vec2 aligned = i_Block.Min + (i_Block.Size() - size) * m_Alignment;
        const bool isRow = m_Axis == eStackAxis::Row;
        // A column runs down from the top while y points up, so the child's height comes off as
        // well to reach its bottom corner.
        Place(*child,
              isRow ? Vec2(i_Block.Min.x + travelled, aligned.y) : Vec2(aligned.x, i_Block.Max.y - travelled - size.y));
        travelled += (isRow ? size.x : size.y) + m_Spacing;
    }
}

Vec2 GridLayout::Measure(const std::vector<RectTransform*>& i_Children) const {
    const int count = int(i_Children.size());
    const int columns = std::clamp(m_Columns, 1, count);
    // The division rounds up: 5 children in 2 columns make 3 rows, and cells of 100 with spacing
    // 10 make 210 x 320.
    return Vec2(columns, (count + columns - 1) / columns) * (m_CellSize + m_Spacing) - m_Spacing;
}

void GridLayout::Arrange(const std::vector<RectTransform*>& i_Children, const Rect& i_Block) const {
    const int columns = std::max(m_Columns, 1);
    int index = 0;
    for (RectTransform* child : i_Children) {
        const Vec2 centre = Vec2(index % columns, index / columns) * (m_CellSize + m_Spacing) + m_CellSize / 2.f;
        Place(*child, Vec2(i_Block.Min.x + centre.x, i_Block.Max.y - centre.y) - child->Size() / 2.f);
        ++index;
    }
}

} // namespace Engine
