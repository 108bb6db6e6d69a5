/*
 * Builds an image's sprite or quad, cut down to its filled part. The area is fitted first and then
 * drawn whole between a push and a pop of each cut: one cut for a straight fill, two for each half
 * of a round one.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/UiMesh.h"

namespace Engine {

void Image::SetNativeSize() {
    if (m_Sprite.Art()) Rectangle().SetSize(m_Sprite.NativeSize());
}

void Image::SetFillAmount(float i_Amount) {
    // Gives exactly 0 or 1 at the ends, which Build tests by equality; a NaN fails the comparison
    // and becomes 0.
    m_FillAmount = i_Amount > 0 ? std::min(i_Amount, 1.f) : 0;
}

void Image::Build(UiMesh& i_Mesh) const {
    if (m_FillAmount == 0) return;
    Rect area = Rectangle().LocalRect();
    if (m_PreserveAspect)
        area = FitInside(area, m_Texture ? Vec2(m_Texture->Width(), m_Texture->Height()) : m_Sprite.NativeSize());
    if (m_FillAmount == 1) return buildWhole(i_Mesh, area);

    const auto buildSide = [&](Vec2 i_Point, Vec2 i_Normal) {
        i_Mesh.PushCut(i_Point, i_Normal);
        buildWhole(i_Mesh, area);
        i_Mesh.PopCut();
    };
    // A round fill is drawn as the half it starts in and the half it ends in, since a cut keeps only convex shapes.
    const auto buildSector = [&](float i_Sense) {
        for (const float half : {0.f, 0.5f}) {
            if (m_FillAmount <= half) break;
            // Clockwise at 0.75, the first pass stops at half a turn and keeps the whole right
            // half; the second reaches three quarters of a turn and keeps the lower left quarter.
            const float angle = 2 * k_Pi * std::min(m_FillAmount, half + 0.5f);
            i_Mesh.PushCut(area.Center(), {half == 0 ? i_Sense : -i_Sense, 0});
            buildSide(area.Center(), {-i_Sense * std::cos(angle), std::sin(angle)});
            i_Mesh.PopCut();
        }
    };
    // Each straight fill uses one axis of this, as the other is zero in its normal: a quarter of a
    // width of 200 from the left cuts at Min.x + 50.
    const Vec2 filled = area.Size() * m_FillAmount;
    switch (m_Fill) {
    case eFill::FromLeft: return buildSide(area.Min + filled, {-1, 0});
    case eFill::FromRight: return buildSide(area.Max - filled, {1, 0});
    case eFill::FromBottom: return buildSide(area.Min + filled, {0, -1});
    case eFill::FromTop: return buildSide(area.Max - filled, {0, 1});
    case eFill::Clockwise: return buildSector(1);
    case eFill::Anticlockwise: return buildSector(-1);
    }
}

void Image::buildWhole(UiMesh& i_Mesh, const Rect& i_Area) const {
    if (m_Sprite && !m_Texture)
        i_Mesh.AddSprite(m_Sprite, i_Area, Color());
    else
        i_Mesh.AddQuad(m_Texture.get(), i_Area, {Vec2(0), Vec2(1)}, Color());
}

} // namespace Engine
