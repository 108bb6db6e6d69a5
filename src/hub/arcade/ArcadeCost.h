#pragma once

#include "framework/Game.h"

namespace Cellblock {

class FormattedText;

/// Shows the price of a game at the arcade cabinet.
class ArcadeCost final : public Component {
public:
    Ref<FormattedText> m_FormattedText;

protected:
    void OnEnable() override;
};

} // namespace Cellblock
