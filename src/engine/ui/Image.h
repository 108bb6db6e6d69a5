#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace Engine {

class Texture;

/// Where a partly filled image starts from.
enum class eFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite, or with none a plain box, filling its rectangle. A clear one costs nothing to draw and makes a touch area.
class Image final : public Graphic {
public:
    /// Takes presses from the start, as a touch area must.
    Image() { SetRaycastTarget(true); }

    eFill m_Fill = eFill::FromLeft; ///< the round fills start at the top
    bool m_PreserveAspect = false; ///< fit the sprite inside the rectangle rather than stretch it

    /// The picture; none draws a plain box in the colour.
    Engine::Sprite Sprite() const { return m_Sprite; }
    void SetSprite(Engine::Sprite i_Sprite) { m_Sprite = i_Sprite; }
    /// Shows a texture (a video frame, a camera's picture) in place of the sprite.
    void SetTexture(std::shared_ptr<Texture> i_Texture) { m_Texture = std::move(i_Texture); }
    /// Resizes the rectangle to the sprite's own size.
    void SetNativeSize();

    /// The part that is drawn, clamped to [0, 1].
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float i_Amount);

    /// The sprite stretched or fitted into the rectangle, cut to the fill.
    void Build(UiMesh& i_Mesh) const override;

private:
    void buildWhole(UiMesh& i_Mesh, const Rect& i_Area) const;

    Engine::Sprite m_Sprite;
    std::shared_ptr<Texture> m_Texture;
    float m_FillAmount = 1;
};

} // namespace Engine
