#pragma once

#include "engine/core/Template.h"
#include "framework/util/EnumName.h"
#include "minigame/core/Day6MiniGamePartBase.h"

#include <vector>

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class NewParentAnimation;
class Screen_MiniGameBase;

/// The floor cleaning as a part that a free-run marker starts, in a fresh copy of a room drawn at random each time.
/// Its marker's way out takes the brush and the cameras back.
class CleanTheFloorV2 final : public Day6MiniGamePartBase {
public:
    enum class eStateProgression {
        WaitStart,
        None,
        HintCleanTheFloor,
        HintDontTouchObject,
        InputHint,
        MiniGame,
        Victory,
        Lose,
        Completed
    };
    /// In the order of `CamerasData`: a loss shows the way out.
    enum class eCameraType { HintCleanTheFloor, HintDontTouchObject, InputHint, Minigame, Win, Lose };
    /// The player's bool, set while the part runs.
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, CleanTheFloor)

    struct CamerasData {
        Ref<VirtualCamera> HintCleanTheFloorCamera, HintDontTouchObjectCamera, InputHintCamera, MinigameCamera,
            WinCamera, Exit;
    };

    static inline Global<Event<CleanTheFloorV2&, eStateProgression>> OnStateProgressionUpdated;
    /// At the win; nobody listens.
    static inline Global<Event<>> OnFloorCleaned;

    CamerasData m_CamerasData;
    float m_ShowCleanTheFloorHintDelay = 1; ///< seconds before the first hint
    float m_ShowDontTouchHintDelay = 1; ///< seconds from the first hint's close to the second
    float m_ShowInputHintDelay = 1; ///< seconds from the second hint's close to the third
    std::vector<Template<>> m_Rooms; ///< copies of them are played, each built where its template lays it out
    Ref<SceneObject> m_RoomParent;
    Ref<SceneObject> m_Room; ///< the copy being played
    Ref<NewParentAnimation> m_NewParentBrushAnimation;
    int TotalDebrisNumber = 0;

    eStateProgression StateProgression() const { return m_StateProgression; }
    int CleanedDebrisNumber() const { return m_CleanedDebrisNumber; }

    /// Lays out a fresh copy of a room drawn at random, before the player is brought in.
    void ReInit() override;
    /// Ignored while a run is under way.
    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
    void ActivateExitCamera();
    void DeactivateAllCameras();
    /// Takes the brush from the player at once.
    void RemoveBrush();

protected:
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_State);
    void activateCamera(eCameraType i_Type);
    Routine showHint(float i_Delay, eCameraType i_Camera, eStateProgression i_State);
    void infoScreenClosedCallback(Screen_MiniGameBase& i_Screen);
    void healthIsOverCallback();
    void cleanedCallback();
    void startWalkCallback();
    void stopWalkCallback();
    void moveBrush(SceneObject* i_Anchor);
    void stopListeningToWalks();

    eStateProgression m_StateProgression = eStateProgression::WaitStart;
    int m_CleanedDebrisNumber = 0;
};

} // namespace Cellblock
