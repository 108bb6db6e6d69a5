#pragma once

#include "framework/Game.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Cellblock {

/// The child of that name or "a/b" path, else the first hit of the same search in each child in turn; active or not.
SceneObject* FindDeepChild(const SceneObject* i_Parent, std::string_view i_Name);

/// That child's component, or null.
template <class T>
T* FindDeepChild(const SceneObject* i_Parent, std::string_view i_Name) {
    const SceneObject* child = FindDeepChild(i_Parent, i_Name);
    return child ? child->Get<T>() : nullptr;
}

/// The last object of that name, depth first, from the parent itself or with `i_FindGlobal` from its topmost ancestor.
SceneObject* FindObject(SceneObject& i_Parent, std::string_view i_Name, bool i_IncludeInactive,
                        bool i_FindGlobal = false);

void SetLayerRecursively(SceneObject& i_Object, int i_Layer);

/// Calls the callback if there is one. It calls a copy, so the callback may replace itself.
template <class... Parameters, class... Arguments>
void InvokeSafe(std::function<void(Parameters...)> i_Callback, Arguments&&... i_Arguments) {
    if (i_Callback) i_Callback(std::forward<Arguments>(i_Arguments)...);
}

/// The element at the index; a default one outside the list.
template <class T>
T GetItem(const std::vector<T>& i_List, int i_Index) {
    return i_Index >= 0 && i_Index < std::ssize(i_List) ? i_List[static_cast<std::size_t>(i_Index)] : T{};
}

/// Calls the action on each element, in order.
template <class Range, class Action>
void ForEach2(Range&& i_Array, Action&& i_Action) {
    for (auto&& element : i_Array) i_Action(element);
}

struct ObjectExtensions {
    /// Whether it refers to something; a `Ref` whose target is gone does not.
    template <class T>
    static bool HasValue(const T& i_Object) {
        return static_cast<bool>(i_Object);
    }
};

struct ComparableExtensions {
    /// Both ends count.
    template <class T>
    static constexpr bool IsBetweenInclusive(const T& i_Actual, const T& i_Lower, const T& i_Upper) {
        return !(i_Actual < i_Lower) && !(i_Upper < i_Actual);
    }
};

struct StringExtensions {
    static constexpr bool IsNullOrEmpty(const char* i_Text) { return !i_Text || !*i_Text; }
    static constexpr bool IsNullOrEmpty(std::string_view i_Text) { return i_Text.empty(); }
};

struct BoolExtensions {
    static constexpr bool Toggle(bool i_Value) { return !i_Value; }
};

} // namespace Cellblock
