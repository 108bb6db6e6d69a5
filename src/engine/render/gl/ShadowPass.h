#pragma once

#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/View.h"

namespace Engine {

/// Draws the sun's shadow map, fitted to just what the view sees within the shadow distance. What has stood still is
/// kept in a map of its own from frame to frame, so that a frame redraws only what moves. That map reaches a margin
/// beyond the fit, on the same grid of texels, so that it serves a camera that moves until the fit leaves it.
class ShadowPass final {
public:
    /// Leaves some other surface bound.
    void Draw(Gpu& io_Gpu, const View& i_View, std::span<Drawable> io_Drawables);
    /// Gives a lit program the map that was last drawn.
    void Apply(Program& io_Program) const;
    /// Whether a shadow of the map that was last drawn may fall anywhere in the box.
    bool Reaches(const Bounds& i_Box) const;

private:
    /// A caster's shape as it was drawn. The weak pointer keeps the mesh's address from being reused.
    struct Pose {
        std::weak_ptr<const void> Mesh;
        const void* MeshAddress = nullptr;
        std::uint64_t Version = 0;
        Mat4 Matrix{1};

        /// Whether the same mesh, unchanged, stood at the same matrix.
        bool operator==(const Pose& i_Other) const {
            return MeshAddress == i_Other.MeshAddress && Version == i_Other.Version && Matrix == i_Other.Matrix;
        }
    };
    /// The box in the sun's space that a map covers, and the size of its texels.
    struct Fit {
        Mat4 ToSun{0};
        Bounds Box;
        Vec2 Texel{0}; ///< metres

        /// Whether a map of this fit shows all of the other, texel for texel.
        bool Holds(const Fit& i_Other) const;
        /// The same, a number of texels wider on every side and as much deeper.
        Fit Widened(float i_Texels) const;
        Mat4 Projection() const;
    };
    /// The map of the casters that stood still, for one fit of the map; a second one serves a second view.
    struct StillMap {
        Surface Map{Surface::eKind::Shadow};
        Fit Reach; ///< what it was drawn with
        std::vector<Pose> Casters;
        std::uint64_t UsedAt = 0;
        std::uint64_t Drawings = 0; ///< counts the times it was drawn
    };
    struct Record {
        Pose Last;
        std::uint64_t ChangedAt = 0, SeenAt = 0; ///< frames
        int Stirs = 0; ///< how often it moved again once it had stood still
    };

    /// Whether the caster has kept its pose for a few frames.
    bool isStill(Drawable& io_Caster, std::uint64_t i_Frame);
    StillMap& stillMapFor(const Fit& i_Fit, std::uint64_t i_Frame);
    void drawCasters(Gpu& io_Gpu, const Mat4& i_Projection, std::span<Drawable* const> i_Casters);
    /// Makes the map a copy of the kept one, copying again only the tiles that moving casters drew over.
    void copyStill(const StillMap& i_Still);
    /// Marks the tiles that the moving casters are about to draw over.
    void markMoving(const Mat4& i_Projection);

    static constexpr int k_Tiles = 8; ///< to a side of the map, for copying back only where moving casters drew

    Surface m_Map{Surface::eKind::Shadow};
    std::array<StillMap, 2> m_Still;
    const StillMap* m_CopyOf = nullptr; ///< the kept map that m_Map holds, but for the tiles marked
    std::uint64_t m_CopyOfDrawing = 0;
    std::array<bool, k_Tiles * k_Tiles> m_Marked{};
    const Surface* m_Sampled = &m_Map;
    std::unordered_map<const MeshRenderer*, Record> m_Records;
    std::vector<Drawable*> m_Moving, m_Standing;
    std::vector<Pose> m_StandingPoses;
    Mat4 m_WorldToMap{1};
    Vec4 m_Fade{0};
    float m_TexelSize = 0; ///< metres
};

} // namespace Engine
