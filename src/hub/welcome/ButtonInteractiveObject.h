#pragma once

#include "hub/room/WelcomeRoomActiveObjects.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

class FollowUIToTransform;
class MenuObject;

/// The prompt that hangs over one kind of spot in the cell.
class ButtonInteractiveObject final : public Component {
public:
    Ref<MenuObject> Root;
    Ref<Cellblock::FollowUIToTransform> FollowUIToTransform;
    WelcomeRoomActiveObjects::eType Type = WelcomeRoomActiveObjects::eType::ArcadeMachine;
    Ref<Engine::Button> Button;
};

} // namespace Cellblock
