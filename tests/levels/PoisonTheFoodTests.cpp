/*
 * Serves food to a line of prisoners at a counter built in code, and checks which meals pass,
 * which fail and how the round ends. The fixture assembles the whole scene with short delays, then
 * offers helpers that start the round, wait for an order and tap items through the camera. A meal
 * goes from a tapped dish to the tray, may get a sauce or the poison, and is judged when Next is
 * tapped. Tests have to close both tutorials in order and wait for someone at the counter before a
 * tap counts. The results arrive through the callback given at the start and gather in m_Results.
 */
#include "content/kit/Cameras.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/screens/TouchAreas.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "minigame/EmptyStage.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/poisonfood/PoisonTheFood.h"
#include "minigames/chores/poisonfood/PoisonTheFoodCharacter.h"
#include "minigames/chores/poisonfood/PoisonTheFoodItems.h"
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"
#include "minigames/chores/poisonfood/Screen_PoisonTheFood.h"

namespace Cellblock {
namespace {

using eStep = PoisonTheFood::eStateProgression;
using eCompletedType = MiniGamePartBase::eCompletedType;
using ePlay = PoisonTheFood::eGamePlayType;

// The icon serves both as the object's name and as the sprite by which an order is matched to its
// item.
const std::vector<std::string> k_Dishes{"🍲", "🍔", "🍝", "🌭"};
const std::vector<std::string> k_Sauces{"🍅", "🌶️"}; ///< then the poison, "💊"
// The end of the path to the food, where a prisoner stands while he is served.
constexpr Vec3 k_AtCounter{0, 0, 1.6f};

/// A counter of four dishes, two sauces and the poison, a Next button, and a line of prisoners before it, all seen
/// from the server's side.
class ServingCounter : public EmptyStage {
protected:
    // Added before the scene is built, so that the taps played by the tests have a touch area to
    // land on.
    ServingCounter() {
        m_Game.AddScreen("Taps", [](SceneObject& i_Screen) { AddTouchArea(i_Screen); });
    }

    // The enemy is given by his place in the line. An index past its end means that there is none:
    // a line of 1 with index 1 is a single friend.
    void buildCounter(ePlay i_Play, int i_LineLength, int i_EnemyIndex) {
        build([&](SceneObject& i_Root) {
            auto player = AddPlayer(i_Root, {0, 0, -3});
            m_Mover = player.Mover;
            m_Player = player.Character;
            m_Part = i_Root.AddChild("Counter").Add<PoisonTheFood>();
            PoisonTheFood& part = *m_Part;
            part.m_GamePlayType = i_Play;
            part.m_PlayerPosition = AddPath(i_Root, "ToCounter", {{0, 0, -2}});
            // The three camera poses share one view, so an item keeps its place on the screen when
            // the part switches cameras, and a tap aimed at it still hits.
            const Shot view{.At = {0, 1, 0.6f}, .Pitch = 40, .Distance = 6, .Time = 0.1f};
            part.m_CamerasData = {.MiniGame = AddCameraPose(i_Root, "Serve", view),
                                  .Food = AddCameraPose(i_Root, "Dishes", view),
                                  .Poison = AddCameraPose(i_Root, "Poison", view)};
            // The dishes stand at x = -1.2, -0.9, -0.6 and -0.3, leaving the right half of the
            // counter to the sauces.
            for (size_t i = 0; i < k_Dishes.size(); ++i)
                part.m_FoodData.Foods.emplace_back(addItem<PoisonTheFoodFood>(i_Root, k_Dishes[i], -1.2f + 0.3f * i));
            // Runs one past the sauces on purpose: the extra turn adds the poison, so it is the
            // last entry of the list. The places are x = 0.1, 0.4 and, for the poison, 0.7.
            for (size_t i = 0; i <= k_Sauces.size(); ++i) {
                const bool isPoison = i == k_Sauces.size();
                auto& sauce = addItem<PoisonTheFoodSauce>(i_Root, isPoison ? "💊" : k_Sauces[i], 0.1f + 0.3f * i);
                sauce.IsPoison = isPoison;
                sauce.m_Icon = sauce.Icon;
                sauce.m_TimeAnimation = 0.3f;
                part.m_FoodData.Sauces.emplace_back(sauce);
            }
            SceneObject& arrow = i_Root.AddChild("Arrow");
            auto& showArrow = arrow.Add<SimpleShowHIdeObject>();
            showArrow.m_Root = arrow.AddChild("Look");
            part.m_FoodData.PoisonArrow = showArrow;

            SceneObject& next = i_Root.AddChild("Next", {1.1f, 1, 0});
            part.m_NextButtonData = {.Animator = next.Add<Animator>(), .Collider = next.Add<BoxCollider>(Vec3(0.2f))};

            for (int i = 0; i < i_LineLength; ++i)
                part.m_CharactersData.Characters.emplace_back(addPrisoner(i_Root, i));
            part.m_CharactersData.EnemyIndex = i_EnemyIndex;
            part.m_CharactersData.ToFoodPath = AddPath(i_Root, "ToFood", {k_AtCounter}, 180);
            part.m_CharactersData.ExitPath = AddPath(i_Root, "Exit", {{4, 0, 3}});
            part.m_CharactersData.TrayThrowPosition = AddPoint(i_Root, "Floor", {1, 0, 2.5f});
            // Both kinds of failure share the same short timings, so the tests can wait for either
            // in the same way.
            part.m_WrongPoisonData = part.m_WrongFoodData = {.DelayToStart = 0.2f, .Time = 0.3f};

            PoisonTheFood::PoisonCutSceneData& scene = part.m_PoisonCutSceneData;
            // Tony's table is a set of its own under one root, away from the counter, and that
            // root being active is how a test sees that the cut scene has begun.
            scene.Root = i_Root.AddChild("CutScene");
            scene.FoodRoot = AddPoint(*scene.Root, "Plate", {3, 0.8f, 5});
            scene.Character = AddPerson(*scene.Root, "Tony", Outfits::k_Rival, {3, 0, 5.6f}, 180);
            scene.Camera = AddCameraPose(*scene.Root, "Table", {.At = {3, 1, 5}, .Time = 0.1f});
            scene.DelayToStart = 0.1f;
            scene.DelayToActivatePoison = 0.2f;
            scene.Fall = {.DelayToActivate = 0.3f,
                          .CharacterPosition = AddPoint(*scene.Root, "FaceDown", {3, 0, 5.4f}),
                          .CharacterMoveTime = 0.2f,
                          .Camera = AddCameraPose(*scene.Root, "Asleep", {.At = {3, 1, 5}, .Time = 0.1f})};
        });
        // Set once the scene is built, and kept short so that a result follows soon after the
        // round is decided.
        m_Part->m_DelayToCompletedV1 = m_Part->m_DelayToFailV1 = 0.1f;
        // Gives Tony's animator a one-second HeadPain state, which the winning test expects to see
        // between Idle and Fall.
        m_Part->m_PoisonCutSceneData.Character->Animator().Graph().Base().OneShot("HeadPain", AnimationClip(1));
    }

    // Works for dishes and sauces alike. The collider child and the icon are in place before
    // initRefs is called by hand, so anything it looks up on the item is already there.
    template <class Item>
    Item& addItem(SceneObject& i_Root, const std::string& i_Icon, float i_X) {
        SceneObject& object = i_Root.AddChild(i_Icon, {i_X, 1, 0});
        object.AddChild("Body").Add<BoxCollider>(Vec3(0.2f));
        auto& item = object.Add<Item>();
        item.Icon = Sprite::Named(i_Icon);
        item.initRefs();
        return item;
    }

    // Builds a complete prisoner: a walker, his tray and his speech bubble. Places count leftwards
    // from x = -1, so the third in line, place 2, starts at x = -3.
    PoisonTheFoodCharacter& addPrisoner(SceneObject& i_Root, int i_Place) {
        auto walker = AddWalker(i_Root, "Prisoner", Outfits::k_Prisoners[0], {-1 - float(i_Place), 0, 2.5f}, 90);
        walker.Mover.m_Velocity = 6;
        auto& prisoner = walker.Object().Add<PoisonTheFoodCharacter>();
        prisoner.MoveController = walker.Mover;
        prisoner.Controller = walker.Character;
        prisoner.m_SkinsData = {.Simple = {Outfits::k_Prisoners[0]}, .Enemy = Outfits::k_Rival};

        // The tray is a child of the walker and travels with him, until a wrong order makes him
        // throw it.
        SceneObject& tray = walker.Object().AddChild("Tray", {0, 1, 0.4f});
        auto& trayRules = tray.Add<PoisonTheFoodTray>();
        trayRules.NewParentAnimation = tray.Add<NewParentAnimation>();
        trayRules.FoodPosition = AddPoint(tray, "Food", {});
        // Sauces are poured from 0.3 above the spot where the dish lies.
        trayRules.SausePosition = AddPoint(tray, "Pour", {0, 0.3f, 0});
        prisoner.PoisonTheFoodTray = trayRules;

        SceneObject& bubble = walker.Object().AddChild("Bubble", {0, 2.2f, 0});
        auto& show = bubble.Add<SimpleShowHIdeObject>();
        show.m_Root = bubble.AddChild("Content");
        PoisonTheFoodCharacter::SpeechData& speech = prisoner.Speech;
        speech.Root = show;
        speech.Error = show.m_Root->AddChild("Error");
        // An order has two layouts: one shows a dish with a sauce, the other a dish alone. The
        // dish icon therefore has a slot in each, while the sauce icon has just one.
        speech.Root2Icons = show.m_Root->AddChild("FoodAndSauce");
        speech.Root1Icon = show.m_Root->AddChild("Food");
        const auto slot = [](SceneObject& i_Layout, const char* i_Name) {
            return Ref<SpriteRenderer>(i_Layout.AddChild(i_Name).Add<SpriteRenderer>());
        };
        speech.m_FoodIcons = {slot(*speech.Root2Icons, "Dish"), slot(*speech.Root1Icon, "Dish")};
        speech.m_SauceIcons = {slot(*speech.Root2Icons, "Sauce")};
        return prisoner;
    }

    void start() {
        m_Part->StartMiniGame(*m_Player, *m_Mover,
                              [this](MiniGamePartBase&, eCompletedType i_Type) { m_Results.push_back(i_Type); });
    }

    /// Through both tutorials, to the first prisoner at the counter.
    void startServing() {
        // Each tutorial is closed only after its own state has been reached, because a close event
        // that comes out of turn is ignored.
        start();
        ASSERT_TRUE(m_Game.RunUntil([this] { return m_Part->StateProgression() == eStep::TutorialFood; }));
        Screen_PoisonTheFood::OnTutorialFoodClosed.Raise();
        ASSERT_TRUE(m_Game.RunUntil([this] { return m_Part->StateProgression() == eStep::TutorialPoison; }));
        Screen_PoisonTheFood::OnTutorialPoisonClosed.Raise();
        waitForOrder();
    }

    void waitForOrder() {
        // Both conditions are needed: the helpers that read the order go through the current
        // prisoner, so there has to be one besides the right state.
        ASSERT_TRUE(m_Game.RunUntil(
            [this] { return m_Part->StateGiveFood() == PoisonTheFood::eStateGiveFood::Food && atCounter(); }));
    }

    // Null while nobody is being served. The helpers below that read the tray or the order
    // dereference it, so they may be called only after waitForOrder.
    PoisonTheFoodCharacter* atCounter() const { return m_Part->m_CharactersData.CurrentCharacter.Get(); }
    PoisonTheFoodTray& tray() const { return *atCounter()->PoisonTheFoodTray; }

    template <class Item>
    static Item& item(const std::vector<Ref<Item>>& i_Items, Sprite i_Icon) {
        for (const Ref<Item>& item : i_Items)
            if (item->Icon == i_Icon) return *item;
        // Throwing ends the test with a clear message and lets the helper return a plain
        // reference.
        throw std::runtime_error("no such item");
    }
    PoisonTheFoodFood& dish(Sprite i_Icon) const { return item(m_Part->m_FoodData.Foods, i_Icon); }
    // The order is read from the bubble at the time of the call, so the answer changes with the
    // prisoner; keep the reference if the dish is needed after Next.
    PoisonTheFoodFood& askedDish() const { return dish(atCounter()->Speech.GetFoodIcon()); }
    PoisonTheFoodFood& otherDish() const {
        // Takes the first dish left on the counter that was not ordered. Served dishes have gone
        // from the list, so one of them is never offered.
        for (const Ref<PoisonTheFoodFood>& food : m_Part->m_FoodData.Foods)
            if (food->Icon != atCounter()->Speech.GetFoodIcon()) return *food;
        throw std::runtime_error("no other dish");
    }
    PoisonTheFoodSauce& sauce(size_t i_Index) const { return *m_Part->m_FoodData.Sauces[i_Index]; }
    // The poison follows the sauces in the list, at index 2 here.
    PoisonTheFoodSauce& poison() const { return sauce(k_Sauces.size()); }
    PoisonTheFoodSauce& askedSauce() const {
        return item(m_Part->m_FoodData.Sauces, atCounter()->Speech.GetSauceIcon());
    }

    void tap(const Component& i_Item) {
        // The item is hit through the main camera and the touch area, as a player would do it, so
        // it has to be in view when the tap is played.
        const Vec3 point = Camera::Main()->WorldToScreenPoint(i_Item.Object().Position());
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(Vec2(point))));
    }
    void tapNext() { tap(*m_Part->m_NextButtonData.Collider); }
    /// Taps the dish and waits until it lies on the tray.
    void serveDish(PoisonTheFoodFood& i_Food) {
        tap(i_Food);
        // On the tray the dish becomes a child of the food point, at exactly zero. On the counter
        // its local height is 1, so the condition cannot hold before it has arrived.
        ASSERT_TRUE(m_Game.RunUntil([&] { return i_Food.Object().LocalPosition() == Vec3(0); }));
    }
    void pour(PoisonTheFoodSauce& i_Sauce) {
        tap(i_Sauce);
        // Waits for the pouring and for the way back, so the next tap finds the sauce at its own
        // place again.
        ASSERT_TRUE(m_Game.RunUntil([&] { return !i_Sauce.IsAnimation() && !i_Sauce.IsMoveToDefaultPosition(); }));
    }

    Ref<PlayerMoveController> m_Mover;
    Ref<CharacterPlayerRun> m_Player;
    Ref<PoisonTheFood> m_Part;
    std::vector<eCompletedType> m_Results;
};

TEST_F(ServingCounter, DishesGoOnTheTrayAndBackAndSaucesCountOnlyOverAFood) {
    buildCounter(ePlay::FoodAndSauce, 1, 1);
    startServing();
    PoisonTheFoodFood& first = askedDish();
    PoisonTheFoodFood& second = otherDish();
    // Remembered before the first tap, to check that a dish which is replaced returns to the same
    // spot.
    const Vec3 home = first.Object().Position();

    // Both pours run to their end over an empty tray, so it is the missing dish that makes them
    // count for nothing.
    pour(sauce(0));
    EXPECT_FALSE(tray().Sauce) << "a sauce poured on an empty tray is no sauce";
    pour(poison());
    EXPECT_FALSE(tray().IsHavePoison) << "nor poison";

    serveDish(first);
    EXPECT_EQ(tray().Food.Get(), &first);
    EXPECT_EQ(first.Object().Parent(), tray().FoodPosition.Get());
    serveDish(second);
    EXPECT_EQ(tray().Food.Get(), &second) << "another dish takes the first one's place";
    // The new dish is on the tray while the old one may still be on its way, so its return is
    // waited for separately.
    ASSERT_TRUE(m_Game.RunUntil([&] { return !first.IsMoveToDefaultPosition(); }));
    EXPECT_THAT(first.Object().Position(), IsWithin(0.01f, home));
    tap(second);
    m_Game.Run(1);
    EXPECT_FALSE(tray().Food) << "the dish on the tray goes home when tapped";

    serveDish(first);
    pour(poison());
    EXPECT_TRUE(tray().IsHavePoison);
    // The second tap comes 0.1 s into a pour of 0.3 s, and the tap on the other sauce follows at
    // once. The tray has to name the last one straight away, without waiting for the pour to end.
    tap(sauce(1));
    m_Game.Run(0.1f);
    tap(sauce(1));
    tap(sauce(0));
    EXPECT_EQ(tray().Sauce.Get(), &sauce(0)) << "the last sauce tapped counts, even one that is already pouring";
    EXPECT_TRUE(tray().IsHavePoison) << "and a later sauce washes no poison off";
}

TEST_F(ServingCounter, TapsCountOnlyWhileSomeoneWaitsAtTheCounter) {
    buildCounter(ePlay::FoodAndSauce, 1, 1);
    start();
    ASSERT_TRUE(m_Game.RunUntil([this] { return m_Part->StateProgression() == eStep::TutorialFood; }));
    const Vec3 home = m_Part->m_FoodData.Foods[0]->Object().Position();
    // A dish tapped behind the tutorial must stay where it is; its position is compared once the
    // first order is up.
    tap(*m_Part->m_FoodData.Foods[0]);
    // Raised out of turn: closing the second tutorial may not skip the first.
    Screen_PoisonTheFood::OnTutorialPoisonClosed.Raise();
    EXPECT_EQ(m_Part->StateProgression(), eStep::TutorialFood) << "the tutorials close in their order";
    Screen_PoisonTheFood::OnTutorialFoodClosed.Raise();
    ASSERT_TRUE(m_Game.RunUntil([this] { return m_Part->StateProgression() == eStep::TutorialPoison; }));
    Screen_PoisonTheFood::OnTutorialPoisonClosed.Raise();
    waitForOrder();
    EXPECT_THAT(m_Part->m_FoodData.Foods[0]->Object().Position(), IsWithin(0.001f, home));

    // With nothing on the tray, half a second after Next the same prisoner is still waiting for
    // his food.
    tapNext();
    m_Game.Run(0.5f);
    EXPECT_EQ(m_Part->StateGiveFood(), PoisonTheFood::eStateGiveFood::Food) << "Next with an empty tray serves nobody";
    EXPECT_EQ(atCounter(), m_Part->m_CharactersData.Characters[0].Get());
}

// One meal and its verdict: who is served, what he gets, and which of the two failures follows. At
// most one failure is set in a case, even where the dish and the poison are both wrong.
struct ServeCase {
    std::string Name;
    bool IsEnemy, IsRightDish, IsPoisoned;
    bool IsWrongPoison, IsWrongOrder; ///< neither: he is served
};

class ServingOne : public ServingCounter, public testing::WithParamInterface<ServeCase> {};

TEST_P(ServingOne, EndsAsTheOrderAndThePoisonDecide) {
    const ServeCase& test = GetParam();
    // The prisoner under test is the first in line, and the second is there so that a good meal
    // has someone to be followed by. Index 0 makes the first one the enemy, index 1 the second.
    buildCounter(ePlay::OneFood, 2, test.IsEnemy ? 0 : 1);
    int wrongPoisons = 0;
    PoisonTheFood::OnWrongPoison.Subscribe(*m_Part, [&] { ++wrongPoisons; });
    startServing();
    PoisonTheFoodCharacter& prisoner = *atCounter();
    PoisonTheFoodFood& food = test.IsRightDish ? askedDish() : otherDish();
    serveDish(food);
    if (test.IsPoisoned) pour(poison());
    // The button's glow judges the order alone, and poison only for the enemy.
    EXPECT_EQ(m_Part->m_NextButtonData.Animator->GetBool("Attention"),
              test.IsRightDish && (!test.IsEnemy || test.IsPoisoned));
    tapNext();
    // The dish leaves the counter's list as soon as Next is tapped, whether the meal was right or
    // wrong.
    EXPECT_FALSE(std::ranges::any_of(m_Part->m_FoodData.Foods, [&](auto& i_Food) { return i_Food.Get() == &food; }));

    if (!test.IsWrongPoison && !test.IsWrongOrder) {
        EXPECT_NE(m_Part->StateProgression(), eStep::GameOver);
        ASSERT_TRUE(m_Game.RunUntil([&] { return atCounter() && atCounter() != &prisoner; })) << "the next one comes";
        EXPECT_FALSE(prisoner.Speech.Root->m_Root->IsActiveSelf());
        return;
    }
    // The state is GameOver right after the tap, while the callback comes only after the failure
    // has played out.
    EXPECT_EQ(m_Part->StateProgression(), eStep::GameOver);
    ASSERT_TRUE(m_Game.RunUntil([this] { return !m_Results.empty(); }));
    EXPECT_EQ(m_Results, std::vector{eCompletedType::FailGameplay});
    EXPECT_EQ(wrongPoisons, test.IsWrongPoison ? 1 : 0);
    // The two failures look different: a wrong order shows the error in the bubble, makes him
    // scream and sends the tray to the floor, and a wrong use of poison does none of these.
    EXPECT_EQ(prisoner.Speech.Error->IsActiveSelf(), test.IsWrongOrder);
    EXPECT_EQ(prisoner.Controller->Animator().GetBool("Scream"), test.IsWrongOrder);
    EXPECT_EQ(prisoner.PoisonTheFoodTray->Object().Parent() == m_Part->m_CharactersData.TrayThrowPosition.Get(),
              test.IsWrongOrder);
}

// When both are wrong, the order of judging shows. For a friend the dish comes first, so a wrong
// and poisoned meal is a wrong order. For the enemy the poison comes first, so a wrong dish
// without it is a wrong poison, and only a poisoned one is a wrong order.
INSTANTIATE_TEST_SUITE_P(Cases, ServingOne,
                         testing::Values(ServeCase{"FriendServed", false, true, false, false, false},
                                         ServeCase{"FriendPoisoned", false, true, true, true, false},
                                         ServeCase{"FriendWrongAndPoisoned", false, false, true, false, true},
                                         ServeCase{"FriendWrong", false, false, false, false, true},
                                         ServeCase{"EnemyPoisoned", true, true, true, false, false},
                                         ServeCase{"EnemyNotPoisoned", true, true, false, true, false},
                                         ServeCase{"EnemyWrongButPoisoned", true, false, true, false, true},
                                         ServeCase{"EnemyWrongNotPoisoned", true, false, false, true, false}),
                         [](const auto& i_Info) { return i_Info.param.Name; });

TEST_F(ServingCounter, FriendsAskForASauceFirstAndTheEnemyOnlyForHisDishWithTheArrowOnThePoison) {
    buildCounter(ePlay::FoodAndSauce, 2, 1);
    startServing();
    const PoisonTheFoodCharacter::SpeechData& first = atCounter()->Speech;
    ASSERT_TRUE(first.GetSauceIcon()) << "the first in line asks for a sauce";
    EXPECT_NE(first.GetSauceIcon(), poison().Icon);
    serveDish(askedDish());
    // The asked sauce has just been shown not to be the poison, so it is one of the two real ones
    // and this picks the other.
    PoisonTheFoodSauce& other = &askedSauce() == &sauce(0) ? sauce(1) : sauce(0);
    pour(other);
    EXPECT_FALSE(m_Part->isCorrectCharacterFood()) << "the wrong sauce";
    // A second pour replaces the wrong sauce, which turns the same meal into a correct one without
    // a new dish.
    pour(askedSauce());
    EXPECT_TRUE(m_Part->isCorrectCharacterFood());
    // Copied before Next, since the dish leaves with its prisoner and the next order is compared
    // with it.
    const Sprite served = tray().Food->Icon;
    tapNext();

    waitForOrder();
    ASSERT_TRUE(atCounter()->IsEnemy());
    EXPECT_EQ(atCounter()->Speech.GetFoodIcon() == served, false) << "a served dish is not ordered again";
    EXPECT_FALSE(atCounter()->Speech.GetSauceIcon()) << "the enemy wants no sauce";
    const SceneObject& arrow = *m_Part->m_FoodData.PoisonArrow->m_Root;
    serveDish(otherDish());
    EXPECT_FALSE(arrow.IsActiveSelf()) << "the arrow waits for his own dish";
    serveDish(askedDish());
    EXPECT_TRUE(arrow.IsActiveSelf());
    pour(poison());
    // The arrow takes a moment to hide after the poison has been poured.
    m_Game.Run(0.3f);
    EXPECT_FALSE(arrow.IsActiveSelf());
    EXPECT_TRUE(m_Part->isCorrectCharacterFood());
}

TEST_F(ServingCounter, AFriendWhoWantsNoSauceTakesAnyOrNone) {
    buildCounter(ePlay::FoodAndSauce, 1, 1);
    startServing();
    // Switching the layouts by hand turns his order into one for a dish alone, whatever he had
    // asked for.
    atCounter()->Speech.Root2Icons->SetActive(false);
    atCounter()->Speech.Root1Icon->SetActive(true);
    serveDish(askedDish());
    EXPECT_TRUE(m_Part->isCorrectCharacterFood());
    // A sauce that was not ordered does not spoil the meal, so it is correct both before and after
    // the pour.
    pour(sauce(1));
    EXPECT_TRUE(m_Part->isCorrectCharacterFood());
}

TEST_F(ServingCounter, TheWholeLineServedPutsTheEnemyToSleepAtHisTableAndWins) {
    buildCounter(ePlay::FoodAndSauce, 2, 0);
    startServing();
    for (int served = 0; served < 2; ++served) {
        // startServing has already waited for the first order, so only the second needs a wait.
        if (served) waitForOrder();
        PoisonTheFoodCharacter& prisoner = *atCounter();
        serveDish(askedDish());
        // The enemy at index 0 gets the poison and, having no sauce in his order, nothing else;
        // the friend after him gets the sauce he asks for.
        if (prisoner.IsEnemy()) pour(poison());
        if (prisoner.Speech.GetSauceIcon()) pour(askedSauce());
        tapNext();
    }
    const PoisonTheFood::PoisonCutSceneData& scene = m_Part->m_PoisonCutSceneData;
    ASSERT_TRUE(scene.Root->IsActiveSelf());
    // The very dish that the enemy was served has moved from his tray to the plate in the cut
    // scene.
    EXPECT_EQ(m_Part->m_CharactersData.Characters[0]->PoisonTheFoodTray->Food->Object().Parent(), scene.FoodRoot.Get());
    std::vector<std::string> tonysMoves;
    const Animator& tony = scene.Character->Animator();
    // Called as the wait's condition, it notes a state only when it differs from the last one, so
    // a state that lasts many frames is listed once. It ends when the result is in and Tony has
    // begun to fall.
    const auto watch = [&] {
        if (tonysMoves.empty() || tonysMoves.back() != tony.StateName()) tonysMoves.push_back(tony.StateName());
        return m_Results.size() == 1 && tonysMoves.back() == "Fall";
    };
    ASSERT_TRUE(m_Game.RunUntil(watch));
    EXPECT_EQ(m_Results, std::vector{eCompletedType::Victory});
    EXPECT_THAT(tonysMoves, testing::ElementsAre("Idle", "HeadPain", "Fall"));
    // The move to the floor takes 0.2 s, so half a second is enough for him to lie at his final
    // place.
    m_Game.Run(0.5f);
    EXPECT_THAT(scene.Character->Object().Position(), IsWithin(0.01f, scene.Fall.CharacterPosition->Position()));
}

} // namespace
} // namespace Cellblock
