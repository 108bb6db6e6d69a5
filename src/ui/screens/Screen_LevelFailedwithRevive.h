#pragma once

#include "engine/tween/Tween.h"
#include "framework/screens/MenuScreenBase.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Cellblock {

class ExtendedButton;
struct MenuVariablesEditor;

/// Offers to continue a failed level for a video, until its countdown runs out.
class Screen_LevelFailedwithRevive final : public MenuScreenBase {
public:
    Ref<Image> m_RVCircle;
    Ref<ExtendedButton> m_Revive;
    Ref<Button> m_NoThanks;

    void OnReviveRvButton();
    void OnNoThanksButtons();
    void ReviveSuccess();
    void ReviveFailed();
    /// Fails the level for good.
    void GameOver();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The configuration's Menus section.
    static const MenuVariablesEditor& m_MenuVars();

    Tween m_CircleTween;
    Tween m_LateButton;
    bool m_CanClickButtons = false;
};

/// Opens the revive screen, which is inactive until then, when a level fails with a revive on offer.
class ReviveOpener final : public Component {
protected:
    void OnEnable() override;
};

} // namespace Cellblock
