#pragma once

#include <algorithm>
#include <functional>

namespace Cellblock {

/// The first element that passes the test, or null.
template <class List, class Test>
auto* FindFirst(List& i_List, Test i_Test) {
    const auto found = std::ranges::find_if(i_List, i_Test);
    return found == std::end(i_List) ? nullptr : &*found;
}

/// The first element whose field has that value, or null.
template <class List, class Field, class Value>
auto* FindFirst(List& i_List, Field i_Field, const Value& i_Value) {
    return FindFirst(i_List, [&](const auto& i_Element) { return std::invoke(i_Field, i_Element) == i_Value; });
}

} // namespace Cellblock
