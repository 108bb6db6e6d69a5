/*
 * Searches the object tree by name and sets layers down a whole branch. FindDeepChild prefers a
 * direct child or path at each level before it descends, while FindObject walks the children
 * backwards and returns the last match.
 */
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

namespace {

SceneObject* findByPath(const SceneObject& i_Parent, std::string_view i_Path) {
    const std::size_t slash = i_Path.find('/');
    // Without a slash the length is npos, so the whole text is the name.
    SceneObject* child = i_Parent.FindChild(i_Path.substr(0, slash));
    return child && slash != std::string_view::npos ? findByPath(*child, i_Path.substr(slash + 1)) : child;
}

SceneObject* findLast(SceneObject& i_Object, std::string_view i_Name, bool i_IncludeInactive) {
    for (int index = i_Object.ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = i_Object.Child(index);
        // An inactive child hides its whole branch; the object the search starts from is not
        // tested.
        if (!i_IncludeInactive && !child.IsActiveSelf()) continue;
        if (SceneObject* found = findLast(child, i_Name, i_IncludeInactive)) return found;
    }
    // Tested after the children, so a match further down wins over its ancestor.
    return i_Object.Name() == i_Name ? &i_Object : nullptr;
}

} // namespace

SceneObject* FindDeepChild(const SceneObject* i_Parent, std::string_view i_Name) {
    if (!i_Parent) return nullptr;
    if (SceneObject* child = findByPath(*i_Parent, i_Name)) return child;
    for (const SceneObject* child : i_Parent->Children())
        if (SceneObject* found = FindDeepChild(child, i_Name)) return found;
    return nullptr;
}

SceneObject* FindObject(SceneObject& i_Parent, std::string_view i_Name, bool i_IncludeInactive, bool i_FindGlobal) {
    SceneObject* start = &i_Parent;
    while (i_FindGlobal && start->Parent()) start = start->Parent();
    return findLast(*start, i_Name, i_IncludeInactive);
}

void SetLayerRecursively(SceneObject& i_Object, int i_Layer) {
    i_Object.SetLayer(i_Layer);
    for (SceneObject* child : i_Object.Children()) SetLayerRecursively(*child, i_Layer);
}

} // namespace Cellblock
