/*
 * Keeps a canvas fitted to the display and registered while it is enabled. Enabling sizes the
 * rectangle, adds the canvas to the shared list that hit tests walk, and creates the renderer if
 * there is none yet, else switches it back on. Late updates hand the current order to the
 * renderer, so the setters need not.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Display.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/drawing/UiRenderers.h"

namespace Engine {
namespace {

// Overlays outrank the rest only while sorting orders lie less than this apart.
constexpr int k_OverlayLift = 1 << 20;

} // namespace

Canvas* Canvas::RootOf(const SceneObject& i_Object) {
    Canvas* outermost = nullptr;
    // Does not stop at the first canvas found: the last one met on the way up is the outermost.
    for (const SceneObject* object = &i_Object; object; object = object->Parent())
        if (auto* canvas = object->Get<Canvas>()) outermost = canvas;
    return outermost;
}

void Canvas::SetRenderMode(eRenderMode i_Mode) {
    m_RenderMode = i_Mode;
    if (IsActiveAndEnabled()) FitToDisplay();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootOf(Object());
    const auto* scaler = root.Object().Get<CanvasScaler>();
    return scaler && root.m_RenderMode != eRenderMode::World ? scaler->ScaleFor(Display::Size()) : 1;
}

RectTransform& Canvas::Rectangle() const {
    return RectTransform::Of(Object());
}

void Canvas::FitToDisplay() {
    if (m_RenderMode == eRenderMode::World || !IsRoot()) return;
    const float scale = ScaleFactor();
    // With a scale of 2, a display of 1080 by 1920 gives 540 by 960 units, which the object's
    // scale turns back into pixels.
    Rectangle().SetSize(Display::Size() / scale);

    SceneObject& object = Object();
    const Vec3 centre(Display::Size() / 2.f, 0);
    if (object.Position() == centre && object.WorldScale() == Vec3(scale)) return;
    object.SetWorldPose({centre, Quat()});
    // Divides out the parent's scale so that the world scale comes to the wanted one: 2 under a
    // parent scaled by 4 needs a local 0.5.
    object.SetLocalScale(SafeDivide(Vec3(scale), object.Parent() ? object.Parent()->WorldScale() : Vec3(1)));
}

int Canvas::DrawOrder() const {
    return m_SortingOrder + (RootOf(Object())->m_RenderMode == eRenderMode::Overlay ? k_OverlayLift : 0);
}

void Canvas::OnCreate() {
    FitToDisplay();
}

void Canvas::OnEnable() {
    FitToDisplay();
    GetSystem<UiSystem>().Canvases.push_back(this);
    if (!m_Renderer) m_Renderer = Object().Add<CanvasRenderer>(*this);
    m_Renderer->m_SortingOrder = DrawOrder();
    m_Renderer->SetEnabled(true);
}

void Canvas::OnLateUpdate() {
    m_Renderer->m_SortingOrder = DrawOrder();
}

void Canvas::OnDisable() {
    std::erase(GetSystem<UiSystem>().Canvases, this);
    if (m_Renderer) m_Renderer->SetEnabled(false);
}

} // namespace Engine
