/*
 * Implements the steps of washing a pane: touches aim a tool, the tool changes soap cells or mask
 * texels, and the step ends when its measured progress passes a threshold. The base class keeps
 * the state, turns screen points into pane points and reports the result after a delay. Soaping
 * and hosing prepare their layers in `OnCreate`, while wiping works on a soap grid it doesn't
 * initialise itself. Pane coordinates are centred on zero, so each mask access first shifts and
 * scales them to texels.
 */
#include "minigames/chores/cleanthewindow/CleanTheWindowParts.h"

#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/SoapGrid.h"
#include "minigames/chores/cleanthewindow/WindowDirt.h"
#include "minigames/chores/cleanthewindow/WindowTools.h"
#include "ui/input/ButtonJoystickBase.h"

#include <algorithm>
#include <cmath>

namespace Cellblock {

namespace {

/// A tool that moves less than this in a frame is slow enough to work.
constexpr float k_SlowEnoughSquared = 0.0025f; ///< square pane units
constexpr float k_StillShown = 0.0001f; ///< a texel's red below this is clean already

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(float i_Value) {
    return int(std::nearbyint(i_Value));
}

// Aiming into the pane and turning the result back to world space must use this same frame, or the
// hose would look away from the spot it cleans.
SceneObject& frameOf(const CleanTheWindowDirt& i_Dirt) {
    return i_Dirt.Dirty ? i_Dirt.Dirty->Object() : i_Dirt.Object();
}

float distanceSquared(Vec3 i_A, Vec3 i_B) {
    const Vec3 offset = i_A - i_B;
    return glm::dot(offset, offset);
}

} // namespace

// The step base.

void CleanTheWindowPartBase::OnEnable() {
    // Touches reach each enabled step, not just the one being played, so the `tapDownCallback`
    // overrides drop them unless the state is `MiniGame`.
    Listen(ButtonJoystickBase::TapDownListeners, &CleanTheWindowPartBase::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &CleanTheWindowPartBase::tapUpCallback);
    Listen(ButtonJoystickBase::DragListeners, &CleanTheWindowPartBase::dragCallback);
}

void CleanTheWindowPartBase::StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) {
    m_CleanTheWindow = i_CleanTheWindow;
    m_OnCompleted = std::move(i_Completed);
    m_State = eState::MiniGame;
}

void CleanTheWindowPartBase::completed(bool i_IsVictory) {
    // Leaving `MiniGame` before the delay starts keeps a new press from restarting the tool while
    // the result is pending.
    m_State = eState::Completed;
    Tweens::After(*this, i_IsVictory ? m_DelayToCompletedV1 : m_DelayToFailV1, [this, i_IsVictory] {
        // Cleanup comes before the callback, since the callback may start the next step straight
        // away.
        preCompletedAction();
        if (m_OnCompleted) m_OnCompleted(i_IsVictory);
    });
}

Vec3 CleanTheWindowPartBase::aimPoint(const CleanTheWindowDirt& i_Dirt, Vec2 i_ScreenPosition, float i_InputYOffset) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    // The offset scales with the display: 0.1 at a height of 1920 adds 192 pixels.
    const Ray ray = camera->ScreenPointToRay(i_ScreenPosition + Vec2(0, i_InputYOffset * float(Display::Height())));
    const SceneObject& frame = frameOf(i_Dirt);
    const Vec3 origin = frame.InverseTransformPoint(ray.Origin);
    // Transforming two points and subtracting them cancels the frame's translation but keeps its
    // rotation and scale, which a direction needs.
    const Vec3 direction = frame.InverseTransformPoint(ray.Origin + ray.Direction) - origin;
    // A ray almost parallel to the pane would divide by nearly zero, so its origin is projected
    // straight onto the pane instead.
    if (std::abs(direction.z) < 1e-6f) return {origin.x, origin.y, 0};
    // Solves for z = 0. From origin (0.2, 0, -2) along (0, 0.1, 1) the factor is 2 and the hit is
    // (0.2, 0.2, 0). The hit isn't clipped to the pane; callers that write texels do that.
    const Vec3 hit = origin + direction * (-origin.z / direction.z);
    return {hit.x, hit.y, 0};
}

// Soaping.

void CleanTheWindowAddSoap::OnCreate() {
    m_Gun->Hide(false);
    m_CleanTheWindowDirt->Init(k_Width, k_Height);
    m_SoapGrid->Init(k_SizeX, k_SizeY);
}

void CleanTheWindowAddSoap::StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) {
    CleanTheWindowPartBase::StartMiniGame(i_CleanTheWindow, std::move(i_Completed));
    m_Gun->Show(true);
}

void CleanTheWindowAddSoap::tapDownCallback(Vec2 i_Position) {
    if (m_State != eState::MiniGame) return;
    m_AttackData.IsWork = true;
    m_Gun->StartAttack();
    aim(i_Position);
    checkVictory();
}

void CleanTheWindowAddSoap::dragCallback(Vec2 /*i_Drag*/, float /*i_Power*/, Vec2 i_Position) {
    if (!m_AttackData.IsWork) return;
    aim(i_Position);
    checkVictory();
}

void CleanTheWindowAddSoap::tapUpCallback() {
    if (!m_AttackData.IsWork) return;
    m_AttackData.IsWork = false;
    m_Gun->StopAttack();
}

void CleanTheWindowAddSoap::OnUpdate() {
    const Vec3 position = m_Gun->Object().LocalPosition();
    // The limit is 0.05 units a frame: a move of 0.04 gives 0.0016 and sprays, one of 0.06 gives
    // 0.0036 and doesn't. Soap lands where the gun is, not at its target.
    if (m_AttackData.IsWork && distanceSquared(position, m_AttackData.OldGunPosition) < k_SlowEnoughSquared)
        m_SoapGrid->AddBuble(position, m_AttackData.AttackRadius);
    // Updated even when idle, so a new press is compared with the previous frame and not with the
    // end of the last press.
    m_AttackData.OldGunPosition = position;
}

void CleanTheWindowAddSoap::aim(Vec2 i_Position) {
    const Vec3 point = aimPoint(*m_CleanTheWindowDirt, i_Position, m_AttackData.InputYOffset);
    // Only x and y follow the finger; the gun keeps its own distance from the pane.
    m_Gun->m_TargetPosition = {point.x, point.y, m_Gun->Object().LocalPosition().z};
}

void CleanTheWindowAddSoap::checkVictory() {
    if (m_SoapGrid->Progression() >= m_VictoryProgression) completed(true);
}

void CleanTheWindowAddSoap::completed(bool i_IsVictory) {
    // Clears `IsWork`, the only thing `dragCallback` checks, so later drags can't complete the
    // step a second time.
    tapUpCallback();
    m_Gun->Hide(true);
    CleanTheWindowPartBase::completed(i_IsVictory);
}

// Wiping.

void CleanTheWindowRemoveSoap::OnCreate() {
    m_Gun->Hide(false);
}

void CleanTheWindowRemoveSoap::StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) {
    CleanTheWindowPartBase::StartMiniGame(i_CleanTheWindow, std::move(i_Completed));
    m_Gun->Show(true);
    // `wipe` dereferences this buffer, so one of 256 * 384 = 98304 texels is made if the layer has
    // none yet.
    if (!m_CleanTheWindowDirt->Colors) m_CleanTheWindowDirt->Colors.emplace(std::size_t(k_Width * k_Height));
}

void CleanTheWindowRemoveSoap::tapDownCallback(Vec2 i_Position) {
    if (m_State != eState::MiniGame) return;
    m_AttackData.IsWork = true;
    m_Gun->StartAttack();
    aim(i_Position);
}

void CleanTheWindowRemoveSoap::dragCallback(Vec2 /*i_Drag*/, float /*i_Power*/, Vec2 i_Position) {
    if (m_AttackData.IsWork) aim(i_Position);
}

void CleanTheWindowRemoveSoap::tapUpCallback() {
    if (!m_AttackData.IsWork) return;
    m_AttackData.IsWork = false;
    m_Gun->StopAttack();
}

void CleanTheWindowRemoveSoap::OnUpdate() {
    const Vec3 position = m_Gun->Object().LocalPosition();
    if (m_AttackData.IsWork && distanceSquared(position, m_AttackData.OldGunPosition) < k_SlowEnoughSquared) wipe();
    m_AttackData.OldGunPosition = position;
}

void CleanTheWindowRemoveSoap::aim(Vec2 i_Position) {
    const Vec3 point = aimPoint(*m_CleanTheWindowDirt, i_Position, m_AttackData.InputYOffset);
    m_Gun->MoveTo({point.x, point.y, m_Gun->Object().LocalPosition().z});
}

// Clears one tool-sized rectangle from both the bubbles and the film, then tests for victory, as
// this is the only place where wiping makes progress.
void CleanTheWindowRemoveSoap::wipe() {
    const Vec3 position = m_Gun->Object().LocalPosition();
    const Vec2 size = m_Gun->AttackSize;
    m_SoapGrid->RemoveBubles({position.x, position.y, 0}, size);

    std::vector<Color32>& colors = *m_CleanTheWindowDirt->Colors;
    // Maps x from -0.5..0.5 to 0..256. A tool 0.2 wide at x = 0.1 spans 0 to 0.2, which gives
    // columns 128 to 179. The pane is one unit wide, so x needs no division.
    const auto column = [](float i_X) { return roundEven(i_X * k_Width + k_Width / 2); };
    // The height is 1.5 units, so y is first made a share of it: 0.75 gives 384, which the clamp
    // below brings to the last row, 383.
    const auto row = [](float i_Y) { return roundEven(i_Y / k_SizeY * k_Height + k_Height / 2); };
    // For a tool wholly off the pane the clamps leave the lower bound above the upper one, and the
    // loops do nothing.
    const int left = std::max(0, column(position.x - size.x / 2));
    const int right = std::min(k_Width - 1, column(position.x + size.x / 2));
    const int bottom = std::max(0, row(position.y - size.y / 2));
    const int top = std::min(k_Height - 1, row(position.y + size.y / 2));
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x) colors[std::size_t(y * k_Width + x)] = Color32(m_Black);
    // The buffer keeps the earlier strokes, so writing all of it leaves them in place.
    if (m_CleanTheWindowDirt->Mask) m_CleanTheWindowDirt->Mask->SetPixels(colors);

    // Here progress falls: it is the share of cells still soaped, and the mask isn't consulted.
    if (m_SoapGrid->Progression() <= m_VictoryProgression) completed(true);
}

void CleanTheWindowRemoveSoap::completed(bool i_IsVictory) {
    tapUpCallback();
    m_Gun->Hide(true);
    // Victory comes with some cells still soaped, so the remaining film and bubbles are removed
    // together.
    if (i_IsVictory) {
        m_CleanTheWindowDirt->ClearMask();
        m_SoapGrid->RemoveAllBubles();
    }
    CleanTheWindowPartBase::completed(i_IsVictory);
}

// Hosing.

CleanTheWindowPartWash::BrushData::ColorBrushData::ColorBrushData(std::shared_ptr<Texture> i_Texture)
    : m_Texture(std::move(i_Texture)), m_Height(m_Texture->Height()), m_Width(m_Texture->Width()) {
    // The size was read from `m_Texture` because the argument had already been moved; this relies
    // on `m_Texture` being declared first. Texels are converted once here, not at each stamp.
    m_Colors.reserve(m_Texture->Pixels().size());
    for (const Color32& texel : m_Texture->Pixels()) m_Colors.push_back(texel.ToColor());
}

Color CleanTheWindowPartWash::BrushData::ColorBrushData::GetColor(int i_X, int i_Y) const {
    // Clamps the flat index, not each axis: a column equal to the width would read the next row.
    // `GetPixel` therefore clamps both axes first.
    const std::size_t index = std::size_t(std::max(0, i_Y * m_Width + i_X));
    return m_Colors[std::min(index, m_Colors.size() - 1)];
}

void CleanTheWindowPartWash::BrushData::InitIfNeed(int i_Size1) {
    if (m_WasInit) return;
    m_WasInit = true;
    // Half of a 256 texel mask makes a square brush of 128 texels a side.
    m_SizeInPixels = roundEven(m_Size * float(i_Size1));
    if (!m_ColorBrushData && Brush) m_ColorBrushData = std::make_shared<ColorBrushData>(Brush);
}

Color CleanTheWindowPartWash::BrushData::GetPixel(float i_PositionX, float i_PositionY) {
    if (!m_ColorBrushData) m_ColorBrushData = std::make_shared<ColorBrushData>(Brush);
    const ColorBrushData& brush = *m_ColorBrushData;
    const int column = std::clamp(int(std::floor(float(brush.Width()) * i_PositionX)), 0, brush.Width() - 1);
    const int row = std::clamp(int(std::floor(float(brush.Height()) * i_PositionY)), 0, brush.Height() - 1);
    const Color pixel = brush.GetColor(column, row);
    // Power 0 gives white, which darkens nothing, and power 1 the brush's own value. A channel of
    // 0.2 at power 0.5 gives 1 - 0.8 * 0.5 = 0.6.
    const auto toward = [this](float i_Channel) { return 1 + (i_Channel - 1) * m_PowerNow; };
    return {toward(pixel.r), toward(pixel.g), toward(pixel.b), toward(pixel.a)};
}

void CleanTheWindowPartWash::BrushData::StartPower(Referable& i_Owner) {
    // An older ramp must go first, or two tweens would drive the same field.
    m_PowerTween.Kill();
    m_PowerTween = Tweens::Field(i_Owner, m_PowerNow, 1.f, m_TimeToPower).OnUpdate([this] { WasPowerUpdate = true; });
}

void CleanTheWindowPartWash::BrushData::StopPower() {
    m_PowerTween.Kill();
    // Back to zero, so that the next press ramps up from white again.
    m_PowerNow = 0;
}

float CleanTheWindowPartWash::Progression() const {
    return m_CleanTheWindowDirt ? m_CleanTheWindowDirt->Progression() : 0;
}

void CleanTheWindowPartWash::OnCreate() {
    m_Gun->Hide(false);
    m_CleanTheWindowDirt->Init(k_Width, k_Height);
    m_BrushData.InitIfNeed(k_Width);
}

void CleanTheWindowPartWash::StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) {
    CleanTheWindowPartBase::StartMiniGame(i_CleanTheWindow, std::move(i_Completed));
    m_Gun->Show(true);
}

void CleanTheWindowPartWash::tapDownCallback(Vec2 i_Position) {
    if (m_State != eState::MiniGame) return;
    m_BrushData.IsWork = true;
    m_BrushData.StartPower(*this);
    m_Gun->StartAttack();
    m_ScreenPosition = i_Position;
    // On a fresh press the power is still 0, so this mainly turns the gun; the ramp then does the
    // cleaning through `OnUpdate`.
    stamp();
}

void CleanTheWindowPartWash::dragCallback(Vec2 /*i_Drag*/, float /*i_Power*/, Vec2 i_Position) {
    if (!m_BrushData.IsWork) return;
    m_ScreenPosition = i_Position;
    stamp();
    checkVictory();
}

void CleanTheWindowPartWash::tapUpCallback() {
    m_BrushData.IsWork = false;
    m_BrushData.StopPower();
    m_Gun->StopAttack();
}

void CleanTheWindowPartWash::OnUpdate() {
    // Lets a resting finger clean deeper while the power grows. Once the ramp ends, only drags
    // stamp, as repeating the same stamp would darken nothing further.
    if (!m_BrushData.IsWork || !m_BrushData.WasPowerUpdate) return;
    m_BrushData.WasPowerUpdate = false;
    stamp();
    checkVictory();
}

void CleanTheWindowPartWash::stamp() {
    CleanTheWindowDirt& dirt = *m_CleanTheWindowDirt;
    const Vec3 point = aimPoint(dirt, m_ScreenPosition, m_InputYOffset);
    if (dirt.Mask) {
        Texture& mask = *dirt.Mask;
        const int centreX = roundEven(point.x * k_Width + k_Width / 2);
        const int centreY = roundEven(point.y / k_SizeY * k_Height + k_Height / 2);
        const int size = m_BrushData.Size();
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) {
                // Centres the square: size 128 at centre 128 covers texels 64 to 191.
                const int x = centreX + i - size / 2, y = centreY + j - size / 2;
                if (x < 0 || y < 0 || x >= k_Width || y >= k_Height) continue;
                const float shown = mask.GetPixel(x, y).r;
                if (shown <= k_StillShown) continue;
                const Color brush = m_BrushData.GetPixel(float(i) / float(size), float(j) / float(size));
                // Keeps the darker value, so a weak or overlapping stamp never brings mud back and
                // repeated passes don't add up.
                if (shown > brush.r) mask.SetPixel(x, y, Color32(brush));
            }
    }
    // Runs even without a mask, so the gun still follows the finger.
    m_Gun->SetTargetLook(frameOf(dirt).TransformPoint(point));
}

void CleanTheWindowPartWash::checkVictory() {
    if (Progression() < m_VictoryProgression) return;
    // Stops the tool and its ramp first, so that no further stamp follows; then the mud still left
    // above the threshold is cleared in one go.
    tapUpCallback();
    m_CleanTheWindowDirt->ClearMask();
    completed(true);
}

void CleanTheWindowPartWash::completed(bool i_IsVictory) {
    m_Gun->Hide(true);
    CleanTheWindowPartBase::completed(i_IsVictory);
}

// The shine.

void CleanTheWindowPartVicotryAnimation::OnCreate() {
    if (m_Blink) m_Blink->SetActive(false);
}

void CleanTheWindowPartVicotryAnimation::StartMiniGame(CleanTheWindow& i_CleanTheWindow, CompletedEvent i_Completed) {
    CleanTheWindowPartBase::StartMiniGame(i_CleanTheWindow, std::move(i_Completed));
    if (m_Blink) m_Blink->SetActive(true);
    if (m_Particles) m_Particles->Play();
    // Victory is declared at once; the base class's delay is what gives the shine time to play
    // before `preCompletedAction` stops the particles.
    completed(true);
}

void CleanTheWindowPartVicotryAnimation::preCompletedAction() {
    if (m_Particles) m_Particles->Stop();
    // This override replaces the base version, so it has to set the final state itself.
    m_State = eState::GameOver;
}

} // namespace Cellblock
