#pragma once

#include "engine/core/Template.h"
#include "framework/config/HapticDataV2.h"
#include "framework/config/RangeValue.h"
#include "minigame/core/Day6MiniGamePartBase.h"

namespace Cellblock {

class CameraAnimation;
class Letter;
class LetterSpawner;
class Shredder;
class SortLetterTable;

/// The mail chore: a pile of letters, clean ones and ones marked in red, against the clock. A swipe to the right sends
/// the top letter into the shredder and any other swipe sends it onto the table; red letters belong in the shredder
/// and clean ones on the table, and a letter sent the wrong way shakes and stays. An empty pile wins, and the clock
/// running out loses.
class SortLetters final : public Day6MiniGamePartBase {
public:
    enum class eStateProgression { WaitStart, AnimationCamera, Tutorial, MiniGame, Completed };

    struct SpawnData {
        Engine::Template<Letter> LetterPrefab;
        int SpawnCount = 0;
        RangeIntValue SimpleRange{1}; ///< letters in a run of clean ones
        RangeIntValue RedRange{1}; ///< letters in a run of red ones
    };
    struct CamerasData {
        Ref<CameraAnimation> MiniGame; ///< over the desk
    };
    struct HapticData {
        HapticDataV2 Error; ///< a letter sent the wrong way
    };

    static inline Global<Event<SortLetters&, eStateProgression>> OnStateProgressionUpdated;
    /// Every frame of play: the seconds played and the seconds allowed.
    static inline Global<Event<float, float>> OnTimeUpdated;

    Ref<SceneObject> m_PlayerPosition; ///< the walk to the desk, through its children
    Ref<LetterSpawner> m_LetterSpawner;
    Ref<Cellblock::Shredder> m_Shredder;
    SpawnData m_SpawnData;
    Ref<SortLetterTable> m_SortLetterTable;
    float m_LetterVelocity = 4; ///< metres a second
    CamerasData m_CamerasData;
    HapticData m_HapticData;
    float m_Time = 45; ///< seconds allowed
    float m_TimeNow = 0; ///< seconds played
    std::vector<Ref<Letter>> m_Letters; ///< the pile, from the bottom up

    eStateProgression StateProgression() const { return m_StateProgression; }
    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
    /// Empties the shredder and the table and builds a new pile.
    void ReInit() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void markRuns();
    float pileHeight() const;
    void arrivedCallback();
    void cameraReachedCallback();
    void tutorialCallback();
    void swipeCallback(Vec2 i_Direction);

    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
