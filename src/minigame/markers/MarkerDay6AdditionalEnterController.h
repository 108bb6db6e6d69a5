#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CameraAnimation;
class Day6MiniGamePartBase;
class PlayerMoveController;
class SimpleDoor;

/// Something that happens while the player walks onto a marker whose part he has paid for.
class MarkerDay6AdditionalEnterController : public Component {
public:
    virtual void StartEnterSequence(PlayerMoveController&, Day6MiniGamePartBase&) {}
    /// He has arrived, and the part is about to start.
    virtual void FinishedEnterSequence(PlayerMoveController&, Day6MiniGamePartBase&) {}
};

/// Opens a door for him.
class MarkerDay6AdditionalEnterControllerDoor final : public MarkerDay6AdditionalEnterController {
public:
    float m_Delay = 0.05f; ///< seconds of real time
    Ref<SimpleDoor> m_SimpleDoor;

    void StartEnterSequence(PlayerMoveController& i_Player, Day6MiniGamePartBase& i_Part) override;
};

/// Covers the screen, and carries him to where the part is played.
class MarkerDay6AdditionalEnterControllerTeleportToMiniGame final : public MarkerDay6AdditionalEnterController {
public:
    Ref<SceneObject> m_Root; ///< the part's surroundings, hidden until then
    Ref<SceneObject> m_PlayerPosition;
    Ref<CameraAnimation> m_DefaultCamera; ///< optional

    void StartEnterSequence(PlayerMoveController& i_Player, Day6MiniGamePartBase& i_Part) override;
    void FinishedEnterSequence(PlayerMoveController& i_Player, Day6MiniGamePartBase& i_Part) override;

protected:
    void OnStart() override { m_Root->SetActive(false); }
};

} // namespace Cellblock
