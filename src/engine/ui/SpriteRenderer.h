#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class GraphicRenderer;

/// An unlit sprite standing in the 3D scene, centred on its object and readable when looking along its +z.
class SpriteRenderer final : public Graphic {
public:
    Vec2 m_Size{1}; ///< metres
    bool m_PreserveAspect = true; ///< fit the sprite inside m_Size; a sprite with a border always fills it
    float m_UnitsPerMetre = 1000; ///< how large a sprite's border comes out

    /// With none, nothing is drawn.
    Engine::Sprite Sprite() const { return m_Sprite; }
    void SetSprite(Engine::Sprite i_Sprite) { m_Sprite = i_Sprite; }
    /// Among see-through things in the scene, higher draws later.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order);

    /// The sprite within `m_Size`, in metres about the object's position.
    void Build(UiMesh& i_Mesh) const override;

protected:
    void OnCreate() override;

private:
    Engine::Sprite m_Sprite;
    int m_SortingOrder = 0;
    Ref<GraphicRenderer> m_Renderer;
};

} // namespace Engine
