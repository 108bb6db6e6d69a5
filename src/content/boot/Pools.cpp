/*
 * Pairs each pooled kind of object with a function that builds one instance onto a root and with
 * the quantity to start from. The builders capture nothing, so plain function pointers can serve
 * as prefabs.
 */
#include "content/boot/Pools.h"

#include "content/kit/CoinSprite.h"
#include "content/kit/Effects.h"
#include "content/kit/Widgets.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/collectables/CollectableEarnMessage.h"
#include "framework/collectables/CollectableUI.h"
#include "framework/collectables/EarnCoinUI.h"
#include "framework/services/PoolManager.h"

namespace Cellblock {

namespace {

constexpr float k_MetresPerUnit = 0.004f; ///< the size of an earn message in the world

// Raycasts are off so that a coin passing over a button does not take the press meant for it.
Image& addCoinImage(SceneObject& i_Object) {
    RectTransform::Of(i_Object);
    auto& image = i_Object.Add<Image>();
    image.SetSprite(CoinSprite());
    image.SetRaycastTarget(false);
    return image;
}

void buildCoin(SceneObject& i_Root) {
    addCoinImage(i_Root);
    i_Root.Add<EarnCoinUI>();
}

void buildCollectable(SceneObject& i_Root) {
    i_Root.Add<CollectableUI>().m_Image = addCoinImage(i_Root);
}

void buildEarnMessage(SceneObject& i_Root) {
    RectTransform::Of(i_Root);
    auto& message = i_Root.Add<CollectableEarnMessage>();

    SceneObject& panel = AddRect(i_Root, "Panel").Object();
    // The scale sits on the panel and not on the root, so the icon and text can be laid out in
    // interface units: the 300-unit text comes to 1.2 m. The particles hang from the root, outside
    // both this scale and the canvas group.
    panel.SetLocalScale(Vec3(k_MetresPerUnit));
    message.m_CanvasGroup = panel.Add<CanvasGroup>();

    message.m_Icon = AddImage(panel, "Icon", CoinSprite(), At::Centre(-75).Sized(100));
    message.m_Text = AddTitle(panel, "", At::Centre(135).Sized(300, 110), 90);
    message.m_Text->m_Style.Align = eTextAlign::Left;

    message.m_EarnParticles =
        AddParticles(i_Root, "Earn Particles", {}, eParticleShape::Star, {.Spin = {-180, 180}, .Gravity = 6});
}

PoolConfig poolOf(void (*i_Build)(SceneObject&), int i_InitialQuantity) {
    PoolConfig config;
    config.Prefab = {"Pooled", i_Build};
    config.InitialQuantity = i_InitialQuantity;
    return config;
}

} // namespace

void AddPools(SceneObject& i_Parent) {
    i_Parent.AddChild("Pool Manager").Add<PoolManager>().PoolItemsDefinition = {
        {ePoolType::CoinUI, poolOf(buildCoin, 10)},
        {ePoolType::CollectableUI, poolOf(buildCollectable, 24)},
        {ePoolType::CollectableEarnMessage, poolOf(buildEarnMessage, 2)},
    };
}

} // namespace Cellblock
