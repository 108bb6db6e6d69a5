#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class RectTransform;

/// Places the rectangles of its object's active children, when enabled and at the end of every frame. Children keep
/// their own sizes.
class Layout : public Component {
public:
    Vec2 m_Padding{0}; ///< at each side
    Vec2 m_Alignment{0.5f}; ///< where the children gather: (0, 0) is bottom left, (0.5, 1) top centre
    bool m_FitWidth = false; ///< resize the own rectangle around the children
    bool m_FitHeight = false;

    /// Lays out now, innermost layouts and fitted labels first.
    void Rebuild();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The size of the block that the children make.
    virtual Vec2 Measure(const std::vector<RectTransform*>& i_Children) const = 0;
    /// Puts each child in its place within that block.
    virtual void Arrange(const std::vector<RectTransform*>& i_Children, const Rect& i_Block) const = 0;
    /// Moves a child's bottom left corner to a point in this object's space.
    static void Place(RectTransform& i_Child, Vec2 i_Corner);

private:
    std::vector<RectTransform*> m_Children; ///< scratch
};

enum class eStackAxis { Row, Column };

/// Left to right, or top to bottom.
class StackLayout final : public Layout {
public:
    eStackAxis m_Axis = eStackAxis::Row;
    float m_Spacing = 0;

protected:
    Vec2 Measure(const std::vector<RectTransform*>& i_Children) const override;
    void Arrange(const std::vector<RectTransform*>& i_Children, const Rect& i_Block) const override;
};

/// Equal cells, row by row from the top, each with a child at its centre.
class GridLayout final : public Layout {
public:
    int m_Columns = 2;
    Vec2 m_CellSize{100};
    Vec2 m_Spacing{0};

protected:
    Vec2 Measure(const std::vector<RectTransform*>& i_Children) const override;
    void Arrange(const std::vector<RectTransform*>& i_Children, const Rect& i_Block) const override;
};

/// On a child that its parent's layout is to leave alone.
class IgnoreLayout final : public Component {};

} // namespace Engine
