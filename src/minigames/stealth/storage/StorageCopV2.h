#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

class CharacterBase;
class CharacterController;
class TriggerGameObject;

/// The seated cop of the storage room, who watches an area until he is knocked out, and then sleeps.
class StorageCopV2 final : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Scream, Sit, Sleep)

    Ref<CharacterBase> m_Character;
    Ref<CharacterController> m_CharacterController; ///< the one on this object when unset
    Ref<SceneObject> m_ScreamPosition; ///< where he jumps to when he screams
    Ref<TriggerGameObject> m_CopLookTrigger; ///< his watched area
    Ref<SceneObject> m_SleepParticles;

    void StartSleep();
    void StartScream(Ref<SceneObject> i_Target);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void skinUpdatedCallback(CharacterController& i_Character);
    void setBool(eAnimatorParameters i_Parameter) const;
    void setWatching(bool i_IsWatching) const;
};

} // namespace Cellblock
