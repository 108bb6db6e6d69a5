#pragma once

#include "framework/Game.h"
#include "framework/config/RangeValue.h"

#include <vector>

namespace Engine {
class BoxCollider;
} // namespace Engine

namespace Cellblock {

/// The base of what a `GameHorizontalScrollView` carries.
class GameHorizontalScrollObjectBase : public Component {};

/// A strip in the scene that carries items in columns and rows, scrolls sideways under the finger with a scroll-bar
/// thumb, and reports a short, still tap on an item.
class GameHorizontalScrollView final : public Component {
public:
    using TapEvent = Event<GameHorizontalScrollObjectBase&>;

    struct BarData {
        Ref<SceneObject> Bar; ///< the thumb
        float MaxPosition = 0; ///< the thumb's travel to each side, in metres
    };
    struct ScrollData {
        Ref<Engine::BoxCollider> ScrollArea; ///< the surface that takes the finger
        Ref<SceneObject> Root; ///< the strip
        float Sensitivity = 1; ///< strip metres per metre of the finger
        float Side = 0; ///< margin at both ends, in metres
    };
    struct InputData {
        bool IsWork = false;
        bool IsDrag = false;
        float TimeDrag = 0; ///< seconds since the press
        Ref<GameHorizontalScrollObjectBase> ScrollObject; ///< under the finger at the press
        Vec3 TapPosition{0}, CurrentTapPosition{0}; ///< in the scroll area's local space
        float TimeTap = 0.15f; ///< longest press that is a tap, in seconds
        float DistanceTap = 0.1f; ///< farthest travel of a tap, in the area's local units
    };

    TapEvent OnTap;
    BarData m_BarData;
    ScrollData m_ScrollData;
    InputData m_InputData;
    std::vector<Ref<GameHorizontalScrollObjectBase>> Objects;
    RangeValue m_Sides; ///< of the strip's local x

    bool InputWorks() const { return m_InputData.IsWork; }
    void SetInputWorks(bool i_IsWork) { m_InputData.IsWork = i_IsWork; }

    /// Makes the items afresh from the template: each column filled row by row before the next.
    void Init(float i_OffsetX, float i_DeltaX, float i_DeltaY, int i_RowCount, int i_ObjectCount,
              const Template<GameHorizontalScrollObjectBase>& i_Template);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void tapDownCallback(Vec2 i_Position);
    void tapUpCallback();
};

} // namespace Cellblock
