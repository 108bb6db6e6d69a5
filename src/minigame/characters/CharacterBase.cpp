/*
 * Puts outfits on a character, either by renaming within the present skin or by building another
 * from the configured templates, and passes animation events on to the controller.
 */
#include "minigame/characters/CharacterBase.h"

#include "engine/animation/Animator.h"
#include "framework/config/GameConfig.h"
#include "framework/config/PrefabsData.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {

void CharacterBase::SetSkin(const std::string& i_Name) {
    SceneObject* parent = &Object();
    if (m_SkinBase) {
        if (m_SkinBase->IsHaveSkin(i_Name)) {
            m_SkinBase->SetSkinName(i_Name);
            m_CharacterController->SkinUpdated();
            return;
        }
        // The parent is read before the old skin goes, so the new one takes the same place in the
        // hierarchy. A first skin goes under this object.
        parent = m_SkinBase->Object().Parent();
        m_SkinBase->Object().Destroy();
    }

    const Template<SkinBase> skin = GameConfig::Instance().Prefabs.Skins.GetSkin(i_Name);
    if (!skin) return;
    m_SkinBase = Instantiate(skin, parent, Object().WorldPose());
    m_SkinBase->SetSkinName(i_Name);
    m_Animator->SetAvatar(m_SkinBase->Avatar);
    StartRoutine(rebind());
}

void CharacterBase::OnEnable() {
    Listen(m_Animator->OnEvent, &CharacterBase::animationEventCallback);
}

Routine CharacterBase::rebind() {
    co_await EndOfFrame{};
    // The rebind comes before the notice, so listeners that set animator parameters or attach
    // props work with the new skin already bound.
    m_Animator->Rebind();
    m_CharacterController->SkinUpdated();
}

void CharacterBase::animationEventCallback(const std::string& i_Name) {
    m_CharacterController->AnimationEvent(i_Name);
}

} // namespace Cellblock
