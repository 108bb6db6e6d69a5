#pragma once

#include "minigames/yard/yardshop/YardShop.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

class MiniGameRoundProgression;

/// The yard shop's screen: the prompt to choose, the row of purchases of a green visit, and the button that closes
/// the stall.
class Screen_YardShop final : public Screen_MiniGameBase {
public:
    /// What a green visit and a plain one show and hide.
    struct GreenYellowGOData {
        std::vector<Ref<SceneObject>> GreenGOEnable, GreenGODisable, YellowGOEnable, YellowGODisable;
    };

    static inline Global<Event<>> OnCloseItemSelect;

    Ref<MiniGameRoundProgression> m_MiniGameRoundProgression;
    GreenYellowGOData m_GreenYellowGOData;
    Ref<Button> m_CloseButton;
    Ref<MenuObject> m_SelectItemRoot;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(YardShop& i_Shop, YardShop::eStateProgression i_State);
    void roundCompletedCallback(YardShop& i_Shop, bool i_IsWon);
};

} // namespace Cellblock
