#pragma once

#include "framework/config/GameConstants.h"

#include <memory>

namespace Cellblock {

class Dialogues;

struct GamePlayVariablesEditorBase {};

/// The GamePlay section: what follows the last day, free-run guidance, and the call about the poster.
struct GamePlayVariablesEditor : GamePlayVariablesEditorBase {
    struct FreeRunCameraData {
        CELLBLOCK_NESTED_ENUM(eType, BirdView, Behind)

        eType CameraType = eType::BirdView;
    };

    /// The arrows that point to mission markers.
    struct FreeRunArrowUIData {
        struct DistanceScaleData {
            bool IsWork = false;
            float ScaleMin = 0.5f;
            float Distance = 0; ///< metres
        };

        bool IsWork = true;
        float Size = 0.95f;
        DistanceScaleData DistanceScale;
    };

    struct GirlPosterCallData {
        std::shared_ptr<Dialogues> Dialogue;
    };

    GameConstants::eGameFinishedType GameFinishedType = GameConstants::eGameFinishedType::Restart;
    FreeRunCameraData FreeRunCamera;
    FreeRunArrowUIData FreeRunArrow;
    GirlPosterCallData GirlPosterCall;
};

} // namespace Cellblock
