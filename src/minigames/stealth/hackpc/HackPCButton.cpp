/*
 * Turns a tap on the screen into a press: every enabled button hears the shared tap event, casts a
 * ray from the main camera through the pointer, and raises OnTap only if the ray meets its own
 * collider.
 */
#include "minigames/stealth/hackpc/HackPCButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteRenderer.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

std::string HackPCButton::Text() const {
    return m_Text ? m_Text->Text() : std::string();
}

void HackPCButton::SetText(std::string i_Text) {
    if (m_Text) m_Text->SetText(std::move(i_Text));
}

Sprite HackPCButton::BG() const {
    return m_BG ? m_BG->Sprite() : Sprite();
}

void HackPCButton::SetBG(Sprite i_Sprite) {
    if (m_BG) m_BG->SetSprite(i_Sprite);
}

void HackPCButton::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, &HackPCButton::tapDownCallback);
}

void HackPCButton::tapDownCallback(Vec2) {
    const Ref<Camera> camera = Camera::Main();
    if (!m_BoxCollider || !IsWork || !camera) return;
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    // The ray yields a single hit, so a collider in front of the button blocks the press, and of
    // two overlapping buttons just one reacts.
    if (!hit || hit->Collider.Get() != static_cast<Collider*>(m_BoxCollider.Get())) return;
    if (m_Animator) m_Animator->SetTrigger(k_Click);
    OnTap.Raise(*this);
}

} // namespace Cellblock
