#pragma once

#include "framework/Game.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Cellblock {

/// A knife of a scene's set, with the handle that holds it and the blade's colliders.
class Knife final : public Component {
public:
    int Index = 0;
    std::vector<Ref<Collider>> m_HandleCollider;
    std::vector<Ref<Collider>> m_SliceTrigger;

    /// Makes the blade a trigger, or solid.
    void ToggleTrigger(bool i_IsTrigger);
};

/// Shows one knife of a set at a time.
class KnifeSelector final : public Component {
public:
    std::vector<Ref<Knife>> m_Knifes;
    int SelectedKnifeIndex = 0;

    /// Null when the index is outside the set.
    Knife* SelectedKnife() const;
    /// An index outside the set is ignored.
    void SelectItem(int i_Index);
    void DisableAll();
};

} // namespace Cellblock
