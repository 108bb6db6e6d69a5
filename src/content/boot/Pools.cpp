#include "content/boot/Pools.h"

#include "content/kit/CoinSprite.h"
#include "content/kit/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/collectables/CollectableEarnMessage.h"
#include "framework/collectables/CollectableUI.h"
#include "framework/collectables/EarnCoinUI.h"
#include "framework/services/PoolManager.h"

namespace Cellblock {

namespace {

constexpr float k_MetresPerUnit = 0.004f; ///< the size of an earn message in the world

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
    panel.SetLocalScale(Vec3(k_MetresPerUnit));
    message.m_CanvasGroup = panel.Add<CanvasGroup>();

    RectTransform& icon = AddRect(panel, "Icon", Vec2(100));
    icon.SetAnchoredPosition({-75, 0});
    message.m_Icon = addCoinImage(icon.Object());

    RectTransform& text = AddRect(panel, "Text", {300, 110});
    text.SetAnchoredPosition({135, 0});
    auto& label = text.Object().Add<Label>();
    label.m_Style = {.Font = eFont::Black, .Size = 90, .Align = eTextAlign::Left, .Wrap = false};
    label.m_OutlineWidth = 0.08f;
    label.SetOutlineColor(Palette::k_Ink);
    message.m_Text = label;

    message.m_EarnParticles = i_Root.AddChild("Earn Particles").Add<ParticleSystem>();
    message.m_EarnParticles->m_Settings.Gravity = 6;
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
