#pragma once

#include "engine/ui/Sprite.h"
#include "framework/collectables/CollectableData.h"
#include "framework/collectables/EarnObjectUIAnimData.h"
#include "framework/collectables/eCollectableType.h"

namespace Cellblock {

/// How one type of collectable looks in an earn message.
struct CollectableUniqueData {
    Sprite CollectableSprite;
    Color ParticlesColor{1, 1, 1, 1};
    Vec3 ParticlesSize{1}; ///< scales the style's particle size
};

/// What every HUD section holds: how each type of collectable looks.
struct HUDVariablesEditorBase {
    using TypeCollectableDataDictionary = SerializedDictionary<eCollectableType, CollectableUniqueData>;
};

/// The HUD section: the two ways of flying coins to the counter.
struct HUDVariablesEditor : HUDVariablesEditorBase {
    /// The styles and haptics of `CoinSender`.
    struct EarnObjectData {
        using eCoinSenderTypeEarnObjectUIAnimDataDictionary =
            SerializedDictionary<eCoinSenderType, Cellblock::EarnObjectUIAnimData>;

        eCoinSenderTypeEarnObjectUIAnimDataDictionary EarnObjectUIAnimData;
        bool IsPlayHapticsOnReceive = true;
        eHaptic ReceivedHaptics = eHaptic::Selection;
        eHaptic EarningCompleteHaptics = eHaptic::MediumImpact;
        float HapticsCooldown = 0.3f; ///< seconds

        /// Null when there is none.
        const Cellblock::EarnObjectUIAnimData* DefaultEarnObjectUIAnimData() const {
            return EarnObjectUIAnimData.Find(eCoinSenderType::Default);
        }
    };

    bool IsUseCollectables = false; ///< the claim-money button pays by `CollectableSender` rather than `CoinSender`
    EarnObjectData EarnObject;
    TypeCollectableDataDictionary CollectableUniqueData;
    Cellblock::CollectableData CollectableData;
};

} // namespace Cellblock
