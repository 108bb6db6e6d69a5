#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Engine {

/// Places its object as a rectangle within its parent's. Position, rotation and scale stay on the SceneObject:
/// moving either one moves the other. Always up to date, active or not. Starts as 100 x 100 at the parent's centre.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static RectTransform& Of(SceneObject& i_Object);

    /// Fractions of the parent's rectangle, (0, 0) at its bottom left.
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    /// Keeps the anchored position and the size delta.
    void SetAnchors(Vec2 i_Min, Vec2 i_Max);
    /// Puts both anchors at one point.
    void SetAnchor(Vec2 i_Anchor) { SetAnchors(i_Anchor, i_Anchor); }
    /// Fills the parent, less a margin at each side.
    void Stretch(Vec2 i_Margin = Vec2(0));

    /// The fraction of this rectangle that lies at the object's position.
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 i_Pivot);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 i_Position);

    /// The size beyond the span of the anchors: simply the size when they coincide.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 i_SizeDelta);
    /// The real size, whatever the anchors.
    Vec2 Size() const { return m_Span + m_SizeDelta; }
    void SetSize(Vec2 i_Size) { SetSizeDelta(i_Size - m_Span); }

    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The screen pixels that bound it.
    Rect ScreenRect() const;
    /// Screen pixels to the object's own space and back. The canvas knows its camera, so none is passed.
    Vec2 ScreenToLocal(Vec2 i_ScreenPoint) const;
    Vec2 LocalToScreen(Vec2 i_LocalPoint) const;
    /// Whether a screen point falls inside the rectangle, as the canvas's camera sees it.
    bool ContainsScreenPoint(Vec2 i_ScreenPoint) const;

    /// The parent's rectangle, or null.
    RectTransform* Parent() const;

protected:
    void OnCreate() override;
    void OnParentChanged(bool i_KeptWorldPose) override;

private:
    void measureAnchors();
    void place(Vec2 i_AnchoredPosition);
    void refit();
    void refitChildren();

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta{100};
    Vec2 m_Span{0}; ///< the size between the anchors
    Vec2 m_Origin{0}; ///< where the anchored position counts from, in the parent's space
    Vec2 m_Anchored{0}; ///< as last set, so that it reads back without rounding
    Rect m_ChildrenFitTo;
};

/// A new child with a rectangle of this size, at the parent's centre.
RectTransform& AddRect(SceneObject& i_Parent, std::string i_Name, Vec2 i_Size = Vec2(100));

} // namespace Engine
