#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// A screen, registered under its class name. Opening and closing are chains of steps: a screen that animates replaces
/// `OpenAnim` or `CloseAnim`, and calls the chain's last step when it is done.
class MenuScreenBase : public Component {
public:
    bool HideOnReset = true; ///< false shows the screen at every reset

    virtual void Open();
    virtual void Close();
    /// Shows or hides the screen by `HideOnReset`, running neither chain.
    virtual void Reset();
    /// For the developer's tools: `Open` and `Close`, which the game is always running for.
    virtual void OpenDebug() { Open(); }
    virtual void CloseDebug() { Close(); }

protected:
    virtual void OnScreenOpenStart();
    virtual void OpenAnim();
    virtual void OnScreenOpenEnd();
    virtual void OnScreenCloseStart();
    virtual void CloseAnim();
    virtual void OnScreenCloseEnd();
};

} // namespace Cellblock
