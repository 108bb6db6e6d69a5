#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;
class CanvasRenderer;
class RectTransform;

enum class eRenderMode {
    Overlay, ///< fills the screen, over everything; world units below it are screen pixels
    Camera, ///< the same, but under every overlay
    World, ///< a plane in the 3D scene, readable when looking along its +z
};

/// The root of a tree of rectangles, drawn parents first and children in order. A canvas within another only serves
/// to override the sorting of its branch.
class Canvas final : public Component {
public:
    /// The outermost canvas at or above the object, or null.
    static Canvas* RootOf(const SceneObject& i_Object);

    /// Where it is drawn; a change takes effect at the next layout.
    eRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(eRenderMode i_Mode);
    /// What a world canvas is touched through; the main camera when unset.
    Camera* WorldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(Ref<Camera> i_Camera) { m_WorldCamera = std::move(i_Camera); }

    /// Higher draws later and is pressed first.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order) { m_SortingOrder = i_Order; }
    /// Whether an inner canvas sorts by its own order rather than by its place in the tree.
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool i_Override) { m_OverrideSorting = i_Override; }

    /// Screen pixels per canvas unit; 1 for a world canvas.
    float ScaleFactor() const;
    /// The rectangle of its object, which a canvas always has.
    RectTransform& Rectangle() const;
    /// Whether no canvas lies above it.
    bool IsRoot() const { return RootOf(Object()) == this; }
    /// Sizes a root screen canvas to the display. Happens on creation and every frame.
    void FitToDisplay();

    /// Its rank among everything that is drawn the same way: the sorting order, with overlays lifted above the rest.
    int DrawOrder() const;
    /// Whether it is drawn and pressed as a layer of its own, rather than as part of the canvas around it.
    bool IsLayer() const { return m_OverrideSorting || IsRoot(); }

    /// Before every other hook, so that its rectangles are sized before anything reads them.
    int ExecutionOrder() const override { return k_ExecutionOrder; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    static constexpr int k_ExecutionOrder = -10000; ///< rectangles are right before any other hook reads them

    eRenderMode m_RenderMode = eRenderMode::Overlay;
    Ref<Camera> m_WorldCamera;
    Ref<CanvasRenderer> m_Renderer;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
};

} // namespace Engine
