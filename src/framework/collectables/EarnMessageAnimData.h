#pragma once

#include "engine/tween/Ease.h"
#include "framework/Game.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

/// A style of floating an earned amount above a place in the world.
struct EarnMessageAnimData {
    CELLBLOCK_NESTED_ENUM(eAnimMode, SimpleText)

    /// Durations are seconds, fades opacities, and offsets metres upwards from the stage before.
    struct SimpleTextAnimData {
        bool IsShowPanel = false;
        Color PanelColor;
        float StartScale = 0;
        float StartFade = 0;
        float StartOffset = 0;
        float AppearDuration = 0;
        float AppearScale = 0;
        float AppearFade = 0;
        float AppearOffset = 0;
        eEase AppearEase = eEase::OutQuad;
        float MoveDuration = 0;
        float MoveScale = 0;
        float MoveFade = 0;
        float MoveOffset = 0;
        eEase MoveEase = eEase::OutQuad;
        float DisappearDuration = 0;
        float DisappearScale = 0;
        float DisappearFade = 0;
        float DisappearOffset = 0;
        eEase DisappearEase = eEase::OutQuad;
    };

    /// A `Vec2` is a minimum and a maximum.
    struct ParticlesData {
        float ItemCost = 0; ///< amount a particle
        Vec2 ParticlesLifetime{0}; ///< seconds
        Vec2 ParticlesSize{0}; ///< metres
        Vec2 Speed{0}; ///< metres a second
        float SpawnConeAngle = 0; ///< degrees
        float SpawnConeRadius = 0; ///< metres
        Vec3 SpawnParticlesOffset{0}; ///< metres
        float SpawnDelay = 0; ///< seconds of real time
    };

    eAnimMode AnimMode = eAnimMode::SimpleText;
    SimpleTextAnimData SimpleTextAnimMode;
    bool IsSpawnParticles = false;
    ParticlesData Particles;

    bool isSimpleText() const { return AnimMode == eAnimMode::SimpleText; }
};

} // namespace Cellblock
