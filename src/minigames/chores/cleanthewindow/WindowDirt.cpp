/*
 * Measures how much of a dirt layer has been cleaned from a mask texture, and fades the layer out
 * on request. Init creates the mask and shares it with the layer's material, so Progression reads
 * the same texture the material was given.
 */
#include "minigames/chores/cleanthewindow/WindowDirt.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

namespace Cellblock {

namespace {

constexpr float k_ClearTime = 0.15f; ///< seconds

} // namespace

void CleanTheWindowDirt::OnCreate() {
    if (!Dirty) Dirty = Object().Get<Renderer>();
}

void CleanTheWindowDirt::Init(int i_Width, int i_Height) {
    Mask = std::make_shared<Texture>(i_Width, i_Height, Color32(255, 255, 255, 255));
    if (!Dirty) Dirty = Object().Get<Renderer>();
    if (Dirty) Dirty->OwnMaterial().SetTexture(Material::k_MaskTex, Mask);
}

float CleanTheWindowDirt::Progression() const {
    if (!Mask) return 0;
    double shown = 0;
    for (const Color32& texel : Mask->Pixels()) shown += texel.r;
    // Four texels with two wiped to 0 sum to 510, and 1 - 510 / 255 / 4 gives 0.5.
    return float(1 - shown / 255.0 / double(Mask->Width() * Mask->Height()));
}

void CleanTheWindowDirt::ClearMask() {
    if (!Dirty) return;
    Material& material = Dirty->OwnMaterial();
    // Fades from the current alpha and leaves the mask alone, so Progression is unaffected.
    Tweens::Range(*this, material.MainColor().a, 0, k_ClearTime, [this](float i_Alpha) {
        Material& faded = Dirty->OwnMaterial();
        Color color = faded.MainColor();
        color.a = i_Alpha;
        faded.SetMainColor(color);
    });
}

} // namespace Cellblock
