#pragma once

#include "hub/arcade/ArcadeMachineRoot.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

class MenuObject;

/// The layer of the cell's screen that is up while the player stands at the arcade cabinet. The buttons that work are
/// on the cabinet's own display; its own are kept hidden.
class ArcadeScreen final : public Component {
public:
    Ref<MenuObject> Root;
    Ref<Button> m_ExitButton;
    Ref<Button> m_PlayRVButton;
    Ref<Button> m_PlayCoinButton;
    Ref<MenuObject> m_Menu;
    Ref<SceneObject> m_Gameplay;

protected:
    void OnEnable() override;

private:
    void showMenu();
    void layOutButtons();
    void stateUpdatedCallback(ArcadeMachineRoot& i_Machine, ArcadeMachineRoot::eState i_State);
};

} // namespace Cellblock
