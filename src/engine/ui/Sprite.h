#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class SpritePainter;
struct SpriteArt;

/// A picture for an Image or a SpriteRenderer: a pointer-sized value that is its name and nothing more until it is
/// first drawn. Two sprites are equal when their names are; the default one is "none".
class Sprite final {
public:
    /// None: nothing to draw.
    Sprite() = default;

    /// The sprite defined under this name, now or later; else the emoji that the name spells ("🔑"). "" is none.
    static Sprite Named(std::string_view i_Name);
    /// Gives a name its picture, painted on demand at the screen's resolution. A name keeps its first definition.
    /// A border (canvas units) keeps that much of every side unstretched.
    static Sprite Define(std::string_view i_Name, Vec2 i_Size, std::function<void(SpritePainter&)> i_Paint,
                         float i_Border = 0);

    /// A white box whose corners keep this radius at any size; a box too small for them becomes a pill.
    static Sprite RoundedBox(float i_Radius);
    /// The white rim of a RoundedBox.
    static Sprite RoundedFrame(float i_Radius, float i_Thickness);
    /// A white disc.
    static Sprite Circle();
    /// A white ring; the thickness is a fraction of the radius.
    static Sprite Ring(float i_Thickness);

    /// The same outline filled with white. A name ending in "#white" gives this too.
    Sprite Silhouette() const;

    /// The name it was made with; "" for none.
    const std::string& Name() const;
    /// In canvas units; an emoji is 256 square.
    Vec2 NativeSize() const;
    /// The definition, or null for none and for a name that is neither defined nor an emoji.
    const SpriteArt* Art() const;

    /// Whether it is a sprite at all, rather than none.
    explicit operator bool() const { return m_Entry != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    struct Entry;
    static Entry& entryOf(std::string_view i_Name);

    Entry* m_Entry = nullptr;
};

/// What a sprite looks like.
struct SpriteArt {
    Vec2 Size{0};
    float Border = 0;
    std::function<void(SpritePainter&)> Paint;
};

} // namespace Engine
