#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <map>
#include <tuple>
#include <vector>

namespace Engine {

class Texture;
struct Bitmap;
struct Glyph;
struct SpriteArt;

/// The pixels of every sprite and letter drawn lately, painted on first use at the size they are seen.
class UiAtlas final : public System {
public:
    struct Region {
        const Texture* Page = nullptr;
        Rect UV;
        Rect Pixels; ///< for a letter, around its pen
    };

    /// Regions stay valid until the frame ends.
    const Region& Of(const SpriteArt& i_Art, float i_PixelsPerUnit, float i_Desaturation);
    const Region& Of(const Glyph& i_Glyph, float i_PixelsPerEm, float i_OutlinePixels);

    /// At the frame's end, forgets all pages and regions once there are too many pages.
    void Run(ePhase i_Phase) override;

private:
    using Key = std::tuple<const void*, int, int>;

    /// A row of the last page, filled from the left.
    struct Shelf {
        IVec2 Next;
        int Height = 0;
    };

    Region store(const Bitmap& i_Bitmap, IVec2 i_Offset);
    IVec2 reserve(IVec2 i_Size);

    std::map<Key, Region> m_Regions;
    std::vector<std::shared_ptr<Texture>> m_Pages;
    std::vector<Shelf> m_Shelves;
};

/// Rounds up to one of four steps per doubling, so that something that changes size is not painted anew every frame.
float SteppedScale(float i_Scale);

} // namespace Engine
