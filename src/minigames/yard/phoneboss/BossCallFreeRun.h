#pragma once

#include "minigame/core/Day6MiniGamePartBase.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class Dialogues;

/// The boss's call in the free run: the player is framed, takes out his phone and talks the current mission's
/// boss call through. A won chat is a victory, a lost one a failure.
class BossCallFreeRun final : public Day6MiniGamePartBase {
public:
    static constexpr const char* k_Phone = "Phone"; ///< the player's animator bool of the phoning pose

    bool m_IsWork = false; ///< a call is under way
    Ref<VirtualCamera> m_Camera;
    float m_DelayToActivateCamera = 0; ///< seconds
    float m_DelayToActivateCall = 0; ///< seconds from the camera to the phoning pose
    float m_DelayToActivateChat = 0; ///< seconds from the pose to the chat

    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;

protected:
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    Routine call();
    void chatCompletedCallback(bool i_IsWon, const std::shared_ptr<Dialogues>& i_Dialogue);
};

} // namespace Cellblock
