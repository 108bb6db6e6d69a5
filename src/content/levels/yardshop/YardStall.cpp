/*
 * Builds the yard's shop stall and wires its pieces into one YardShop component. AddYardStall
 * comes first and returns a YardStall, which AddYardShopVisit and AddYardShopMission then take to
 * put a marker before the counter and tie it to the same shop. Inside it, the helpers for the
 * suitcase and the cameras write straight into the component, and the refusal needs the seller to
 * exist. The goods and bills are not placed here: the template functions hand out their builders.
 * Positions are in the stall's space, so the whole can be moved or turned by its root.
 */
#include "content/levels/yardshop/YardStall.h"

#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/Motions.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/TradeProps.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/yardshop/YardStallClips.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldLabel.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterWithSkin.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/GameObjectTweenMovement.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/yard/yardshop/DragTrigger.h"
#include "minigames/yard/yardshop/ShopDollar.h"
#include "minigames/yard/yardshop/ShopGreenMarkerSetData.h"
#include "minigames/yard/yardshop/ShopItemCostTable.h"
#include "minigames/yard/yardshop/ShopSuitcase.h"
#include "minigames/yard/yardshop/ShopSuitcaseDollarPosition.h"
#include "minigames/yard/yardshop/ShopSuitcaseDragZone.h"
#include "minigames/yard/yardshop/ShopZoneBlink.h"
#include "minigames/yard/yardshop/ShopZoneDollarTarget.h"
#include "minigames/yard/yardshop/YardShop.h"
#include "minigames/yard/yardshop/YardShopGetOutController.h"
#include "minigames/yard/yardshop/YardShopItem.h"
#include "minigames/yard/yardshop/YardShopSeller.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {
namespace {

using namespace Palette;

// The stall's space: the counter's front runs along x at z = 0, the seller stands behind it at +z.
constexpr float k_Top = 1; ///< metres: the counter's top
constexpr Vec2 k_CounterSize{2.9f, 0.9f};
constexpr Vec3 k_GoodsRow{-0.95f, k_Top, 0.45f}; ///< the middle of the row of goods
// The tray is 0.5 wide and ends at x 0.13, while the suitcase, 1.02 wide about 0.66, begins at
// 0.15. They stand 0.02 apart, so widening or moving one means moving the other.
constexpr Vec3 k_Tray{-0.12f, k_Top, 0.45f}; ///< where the seller takes the bills
constexpr Vec3 k_Case{0.66f, k_Top, 0.42f}; ///< the suitcase's middle
constexpr Vec2 k_CaseSize{1.02f, 0.62f};
constexpr Vec3 k_Seller{0.1f, 0, 1.3f}; ///< facing -z
constexpr Vec3 k_Customer{0.45f, 0, -1.3f}; ///< facing +z, out of the views of the goods and the suitcase
constexpr float k_BillScale = 1.5f;
// One value for each of the six stacks in the suitcase, in the order in which addSuitcase lays
// them out.
constexpr int k_Values[] = {1, 5, 10, 20, 50, 100};

// Each name is the key to its model in modelGoods and the caption over it, and its place here is
// its place in m_Skins. A new name needs a branch of its own in modelGoods, since an unknown one
// gets the magazine.
const std::vector<std::string> k_Looks = {"Cigarettes", "Soda", "Radio", "Candy", "Magazine"};

// The goods are modelled upwards from y 0, so an item placed at the height of the counter's top
// stands on it.
void modelGoods(Model i_Model, std::string_view i_Name) {
    if (i_Name == "Cigarettes") {
        i_Model.Box({0, 0.09f, 0}, {0.32f, 0.18f, 0.16f}, k_White).Round(0.015f);
        // Reaches 2 mm further forward than the packet, to z -0.082 against -0.08, so that the two
        // faces do not flicker through each other.
        i_Model.Box({0, 0.13f, -0.001f}, {0.33f, 0.06f, 0.162f}, k_Danger).Round(0.01f);
        i_Model.Icon("🚬", {0, 0.06f, -0.085f}, 0.08f);
    } else if (i_Name == "Soda") {
        for (const float x : {-0.07f, 0.07f}) {
            i_Model.Cylinder({x, 0, 0}, 0.055f, 0.2f, k_Danger).Sides(14);
            i_Model.Cylinder({x, 0.2f, 0}, 0.045f, 0.015f, k_Chrome).Sides(14);
            i_Model.Cylinder({x, 0.07f, 0}, 0.057f, 0.05f, k_White).Sides(14);
        }
    } else if (i_Name == "Radio") {
        i_Model.Box({0, 0.12f, 0}, {0.34f, 0.22f, 0.12f}, k_Guard).Round(0.03f);
        i_Model.Disc({-0.08f, 0.12f, -0.062f}, 0.07f, k_Ink).Turn({-90, 0, 0});
        i_Model.Box({0.09f, 0.15f, -0.062f}, {0.12f, 0.05f, 0.01f}, k_Reward).Round(0.01f);
        i_Model.Rod({0.12f, 0.23f, 0.03f}, {0.2f, 0.45f, 0.03f}, 0.008f, k_Chrome);
    } else if (i_Name == "Candy") {
        i_Model.Box({0, 0.03f, 0}, {0.3f, 0.06f, 0.12f}, k_Pink).Round(0.02f);
        i_Model.Box({0, 0.035f, 0}, {0.16f, 0.062f, 0.122f}, k_Purple).Round(0.01f);
    } else {
        i_Model.Box({0, 0.015f, 0}, {0.26f, 0.03f, 0.34f}, k_Reward).Round(0.005f).Turn({0, 8, 0});
        i_Model.Box({0, 0.031f, -0.02f}, {0.2f, 0.002f, 0.16f}, k_Prisoner).Round(0);
    }
}

// Builds all the looks into every item and lists them in m_Skins, so that an item can change its
// look without being rebuilt. Collider and price tag belong to the item itself and are shared by
// the looks.
void buildItem(SceneObject& i_Item) {
    auto& item = i_Item.Add<YardShopItem>();
    for (const std::string& name : k_Looks) {
        SceneObject& look = AddProp(i_Item, name, [&name](Model i_Model) { modelGoods(i_Model, name); });
        // Its name over its price tag, shown with the look.
        SceneObject& label = look.AddChild("Name", {0, 0.68f, -0.05f});
        label.Add<FaceCamera>();
        AddWorldCaption(label, name, {}, 0.075f);
        item.m_Skins.emplace_back(look);
    }
    // Reaches from 0.05 below the item's foot to 0.45 above it, the height of the radio's aerial,
    // so one box serves every look.
    i_Item.Add<BoxCollider>(Vec3(0.4f, 0.5f, 0.4f), Vec3(0, 0.2f, 0));

    SceneObject& tag = i_Item.AddChild("PriceTag", {0, 0.5f, -0.05f});
    tag.Add<FaceCamera>();
    // The card is a child of its own because it is what gets shown and hidden; the tag above it
    // keeps the components that do so.
    SceneObject& card = tag.AddChild("Card");
    AddWorldPlate(card, {}, {0.32f, 0.16f}, k_Reward, 0.05f);
    WorldLabel& price = AddWorldCaption(card, "$0", {0, 0, -0.01f}, 0.12f);
    auto& text = price.Object().Add<FormattedText>();
    text.m_Text = price;
    // The number takes the place of the braces and the dollar sign stays, so 20 reads $20.
    text.m_Format = "${0}";
    auto& pop = tag.Add<SimpleShowHIdeObject>();
    pop.m_Root = card;
    auto& table = tag.Add<ShopItemCostTable>();
    table.m_Text = text;
    table.m_Root = pop;
    item.ShopItemCostTable = table;
}

// The note and its text are separate children, so the scale of 1.5 enlarges the note and leaves
// the text at the size given.
void buildBill(SceneObject& i_Bill) {
    auto& bill = i_Bill.Add<ShopDollar>();
    AddProp(i_Bill, "Note", [](Model i_Model) { Props::Bill(i_Model, 0); }).SetLocalScale(Vec3(k_BillScale));
    bill.Text = AddWorldText(i_Bill, "", {0, 0.012f, 0}, 0.1f, Shade(k_Go, 0.35f));
    // Laid flat to be read from above, 0.012 over the bill's origin so that it is not buried in
    // the paper.
    bill.Text->Object().SetLocalEuler({90, 0, 0});
    bill.m_GameObjectTweenMovement = i_Bill.Add<GameObjectTweenMovement>();
}

// Gives a zone a thin glowing plate, hidden at first, and the component that blinks it in a good
// or a bad colour. The caller stores the result in the zone's own component.
ShopZoneBlink& addBlink(SceneObject& i_Zone, Vec2 i_Size, Color i_Good, Color i_Bad) {
    auto& blink = i_Zone.Add<ShopZoneBlink>();
    SceneObject& glow = AddProp(i_Zone, "Glow", [i_Size](Model i_Model) {
        i_Model.Box({0, 0.004f, 0}, {i_Size.x, 0.008f, i_Size.y}, k_White).Round(0).Glow();
    });
    glow.SetActive(false);
    // The plate has just been switched off, so the search must include inactive objects to find
    // its renderer.
    blink.m_MeshRenderer = glow.GetInChildren<MeshRenderer>(eSearch::IncludeInactive);
    blink.m_GoodBlink = {i_Good.WithAlpha(1), Shade(i_Good, 0.6f), 0.3f};
    blink.m_BadBlink = {i_Bad, Shade(i_Bad, 0.6f), 0.15f};
    return blink;
}

// Builds what the paying takes place on: the six stacks, the seller's tray, the area for dragging
// and the sensor that goes with the drag. It stores the suitcase in the shop itself, so a caller
// may ignore the result.
ShopSuitcase& addSuitcase(SceneObject& i_Stall, YardShop& io_Part) {
    SceneObject& object = i_Stall.AddChild("Suitcase", k_Case);
    AddProp(object, "Case", [](Model i_Model) { Props::OpenSuitcase(i_Model, k_CaseSize); });
    auto& suitcase = object.Add<ShopSuitcase>();
    const Vec3 spawn{0, 0.9f, -0.2f};
    for (int i = 0; i < 6; ++i) {
        // Three to a row: 1, 5 and 10 lie in front at z -0.14, and 20, 50 and 100 behind at 0.14.
        // For i = 4, the 50, the column is 4 % 3 = 1, which gives x 0.
        const Vec3 at{(float(i % 3) - 1) * 0.32f, 0.025f, i < 3 ? -0.14f : 0.14f};
        SceneObject& place = object.AddChild("Stack" + std::to_string(k_Values[i]), at);
        // The triggers are 0.3 by 0.26 on a grid of 0.32 by 0.28, which leaves 0.02 between
        // neighbours, so no two stacks claim the same spot.
        place.Add<BoxCollider>(Vec3(0.3f, 0.08f, 0.26f), Vec3(0, 0.03f, 0)).SetTrigger();
        auto& stack = place.Add<ShopSuitcaseDollarPosition>();
        stack.m_DollarCost = k_Values[i];
        stack.m_FirstDollarPosition = AddPoint(place, "Top", {0, 0.03f, 0.01f});
        // Taking away the stack's own position gives all six the same point above the case. For
        // the 1, at (-0.32, 0.025, -0.14), it is (0.32, 0.875, -0.06) in the stack's space.
        stack.m_DollarSpawnPosition = AddPoint(place, "From", spawn - at);
        stack.ShopZoneBlink = addBlink(place, {0.3f, 0.26f}, k_Go, k_Danger);
        suitcase.m_DollarPositions.emplace_back(stack);
    }

    SceneObject& tray = i_Stall.AddChild("SellerTray", k_Tray);
    AddProp(tray, "Tray", [](Model i_Model) {
        i_Model.Box({0, 0.01f, 0}, {0.5f, 0.02f, 0.4f}, k_WoodDark).Round(0.01f);
        i_Model.Icon("💵", {0, 0.025f, 0.1f}, 0.12f);
    });
    tray.Add<BoxCollider>(Vec3(0.5f, 0.1f, 0.4f), Vec3(0, 0.05f, 0)).SetTrigger();
    auto& zone = tray.Add<ShopZoneDollarTarget>();
    zone.m_DollarTarget = AddPoint(tray, "Lies", {0, 0.03f, 0});
    // The plate is 0.04 larger than the tray each way and lower than its top, so it shows as a rim
    // of 0.02 around it.
    zone.ShopZoneBlink = addBlink(tray, {0.54f, 0.44f}, k_Go, k_Danger);
    suitcase.m_ShopZoneDollarTarget = zone;

    SceneObject& area = i_Stall.AddChild("DragZone", {0.37f, k_Top + 0.09f, 0.42f});
    auto& drag = area.Add<ShopSuitcaseDragZone>();
    // About x 0.37, a width of 1.7 runs from -0.48 to 1.22, which takes in the tray from -0.37 and
    // the suitcase up to 1.17. Moving either of them means checking this width.
    drag.m_Zone = {1.7f, 0.8f};
    // Starts at the drag area's height of 1.09, and with a radius of 0.05 its underside is at
    // 1.04. The triggers of the stacks end at 1.095 and that of the tray at 1.1, so it meets both.
    // Raised by more than 0.055, it would pass over the stacks.
    SceneObject& sensor = i_Stall.AddChild("DragSensor", area.LocalPosition());
    sensor.Add<SphereCollider>(0.05f).SetTrigger();
    sensor.Add<RigidBody>(0.1f, true);
    suitcase.m_DragData = {.DragZone = drag, .MoveLerpPower = 14, .DragTrigger = sensor.Add<DragTrigger>()};
    io_Part.m_ShopSuitcase = suitcase;
    return suitcase;
}

void addStallProps(SceneObject& i_Stall) {
    AddProp(i_Stall, "Counter", [](Model i_Model) { Props::Counter(i_Model, k_CounterSize); });
    AddProp(i_Stall, "Awning", [](Model i_Model) { Props::Awning(i_Model, 3.4f, 1.8f, 3.8f); }, {0, 0, -0.15f});
    for (const auto& [at, yaw] : {std::pair{Vec3(-1.95f, 0, 0.55f), 10.f}, {Vec3(1.95f, 0, 0.9f), -15.f}})
        AddProp(
            i_Stall, "Crate", [](Model i_Model) { Props::Crate(i_Model, 0.7f); }, at, yaw);
    // Stands on the right-hand crate, which is 0.7 high; the two positions must change together.
    AddProp(
        i_Stall, "Stock",
        [](Model i_Model) {
            Props::Carton(i_Model, {0.5f, 0.35f, 0.4f});
        },
        {1.95f, 0.7f, 0.9f}, 20);
    AddProp(i_Stall, "Sign",
            [](Model i_Model) {
                i_Model.Box({0, 0, 0}, {1.3f, 0.34f, 0.03f}, k_Paper).Round(0.03f);
                i_Model.Text("GANG SHOP", {0, 0, -0.03f}, 0.2f, k_Danger);
            },
            {0, 0.62f, -0.03f});
}

// Turned by 180 degrees to face the customer over the counter. The welcome bubble starts hidden,
// and the component that shows it sits on the seller, which stays active while the bubble is off.
YardShopSeller& addSeller(SceneObject& i_Stall) {
    auto& person = AddPerson<CharacterWithSkin>(i_Stall, "Seller", Outfits::k_Prisoners[1], k_Seller, 180);
    auto& seller = person.Object().Add<YardShopSeller>();
    seller.CharacterBase = person.Object().Get<CharacterBase>();
    AddSellerActing(person);
    const SpeechBubble bubble = AddSpeechBubble(person.Object(), {0.7f, 1.55f, 0}, "👋😎", {0.9f, 0.55f});
    auto& welcome = person.Object().Add<SimpleShowHIdeObject>();
    welcome.m_Root = bubble.Root;
    bubble.Root.SetActive(false);
    seller.EmojiWelcomeToGang = welcome;
    return seller;
}

// The trigger and the refusal hang under i_GetOut and go on and off with it. The bubble hangs on
// the seller, to stay over his head, and so has to be hidden on its own.
void addGetOut(SceneObject& i_GetOut, YardShopSeller& i_Seller) {
    auto& refusal = i_GetOut.Add<YardShopGetOutController>();
    // Covers x from -1.6 to 1.6 and z from -1.9 to -0.3, the ground before the counter, including
    // the customer's place at (0.45, -1.3).
    refusal.m_Trigger = AddTriggerBox(i_GetOut, "AtTheCounter", {0, 0, -1.1f}, {3.2f, 2, 1.6f});
    refusal.m_Seller = i_Seller;
    const SpeechBubble bubble = AddSpeechBubble(i_Seller.Object(), {0, 2.1f, 0}, "⛔ Gang only!", {1.3f, 0.55f});
    bubble.Root.SetActive(false);
    auto& pop = i_GetOut.Add<SimpleShowHIdeObject>();
    pop.m_Root = bubble.Root;
    refusal.m_EmojiBuble = pop;
    refusal.m_Time = 2;
}

void addCameras(SceneObject& i_Stall, YardShop& io_Part) {
    SceneObject& cameras = i_Stall.AddChild("Cameras");
    const auto add = [&cameras](std::string i_Name, const Shot& i_Shot) -> VirtualCamera& {
        VirtualCamera& camera = AddVirtualCamera(cameras, std::move(i_Name), i_Shot);
        // All three views start switched off, so that building the stall does not take the picture
        // away from the player.
        camera.SetEnabled(false);
        return camera;
    };
    // The pitch grows from 20 for the seller's face, through 30 for the goods, to 60 for the
    // bills, which lie flat and are read from above. The last view aims at x 0.3, between the tray
    // at -0.12 and the suitcase at 0.66.
    io_Part.m_CamerasData = {
        .WelcomeToGang = add("WelcomeToGang", {.At = {0, 1.4f, 0.8f}, .Pitch = 20, .Distance = 4, .Time = 0.8f}),
        .SelectItem =
            add("SelectItem", {.At = {-0.85f, k_Top + 0.1f, 0.5f}, .Pitch = 30, .Distance = 3.2f, .Time = 0.8f}),
        .Shop = add("Shop", {.At = {0.3f, k_Top, 0.45f}, .Pitch = 60, .Distance = 3.4f, .Lift = 0.1f, .Time = 0.7f}),
    };
    i_Stall.Add<CameraEnableZero>();
}

/// A bouncing arrow from the suitcase to the tray, with a line, that the first payment of a visit shows.
SceneObject& addFirstTip(SceneObject& i_Stall) {
    SceneObject& tip = i_Stall.AddChild("FirstTip", {0.3f, k_Top + 0.3f, 0.85f});
    // Over the price tags on the counter, which stood before it.
    WorldLabel& line = AddWorldCaption(tip, "Drag the bills to him", {0, 0.45f, 0}, 0.11f);
    line.Object().Add<FaceCamera>();
    line.SetSeenThrough(true);
    SceneObject& arrow = AddProp(tip, "Arrow", [](Model i_Model) {
        i_Model.Box({0.1f, 0, 0}, {0.3f, 0.03f, 0.09f}, k_Reward).Round(0.01f).Glow(0.4f);
        // The head's point lies towards -x, the way from the suitcase to the tray, and the turn
        // lays it flat like the shaft. Swapping those two on the counter would mean turning the
        // arrow.
        i_Model.Cutout({-0.08f, 0, 0}, {{0, -0.11f}, {-0.16f, 0}, {0, 0.11f}}, 0.03f, k_Reward)
            .Turn({90, 0, 0})
            .Glow(0.4f);
    });
    auto& bob = arrow.Add<Wobble>();
    // Along x, so that the arrow nudges in the direction it points.
    bob.m_Bob = {0.1f, 0, 0};
    bob.m_Period = 0.9f;
    tip.SetActive(false);
    return tip;
}

} // namespace

Template<YardShopItem> YardShopItemTemplate() {
    return Template<YardShopItem>("YardShopItem", buildItem);
}

// In the order of an item's m_Skins, so an index into this list also names the look at that index.
std::vector<std::string> YardShopItemNames() {
    return k_Looks;
}

Template<ShopDollar> ShopDollarTemplate() {
    return Template<ShopDollar>("ShopDollar", buildBill);
}

// The YardShop must be there before addSuitcase and addCameras, which fill in its fields, and the
// seller before addGetOut, which hangs a bubble on him.
YardStall AddYardStall(SceneObject& i_Parent, Vec3 i_At, float i_Yaw) {
    SceneObject& stall = AddPoint(i_Parent, "YardStall", i_At, i_Yaw);
    addStallProps(stall);
    auto& part = stall.Add<YardShop>();
    part.m_RVData = {.Title = "Go shopping?", .RVPlacement = GameConstants::eRVPlacement::YardShop};
    part.m_DelayToCompletedV1 = 0.6f;
    part.m_DelayToFailV1 = 0.6f;
    part.m_ItemsData = {.Parent = AddPoint(stall, "Goods", k_GoodsRow),
                        .AmountMax = 3,
                        .Offset = 0.42f,
                        .ShopPosition = AddPoint(stall, "OnTheTray", k_Tray + Vec3(0, 0, 0.25f))};
    part.m_DelayToAddDollar = 0.8f; // the view has come down to the suitcase
    addSuitcase(stall, part);
    part.m_FirstTip = addFirstTip(stall);
    YardShopSeller& seller = addSeller(stall);
    // Both points are about a metre above the ground, so that what jumps to them arrives at the
    // hands and not at the feet.
    part.m_JumpCompletedData = {.Player = AddPoint(stall, "ToCustomer", k_Customer + Vec3(0, 1.1f, 0)),
                                .Seller = AddPoint(stall, "ToSeller", k_Seller + Vec3(0.2f, 1.0f, 0)),
                                .Velocity = 4,
                                .Power = 0.6f};
    addCameras(stall, part);

    // Two roots, one for those who may shop and one for those who are turned away. The first is
    // left empty here, and both are returned so that a caller can switch them or add to them.
    SceneObject& root = stall.AddChild("ForMembers");
    SceneObject& getOut = stall.AddChild("ForOthers");
    addGetOut(getOut, seller);
    part.m_RootController = root;
    part.m_GetOutController = getOut;
    YardShop::OnStateProgressionUpdated.Subscribe(
        stall, [seller = Ref(seller)](YardShop&, YardShop::eStateProgression i_Step) {
            if (i_Step == YardShop::eStateProgression::Init && seller) WelcomeCustomer(*seller);
        });
    return {stall, part, root, getOut, k_Customer};
}

// The ring's position is in the stall's space, since it hangs on the stall's root. Its target is
// the customer's place, so wherever the ring lies, the player ends up facing the counter from the
// same spot.
MarkerDay6& AddYardShopVisit(const YardStall& i_Stall, Vec3 i_Marker) {
    SceneObject& offer = i_Stall.Root.AddChild("ShopVisit");
    auto& marker = offer.Add<MarkerDay6>();
    marker.m_Marker = AddMarker(i_Stall.Root, "ShopVisitRing", i_Marker, 0, eMarkerLook::Yellow, 0.55f);
    marker.m_Marker->m_Target = AddPoint(i_Stall.Root, "ShopVisitPlace", k_Customer);
    marker.m_MiniGame = i_Stall.Part;
    return marker;
}

// The controller hangs on i_Parent but the marker on the stall, so i_Marker is counted from the
// stall. With an unturned stall at (1.5, 0, 6.5), a marker at (1.2, 0, -2.4) lies at (2.7, 0, 4.1)
// in the stall's parent.
GreenMiniGameController& AddYardShopMission(SceneObject& i_Parent, const YardStall& i_Stall, Vec3 i_Marker,
                                            Ref<PlayerMoveController> i_Player, int i_Purchases) {
    SceneObject& mission = i_Parent.AddChild("ShopMission");
    auto& controller = mission.Add<GreenMiniGameController>();
    controller.m_Day6MiniGamePartBase = i_Stall.Part;
    controller.m_Marker = AddMarker(i_Stall.Root, "ShopMissionMarker", i_Marker, 0, eMarkerLook::Green);
    controller.m_Marker->m_Target = AddPoint(i_Stall.Root, "ShopMissionPlace", k_Customer);
    controller.m_PlayerMoveController = std::move(i_Player);
    controller.m_DelayToCompleted = 0.5f;
    controller.m_DelayToFail = 0.5f;
    auto& rounds = mission.Add<ShopGreenMarkerSetData>();
    rounds.m_GreenMissionData.RoundAmount = i_Purchases;
    // The same shop as the controller's, so that the rounds are set on the game that the marker
    // starts.
    rounds.m_YardShop = i_Stall.Part;
    return controller;
}

} // namespace Cellblock
