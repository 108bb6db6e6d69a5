/*
 * Dresses a prisoner, hands him his tray, and writes and reads the icons of his order bubble.
 * `Init` hangs the tray under the character and asks for a skin; once the skin is reported, the
 * callback moves the tray to that skin's anchor. Icons are written to every slot of a kind but
 * read back from an active one, so the layout on show decides what the order is.
 */
#include "minigames/chores/poisonfood/PoisonTheFoodCharacter.h"

#include "engine/ui/SpriteRenderer.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"

namespace Cellblock {
namespace {

void setIcons(const std::vector<Ref<SpriteRenderer>>& i_Slots, Sprite i_Sprite) {
    for (const Ref<SpriteRenderer>& slot : i_Slots)
        if (slot) slot->SetSprite(i_Sprite);
}

// Hidden slots keep the sprite that `setIcons` gave them, so being active, not having a sprite, is
// what counts.
Sprite shownIcon(const std::vector<Ref<SpriteRenderer>>& i_Slots) {
    for (const Ref<SpriteRenderer>& slot : i_Slots)
        if (slot && slot->Object().IsActiveInHierarchy()) return slot->Sprite();
    return {};
}

} // namespace

void PoisonTheFoodCharacter::SpeechData::SetFoodIcon(Sprite i_Sprite) {
    setIcons(m_FoodIcons, i_Sprite);
}

void PoisonTheFoodCharacter::SpeechData::SetSauceIcon(Sprite i_Sprite) {
    setIcons(m_SauceIcons, i_Sprite);
}

Sprite PoisonTheFoodCharacter::SpeechData::GetFoodIcon() const {
    return shownIcon(m_FoodIcons);
}

Sprite PoisonTheFoodCharacter::SpeechData::GetSauceIcon() const {
    return shownIcon(m_SauceIcons);
}

void PoisonTheFoodCharacter::OnCreate() {
    if (Speech.Root) Speech.Root->Hide(false);
    if (Speech.Error) Speech.Error->SetActive(false);
    if (m_SkinsData.AutoInitSimple) Init(false);
}

void PoisonTheFoodCharacter::Init(bool i_IsEnemy) {
    m_IsEnemy = i_IsEnemy;
    PoisonTheFoodTray->Object().SetParent(&Object());
    // Subscribed before `SetSkin`, so the callback is in place even if the skin is reported within
    // that call.
    Controller->OnSkinUpdated.Subscribe(*this, &PoisonTheFoodCharacter::skinUpdatedCallback);
    const std::vector<std::string>& simple = m_SkinsData.Simple;
    // With no simple skins he gets the enemy's, though `m_IsEnemy` stays false.
    const std::string skin =
        i_IsEnemy || simple.empty() ? m_SkinsData.Enemy : simple[size_t(Random::Range(0, int(simple.size())))];
    Controller->m_Character->SetSkin(skin);
}

void PoisonTheFoodCharacter::skinUpdatedCallback(CharacterController& i_Controller) {
    // Only the first skin after `Init` moves the tray.
    i_Controller.OnSkinUpdated.Unsubscribe(*this, &PoisonTheFoodCharacter::skinUpdatedCallback);
    const Ref<SkinBase> skin = i_Controller.Skin();
    if (!skin || !skin->Tray) return;
    PoisonTheFoodTray->NewParentAnimation->SetNewParent(skin->Tray.Get(), 0, 0, eEase::Linear);
}

} // namespace Cellblock
