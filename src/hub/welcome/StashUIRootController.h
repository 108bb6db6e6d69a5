#pragma once

#include "framework/Game.h"
#include "framework/config/GameConstants.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

class MenuObject;
class StashUIController;

/// The vault's panel, which opens a card about the prize that is tapped in its list.
class StashUIRootController final : public Component {
public:
    struct DescriptionData {
        Ref<MenuObject> Root;
        Ref<Image> IconBG, Icon;
        Ref<Label> Description;
        Ref<Button> BackButton;
    };

    Ref<StashUIController> m_StashUIController;
    DescriptionData m_DescriptionData;

protected:
    void OnEnable() override;

private:
    void describeCallback(GameConstants::eItemType i_Item);
};

} // namespace Cellblock
