/*
 * Covers the whole screen with an ink-coloured image on the fade's own canvas layer, and gives
 * that image to CanvasFade, which controls it from then on.
 */
#include "content/screens/Fade.h"

#include "content/boot/ScreenCanvas.h"
#include "content/kit/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/CanvasFade.h"

namespace Cellblock {

void AddFade(SceneObject& i_Root) {
    RectTransform& cover = AddRect(AddScreenCanvas(i_Root, "Fade", eCanvasOrder::Fade), "Cover");
    cover.Stretch();
    auto& image = cover.Object().Add<Image>();
    image.SetColor(Palette::k_Ink);
    cover.Object().Add<CanvasFade>().m_FadeImage = image;
}

} // namespace Cellblock
