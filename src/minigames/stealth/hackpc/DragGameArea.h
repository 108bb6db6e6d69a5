#pragma once

#include "framework/Game.h"

#include <vector>

namespace Engine {
class BoxCollider;
class SpriteRenderer;
} // namespace Engine

namespace Cellblock {

/// Something that a `DragGameArea` lets the player pick up and slide.
class DragGameObjectBase : public Component {
public:
    bool IsWork = false; ///< it can be picked up only while set
    Ref<Engine::BoxCollider> BoxCollider;
    std::vector<Ref<Engine::SpriteRenderer>> m_Sprites;

    /// Sprite k draws at the order i_StartIdnex + k.
    void UpdateOrder(int i_StartIdnex);
};

/// A surface in the scene on which the player picks up one of its draggable children and slides it, within a
/// rectangle of its own plane, under the finger.
class DragGameArea final : public Component {
public:
    using DragEvent = Event<DragGameObjectBase&>;

    struct DragAreaData {
        float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0; ///< a dragged object's local position, in metres
    };
    struct OrderData {
        int Current = 0;
        int m_Start = 1001;
        int m_Step = 10;

        /// The next drawing order: from above the start, a step above the last.
        void InitNext();
    };
    struct InputData {
        bool IsWork = false;
        Vec3 TapPosition{0}, CurrentTapPosition{0}; ///< in the area's local space
        Ref<DragGameObjectBase> DragGameObject;

        bool IsDrag() const { return bool(DragGameObject); }
    };

    DragEvent OnStartDrag;
    /// Raised when the finger is lifted, wherever it is.
    DragEvent OnFinishDrag;

    DragAreaData m_DragAreaData;
    OrderData m_OrderData;
    InputData m_InputData;
    std::vector<Ref<DragGameObjectBase>> m_DragGameObjects;

    bool InputWorks() const { return m_InputData.IsWork; }
    void SetInputWorks(bool i_IsWork) { m_InputData.IsWork = i_IsWork; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void tapDownCallback(Vec2 i_Position);
    void tapUpCallback();
    void updateTapPosition();
};

} // namespace Cellblock
