#pragma once

#include "framework/Game.h"

#include <optional>
#include <string>

namespace Engine {
class RectTransform;
}

namespace Cellblock {

/// Where a widget's centre lies in its parent, in the units of a 1080 x 1920 screen: `At::Top(200).Sized(800, 120)`.
/// A narrow screen is taller and a wide one wider, so hang each widget from the edge it belongs to.
struct Placement {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Offset{0};
    std::optional<Vec2> Size; ///< beyond the anchors' span; without one, a widget has its usual size

    Placement Sized(float i_Width, float i_Height) const {
        return {AnchorMin, AnchorMax, Offset, Vec2(i_Width, i_Height)};
    }
    Placement Sized(float i_Side) const { return Sized(i_Side, i_Side); }
    /// With this size unless it has one.
    Placement OrSized(Vec2 i_Size) const { return {AnchorMin, AnchorMax, Offset, Size.value_or(i_Size)}; }
};

/// Distances from an edge count inwards; the other axis counts from the middle, x to the right and y up.
namespace At {

Placement Centre(float i_X = 0, float i_Y = 0);
Placement Top(float i_Down, float i_X = 0);
Placement Bottom(float i_Up, float i_X = 0);
Placement Left(float i_In, float i_Y = 0);
Placement Right(float i_In, float i_Y = 0);
Placement TopLeft(float i_In, float i_Down);
Placement TopRight(float i_In, float i_Down);
Placement BottomLeft(float i_In, float i_Up);
Placement BottomRight(float i_In, float i_Up);
/// The whole parent, less a margin at each side.
Placement Fill(float i_MarginX = 0, float i_MarginY = 0);

} // namespace At

/// What a widget is put in: an object, or any component of one, such as a card that was just added.
class WidgetParent final {
public:
    WidgetParent(SceneObject& i_Object) : m_Object(i_Object) {}
    WidgetParent(const Component& i_Component) : m_Object(i_Component.Object()) {}

    SceneObject& Object() const { return m_Object; }

private:
    SceneObject& m_Object;
};

/// Puts an object that exists already, such as a template's root, in its place.
RectTransform& PlaceWidget(SceneObject& i_Object, const Placement& i_Place, Vec2 i_UsualSize = Vec2(100));
/// An empty rectangle that holds widgets together.
RectTransform& AddGroup(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place = At::Fill(),
                        Vec2 i_UsualSize = Vec2(100));

} // namespace Cellblock
