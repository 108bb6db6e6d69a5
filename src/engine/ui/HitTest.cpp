/*
 * Finds what a screen point would press by searching from front to back. Layers are sorted back to
 * front and walked in reverse, as are the contents of each, so the first hit is the topmost. From
 * that graphic the search climbs to the nearest object with an active handler.
 */
#include "engine/ui/HitTest.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace Engine {
namespace {

bool isHit(const CanvasContents& i_Contents, const CanvasContents::Item& i_Item, Vec2 i_Point) {
    if (!i_Item.TakesPresses || !i_Item.Shown->RaycastTarget()) return false;
    // The point must lie inside every mask of the chain, from the innermost outwards.
    for (int mask = i_Item.Mask; mask != CanvasContents::k_NoMask; mask = i_Contents.Masks[mask].Outer)
        if (!RectTransform::Of(i_Contents.Masks[mask].Mask->Object()).ContainsScreenPoint(i_Point)) return false;
    return i_Item.Shown->Rectangle().ContainsScreenPoint(i_Point);
}

bool hasHandler(const SceneObject& i_Object) {
    return std::ranges::any_of(i_Object.Components(), [](const auto& i_Component) {
        return i_Component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(i_Component.get());
    });
}

} // namespace

Graphic* GraphicAt(Vec2 i_ScreenPoint) {
    // A copy, since sorting the shared list itself would disturb the order in which canvases
    // registered.
    std::vector<Canvas*> canvases = GetSystem<UiSystem>().Canvases;
    std::ranges::stable_sort(canvases, {}, [](const Canvas* i_Canvas) {
        // False sorts before true, so world canvases lie behind all screen ones whatever their
        // orders: a world canvas at 50 is tested after a screen canvas at 0.
        return std::pair(Canvas::RootOf(i_Canvas->Object())->RenderMode() != eRenderMode::World, i_Canvas->DrawOrder());
    });
    CanvasContents contents;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        contents.Collect(**canvas);
        for (auto item = contents.Items.rbegin(); item != contents.Items.rend(); ++item)
            if (isHit(contents, *item, i_ScreenPoint)) return item->Shown;
    }
    return nullptr;
}

SceneObject* PressTargetAt(Vec2 i_ScreenPoint) {
    const Graphic* graphic = GraphicAt(i_ScreenPoint);
    SceneObject* object = graphic ? &graphic->Object() : nullptr;
    while (object && !hasHandler(*object)) object = object->Parent();
    return object;
}

void PassPressOn() {
    GetSystem<UiSystem>().Pointer.PassPressOn();
}

} // namespace Engine
