#pragma once

#include "framework/util/EnumName.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigames/chores/smoking/Cigarette.h"
#include "minigames/chores/smoking/SmokerData.h"

namespace Cellblock {

class CameraAnimation;
class CharacterController;
class CharacterDangerousSmokingCop;

/// Smoking unseen at a spot of the free-run world, started from a marker: holding a finger down smokes and letting go
/// hides the cigarette. Time counts only while it smokes; enough of it wins, and a cop who sees too long a drag fails.
class DangerousSmokingV2 final : public Day6MiniGamePartBase {
public:
    /// `Question` and `GameOver` are never entered.
    enum class eStateProgression { WaitStart, AnimationToTutorial, Question, Tutorial, MiniGame, GameOver, Completed };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Smoke, IsFirstSmoke, SmokeMission)
    using HapticData = SmokerHapticData;

    struct CamerasData {
        Ref<CameraAnimation> SmokingHint;
        Ref<CameraAnimation> Smoking;
    };

    struct SmokeProgressionData {
        float SmokeTime = 0; ///< seconds for which the cigarette has smoked
        float SmokeTimeNow = 0; ///< seconds since the present press began
        bool IsSmoke = false; ///< the finger is down and smoking is on
        bool IsFirstSmoke = true; ///< the next press lights up first

        /// Strictly over the configured time.
        bool IsCompleted() const;
    };

    static inline Global<Event<DangerousSmokingV2&, eStateProgression>> OnStateProgressionUpdated;
    /// The share of the needed time that has been smoked; the last one is above 1.
    static inline Global<Event<DangerousSmokingV2&, float>> OnSmokingProgressionUpdated;

    static constexpr int k_AnimatorSmokingLayer = 3;

    CamerasData m_CamerasData;
    std::vector<Ref<CharacterDangerousSmokingCop>> m_Cops;
    Template<Cigarette> m_CigarettePrefab;
    HapticData m_HapticData;

    const std::vector<Ref<CharacterDangerousSmokingCop>>& Cops() const { return m_Cops; }
    /// The part's own position while it has no player.
    Vec3 PlayerPosition() const;
    bool IsSmoke() const { return m_SmokeProgression.IsSmoke; }
    bool IsSmokeTimeNowBig() const { return m_SmokeProgression.SmokeTimeNow > k_UnnoticedSmokeTime; }
    const SmokeProgressionData& SmokeProgression() const { return m_SmokeProgression; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    void SetStateProgression(eStateProgression i_Progression);
    /// In the game, not yet won, and no cop screams.
    bool CanSmoke() const;

    /// Ignored while a run is under way.
    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
    /// Takes the run's cigarette away.
    void HideCigarette();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void addCigarette();
    void tutorialClosedCallback();
    void tapDownCallback();
    void tapUpCallback();
    void startSmoke();
    void stopSmoke();
    void screamCallback();
    void animationEventCallback(CharacterController& i_Character, const std::string& i_Name);
    void ragdollPosedCallback();
    void setCigaretteParent(SceneObject* i_Anchor, float i_Time);

    NeedToUpdateSigaretteParent m_NeedToUpdateSigaretteParent;
    Ref<Cigarette> m_Cigarette;
    SmokeProgressionData m_SmokeProgression;
    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
