#pragma once

#include "engine/render/BatchRenderer.h"

namespace Engine {

/// The look of a band that faces the viewer. Its material's colour and main texture apply, U running along it.
struct RibbonStyle {
    float StartWidth = 0.1f; ///< metres
    float EndWidth = 0.1f; ///< metres
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 1};
    bool HasRoundEnds = true;
};

/// Draws a band through a list of points.
class LineRenderer : public BatchRenderer {
public:
    /// The band through the points, facing the viewer; repeated points count once, and fewer than two draw nothing.
    void Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) override;

    std::vector<Vec3> m_Points;
    bool m_IsWorldSpace = true; ///< else points and widths are in the object's space
    RibbonStyle m_Style;
};

/// Draws a band behind its moving object. The style's start is at the object.
class TrailRenderer final : public BatchRenderer {
public:
    /// The trail's length in seconds.
    float Time() const { return m_Time; }
    /// Sets how many seconds of the way the trail keeps.
    void SetTime(float i_Seconds) { m_Time = i_Seconds; }
    /// Forgets the way so far; call it after a jump in position. Disabling does so too.
    void Clear() { m_Marks.clear(); }
    /// The recorded points, without the object's own position.
    int PointCount() const { return static_cast<int>(m_Marks.size()); }

    /// The band from the object, while it emits, back along the recorded points; nothing with fewer than two.
    void Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) override;

    RibbonStyle m_Style{.StartWidth = 0.15f, .EndWidth = 0, .EndColor = {1, 1, 1, 0}};
    float m_MinDistance = 0.05f; ///< metres between recorded points
    bool m_IsEmitting = true;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Mark {
        Vec3 Position;
        float Age;
    };

    float m_Time = 0.3f;
    std::vector<Mark> m_Marks; ///< oldest first
};

} // namespace Engine
