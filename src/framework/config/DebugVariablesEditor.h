#pragma once

#include "tools/DebugVariablesEditorBase.h"

namespace Cellblock {

/// The Debug section: the developer tools' switches, and two for the level flow.
class DebugVariablesEditor final : public DebugVariablesEditorBase {
public:
    bool m_IsAutoStartLevels = false;
    bool m_LevelButtons = true;

    /// Whether levels start without the hub; never outside the debug mode of a development build.
    bool IsAutoStartLevels() const { return DebugMode() && m_IsAutoStartLevels; }
    bool LevelButtons() const { return m_LevelButtons; }
};

} // namespace Cellblock
