/*
 * Flattens one canvas layer into a list in drawing order by walking the object tree depth first.
 * The state goes down by value, so what a group or mask imposes reaches its descendants but not
 * its siblings. Masks form chains by index, each naming the one outside it.
 */
#include "engine/ui/CanvasContents.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

void applyGroup(const SceneObject& i_Object, CanvasContents::Item& io_State) {
    const auto* group = i_Object.Get<CanvasGroup>();
    if (!group || !group->IsEnabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    io_State.Alpha *= Clamp01(group->Alpha());
    io_State.TakesPresses &= group->BlocksRaycasts();
}

} // namespace

void CanvasContents::Collect(const Canvas& i_Canvas) {
    Items.clear();
    Masks.clear();
    if (!i_Canvas.IsLayer()) return;
    Item state;
    for (const SceneObject* above = i_Canvas.Object().Parent(); above; above = above->Parent())
        applyGroup(*above, state);
    visit(i_Canvas.Object(), state, true);
}

void CanvasContents::visit(const SceneObject& i_Object, Item i_State, bool i_IsTop) {
    if (!i_Object.IsActiveInHierarchy()) return;
    const Canvas* inner = i_IsTop ? nullptr : i_Object.Get<Canvas>();
    // An inner canvas that sorts by itself is collected as its own layer, and going on here would
    // list its graphics twice.
    if (inner && (inner->OverrideSorting() || !inner->IsEnabled())) return;

    applyGroup(i_Object, i_State);
    for (const auto& component : i_Object.Components()) {
        i_State.Shown = dynamic_cast<Graphic*>(component.get());
        if (i_State.Shown && i_State.Shown->IsEnabled()) Items.push_back(i_State);
    }
    // Comes after the object's own graphics were listed, so a mask cuts only what lies below it.
    if (const auto* mask = i_Object.Get<RectMask>(); mask && mask->IsEnabled()) {
        Masks.push_back({mask, i_State.Mask});
        i_State.Mask = static_cast<int>(Masks.size()) - 1;
    }
    for (int i = 0; i < i_Object.ChildCount(); ++i) visit(i_Object.Child(i), i_State, false);
}

} // namespace Engine
