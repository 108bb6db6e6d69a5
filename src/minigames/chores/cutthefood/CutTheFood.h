#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigames/chores/cutthefood/CutTheFoodTarget.h"

namespace Cellblock {

class CameraAnimation;
class CutTheFoodKnife;
class CutTheFoodSpawner;

/// The kitchen chore: foods ride a conveyor under a cleaver that chops while the finger is held. Every chop that hits
/// counts towards the cuts asked of its kind, and the part is won once all are made; tins come in runs between the
/// foods, and every chop into one dents the cleaver, until it breaks and the part is lost.
class CutTheFood final : public Day6MiniGamePartBase {
public:
    using eTargetType = CutTheFoodTarget::eTargetType;
    enum class eStateProgression { WaitStart, AnimationCamera, Tutorial, MiniGame, Completed };

    struct TargetData {
        eTargetType TargetType = eTargetType::Carrot;
        int CutCount = 0; ///< cuts asked for
        int CutCountNow = 0; ///< cuts made

        bool IsCompleted() const { return CutCountNow >= CutCount; }
        /// 0 to 1; 0 when no cut is asked for.
        float Progression() const;
    };
    struct TargetsData {
        std::vector<TargetData> Targets;

        /// Every record is done; so is an empty list.
        bool IsCompleted() const;
        /// Counts a cut in every record of the kind.
        void AddCut(eTargetType i_Type);
        void Clear();
        /// The first record of the kind, or null.
        TargetData* GetTarget(eTargetType i_Type);
    };
    struct CamerasData {
        Ref<CameraAnimation> MiniGame;
    };
    struct HapticsData {
        HapticDataV2 Cut;
    };

    static inline Global<Event<CutTheFood&, eStateProgression>> OnStateProgressionUpdated;
    static inline Global<Event<CutTheFood&>> OnCutProgressionUpdated;
    /// The knife's health, 0 to 1, after every chop into a tin.
    static inline Global<Event<float>> OnHealthUpdated;

    TargetsData Targets;
    Ref<SceneObject> m_PlayerPosition; ///< the walk to the conveyor, through its children
    Ref<CutTheFoodKnife> m_Knife;
    Ref<CutTheFoodSpawner> m_CutTheFoodSpawner;
    CamerasData m_CamerasData;
    HapticsData m_HapticsData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
    /// Puts the knife away and empties the conveyor and the counts, for a first start or another one.
    void ReInit() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void arrivedCallback();
    void cameraReachedCallback();
    void tutorialClosedCallback();
    void tapDownCallback();
    void tapUpCallback();
    void cutCallback(CutTheFoodKnife& i_Knife);

    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
