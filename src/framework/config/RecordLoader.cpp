/*
 * Converts single JSON nodes into the basic values that records are made of: numbers, text,
 * vectors, colours, curves, sprites and dialogues. The record templates in the header choose among
 * these overloads by field type and recurse down to them. Input of the wrong shape is reported
 * through the node's `Fail`, which throws and so ends the read.
 */
#include "framework/config/RecordLoader.h"

#include "engine/core/Curve.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Sprite.h"
#include "framework/config/Dialogues.h"

#include <charconv>

namespace Cellblock {

namespace {

// Serves float and integer vectors alike, since the component's type picks the `ReadValue`
// overload.
template <class Vector>
void readComponents(const ConfigNode& i_Node, Vector& o_Vector) {
    const std::vector<ConfigNode> components = i_Node.Elements();
    // Checked before the loop, so that a surplus component cannot index past the vector.
    if (std::ssize(components) != Vector::length())
        i_Node.Fail("expected " + std::to_string(Vector::length()) + " numbers");
    int axis = 0;
    for (const ConfigNode& component : components) ReadValue(component, o_Vector[axis++]);
}

} // namespace

void ReadValue(const ConfigNode& i_Node, bool& o_Value) {
    o_Value = i_Node.AsBool();
}

void ReadValue(const ConfigNode& i_Node, int& o_Value) {
    o_Value = i_Node.AsInt();
}

void ReadValue(const ConfigNode& i_Node, float& o_Value) {
    o_Value = i_Node.AsFloat();
}

void ReadValue(const ConfigNode& i_Node, std::string& o_Value) {
    o_Value = i_Node.AsText();
}

void ReadValue(const ConfigNode& i_Node, Vec2& o_Value) {
    readComponents(i_Node, o_Value);
}

void ReadValue(const ConfigNode& i_Node, IVec2& o_Value) {
    readComponents(i_Node, o_Value);
}

void ReadValue(const ConfigNode& i_Node, Vec3& o_Value) {
    readComponents(i_Node, o_Value);
}

void ReadValue(const ConfigNode& i_Node, Color& o_Value) {
    std::string text = i_Node.AsText();
    // Seven characters are `#rrggbb`; the added `ff` makes the colour opaque.
    if (text.size() == 7) text += "ff";

    std::uint32_t rgba = 0;
    const char* const end = text.data() + text.size();
    // The length test comes first so that `text[0]` exists. Parsing stops at the first character
    // that is not a hex digit, so ending short of `end` means a bad digit.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        i_Node.Fail("expected a colour, #rrggbb or #rrggbbaa");
    // `#ff800080` splits into the colour `ff8000` and the alpha 128 / 255, about 0.5.
    o_Value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

void ReadValue(const ConfigNode& i_Node, Curve& o_Value) {
    if (i_Node.IsNumber()) {
        o_Value.Keys = {{0, i_Node.AsFloat()}};
        return;
    }

    std::vector<Curve::Key> keys;
    for (const ConfigNode& element : i_Node.Elements()) {
        Vec2 point;
        ReadValue(element, point);
        // Equal times fail too, so no two keys share a time.
        if (!keys.empty() && point.x <= keys.back().Time) element.Fail("a curve's times must ascend");
        keys.push_back({point.x, point.y});
    }
    // The keys are gathered in a local list, so a failed element leaves the old curve untouched.
    o_Value = Curve::Linear(std::move(keys));
}

void ReadValue(const ConfigNode& i_Node, Sprite& o_Value) {
    o_Value = Sprite::Named(i_Node.AsText());
}

void ReadValue(const ConfigNode& i_Node, std::shared_ptr<Dialogues>& o_Value) {
    // Cleared first, so an explicit null removes a dialogue that was set before.
    o_Value = nullptr;
    if (i_Node.IsNull()) return;

    const std::string file = "dialogues/" + i_Node.AsText() + ".json";
    // Tested here so that the error points at the node naming the file.
    if (!Assets::Exists(file)) i_Node.Fail("there is no assets/" + file);
    o_Value = Dialogues::Read(ConfigNode::FromAsset(file));
}

} // namespace Cellblock
