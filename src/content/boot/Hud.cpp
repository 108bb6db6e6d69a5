#include "content/boot/Hud.h"

#include "content/boot/ScreenCanvas.h"
#include "content/kit/CoinSprite.h"
#include "content/kit/Palette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/collectables/CoinUpdater.h"
#include "framework/collectables/CollectableManager.h"
#include "framework/collectables/CollectableUpdater.h"
#include "framework/collectables/UniversalCollectableSender.h"
#include "framework/screens/HUDManager.h"
#include "framework/widgets/ExtendedButton.h"
#include "minigame/world/Scaler.h"

namespace Cellblock {

namespace {

constexpr Vec2 k_TopRight{1, 1};
constexpr Vec2 k_CounterSize{220, 80};
constexpr Vec2 k_CounterCentre{-140, -95}; ///< from the top right corner
constexpr float k_CoinSize = 100;

RectTransform& addAt(SceneObject& i_Parent, std::string i_Name, Vec2 i_Anchor, Vec2 i_Position, Vec2 i_Size) {
    RectTransform& rect = AddRect(i_Parent, std::move(i_Name), i_Size);
    rect.SetAnchor(i_Anchor);
    rect.SetAnchoredPosition(i_Position);
    return rect;
}

Image& addPicture(RectTransform& i_Rect, Sprite i_Sprite, Color i_Color) {
    auto& image = i_Rect.Object().Add<Image>();
    image.SetSprite(i_Sprite);
    image.SetColor(i_Color);
    image.SetRaycastTarget(false);
    return image;
}

Label& addText(RectTransform& i_Rect, float i_Size) {
    auto& label = i_Rect.Object().Add<Label>();
    label.m_Style = {.Font = eFont::Black, .Size = i_Size, .Wrap = false};
    label.m_OutlineWidth = 0.09f;
    label.SetOutlineColor(Palette::k_Ink);
    return label;
}

ExtendedButton& addInputButton(SceneObject& i_Canvas) {
    RectTransform& area = AddRect(i_Canvas, "Input");
    area.Stretch();
    area.Object().Add<Image>().SetColor(Color::Clear());
    auto& button = area.Object().Add<ExtendedButton>();
    button.CanDoScaleAnim = false;
    button.CanDoHaptics = false;
    return button;
}

Scaler& addPop(SceneObject& i_Icon) {
    auto& pop = i_Icon.Add<Scaler>();
    pop.SetInitialScaleStart = true;
    pop.InitialScale = Vec3(1.3f);
    pop.FinalScale = Vec3(1);
    pop.Duration = 0.18f;
    pop.Ease = eEase::OutQuad;
    return pop;
}

CollectableUpdater& addCoinCounter(SceneObject& i_Canvas) {
    RectTransform& plate = addAt(i_Canvas, "Coin Counter", k_TopRight, k_CounterCentre, k_CounterSize);
    addPicture(plate, Sprite::RoundedBox(k_CounterSize.y / 2), Palette::k_Ink.WithAlpha(0.72f));
    SceneObject& object = plate.Object();

    auto& counter = object.Add<CollectableUpdater>();
    counter.m_CollectableText = addText(addAt(object, "Collectable Text", {1, 0.5f}, {-82, 0}, {136, 70}), 54);
    RectTransform& icon = addAt(object, "Collectable Icon", {0, 0.5f}, {18, 0}, Vec2(k_CoinSize));
    addPicture(icon, CoinSprite(), Color::White());
    counter.m_IconScaler = addPop(icon.Object());
    counter.m_MoveTarget = addAt(object, "Collectable Move Target", {0, 0.5f}, {18, 0}, Vec2(k_CoinSize));
    return counter;
}

} // namespace

void AddHud(SceneObject& i_Root) {
    SceneObject& canvas = AddScreenCanvas(i_Root, "HUD", eCanvasOrder::Hud);
    auto& hud = canvas.Add<HUDManager>();
    hud.m_InputButton = addInputButton(canvas);
    hud.m_LevelText =
        addText(addAt(canvas, "Level ID", k_TopRight, k_CounterCentre - Vec2(0, 80), {k_CounterSize.x, 50}), 38);

    SceneObject& counters = AddScreenCanvas(i_Root, "Counters", eCanvasOrder::Counters);
    CollectableUpdater& counter = addCoinCounter(counters);
    // Every change of the balance reaches the counter above, so this one only gives `CoinSender` its target.
    hud.m_CoinUpdater = counter.Object().Add<CoinUpdater>();
    hud.m_CoinUpdater->m_CoinMoveTarget = counter.m_MoveTarget;

    SceneObject& world = AddRect(i_Root, "Collectable Manager").Object();
    auto& collectables = world.Add<CollectableManager>();
    collectables.m_WorldCanvas = world.Add<Canvas>();
    collectables.m_WorldCanvas->SetRenderMode(eRenderMode::World);
    collectables.m_HUDCanvas = counters.Require<Canvas>();
    collectables.m_DefaultCollectableTargetDictionary[eCollectableType::Coin] = counter;
    collectables.m_CollectableSender = addAt(counters, "Collectable Sender", {0, 0}, {0, 0}, Vec2(k_CoinSize))
                                           .Object()
                                           .Add<UniversalCollectableSender>();
}

} // namespace Cellblock
