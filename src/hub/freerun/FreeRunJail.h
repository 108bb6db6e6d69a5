#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"
#include "minigame/core/ShadowStartData.h"

namespace Cellblock {

class PlayerMoveController;
class UniversalMainCameraController;

/// The jail of `FreeRun`, entered from the cell or from the yard.
class FreeRunJail final : public Component {
public:
    enum class eEnterType { Room, Yard };
    CELLBLOCK_NESTED_ENUM(eCameraName, InCell)

    /// Where the player comes from.
    static inline Global<eEnterType> s_EnterType;

    ShadowStartData m_ShadowStartData;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<SceneObject> m_YardPlayerPosition; ///< where he stands after the yard
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;

    static void ClearDatas() { s_EnterType = eEnterType::Room; }

protected:
    void OnStart() override;
};

/// The yard of `FreeRun`. The jail is entered from it next.
class FreeRunYard final : public Component {
public:
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;

protected:
    void OnStart() override;
};

} // namespace Cellblock
