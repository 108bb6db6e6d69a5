/*
 * Wraps a parsed JSON tree in nodes that carry the file name and the path to their value, so a
 * failed read can say where it happened. Parse creates the root, and Elements and Members derive
 * children that extend the path and share ownership of the whole tree. A child therefore stays
 * usable after its root node is gone.
 */
#include "framework/config/ConfigNode.h"

#include "engine/core/Errors.h"
#include "engine/platform/Assets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Cellblock {

namespace {

using Json = nlohmann::json;

// The cast relies on every node's pointer being made from a Json, as Parse, Elements and Members
// do.
const Json& jsonOf(const std::shared_ptr<const void>& i_Value) {
    return *static_cast<const Json*>(i_Value.get());
}

} // namespace

void FailConfig(std::string_view i_File, std::string_view i_Field, std::string_view i_Problem) {
    std::string line = "assets/" + std::string(i_File) + ": ";
    if (!i_Field.empty()) line.append(i_Field).append(": ");
    line.append(i_Problem);
    std::ranges::replace(line, '\n', ' ');
    throw Engine::LaunchError(line);
}

ConfigNode::ConfigNode(std::shared_ptr<const void> i_Value, std::string i_File, std::string i_Field)
    : m_Value(std::move(i_Value)), m_File(std::move(i_File)), m_Field(std::move(i_Field)) {}

ConfigNode ConfigNode::FromAsset(const std::string& i_Name) {
    return Parse(Engine::Assets::Read(i_Name), i_Name);
}

ConfigNode ConfigNode::Parse(std::string_view i_Text, std::string i_Name) {
    try {
        return {std::make_shared<const Json>(Json::parse(i_Text)), i_Name, ""};
    } catch (const Json::exception& error) {
        std::string_view what = error.what(); // "[error code] description"
        what = what.substr(0, what.find("; last read")); // the text that it quotes may be a service's key
        // If either marker is absent the text survives: substr up to npos keeps all of it, and
        // npos + 1 wraps to 0.
        FailConfig(i_Name, "", "bad JSON:" + std::string(what.substr(what.find(']') + 1)));
    }
}

bool ConfigNode::IsNull() const {
    return jsonOf(m_Value).is_null();
}

bool ConfigNode::IsNumber() const {
    return jsonOf(m_Value).is_number();
}

bool ConfigNode::AsBool() const {
    if (!jsonOf(m_Value).is_boolean()) Fail("expected true or false");
    return jsonOf(m_Value).get<bool>();
}

int ConfigNode::AsInt() const {
    // The type decides, not the value: 3 passes, but 3.0 is stored as a floating-point number and
    // fails.
    if (!jsonOf(m_Value).is_number_integer()) Fail("expected a whole number");
    // Compared as a double, before narrowing could wrap a 64-bit value. Testing the magnitude also
    // refuses -2147483648.
    if (std::abs(jsonOf(m_Value).get<double>()) > std::numeric_limits<int>::max()) Fail("the number is out of range");
    return jsonOf(m_Value).get<int>();
}

float ConfigNode::AsFloat() const {
    if (!IsNumber()) Fail("expected a number");
    if (std::abs(jsonOf(m_Value).get<double>()) > std::numeric_limits<float>::max()) Fail("the number is out of range");
    return jsonOf(m_Value).get<float>();
}

std::string ConfigNode::AsText() const {
    if (!jsonOf(m_Value).is_string()) Fail("expected a text");
    return jsonOf(m_Value).get<std::string>();
}

std::vector<ConfigNode> ConfigNode::Elements() const {
    if (!jsonOf(m_Value).is_array()) Fail("expected a list");
    std::vector<ConfigNode> elements;
    for (const Json& element : jsonOf(m_Value))
        elements.push_back({{m_Value, &element}, m_File, m_Field + "[" + std::to_string(elements.size()) + "]"});
    return elements;
}

std::vector<std::pair<std::string, ConfigNode>> ConfigNode::Members() const {
    if (!jsonOf(m_Value).is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, ConfigNode>> members;
    // The default JSON object is a sorted map, so members come in key order, not file order. At
    // the root the path is the bare key, without a leading dot.
    for (const auto& [key, value] : jsonOf(m_Value).get_ref<const Json::object_t&>())
        members.emplace_back(key, ConfigNode({m_Value, &value}, m_File, m_Field.empty() ? key : m_Field + "." + key));
    return members;
}

void ConfigNode::Fail(std::string_view i_Problem) const {
    FailConfig(m_File, m_Field, i_Problem);
}

} // namespace Cellblock
