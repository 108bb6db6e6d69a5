#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

class CharacterBase;
class SimpleShowHIdeObject;

/// The gang's man at the stall, who welcomes a member and sends anyone else away.
class YardShopSeller final : public Component {
public:
    /// Triggers of his animator.
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, GetOut, Welcome)

    Ref<Cellblock::CharacterBase> CharacterBase;
    Ref<SimpleShowHIdeObject> EmojiWelcomeToGang;
};

} // namespace Cellblock
