#pragma once

#include "engine/ui/PointerHandler.h"
#include "framework/core/Singleton.h"

namespace Engine {
class RectTransform;
class Label;
} // namespace Engine

namespace Cellblock {

class CoinUpdater;
class ExtendedButton;

/// The heads-up display: a full-screen button that feeds the `InputManager`, the level label, and the counter that
/// `CoinSender` aims at.
class HUDManager final : public Singleton<HUDManager> {
public:
    Ref<ExtendedButton> m_InputButton;
    Ref<Label> m_LevelText;
    Ref<CoinUpdater> m_CoinUpdater;

    /// Where coins fly unless their sender has a target of its own; null without a counter.
    RectTransform* DefaultCoinsTarget() const;
    void SetLevelTextVisibility(bool i_IsVisible);
    void InputDown(const PointerEventData& i_Event);
    void InputUp(const PointerEventData& i_Event);
    /// Both only stop the HUD's own tweens.
    void Open(bool i_Animate);
    void Close(bool i_Animate);

protected:
    void OnEnable() override;

private:
    void resetCallback();
    void levelEndCallback();
};

} // namespace Cellblock
