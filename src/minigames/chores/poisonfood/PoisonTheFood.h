#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;
class CharacterController;
class PlayerMoveController;
class PoisonTheFoodCharacter;
class PoisonTheFoodFood;
class PoisonTheFoodSauce;
class PoisonTheFoodTray;
class SimpleShowHIdeObject;

/// The canteen's serving counter. Prisoners come to it one by one, each with an order in his bubble; a tap on a dish or
/// a sauce puts it on his tray, and the Next button serves him. One of them is the enemy, whose tray must carry the
/// poison and the dish he asked for; everyone else must get exactly his order and no poison. A wrong serve loses; when
/// the whole line is served, the enemy is seen to fall asleep at his table, and the part is won.
class PoisonTheFood final : public MiniGamePartBase {
public:
    enum class eStateProgression {
        WaitStart,
        AnimationCamera,
        TutorialFood,
        AnimationToTutorialPoison,
        TutorialPoison,
        AnimationToMiniGame,
        MiniGame,
        GameOver,
        Completed
    };
    enum class eStateGiveFood { None, Food };
    /// `OneFood`: every order is a dish alone. `FoodAndSauce`: friends may also ask for a sauce.
    enum class eGamePlayType { OneFood, FoodAndSauce };

    struct CamerasData {
        Ref<CameraAnimation> MiniGame; ///< the counter and the line
        Ref<CameraAnimation> Food; ///< the dishes, for their tutorial
        Ref<CameraAnimation> Poison; ///< the poison, for its tutorial
    };

    struct CharactersData {
        std::vector<Ref<PoisonTheFoodCharacter>> Characters; ///< the line, in order
        Ref<SceneObject> ToFoodPath; ///< from the line to the counter
        Ref<SceneObject> ExitPath; ///< away from the counter
        int EnemyIndex = 0; ///< his place in the line
        Ref<SceneObject> TrayThrowPosition; ///< where a refused tray lands
        int CurrentMoveIndex = -1;
        Ref<PoisonTheFoodCharacter> CurrentCharacter; ///< at the counter, if anyone

        /// Makes the one at `EnemyIndex` the enemy and everyone else a friend.
        void Init();
    };

    struct FoodData {
        std::vector<Ref<PoisonTheFoodFood>> Foods; ///< those not served yet
        std::vector<Ref<PoisonTheFoodSauce>> Sauces;
        Ref<SimpleShowHIdeObject> PoisonArrow; ///< points at the poison

        PoisonTheFoodFood* GetFood(const Collider& i_Collider) const;
        PoisonTheFoodSauce* GetSauce(const Collider& i_Collider) const;
        PoisonTheFoodFood* GetRandomFood() const;
        /// Any but the poison.
        PoisonTheFoodSauce* GetRandomSauce() const;
        /// A served dish is never ordered or tapped again.
        void RemoveFood(const PoisonTheFoodFood& i_Food);
    };

    struct NextButtonData {
        static constexpr const char* k_Press = "Press";
        static constexpr const char* k_Attention = "Attention";

        Ref<Engine::Animator> Animator;
        Ref<Engine::Collider> Collider;

        void StartAnimationAttention() const;
        void StopAnimationAttention() const;
        void StartAnimationPress() const;
    };

    struct LossData {
        float DelayToStart = 0.5f; ///< seconds
        float Time = 1.5f; ///< seconds
    };

    struct PoisonCutSceneData {
        struct FallData {
            float DelayToActivate = 1; ///< seconds
            Ref<SceneObject> CharacterPosition; ///< where the fall ends
            float CharacterMoveTime = 0.5f; ///< seconds
            float CharacterMoveDelay = 0; ///< seconds
            Ref<CameraAnimation> Camera;
        };

        Ref<SceneObject> Root; ///< inactive until used
        Ref<SceneObject> FoodRoot; ///< where the enemy's dish is shown
        Ref<CharacterController> Character; ///< the enemy, at his table
        Ref<CameraAnimation> Camera;
        float DelayToStart = 0.5f; ///< real seconds
        float DelayToActivatePoison = 0.5f; ///< seconds
        FallData Fall;
    };

    struct HapticsData {
        HapticDataV2 Tap;
    };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
    };

    static inline Global<Event<PoisonTheFood&, eStateProgression>> OnStateProgressionUpdated;
    static inline Global<Event<>> OnWrongPoison;

    Ref<SceneObject> m_PlayerPosition; ///< the walk to the counter
    CamerasData m_CamerasData;
    CharactersData m_CharactersData;
    FoodData m_FoodData;
    NextButtonData m_NextButtonData;
    LossData m_WrongPoisonData;
    LossData m_WrongFoodData;
    PoisonCutSceneData m_PoisonCutSceneData;
    HapticsData m_HapticsData;
    eGamePlayType m_GamePlayType = eGamePlayType::FoodAndSauce;

    eStateProgression StateProgression() const { return m_StateProgression; }
    eStateGiveFood StateGiveFood() const { return m_StateGiveFood; }
    /// Walks the player to the counter and begins with the tutorials.
    void StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                       CompletedEvent i_CompletedEvent);
    /// Whether the tray at the counter holds what its prisoner asked for, poisoned if he is the enemy.
    bool isCorrectCharacterFood() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void arrivedCallback();
    void tutorialFoodClosedCallback();
    void tutorialPoisonClosedCallback();
    void startMiniGameCallback();
    void callNextCharacter();
    void takeOrder(PoisonTheFoodCharacter& i_Character);
    void tapDownCallback(Vec2 i_Position);
    void tapFood(PoisonTheFoodTray& io_Tray, PoisonTheFoodFood& i_Food);
    void updateHints();
    void serve();
    Routine wrongPoison();
    Routine wrongFood(Ref<PoisonTheFoodCharacter> i_Character);
    void startCutScene();
    Routine playCutScene();

    PlayerData m_PlayerData;
    eStateProgression m_StateProgression = eStateProgression::WaitStart;
    eStateGiveFood m_StateGiveFood = eStateGiveFood::None;
};

} // namespace Cellblock
