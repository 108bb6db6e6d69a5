/*
 * Builds the HUD and counter canvases and a world canvas under one root, then wires their
 * components together by reference. The input button and level label lie on the rearmost canvas,
 * while the coin counter has its own canvas in front of the reward screens. The counter has to
 * come before the coin updater and the collectable manager, because the first borrows its move
 * target and the second registers it as the default destination for coins.
 */
#include "content/boot/Hud.h"

#include "content/boot/ScreenCanvas.h"
#include "content/kit/CoinSprite.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Canvas.h"
#include "framework/collectables/CoinUpdater.h"
#include "framework/collectables/CollectableManager.h"
#include "framework/collectables/CollectableUpdater.h"
#include "framework/collectables/UniversalCollectableSender.h"
#include "framework/screens/HUDManager.h"
#include "minigame/world/Scaler.h"

namespace Cellblock {

namespace {

constexpr float k_CoinSize = 100;

ExtendedButton& addInputButton(SceneObject& i_Canvas) {
    auto& button = AddTouchArea(i_Canvas, "Input").Object().Add<ExtendedButton>();
    button.CanDoScaleAnim = false;
    button.CanDoHaptics = false;
    return button;
}

// The icon starts 30% too large and eases back, so the final scale must stay 1 for it to come to
// rest at its laid-out size.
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
    const Image& plate =
        AddBox(i_Canvas, "Coin Counter", At::TopRight(135, 95).Sized(220, 80), Palette::k_Ink.WithAlpha(0.72f), 40);
    // The icon and the move target share this placement, so a coin flown to the target lands
    // exactly on the icon. At 100 units the coin is taller than the 80-unit plate and sticks out
    // of it.
    const Placement coin = At::Left(18).Sized(k_CoinSize);

    auto& counter = plate.Object().Add<CollectableUpdater>();
    counter.m_CollectableText = AddCaption(plate, "0", At::Right(82).Sized(136, 70), 54);
    counter.m_CollectableText->m_Style.Wrap = false;
    counter.m_IconScaler = addPop(AddImage(plate, "Collectable Icon", CoinSprite(), coin).Object());
    counter.m_MoveTarget = AddGroup(plate, "Collectable Move Target", coin);
    return counter;
}

} // namespace

void AddHud(SceneObject& i_Root) {
    SceneObject& canvas = AddScreenCanvas(i_Root, "HUD", eCanvasOrder::Hud);
    auto& hud = canvas.Add<HUDManager>();
    hud.m_InputButton = addInputButton(canvas);
    // Tucked under the coins, so that the HUD keeps to one band that the sets can hang their signs below.
    hud.m_LevelText = AddCaption(canvas, "", At::TopRight(135, 153).Sized(220, 40), 32);
    hud.m_LevelText->Object().SetName("Level ID");

    SceneObject& counters = AddScreenCanvas(i_Root, "Counters", eCanvasOrder::Counters);
    CollectableUpdater& counter = addCoinCounter(counters);
    // Every change of the balance reaches the counter above, so this one only gives `CoinSender` its target.
    hud.m_CoinUpdater = counter.Object().Add<CoinUpdater>();
    hud.m_CoinUpdater->m_CoinMoveTarget = counter.m_MoveTarget;

    SceneObject& world = AddRect(i_Root, "Collectable Manager").Object();
    auto& collectables = world.Add<CollectableManager>();
    collectables.m_WorldCanvas = world.Add<Canvas>();
    collectables.m_WorldCanvas->SetRenderMode(eRenderMode::World);
    // `AddScreenCanvas` has already put a `Canvas` on this object, so `Require` finds one here.
    collectables.m_HUDCanvas = counters.Require<Canvas>();
    collectables.m_DefaultCollectableTargetDictionary[eCollectableType::Coin] = counter;
    collectables.m_CollectableSender = AddGroup(counters, "Collectable Sender", At::BottomLeft(0, 0).Sized(k_CoinSize))
                                           .Object()
                                           .Add<UniversalCollectableSender>();
}

} // namespace Cellblock
