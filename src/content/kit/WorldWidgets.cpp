/*
 * Each function adds a child to the given parent, puts one renderer on it, sets that up and
 * returns it for further changes. One enum supplies the sorting order of them all.
 */
#include "content/kit/WorldWidgets.h"

#include "content/kit/WidgetSprites.h"

namespace Cellblock {
namespace {

// The values are themselves the sorting orders, 0 to 2, so moving an enumerator changes what
// covers what.
enum class eWorldOrder { Plate, Icon, Text };

constexpr float k_PlateRadius = 64; ///< in the sprite's units; one sprite serves every plate

} // namespace

WorldLabel& AddWorldText(SceneObject& i_Parent, std::string i_Text, Vec3 i_Position, float i_FontSize, Color i_Color) {
    auto& label = i_Parent.AddChild("Label", i_Position).Add<WorldLabel>();
    label.SetText(std::move(i_Text));
    label.SetFontSize(i_FontSize);
    label.SetColor(i_Color);
    label.SetSortingOrder(int(eWorldOrder::Text));
    return label;
}

WorldLabel& AddWorldCaption(SceneObject& i_Parent, std::string i_Text, Vec3 i_Position, float i_FontSize,
                            Color i_Color) {
    // Built on the plain text, so that both share one sorting order.
    WorldLabel& label = AddWorldText(i_Parent, std::move(i_Text), i_Position, i_FontSize, i_Color);
    label.m_Style.Font = eFont::Black;
    label.m_OutlineWidth = 0.1f;
    label.SetOutlineColor(Palette::k_Ink);
    return label;
}

SpriteRenderer& AddWorldIcon(SceneObject& i_Parent, std::string_view i_Sprite, Vec3 i_Position, float i_Side) {
    auto& icon = i_Parent.AddChild("Icon", i_Position).Add<SpriteRenderer>();
    icon.SetSprite(IconSprite(i_Sprite));
    icon.m_Size = Vec2(i_Side);
    icon.SetSortingOrder(int(eWorldOrder::Icon));
    return icon;
}

SpriteRenderer& AddWorldPlate(SceneObject& i_Parent, Vec3 i_Position, Vec2 i_Size, Color i_Color, float i_Radius) {
    auto& plate = i_Parent.AddChild("Plate", i_Position).Add<SpriteRenderer>();
    plate.SetSprite(Sprite::RoundedBox(k_PlateRadius));
    plate.m_Size = i_Size;
    // Scales the sprite's 64-unit corner to the radius asked for: 0.04 m gives 1600 units per
    // metre, whatever the plate's size. The lower limit keeps a radius of 0 from dividing by zero.
    plate.m_UnitsPerMetre = k_PlateRadius / std::max(i_Radius, 0.001f);
    plate.SetColor(i_Color);
    plate.SetSortingOrder(int(eWorldOrder::Plate));
    return plate;
}

} // namespace Cellblock
