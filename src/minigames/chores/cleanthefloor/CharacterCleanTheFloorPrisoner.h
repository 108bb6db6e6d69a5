#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// A prisoner in the room being cleaned, who sits, lies or stands in the way, and minds being bumped.
class CharacterCleanTheFloorPrisoner final : public Component {
public:
    enum class eType { Sitting, Laying, Staying };

    eType m_Type = eType::Sitting;
    Ref<Animator> m_Animator;
    Ref<SceneObject> m_NewParent; ///< optional; taken as his parent once he is posed, keeping his place

    /// He was bumped, or what he sits or lies on was.
    void OnAvoidObjectTriggered();
    /// The last litter has gone.
    void OnFloorCleaned();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine settle();
    /// The animator's trigger for his type, of "Sit", "Lay" or "Stand" and the suffix.
    void react(const char* i_Suffix);
};

/// The guard of the floor level: he only stands and watches.
class CharacterCleanTheFloorGuard final : public Component {};

} // namespace Cellblock
