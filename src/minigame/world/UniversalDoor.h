#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CharacterBase;

/// An animated door that stays open while any character is inside its trigger.
class UniversalDoor final : public Component {
public:
    static constexpr const char* k_IsOpen = "IsOpen";

    Ref<Animator> m_Animator;

    bool IsOpen() const;

protected:
    void OnTriggerEnter(Collider& i_Other) override { addTrigger(i_Other, 1); }
    void OnTriggerExit(Collider& i_Other) override { addTrigger(i_Other, -1); }

private:
    struct TriggerData {
        Ref<CharacterBase> Character;
        int TriggerCount;
    };

    void addTrigger(const Collider& i_Other, int i_Add);

    std::vector<TriggerData> m_TriggerDatas;
};

} // namespace Cellblock
