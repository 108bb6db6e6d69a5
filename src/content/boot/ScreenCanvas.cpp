#include "content/boot/ScreenCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/DynamicCanvasScaler.h"

namespace Cellblock {

SceneObject& AddScreenCanvas(SceneObject& i_Parent, std::string i_Name, eCanvasOrder i_Order) {
    SceneObject& canvas = AddRect(i_Parent, std::move(i_Name)).Object();
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>().SetSortingOrder(static_cast<int>(i_Order));
    canvas.Add<DynamicCanvasScaler>();
    // Widgets that size themselves by their parent are built before the canvas meets the display.
    RectTransform::Of(canvas).SetSize(canvas.Require<CanvasScaler>().m_ReferenceResolution);
    return canvas;
}

} // namespace Cellblock
