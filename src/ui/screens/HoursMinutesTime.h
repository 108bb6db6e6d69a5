#pragma once

#include "framework/Game.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// Shows a span of time in its two largest units.
class HoursMinutesTime final : public Component {
public:
    Ref<Label> m_Text; ///< the object's own when unset
    bool m_UseText = true; ///< write the units' letters
    std::string m_FormatText; ///< the pattern around the time; the label's text at first use when empty

    /// Whole days are dropped. With `i_Format` the time goes into the pattern.
    void SetSeconds(int i_Seconds, bool i_Format);
    void SetText(std::string i_Text);

private:
    Label& prepareLabel();
    std::string describe(int i_Seconds) const;
};

} // namespace Cellblock
