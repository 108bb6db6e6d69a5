#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

/// One soap bubble on a cell of the window.
class SoapBubble final : public Component {
public:
    IVec2 Position; ///< its cell
    bool IsLive = true; ///< false once wiped
    Ref<SceneObject> m_Root; ///< its look
    Ref<SceneObject> m_ExplosionParticles; ///< the pop

    /// Pops: the pop is left behind under the bubble's parent, and the bubble goes.
    void StartExplosion();

protected:
    void OnStart() override;
};

/// The cells of a window pane that soap bubbles sit on, in the pane's own frame: `m_GridSize` a side, centred on the
/// origin. A cell holds one bubble at most, ever: a popped one keeps its cell until all are cleared.
class SoapGrid final : public Component {
public:
    struct SizeData {
        int CountX = 0;
        int CountY = 0;
        bool WasInit = false;

        bool IsGoodPosition(IVec2 i_Cell) const {
            return i_Cell.x >= 0 && i_Cell.y >= 0 && i_Cell.x < CountX && i_Cell.y < CountY;
        }
    };

    float m_GridSize = 0.1f; ///< a cell's side, in pane units
    Template<SoapBubble> m_BublePrefab;
    std::vector<Ref<SoapBubble>> m_Bubles; ///< every bubble placed, live or popped
    SizeData m_SizeData;
    std::vector<Ref<SoapBubble>> m_Buffer; ///< made beforehand, used before any new one; not below the grid

    /// Divides a pane of that size, in pane units, into cells.
    void Init(float i_Width, float i_Height);
    /// The centre of a cell.
    Vec3 GridToLocal(IVec2 i_Cell) const;
    /// The cell at a point of the pane; with `i_NeedClamp` the nearest cell of the grid.
    IVec2 LocalToGrid(Vec3 i_Position, bool i_NeedClamp) const;
    /// The bubble that has ever sat on the cell, or null.
    SoapBubble* GetBubble(IVec2 i_Cell) const;
    /// Soaps the cells of the square around the point whose centres lie within the radius, if they never had a bubble.
    void AddBuble(Vec3 i_LocalPosition, float i_Radius);
    /// Pops the live bubbles in the rectangle of that size around the point.
    void RemoveBubles(Vec3 i_Position, Vec2 i_Size);
    /// Pops every bubble and forgets them all.
    void RemoveAllBubles();
    /// The share of the cells with a live bubble; 0 before Init.
    float Progression() const;
    /// Takes every bubble below the parent as the buffer.
    void initBuff(SceneObject& i_Parent);

protected:
    void OnCreate() override;

private:
    void place(IVec2 i_Cell);
};

} // namespace Cellblock
