#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class BusEnterJail;

/// Opens the jail's doors for the first arrival who comes near.
class JailBuilding final : public Component {
public:
    static constexpr const char* k_OpenDoors = "OpenDoors";

    Ref<Animator> m_Animator;

protected:
    void OnTriggerEnter(Collider& i_Other) override;
};

/// Ends the level when the player's prisoner steps in.
class EnterToJailTrigger final : public Component {
public:
    Ref<BusEnterJail> m_BusEnterJail;

protected:
    void OnTriggerEnter(Collider& i_Other) override;
};

} // namespace Cellblock
