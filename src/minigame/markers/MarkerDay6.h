#pragma once

#include "minigame/core/MiniGamePartBase.h"

#include <vector>

namespace Cellblock {

class Day6MiniGameMarkerCompletedController;
class Day6MiniGamePartBase;
class Marker;
class MarkerDay6AdditionalEnterController;
class PlayerMoveController;
class ShadowInitController;
class TriggerGameObject;

/// A marker that offers an optional part for a rewarded video, any number of times. It must sit outside the marker's
/// object, which it deactivates.
class MarkerDay6 final : public Component {
public:
    /// The player has stepped on the marker and waits for the offer.
    static inline Global<Event<Day6MiniGamePartBase&>> OnActivatedMarker;
    /// The video has been watched, and the player sets off for the part.
    static inline Global<Event<Day6MiniGamePartBase&>> OnStarted;
    static inline Global<Event<Day6MiniGamePartBase&>> OnCompleted;

    Ref<Marker> m_Marker;
    Ref<PlayerMoveController> m_PlayerMoveController; ///< the scene's, if still null at the first frame
    float m_DistanceToShowMarker = 2.5f; ///< metres
    Ref<Day6MiniGamePartBase> m_MiniGame;
    /// Takes over when the part ends. Without one the player is given back at once.
    Ref<Day6MiniGameMarkerCompletedController> m_Day6MiniGameMarkerCompletedController;
    std::vector<Ref<MarkerDay6AdditionalEnterController>> m_MarkerDay6AdditionalEnterController;
    Ref<ShadowInitController> m_CompletedShadow; ///< optional

    /// Shows the marker once the player has stepped far enough away from it.
    void TryToShowMarker() { StartRoutine(showWhenClear()); }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine showWhenClear();
    void triggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTriger, SceneObject& i_Target);
    void questionYesCallback();
    void questionNoCallback();
    void arrivedCallback();
    void miniGameCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType);

    bool m_CheckRV = false; ///< the open offer is this marker's
};

} // namespace Cellblock
