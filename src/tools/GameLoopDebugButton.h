#pragma once

#include "framework/Game.h"
#include "framework/config/SerializedDictionary.h"
#include "tools/ShortcutsGroup.h"

namespace Cellblock {

class ExtendedButton;

enum class eGameLoopDebugType {
    Complete,
    FailedWithRevive,
    Failed,
    PrevLevel,
    NextLevel,
    ResetLevel,
    ResetGame,
    ToggleGDPR
};

/// Which action a key combination would run; the game binds no keys, so nothing reads one.
using DictionaryShortcutKeyCombinationGameLoopDebugAction =
    SerializedDictionary<ShortcutsKeysCombination, eGameLoopDebugType>;

/// Runs one debug action as its button is pressed.
class GameLoopDebugButton final : public Component {
public:
    eGameLoopDebugType m_Type = eGameLoopDebugType::Complete;
    Ref<ExtendedButton> m_Button;

    void Click();

protected:
    void OnEnable() override;
};

} // namespace Cellblock
