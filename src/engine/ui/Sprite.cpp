/*
 * A sprite is a pointer to an entry in one map of names that the whole process shares. Named finds
 * or adds the entry, Define gives it a picture if it has none, and Art works one out from the name
 * when nobody has. The built-in shapes put their parameters into their names, so asking twice for
 * the same shape leads to the same entry.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/Format.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/text/Fonts.h"

#include <map>
#include <optional>

namespace Engine {
namespace {

constexpr std::string_view k_SilhouetteSuffix = "#white";
constexpr float k_IconSide = 256;
constexpr float k_StretchedMiddle = 8; ///< units between a box's corners
const Color k_White{1, 1, 1, 1};

std::optional<SpriteArt> silhouetteOf(const SpriteArt* i_Art) {
    if (!i_Art) return std::nullopt;
    // The captured pointer stays valid because entries are never erased and a picture, once set,
    // is never replaced.
    return SpriteArt{i_Art->Size, i_Art->Border, [i_Art](SpritePainter& i_Painter) {
                         i_Art->Paint(i_Painter);
                         i_Painter.Flatten(k_White);
                     }};
}

/// The picture of a name that nobody has defined.
std::optional<SpriteArt> impliedBy(std::string_view i_Name) {
    // The rest of the name goes through Art again, so the silhouette of an undefined emoji works
    // too. While the base has no picture, neither has its silhouette.
    if (i_Name.ends_with(k_SilhouetteSuffix))
        return silhouetteOf(Sprite::Named(i_Name.substr(0, i_Name.size() - k_SilhouetteSuffix.size())).Art());
    std::size_t index = 0;
    // Only the first character decides.
    if (!Fonts::Find(eFont::Bold, Utf8::Next(i_Name, index)).IsEmoji) return std::nullopt;
    return SpriteArt{Vec2(k_IconSide), 0, [emoji = std::string(i_Name)](SpritePainter& i_Painter) {
                         i_Painter.Emoji(emoji, Vec2(0), k_IconSide);
                     }};
}

} // namespace

struct Sprite::Entry {
    std::string Name;
    std::optional<SpriteArt> Art;
};

/// Pictures never change once they are defined, so every application in the process shares them.
Sprite::Entry& Sprite::entryOf(std::string_view i_Name) {
    // Sprites point straight at these entries, which a std::map never moves when others are added.
    // The transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, Entry, std::less<>> s_Entries;
    if (const auto found = s_Entries.find(i_Name); found != s_Entries.end()) return found->second;
    return s_Entries.emplace(i_Name, Entry{std::string(i_Name), std::nullopt}).first->second;
}

Sprite Sprite::Named(std::string_view i_Name) {
    Sprite sprite;
    if (!i_Name.empty()) sprite.m_Entry = &entryOf(i_Name);
    return sprite;
}

Sprite Sprite::Define(std::string_view i_Name, Vec2 i_Size, std::function<void(SpritePainter&)> i_Paint,
                      float i_Border) {
    const Sprite sprite = Named(i_Name);
    // A picture that is already there wins, so the shapes below can call Define every time.
    if (sprite && !sprite.m_Entry->Art) sprite.m_Entry->Art = SpriteArt{i_Size, i_Border, std::move(i_Paint)};
    return sprite;
}

Sprite Sprite::RoundedBox(float i_Radius) {
    const Vec2 size(2 * i_Radius + k_StretchedMiddle);
    const auto paint = [=](SpritePainter& i_Painter) { i_Painter.Box(Vec2(0), size, i_Radius, k_White); };
    // A radius of 20 gives a box of 48 with borders of 22, which leaves 4 units in the middle to
    // stretch.
    return Define(Format("box {0}", i_Radius), size, paint, i_Radius + k_StretchedMiddle / 4);
}

Sprite Sprite::RoundedFrame(float i_Radius, float i_Thickness) {
    // The larger of the two keeps a rim thicker than its radius inside the border. Radius 20 and
    // thickness 4 give a size of 56, borders of 24 and a middle of 8.
    const float corner = std::max(i_Radius, i_Thickness);
    const Vec2 size(2 * (corner + k_StretchedMiddle));
    const auto paint = [=](SpritePainter& i_Painter) {
        i_Painter.Frame(Vec2(0), size, i_Radius, i_Thickness, k_White);
    };
    return Define(Format("frame {0} {1}", i_Radius, i_Thickness), size, paint, corner + k_StretchedMiddle / 2);
}

Sprite Sprite::Circle() {
    return Define("circle", Vec2(k_IconSide),
                  [](SpritePainter& i_Painter) { i_Painter.Circle(Vec2(0), k_IconSide / 2, k_White); });
}

Sprite Sprite::Ring(float i_Thickness) {
    return Define(Format("ring {0}", i_Thickness), Vec2(k_IconSide), [=](SpritePainter& i_Painter) {
        // A thickness of 0.25 makes a rim of 32 units on the radius of 128.
        i_Painter.Ring(Vec2(0), k_IconSide / 2, i_Thickness * k_IconSide / 2, k_White);
    });
}

Sprite Sprite::Silhouette() const {
    return m_Entry ? Named(Name() + std::string(k_SilhouetteSuffix)) : Sprite();
}

const std::string& Sprite::Name() const {
    // Static, because a reference to it is returned.
    static const std::string s_None;
    return m_Entry ? m_Entry->Name : s_None;
}

Vec2 Sprite::NativeSize() const {
    const SpriteArt* art = Art();
    return art ? art->Size : Vec2(0);
}

const SpriteArt* Sprite::Art() const {
    if (!m_Entry) return nullptr;
    // A picture found here counts as the first definition, so a later Define is ignored. If none
    // is found the entry stays open: the next call tries again, and Define can still fill it.
    if (!m_Entry->Art) m_Entry->Art = impliedBy(m_Entry->Name);
    return m_Entry->Art ? &*m_Entry->Art : nullptr;
}

} // namespace Engine
