#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <string>

/// Defines, inside a class, an enumeration whose enumerators have names. At namespace scope use
/// BOOST_DEFINE_ENUM_CLASS.
#define CELLBLOCK_NESTED_ENUM(Name, ...)                                                                               \
    enum class Name { __VA_ARGS__ };                                                                                   \
    BOOST_DESCRIBE_NESTED_ENUM(Name, __VA_ARGS__)

namespace Cellblock {

/// The enumerator's name; empty for a value that has none.
template <class Enum>
std::string EnumName(Enum i_Value) {
    static_assert(boost::describe::has_describe_enumerators<Enum>::value, "the enumeration is not described");
    return boost::describe::enum_to_string(i_Value, "");
}

} // namespace Cellblock
