/*
 * Plays the Day04PoisonFood level and checks a loss by poison with its retry at the counter, a
 * loss by a wrong dish, and the marks that sauce and pills leave on the food. The level and the
 * PoisonTheFood part inside it keep separate steps, named eStep and ePartStep here. One test
 * leaves the play to the scripted Player; the others stop it once a character waits for his food
 * and then tap the items themselves, at the screen points of their world positions.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/screens/MenuManager.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/markers/Marker.h"
#include "minigames/chores/poisonfood/Day04PoisonFood.h"
#include "minigames/chores/poisonfood/PoisonTheFood.h"
#include "minigames/chores/poisonfood/PoisonTheFoodCharacter.h"
#include "minigames/chores/poisonfood/PoisonTheFoodItems.h"
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"
#include "minigames/chores/poisonfood/Screen_PoisonTheFood.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/screens/Screen_SimpleMove.h"

namespace Cellblock {
namespace {

using eStep = Day04PoisonFood::eStateProgression;
using ePartStep = PoisonTheFood::eStateProgression;

class Lunch : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::Day04PoisonFood}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
    }

    static Day04PoisonFood& level() { return *Scene::Find<Day04PoisonFood>(); }
    static PoisonTheFood& part() { return *level().m_PoisonTheFood.PoisonTheFood; }
    // False for a missing screen as well as for a closed one. The first test sees it open before
    // the retry, which gives the later false its meaning.
    static bool isWalkScreenOpen() {
        const Screen_SimpleMove* screen = MenuManager::Instance().GetMenuScreen<Screen_SimpleMove>();
        return screen && screen->IsOpen();
    }
    static const SceneObject& wrongPoisonPanel() { return *Scene::Find<Screen_PoisonTheFood>()->m_WrongPoison; }

    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(Lunch, APoisonedFriendShowsWhyAndTheRetryStartsAtTheCounter) {
    EXPECT_TRUE(isWalkScreenOpen());
    m_Player.TriesToLose = true;
    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePartStep::GameOver; }));
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame);
    // The part may reach GameOver before the panel is up, so the panel is waited for.
    ASSERT_TRUE(m_Game.RunUntil([] { return wrongPoisonPanel().IsActiveInHierarchy(); }));

    ASSERT_TRUE(m_Player.LoseAndRetry());
    ASSERT_TRUE(m_Game.RunUntil([] { return Scene::Find<Day04PoisonFood>(); }));
    EXPECT_FALSE(level().m_PoisonTheFood.Marker->Object().IsActiveSelf());
    // Two frames are too few for a walk, so a level that is at MiniGame by then began there.
    m_Game.Step(2);
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame) << "with no walk";
    EXPECT_FALSE(isWalkScreenOpen());
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == ePartStep::TutorialFood; }));
    EXPECT_FALSE(wrongPoisonPanel().IsActiveInHierarchy());

    // The flag outlasts the retry; left set, the scripted player would go on trying to lose.
    m_Player.TriesToLose = false;
    ASSERT_TRUE(m_Player.WinLevel());
    // The check point is static and outlives the level, so a win has to clear it, or the next
    // launch would resume at the counter.
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint, MiniGameBase::eCheckPoint::NoCheckPoint) << "the next lunch walks again";
}

TEST_F(Lunch, AWrongDishMakesHimScreamWithNoWordOfPoison) {
    // Both conditions are needed: the character is dereferenced right after this.
    ASSERT_TRUE(m_Player.PlayUntil([] {
        return part().StateGiveFood() == PoisonTheFood::eStateGiveFood::Food &&
               part().m_CharactersData.CurrentCharacter;
    }));
    const PoisonTheFoodCharacter& first = *part().m_CharactersData.CurrentCharacter;
    // Taps the first food whose icon differs from the one he asks for, then leaves the loop so
    // that he gets a single wrong dish.
    for (const Ref<PoisonTheFoodFood>& food : part().m_FoodData.Foods)
        if (food->Icon != first.Speech.GetFoodIcon()) {
            ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(ScreenPointOf(food->Object().Position()))));
            break;
        }
    m_Game.Run(0.5f);
    // The next button is an object in the world with a collider, so it is tapped through its
    // projected position, like the food.
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(ScreenPointOf(part().m_NextButtonData.Collider->Object().Position()))));
    ASSERT_EQ(part().StateProgression(), ePartStep::GameOver);
    ASSERT_TRUE(m_Game.RunUntil([&] { return first.Speech.Error->IsActiveInHierarchy(); }));
    EXPECT_EQ(first.Controller->Animator().StateName(), "Scream");
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == MiniGameBase::eState::Fail; }));
    // Looked at once the level has failed, so that a panel coming up late would be caught too.
    EXPECT_FALSE(wrongPoisonPanel().IsActiveInHierarchy());
}

// What is poured shows on the food: a sauce as a drizzle, the pills as specks, on the tray that they were poured on.
TEST_F(Lunch, APouredSauceAndThePillsShowOnTheFood) {
    ASSERT_TRUE(m_Player.PlayUntil([] {
        return part().StateGiveFood() == PoisonTheFood::eStateGiveFood::Food &&
               part().m_CharactersData.CurrentCharacter;
    }));
    const SceneObject& tray = part().m_CharactersData.CurrentCharacter->PoisonTheFoodTray->Object();
    // An ASSERT inside a lambda leaves just the lambda: after a failed tap the test still goes on.
    const auto tap = [&](const SceneObject& i_Item) {
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(ScreenPointOf(i_Item.Position()))));
        m_Game.Run(0.5f);
    };
    // The marks must exist as children of the tray even while hidden, since the result of
    // FindChild is dereferenced.
    const auto isShown = [&](const char* i_Mark) { return tray.FindChild(i_Mark)->IsActiveInHierarchy(); };
    const PoisonTheFoodSauce* sauce = nullptr;
    const PoisonTheFoodSauce* pills = nullptr;
    // Sorts the sauces by IsPoison into the two pointers; the last of each kind wins. There must
    // be one of each, as both are dereferenced below.
    for (const Ref<PoisonTheFoodSauce>& each : part().m_FoodData.Sauces) (each->IsPoison ? pills : sauce) = each.Get();
    tap(sauce->Object());
    EXPECT_FALSE(isShown("SauceMark")) << "nothing to pour it on";
    tap(part().m_FoodData.Foods.front()->Object());
    m_Game.Run(2.2f); // until the bottle is home again
    tap(sauce->Object());
    EXPECT_TRUE(isShown("SauceMark"));
    EXPECT_FALSE(isShown("PoisonMark"));
    // With the half second inside tap, 2.7 s pass between the sauce and the pills, as between the
    // food and the sauce.
    m_Game.Run(2.2f);
    tap(pills->Object());
    EXPECT_TRUE(isShown("PoisonMark"));
}

} // namespace
} // namespace Cellblock
