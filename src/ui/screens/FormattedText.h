#pragma once

#include "engine/ui/Format.h"
#include "framework/Game.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// A label whose authored text is a pattern, such as "Day {0}".
class FormattedText final : public Component {
public:
    Ref<Label> m_Text; ///< the object's own when unset
    std::string m_Format; ///< the label's text at first use when empty

    /// The label, or null.
    Label* Text();

    /// Fills the pattern with numbers or texts.
    template <class... Values>
    void SetFormatText(const Values&... i_Values) {
        if (capturePattern()) show(Format(m_Format, i_Values...));
    }

private:
    bool capturePattern();
    void show(std::string i_Text);
};

} // namespace Cellblock
