#include "engine/render/Graphics.h"

#include "engine/core/Display.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/DesignWidth.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderScene.h"
#include "engine/render/gl/BlurPass.h"
#include "engine/render/gl/ScenePass.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

constexpr Color k_BarColor = Color::Hex(0x23283a);
constexpr float k_OverlayDepth = 10000; // pixels to either side of the screen
constexpr float k_FaintestBlur = 2; // design pixels

/// The widest blur asked of the camera, as a share of the screen's width.
float blurOf(const Camera& i_Camera) {
    float kernel = 0;
    for (const BlurEffect* blur : i_Camera.Object().GetAll<BlurEffect>())
        if (blur->IsActiveAndEnabled() && blur->m_Material)
            kernel = std::max(kernel, blur->m_Material->GetFloat(Material::k_KernelSize));
    return kernel < k_FaintestBlur ? 0 : kernel / k_DesignWidth;
}

} // namespace

/// One frame: cameras with a target, cameras on the screen, overlays. Drawing goes to a multisampled surface for as
/// long as something with edges to smooth is to come, and from then on to the plain one, which costs less.
class Graphics::Pipeline final {
public:
    const Surface& DrawFrame(bool i_TimesPasses) {
        m_Gpu.StartFrame(i_TimesPasses);
        m_Gpu.m_Cache.Sweep();
        m_Screen.Drawn.Resize({Display::Width(), Display::Height()});
        m_Screen.Resolved.Resize(m_Screen.Drawn.Size());
        m_IsResolved = false;
        fillOverlays();

        std::vector<Camera*> cameras = RenderScene::Current().m_Cameras;
        std::ranges::stable_sort(cameras, {}, &Camera::m_Depth);
        for (const Camera* camera : cameras)
            if (camera->m_Target) drawToTexture(*camera);
        std::erase_if(cameras, [](const Camera* i_Camera) { return i_Camera->m_Target != nullptr; });
        if (cameras.empty() || !cameras.front()->m_ClearsColor) {
            screen().Bind();
            Gpu::Clear(k_BarColor);
        }
        for (const Camera* camera : cameras) drawToScreen(*camera);
        drawOverlays();
        m_Gpu.Enter(ePass::Other);
        return m_Screen.Resolved;
    }

    /// Ends the timing of the frame's last part.
    void EndFrame() { m_Gpu.Enter(ePass::Other); }

    DrawStats Stats() const { return m_Gpu.m_Stats; }

private:
    const Surface& screen() const { return m_IsResolved ? m_Screen.Resolved : m_Screen.Drawn; }

    void resolve() {
        if (!std::exchange(m_IsResolved, true)) m_Screen.Drawn.CopyTo(m_Screen.Resolved);
    }

    View viewOf(const Camera& i_Camera) const {
        const SceneObject& eye = i_Camera.Object();
        const std::vector<SunLight*>& suns = RenderScene::Current().m_Suns;
        const OutlineEffect* outlines = eye.Get<OutlineEffect>();
        const auto sees = [this, mask = i_Camera.m_CullingMask](const SceneObject& i_Object) {
            const auto holds = [&](const SceneObject* i_Root) { return i_Object.IsWithin(*i_Root); };
            return (mask & Layers::MaskOf(i_Object.Layer())) && std::ranges::none_of(m_AmongOverlays, holds);
        };
        return {.ViewProjection = i_Camera.ProjectionMatrix() * i_Camera.ViewMatrix(),
                .Eye = {eye.Position(), eye.Right(), eye.Up(), eye.Forward()},
                .Size = {i_Camera.PixelWidth(), i_Camera.PixelHeight()},
                .Sees = sees,
                .Lighting = suns.empty() ? Daylight() : suns.back()->m_Daylight,
                .Outlines = outlines && outlines->IsEnabled() ? outlines : nullptr};
    }

    void drawToTexture(const Camera& i_Camera) {
        const GpuCache::Target& target = m_Gpu.m_Cache.TargetOf(*i_Camera.m_Target);
        const Color background = i_Camera.BackgroundColor();
        m_Scene.Draw(viewOf(i_Camera), target.Drawn, background.Shaded(background.a));
        target.Drawn.CopyTo(target.Resolved);
    }

    void drawToScreen(const Camera& i_Camera) {
        std::optional<Color> background;
        if (i_Camera.m_ClearsColor) background = i_Camera.BackgroundColor().WithAlpha(1);
        m_Scene.Draw(viewOf(i_Camera), screen(), background);
        if (const float radius = blurOf(i_Camera); radius > 0) {
            m_Gpu.Enter(ePass::Other);
            resolve();
            m_Blur.Draw(m_Gpu, m_Screen.Resolved, radius);
        }
    }

    void fillOverlays() {
        std::vector<BatchRenderer*> overlays = RenderScene::Current().m_Batches;
        std::erase_if(overlays, [](const BatchRenderer* i_Renderer) { return !i_Renderer->IsOverlay(); });
        std::ranges::stable_sort(overlays, {}, &Renderer::m_SortingOrder);
        m_Overlays.Clear();
        for (BatchRenderer* overlay : overlays) Guarded("drawing", [&] { overlay->Fill(m_Overlays, {}); });
        m_AmongOverlays.clear();
        for (const Batch::Run& run : m_Overlays.Runs())
            if (run.Objects) m_AmongOverlays.push_back(run.Objects);
    }

    void drawOverlays() {
        const Vec2 size = Display::Size();
        const Mat4 projection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -k_OverlayDepth, k_OverlayDepth);
        size_t objectsToCome = m_AmongOverlays.size();
        m_Gpu.Enter(ePass::Other);
        if (objectsToCome == 0) resolve();
        m_Gpu.Enter(ePass::Overlays);
        screen().Bind();
        m_Gpu.Upload(m_Overlays);
        for (const Batch::Run& run : m_Overlays.Runs()) {
            m_Gpu.Draw(run, projection, false);
            if (!run.Objects) continue;
            const View view{.ViewProjection = projection * run.ObjectsToScreen,
                            .Eye = {.Position = run.Objects->Position() - k_Forward * k_OverlayDepth},
                            .Size = m_Screen.Drawn.Size(),
                            .Sees = [&run](const SceneObject& i_Object) { return i_Object.IsWithin(*run.Objects); },
                            .Lighting = {.SunDirection = {0.35f, -0.55f, 0.75f}},
                            .HasSceneLights = false};
            m_Scene.Draw(view, screen(), {});
            m_Gpu.Enter(ePass::Other);
            if (--objectsToCome == 0) resolve();
            m_Gpu.Enter(ePass::Overlays);
            m_Gpu.Upload(m_Overlays);
        }
    }

    Gpu m_Gpu;
    ScenePass m_Scene{m_Gpu};
    BlurPass m_Blur;
    GpuCache::Target m_Screen;
    bool m_IsResolved = false;
    Batch m_Overlays;
    std::vector<const SceneObject*> m_AmongOverlays;
};

Graphics::Graphics() : m_Pipeline(std::make_unique<Pipeline>()) {}

Graphics::~Graphics() = default;

void Graphics::Draw() {
    const Surface& frame = m_Pipeline->DrawFrame(m_TimesPasses);
    const IVec2 size = frame.Size(), corner(Display::Viewport().Min);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (size != Display::WindowSize()) Gpu::Clear(k_BarColor);
    frame.BindForReading();
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    m_Pipeline->EndFrame();
}

Picture Graphics::Capture() {
    const Surface& frame = m_Pipeline->DrawFrame(false);
    Picture picture(frame.Size().x, frame.Size().y);
    frame.BindForReading();
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
    for (int top = 0, bottom = picture.Height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top) + picture.Width(), &picture.At(0, bottom));
    for (Color32& pixel : std::span(&picture.At(0, 0), picture.Pixels().size())) pixel.a = 255;
    return picture;
}

void Graphics::Finish() {
    glFinish();
}

DrawStats Graphics::Stats() const {
    return m_Pipeline->Stats();
}

} // namespace Engine
