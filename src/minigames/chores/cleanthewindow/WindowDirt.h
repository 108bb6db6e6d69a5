#pragma once

#include "framework/Game.h"

#include <optional>
#include <vector>

namespace Engine {
class Renderer;
class Texture;
struct Color32;
} // namespace Engine

namespace Cellblock {

/// One layer of a window pane (soap film, mud) whose mask says how much of it still shows: a texel's red is 1 where
/// the layer is whole and 0 where it has been cleaned away.
class CleanTheWindowDirt final : public Component {
public:
    Ref<Renderer> Dirty; ///< the layer's renderer; the one on this object unless set
    std::shared_ptr<Texture> Mask; ///< made by Init
    std::optional<std::vector<Color32>> Colors; ///< the squeegee's full-size copy of the mask

    /// A white mask of that size, set as the layer's mask texture.
    void Init(int i_Width, int i_Height);
    /// 0 for a whole layer, 1 for a fully cleaned one; 0 without a mask.
    float Progression() const;
    /// Fades the layer out.
    void ClearMask();

protected:
    void OnCreate() override;
    void OnDestroy() override { Mask.reset(); }
};

} // namespace Cellblock
