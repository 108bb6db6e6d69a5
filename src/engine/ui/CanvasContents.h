#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class RectMask;
class SceneObject;

/// The enabled graphics of one canvas layer in drawing order, each with what the groups and masks above it impose.
/// Drawing and hit tests both read this, so they cannot disagree.
class CanvasContents final {
public:
    static constexpr int k_NoMask = -1;

    struct Item {
        Graphic* Shown = nullptr;
        float Alpha = 1;
        bool TakesPresses = true;
        int Mask = k_NoMask; ///< the innermost, as an index into Masks
    };
    struct MaskLink {
        const RectMask* Mask = nullptr;
        int Outer = k_NoMask;
    };

    /// Replaces the contents; they are empty for a canvas that is no layer of its own.
    void Collect(const Canvas& i_Canvas);

    std::vector<Item> Items;
    std::vector<MaskLink> Masks;

private:
    void visit(const SceneObject& i_Object, Item i_State, bool i_IsTop);
};

} // namespace Engine
