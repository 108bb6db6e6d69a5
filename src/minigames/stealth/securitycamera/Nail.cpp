/*
 * Advances the nail by shares of a whole move, turning its rotator along with it, and tints its
 * material until the move is done.
 */
#include "minigames/stealth/securitycamera/Nail.h"

#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DestroySecurityCameraData.h"

namespace Cellblock {

void Nail::StartGotoExit() {
    // The first call also stores the original colour, so it must come before the tint.
    putInSeat();
    setNailColor(GameConfig::Instance().MiniGames.DestroySecurityCamera.NailColor);
    DetailBase::StartGotoExit();
}

void Nail::StartGotoGood() {
    // The base goes first here for the same reason: it may be what stores the colour.
    DetailBase::StartGotoGood();
    setNailColor(GameConfig::Instance().MiniGames.DestroySecurityCamera.NailColor);
}

void Nail::Move(float i_Power) {
    if (!IsMoveState()) return;
    m_MoveProgress += i_Power;
    // Over a whole move of 360 degrees, a power of 0.25 turns it by 90, and the other way when it
    // goes back in.
    m_Rotator->Rotate({0, 0, -MoveDir() * m_RotatorPower * i_Power});
    if (m_MoveProgress > 1) setNailColor(m_OriginalColor);
    applyProgress();
}

void Nail::OnDisable() {
    DetailBase::OnDisable();
    m_SetNailColorTweener.Kill();
}

void Nail::initSave() {
    DetailBase::initSave();
    m_OriginalColor = m_Renderer->OwnMaterial().MainColor();
}

void Nail::setNailColor(Color i_Color) {
    constexpr float k_TintTime = 0.15f; // seconds
    m_SetNailColorTweener.Kill();
    m_SetNailColorTweener =
        Tweens::Property(m_Renderer->OwnMaterial(), &Material::MainColor, &Material::SetMainColor, i_Color, k_TintTime)
            .Ease(eEase::Linear)
            .Owner(*this);
}

} // namespace Cellblock
