#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigame/core/Day6MiniGamePartBase.h"

namespace Engine {
class Renderer;
} // namespace Engine

namespace Cellblock {

class AnimatorIK;
class AnimatorWeightSetter;
class CameraAnimation;
class CharacterController;
class TriggerGameObject;

/// The prisoner copies his neighbours' answers at his desk: a finger held down looks over at the current one and
/// fills his progress, while the teacher's gaze sweeps the room. Copying for longer than a moment in the teacher's
/// sight cone loses; copying the last neighbour wins. Each start is a fresh exam, however the last one ended.
class Exam final : public Day6MiniGamePartBase {
public:
    enum class eStateProgression { WaitStart, Question, AnimationToTutorial, Tutorial, MiniGame, GameOver, Completed };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Exam, ExamStandToSit, Look, LookToLeft)
    CELLBLOCK_NESTED_ENUM(eAnimatorTeacherParameters, Angry)

    struct PlayerPositionData {
        std::vector<Ref<SceneObject>> Patches; ///< walks to the desk; the one that starts nearest is taken
        Ref<SceneObject> Target; ///< the seat
        float TimeToTarget = 0; ///< seconds
        float DelayToTarget = 0; ///< seconds
    };

    struct CamerasData {
        Ref<CameraAnimation> MiniGame;
    };

    struct HapticsData {
        HapticDataV2 Tap;
    };

    struct CharacterData {
        struct RendererMaterialData {
            Ref<Engine::Renderer> Renderer;
            MaterialList Materials; ///< the renderer's own
        };

        Ref<CharacterController> Character;
        Ref<SceneObject> ProgressionPosition; ///< where the screen puts the progress panel
        bool IsLeft = false; ///< he sits on the player's left
        bool IsWork = false; ///< he is to be copied
        bool IsWorkDefault = false; ///< `IsWork` as authored
        float Progression = 0; ///< 0 to 1, and past 1 once copied
        std::vector<RendererMaterialData> m_Datas;

        /// Captures every renderer below the neighbour with its own materials.
        void Init();
        /// Gives each captured renderer the material in every slot.
        void SetGray(const std::shared_ptr<Material>& i_Material);
        void SetNormal();
    };

    struct CharactersData {
        std::vector<CharacterData> Characters; ///< in the order they are copied
        float TimeCheat = 2; ///< seconds of holding to copy one neighbour
        int CurrentIndex = -1; ///< -1 for none
        bool IsCheat = false; ///< a copy run is under way
        std::shared_ptr<Material> m_Gray;

        CharacterData* CurrentCharacterData();
        /// The next neighbour after the current one who is to be copied, or none.
        void InitNextCharacter();
        void Init();
        /// Forgets every neighbour's progress and restores who is to be copied.
        void Clear();
        void SetAllGray();
    };

    struct TeacherData {
        struct LookData {
            Ref<SceneObject> Target;
            float DelayToMove = 1; ///< seconds of dwell here
        };

        Ref<CharacterController> Controller;
        Ref<Cellblock::AnimatorIK> AnimatorIK;
        std::vector<LookData> LookPositions; ///< the gaze points, swept in order and round again
        Ref<SceneObject> LookPositionTarget; ///< what his eyes follow
        float Velocity = 2; ///< metres a second
        float TimeToFail = 0.2f; ///< seconds of copying in his sight
        float TimeToFailNow = 0;
        bool HaveTrigger = false; ///< the player is in his sight cone
        Ref<Cellblock::TriggerGameObject> TriggerGameObject; ///< the sight cone
        TweenSequence m_LookTweens;

        void StartLook(Exam& i_Exam);
        void StopLook() { m_LookTweens.Kill(); }
        /// Stops the sweep and shrinks the sight cone away.
        void DisableLook();
        /// Stops the sweep and stares at the player.
        void StartDanger(Vec3 i_PlayerPosition);
    };

    struct PlayerData {
        Ref<Cellblock::AnimatorWeightSetter> AnimatorWeightSetter;
        int ExamLayer = 1;

        int AnimatorExamLayer() const { return ExamLayer; }
    };

    static inline Global<Event<Exam&, eStateProgression>> OnStateProgressionUpdated;
    /// The neighbour's progress anchor in the world, and his progress so far.
    static inline Global<Event<Vec3, float>> OnCheatStarted;
    static inline Global<Event<float>> OnCheatProgressionUpdated;
    /// Whether the neighbour is fully copied.
    static inline Global<Event<bool>> OnCheatFinished;

    PlayerPositionData m_PlayerPositionData;
    CamerasData m_CamerasData;
    HapticsData m_HapticsData;
    CharactersData m_Characters;
    TeacherData m_TeacherData;
    PlayerData m_PlayerData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
    void StartTeacherAngryAnimation();
    void StopTeacherAngryAnimation();
    void DisableLook() { m_TeacherData.DisableLook(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void arrivedCallback();
    void seatedCallback();
    void tutorialClosedCallback();
    void tapDownCallback();
    void tapUpCallback();
    void triggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);

    eStateProgression m_StateProgression = eStateProgression::WaitStart;
    Vec3 m_TriggerScale{1}; ///< the sight cone's authored scale
};

} // namespace Cellblock
