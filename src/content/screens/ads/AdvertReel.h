#pragma once

#include "framework/Game.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

/// Plays the next of the prison channel's adverts each time it is enabled. It moves by the real clock and uses no
/// tween: the game is held, and may be resetting, behind it.
class AdvertReel final : public Component {
public:
    struct Advert {
        const char* Product; ///< an emoji
        const char* Name;
        const char* Slogan;
        const char* Sticker;
        Color Backdrop;
    };

    std::vector<Advert> m_Adverts;
    Ref<Image> m_Backdrop, m_Screen, m_Product;
    Ref<Label> m_Name, m_Slogan, m_Sticker;
    Ref<SceneObject> m_Rays, m_Television, m_StickerRoot, m_SloganRoot;
    Ref<CanvasGroup> m_Fade; ///< the break's, which fades it out when it ends
    Ref<SceneObject> m_Content; ///< all but the backdrop, which alone fades: the screen behind never shows through text

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void pose();

    size_t m_Next = 0;
    float m_Time = 0; ///< seconds into the advert
};

} // namespace Cellblock
