#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine {

class Batch;
class Graphic;
class RectMask;
class SceneObject;
class Sprite;
class Texture;
struct BatchVertex;
struct Glyph;

/// What a graphic draws into. It takes flat shapes in the graphic's own space, cuts them to the masks and fills in
/// force, and adds them to the frame's batch.
class UiMesh final {
public:
    struct Corner {
        Vec2 Position;
        Vec2 UV;
    };

    /// An empty mesh; Begin starts each graphic.
    UiMesh();
    ~UiMesh();

    /// Starts on a graphic, uncut. The pixels per unit say how finely to paint its sprites and letters.
    void Begin(Batch& i_Batch, const Graphic& i_Graphic, float i_Alpha, float i_PixelsPerUnit);
    /// From now on, keeps only what lies inside the mask's rounded rectangle.
    void CutTo(const RectMask& i_Mask);
    /// Until the matching PopCut, keeps only the side of a line that its normal points to.
    void PushCut(Vec2 i_Point, Vec2 i_Normal);
    /// Drops the latest PushCut.
    void PopCut() { m_Cuts.pop_back(); }

    /// Colours are multiplied by the graphic's tint and its groups' alpha. A null texture is plain white.
    void AddPolygon(const Texture* i_Texture, std::span<const Corner> i_Corners, Color i_Color);
    /// A rectangle of the texture, mapped by the UV rectangle.
    void AddQuad(const Texture* i_Texture, const Rect& i_Area, const Rect& i_UV, Color i_Color);
    /// The scale is the size here of one of the sprite's units, which matters to its border.
    void AddSprite(Sprite i_Sprite, const Rect& i_Area, Color i_Color, float i_BorderScale = 1);
    /// The outline is in ems.
    void AddLetter(const Glyph& i_Glyph, Vec2 i_Pen, float i_Size, float i_Outline, Color i_Color);
    /// The 3D renderers on and below the object.
    void AddModels(SceneObject& i_Root);

    /// As Begin was given it.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

private:
    void cut(Vec3 i_Line);

    Batch* m_Batch = nullptr;
    Mat4 m_ToWorld{1};
    Color m_Tint;
    float m_Desaturation = 0;
    float m_PixelsPerUnit = 1;
    bool m_IsOnPixelGrid = false; ///< upright on the screen, at the size it is painted for
    bool m_IsDepthTested = true;
    std::vector<Vec3> m_Cuts; ///< a point (x, y) is kept where its product with (x, y, 1) is not negative

    // Scratch
    std::vector<Corner> m_Polygon;
    std::vector<Corner> m_Remainder;
    std::vector<BatchVertex> m_Vertices;
};

/// The largest rectangle of this shape at the centre of an area.
Rect FitInside(const Rect& i_Area, Vec2 i_Shape);

} // namespace Engine
