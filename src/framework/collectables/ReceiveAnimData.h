#pragma once

#include "framework/collectables/FlightData.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

/// A style of splashing icons around a counter whose amount changes.
struct ReceiveAnimData {
    CELLBLOCK_NESTED_ENUM(eAnimMode, Burst)
    CELLBLOCK_NESTED_ENUM(eShowMode, OnIncreaseAmount, OnDecreaseAmount, Both, None)

    struct BaseAnimData {
        int ItemCost = 0; ///< amount an icon
        float DelayBetween = 0; ///< seconds
        Curve DelayCurve; ///< multiplies the delay, from the first icon at 0 towards the last at 1
    };

    struct BurstAnimData : BaseAnimData, BurstShapeData {
        float MoveDuration = 0; ///< seconds, of all four tweens
        eEase MoveEase = eEase::OutQuad;
        bool IsRotate = false;
        float RotateOffsetMax = 0; ///< degrees
        eEase RotateEase = eEase::OutQuad;
        bool IsScale = false;
        float FinalScale = 0;
        eEase ScaleEase = eEase::OutQuad;
        bool IsFade = false;
        float FinalFadeValue = 0;
        eEase FadeEase = eEase::OutQuad;
    };

    eAnimMode AnimMode = eAnimMode::Burst;
    eShowMode ShowMode = eShowMode::OnIncreaseAmount;
    bool IsPunchIconScale = true;
    BurstAnimData IncreaseAnimMode;
    BurstAnimData DecreaseAnimMode;

    bool isBurstAnimMode() const { return AnimMode == eAnimMode::Burst; }
    /// Whether a rise, or a fall, of the count bursts its icons.
    bool isShowIncrease() const {
        return isBurstAnimMode() && (ShowMode == eShowMode::OnIncreaseAmount || ShowMode == eShowMode::Both);
    }
    bool isShowDecrease() const {
        return isBurstAnimMode() && (ShowMode == eShowMode::OnDecreaseAmount || ShowMode == eShowMode::Both);
    }
};

} // namespace Cellblock
