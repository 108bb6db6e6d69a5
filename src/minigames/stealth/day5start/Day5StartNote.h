#pragma once

#include "framework/util/EnumName.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class CameraAnimation;
class CharacterController;
class NewParentAnimation;
class PlayerMoveController;
class Screen_Day5TakeNote;

/// The player picks up a note with a log-in on it, reads it, and is shown the door that he is to go through.
class Day5StartNote : public MiniGamePartBase {
public:
    enum class eStateProgression { WaitStart, TakeNote, NoteUI, ShowDoor, Completed };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Note, TakeNote)

    struct NoteData {
        Ref<NewParentAnimation> Note;
        Ref<SceneObject> NotePosition; ///< where it slides to, for his hand to take it
        float TimeMove = 0; ///< seconds
        float DelayToShowNoteUI = 3; ///< real seconds from the pick-up to the note's screen
    };
    struct CamerasData {
        Ref<CameraAnimation> Note;
        Ref<CameraAnimation> TargetDoor;
    };
    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
    };

    static constexpr float k_ToHandTime = 0.25f; ///< seconds

    static inline Global<Event<Day5StartNote&, eStateProgression>> OnStateProgressionUpdated;

    Ref<SceneObject> m_PlayerPosition; ///< the walk to the note
    NoteData m_Note;
    CamerasData m_CamerasData;
    float m_DelayToCompleted = 4; ///< real seconds that the door is shown
    PlayerData m_PlayerData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    virtual void StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                               CompletedEvent i_CompletedEvent);

protected:
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void arrivedCallback();
    void takeObjectCallback(CharacterController& i_Character);
    void okCallback(Screen_Day5TakeNote& i_Screen);

    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
