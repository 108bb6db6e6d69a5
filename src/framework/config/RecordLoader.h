#pragma once

#include "framework/Game.h"
#include "framework/config/ConfigNode.h"
#include "framework/config/RangeValue.h"
#include "framework/config/SerializedDictionary.h"
#include "framework/config/TweenData.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Engine {
class Curve;
class Sprite;
} // namespace Engine

namespace Cellblock {

// `ReadValue` fills in any record described with BOOST_DESCRIBE_STRUCT from a JSON object keyed by its field names.
// A field that is absent keeps its value; an unknown key or a wrong type throws a `LaunchError`.

class Dialogues;

BOOST_DESCRIBE_STRUCT(RangeValue, (), (Min, Max))
BOOST_DESCRIBE_STRUCT(RangeIntValue, (), (Min, Max))
BOOST_DESCRIBE_STRUCT(ChanceValue, (), (Chance))
BOOST_DESCRIBE_STRUCT(TweenData, (), (Delay, Duration, Ease, LoopCount))

void ReadValue(const ConfigNode& i_Node, bool& o_Value);
void ReadValue(const ConfigNode& i_Node, int& o_Value);
void ReadValue(const ConfigNode& i_Node, float& o_Value);
void ReadValue(const ConfigNode& i_Node, std::string& o_Value);
/// A vector is an array of its components.
void ReadValue(const ConfigNode& i_Node, Vec2& o_Value);
void ReadValue(const ConfigNode& i_Node, IVec2& o_Value);
void ReadValue(const ConfigNode& i_Node, Vec3& o_Value);
/// "#rrggbb" or "#rrggbbaa".
void ReadValue(const ConfigNode& i_Node, Color& o_Value);
/// A number for a constant, or [time, value] pairs to be joined by straight lines.
void ReadValue(const ConfigNode& i_Node, Curve& o_Value);
/// A sprite's name.
void ReadValue(const ConfigNode& i_Node, Sprite& o_Value);
/// The name of a file in `assets/dialogues/`, without its extension; null for none.
void ReadValue(const ConfigNode& i_Node, std::shared_ptr<Dialogues>& o_Value);

/// The enumerator of that name; an unknown one is the node's fault.
template <class Enum>
Enum EnumNamed(const std::string& i_Name, const ConfigNode& i_Node) {
    Enum value{};
    if (!boost::describe::enum_from_string(i_Name.c_str(), value)) i_Node.Fail("unknown enumerator \"" + i_Name + "\"");
    return value;
}

template <class Enum>
concept Enumeration = std::is_enum_v<Enum>;

template <Enumeration Enum>
void ReadValue(const ConfigNode& i_Node, Enum& o_Value) {
    o_Value = EnumNamed<Enum>(i_Node.AsText(), i_Node);
}

/// A list is replaced as a whole.
template <class T>
void ReadValue(const ConfigNode& i_Node, std::vector<T>& o_List) {
    o_List.clear();
    for (const ConfigNode& element : i_Node.Elements()) ReadValue(element, o_List.emplace_back());
}

/// A dictionary keeps the entries that the node does not name.
template <class Key, class Value>
void ReadValue(const ConfigNode& i_Node, SerializedDictionary<Key, Value>& io_Dictionary) {
    const auto members = i_Node.Members();
    if (members.size() == 2 && members[0].first != members[1].first &&
        std::ranges::all_of(members, [](const auto& i_Member) {
            return i_Member.first == "keyData" || i_Member.first == "valueData";
        })) {
        const bool keysFirst = members[0].first == "keyData";
        ReadValue(members[keysFirst ? 0 : 1].second, io_Dictionary.keyData);
        ReadValue(members[keysFirst ? 1 : 0].second, io_Dictionary.valueData);
        io_Dictionary.OnAfterDeserialize();
        return;
    }
    for (const auto& [key, node] : members) {
        if constexpr (std::is_enum_v<Key>) {
            ReadValue(node, io_Dictionary[EnumNamed<Key>(key, node)]);
        } else {
            ReadValue(node, io_Dictionary[key]);
        }
    }
}

/// Reads the record's described field of that name; false when it has none.
template <class Record>
bool ReadField(const std::string& i_Name, const ConfigNode& i_Node, Record& io_Record) {
    using namespace boost::describe;
    bool isFound = false;
    boost::mp11::mp_for_each<describe_members<Record, mod_any_access | mod_inherited>>([&](auto i_Field) {
        if (i_Name != i_Field.name) return;
        ReadValue(i_Node, io_Record.*i_Field.pointer);
        isFound = true;
    });
    return isFound;
}

template <class Record>
concept DescribedRecord = boost::describe::has_describe_members<Record>::value;

template <DescribedRecord Record>
void ReadRecord(const ConfigNode& i_Node, Record& io_Record) {
    for (const auto& [key, node] : i_Node.Members())
        if (!ReadField(key, node, io_Record)) node.Fail("unknown key");
}

template <DescribedRecord Record>
void ReadValue(const ConfigNode& i_Node, Record& io_Record) {
    ReadRecord(i_Node, io_Record);
}

/// Fills in the record from a file in `assets/`: `LoadRecord("config/sdk.json", settings)`.
template <class Record>
void LoadRecord(const std::string& i_AssetName, Record& io_Record) {
    ReadValue(ConfigNode::FromAsset(i_AssetName), io_Record);
}

} // namespace Cellblock
