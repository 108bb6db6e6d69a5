#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class AnimatorWeightSetter;
class CharacterPlayerRun;
class Day5StartNote;
class Day5StealKeys;
class Marker;
class PlayerMoveController;
class TriggerGameObject;
class UniversalMainCameraController;

/// Day five's morning: the player walks to a note and reads it, is shown a door, and walks on to steal the guards'
/// keys. A retry starts at the keys.
class Day5StartSequence final : public MiniGameBase {
public:
    enum class eStateProgression { WalkToNote, MiniGame, WalkToSteal };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
        Ref<Cellblock::AnimatorWeightSetter> AnimatorWeightSetter;
    };
    struct NoteData {
        Ref<Day5StartNote> Note;
        Ref<Cellblock::Marker> Marker;
    };
    struct StealKeysData {
        Ref<Cellblock::Day5StealKeys> Day5StealKeys;
        Ref<Cellblock::Marker> Marker;
    };

    static inline Global<Event<Day5StartSequence&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    Ref<Cellblock::UniversalMainCameraController> m_UniversalMainCameraController;
    NoteData m_NoteData;
    StealKeysData m_StealKeysData;
    float m_DelayToCompleted = 1; ///< seconds from the theft's victory to the level's
    float m_DelayToFail = 2; ///< seconds from any other end of the theft to the level's failure

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::Day5StartSecuence;
    }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void noteMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    void stealMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    Routine startStealAfterFrame();
    void startSteal();

    eStateProgression m_StateProgression = eStateProgression::WalkToNote;
};

} // namespace Cellblock
