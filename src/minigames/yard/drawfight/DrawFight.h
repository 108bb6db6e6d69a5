#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class CharacterDrawFight;

/// The fist fight in the yard, fought by drawing shapes.
class DrawFight final : public MiniGameBase {
public:
    static inline Global<Event<DrawFight&, CharacterDrawFight&>> OnPlayerGetHit;
};

} // namespace Cellblock
