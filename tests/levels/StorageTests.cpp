/*
 * Drives the storage mission through a simulated game: it taps keys, moves the player, lets game
 * time pass and reads the state of the level's parts. The keypad fixture has a scripted player
 * walk to the keys, and the seated guard's tests build on it but stop earlier, around the blow.
 * The walking guard has a fixture of its own, which builds another form of the level and puts the
 * player on the keypad's marker directly. A full entry changes the keypad's state at once, but
 * what follows from it, such as a lost attempt or an open door, is read after the blink has run
 * out.
 */
#include "content/kit/HintHand.h"
#include "content/levels/storage/StorageLevel.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/SimpleDoor.h"
#include "minigames/stealth/storage/Storage.h"
#include "minigames/stealth/storage/StorageCop.h"
#include "minigames/stealth/storage/StorageCopV2.h"
#include "minigames/stealth/storage/StorageMiniGame.h"
#include "minigames/stealth/storage/StorageMiniGameV2.h"
#include "minigames/stealth/storage/StoragePC.h"
#include "minigames/stealth/storage/StoragePinCode.h"
#include "minigames/stealth/storage/StoragePinCodeButton.h"
#include "minigames/stealth/storage/StoragePlayerV2.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "support/GameHarness.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using ePin = StoragePinCode::eState;
using ePart = StoragePartBase::eState;

// Comes to 0.3 + 3 * 0.4 = 1.5 seconds. The tests mostly run 0.1 longer, so that what the end of
// the blink sets off has happened when they look.
constexpr float k_Blink = 0.3f + 3 * (0.2f + 0.2f); ///< seconds of a blink with the default timings

/// The level's hint hands whose glove shows.
std::vector<const HintHand*> shownGloves() {
    std::vector<const HintHand*> gloves;
    // Activity is asked of the whole hierarchy, so a glove that is itself on but hangs under a
    // switched-off parent does not count.
    for (const HintHand* hand : Scene::FindByName("Hints")->GetAllInChildren<HintHand>())
        if (hand->m_Glove->Object().IsActiveInHierarchy()) gloves.push_back(hand);
    return gloves;
}

/// The storage mission, played alone, brought to the keypad by the scripted player.
class StorageKeypad : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{eKind::Storage}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        m_Part = Scene::Find<StorageMiniGameV2>();
        // The helpers below dereference the part unchecked, so a level without it has to end the
        // test here.
        ASSERT_TRUE(m_Part);
    }

    void reachKeypad() {
        // Both conditions are needed: the level has to have handed over to the keypad, and the
        // keypad has to be taking digits.
        ASSERT_TRUE(m_Player.PlayUntil(
            [&] { return m_Part->State() == ePart::PinCode && keypad().State() == ePin::EnterPin; }));
        m_Game.Run(1); // the walk to the keys and the camera
    }
    // Looked up through the part at every call, so it may be used only after SetUp has found the
    // part.
    StoragePinCode& keypad() const { return *m_Part->m_StoragePinCode; }
    static PlayerMoveController& mover() { return *Scene::Find<Storage>()->m_PlayerMoveController; }
    // The key's place in the world is projected to the screen at the moment of the tap, so the
    // camera must have come to rest first, which is what the last second of reachKeypad is for.
    void press(const StoragePinCodeButton& i_Key) { m_Game.Tap(ScreenPointOf(i_Key.Object().Position())); }
    // Compares whole labels, so a key whose text is longer than one character is never taken for a
    // digit. The test fails if no key bears the label.
    void press(char i_Label) {
        for (const Ref<StoragePinCodeButton>& key : keypad().m_Numbers)
            if (key->Text() == std::string(1, i_Label)) return press(*key);
        FAIL() << "no key " << i_Label;
    }
    void type(const std::string& i_Digits) {
        for (const char digit : i_Digits) press(digit);
    }
    /// A PIN of the right length that is not the one drawn.
    std::string wrongPin() const {
        // Changing the first digit is enough: 13452 becomes 23452, and 73452 becomes 13452. The
        // result depends on the PIN alone, so repeated calls agree as long as no new PIN is drawn,
        // and a test can compare the entry with a second call.
        std::string pin = keypad().PinCode();
        pin[0] = pin[0] == '1' ? '2' : '1';
        return pin;
    }
    std::string attemptsShown() const { return keypad().m_PinCodeAttemp->Text()->Text(); }

    GameHarness m_Game;
    Player m_Player{m_Game};
    Ref<StorageMiniGameV2> m_Part;
};

// The keypad is not visited here: half a second after the level is reached, the PIN must already
// be drawn and its page must be up in place of the login page.
TEST_F(StorageKeypad, ThePinIsDrawnFromTheKeysLabelsAndShownOnTheComputerFromTheStart) {
    m_Game.Run(0.5f);
    const std::string pin = keypad().PinCode();
    ASSERT_EQ(pin.size(), 5u);
    for (const char digit : pin) EXPECT_TRUE(std::isdigit(digit)) << pin;
    EXPECT_TRUE(m_Part->m_PC->m_PinCodeRoot->IsActiveSelf());
    EXPECT_FALSE(m_Part->m_PC->m_LoginRoot->IsActiveSelf());
    EXPECT_EQ(m_Part->m_PC->m_PincodeText->Text()->Text(), pin);
}

// The glove that shows where to type covers none of the keys, and goes once he has pressed one.
TEST_F(StorageKeypad, TheTypingHandCoversNoKeyAndGoesAfterTheFirstPress) {
    reachKeypad();
    const std::vector<const HintHand*> gloves = shownGloves();
    // Fatal, because the next line takes the first glove.
    ASSERT_EQ(gloves.size(), 1u);
    // Measured on the screen, where the taps land. The loop below asks about the middle of a key,
    // the point that press() taps.
    const Rect glove = gloves[0]->m_Glove->Object().Require<RectTransform>().ScreenRect();
    for (const Ref<StoragePinCodeButton>& key : keypad().m_Numbers)
        EXPECT_FALSE(glove.Contains(ScreenPointOf(key->Object().Position()))) << "key " << key->Text();
    press(keypad().PinCode()[0]);
    m_Game.Run(0.2f);
    EXPECT_TRUE(shownGloves().empty());
}

// There is no confirming key: the fifth digit completes the entry and has it judged. The first two
// mistakes lead to AttempError and back to EnterPin, while the third goes straight to Wrong.
TEST_F(StorageKeypad, EachWrongEntryCostsAnAttemptAfterItsBlinkAndTheThirdCallsTheCop) {
    reachKeypad();
    for (const int left : {2, 1}) {
        type(wrongPin());
        EXPECT_EQ(keypad().State(), ePin::AttempError);
        // The blink has just begun, so this digit must be dropped and the entry must still hold
        // the five wrong ones.
        press('1');
        EXPECT_EQ(keypad().Entry(), wrongPin()) << "digits typed during the blink are ignored";
        // The entry is cleared and the counter goes down by the end of the blink, so neither is
        // checked before.
        m_Game.Run(k_Blink + 0.1f);
        EXPECT_EQ(keypad().State(), ePin::EnterPin);
        EXPECT_EQ(keypad().Entry(), "");
        EXPECT_EQ(keypad().AttempAmountNow(), left);
        EXPECT_EQ(attemptsShown(), std::to_string(left) + " TRIES LEFT");
    }
    type(wrongPin());
    EXPECT_EQ(keypad().State(), ePin::Wrong);
    m_Game.Run(k_Blink + 0.1f);
    EXPECT_TRUE(m_Part->IsFinished());
    EXPECT_TRUE(m_Part->m_WrongRoot->IsActiveSelf());
    EXPECT_TRUE(m_Part->m_Cop->m_Character->Animator().GetBool("Scream"));
    // Cancel does work during the blink of an ordinary mistake, so it is the strictest key to try
    // here.
    press(*keypad().m_CancelButton);
    EXPECT_EQ(keypad().StateTemp(), ePin::Wrong) << "after the result even the cancel key is dead";
    // The level part is finished already, but the mini game itself reports the failure later,
    // after the cop's shout.
    m_Game.Run(3);
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Fail);
}

TEST_F(StorageKeypad, TheDeleteKeyTakesBackADigitAndCostsNothing) {
    reachKeypad();
    int felt = 0;
    // Subscribed after the walk to the keypad, so that haptics felt on the way are not counted.
    Device::OnHaptic.Subscribe([&](eHaptic) { ++felt; });
    press(*keypad().m_RemoveButton);
    EXPECT_EQ(keypad().Entry(), "");
    EXPECT_EQ(felt, 1) << "an empty entry still answers the press";
    const std::string pin = keypad().PinCode();
    // With the PIN 48213 this types 48, takes back the 8, leaving 4, and then types 8213, which
    // completes the right entry.
    type(pin.substr(0, 2));
    press(*keypad().m_RemoveButton);
    EXPECT_EQ(keypad().Entry(), pin.substr(0, 1));
    type(pin.substr(1));
    EXPECT_EQ(keypad().State(), ePin::Completed);
    EXPECT_EQ(keypad().AttempAmountNow(), 3);
}

TEST_F(StorageKeypad, CancelLeavesAtOnceKeepsTheAttemptsAndTheKeysWaitForANewStepOnTheMarker) {
    reachKeypad();
    // Leaves the keypad blinking over a mistake, so that cancel is tried at its most awkward
    // moment.
    type(wrongPin());
    press(*keypad().m_CancelButton);
    EXPECT_EQ(keypad().StateTemp(), ePin::Idle) << "the cancel key works during the blink";
    // The keypad has noted the cancel already; the level part gets two frames to follow and give
    // the joystick back.
    m_Game.Step(2);
    EXPECT_EQ(m_Part->State(), ePart::MiniGame);
    EXPECT_TRUE(mover().InputWorks());
    // Lets the interrupted blink run out: it must not bring the keypad back to EnterPin, and the
    // attempt it stood for is still lost, leaving 2 of 3.
    m_Game.Run(k_Blink);
    EXPECT_EQ(keypad().State(), ePin::Idle);
    EXPECT_EQ(keypad().AttempAmountNow(), 2);

    // Back on the marker, the same PIN is typed with the attempts that are left.
    ASSERT_TRUE(m_Player.PlayUntil([&] { return keypad().State() == ePin::EnterPin; }));
    EXPECT_EQ(keypad().AttempAmountNow(), 2);
    // As in reachKeypad, the taps have to wait for the walk to the keys and the camera.
    m_Game.Run(1);
    type(keypad().PinCode());
    m_Game.Run(k_Blink + 0.1f);
    EXPECT_TRUE(m_Part->m_LevelWinData.Door->IsOpen());
    EXPECT_TRUE(m_Part->IsFinished());
}

// Follows the win in stages: the door is open after the blink, two seconds later he has walked off
// while the game still plays, and another 1.5 seconds on it is completed.
TEST_F(StorageKeypad, ARightPinOpensTheDoorWalksThePlayerOutAndWinsAfterTheDelays) {
    reachKeypad();
    type(keypad().PinCode());
    EXPECT_EQ(keypad().State(), ePin::Completed);
    m_Game.Run(k_Blink + 0.1f);
    EXPECT_TRUE(m_Part->m_LevelWinData.Door->IsOpen());
    // Taken once the door is open, so that the distance measured below is that of the walk out and
    // not of the approach to the keys.
    const Vec3 atKeys = mover().Object().Position();
    m_Game.Run(1.5f + 0.5f);
    EXPECT_GT(Distance(mover().Object().Position(), atKeys), 0.5f);
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Playing);
    m_Game.Run(1.5f);
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Completed);
}

TEST_F(StorageKeypad, APinMayRepeatOneLabelInEveryPlace) {
    StoragePinCode& pin = keypad();
    // With a single key left, a draw that used each label once could not fill five places, so the
    // PIN has to be that label five times over.
    pin.m_Numbers.resize(1);
    pin.Reset(5, 3);
    EXPECT_EQ(pin.PinCode(), std::string(5, pin.m_Numbers[0]->Text()[0]));
    EXPECT_EQ(pin.State(), ePin::Idle);
}

/// The seated guard watches the way to the keys until he is knocked out.
class StorageGuard : public StorageKeypad {
protected:
    /// Into its south-east corner, well away from the keypad's marker.
    void stepInto(const TriggerGameObject& i_Area) {
        // East is positive x and south is negative z here.
        mover().Object().SetPosition(i_Area.Object().Position() + Vec3(0.6f, 0, -1.1f));
        m_Game.Run(0.2f);
    }
    StoragePlayerV2& knockOut() const { return *Scene::Find<StoragePlayerV2>(); }
};

TEST_F(StorageGuard, WalkingIntoHisSightBeforeTheBlowLandsFailsAtOnceAndThenNothingElseCounts) {
    // WasHit() turns true as the strike begins, not when it lands. That gap, in which the guard's
    // sight is still on, is what this test needs.
    ASSERT_TRUE(m_Player.PlayUntil([&] { return knockOut().WasHit(); }));
    ASSERT_TRUE(m_Part->m_CopLookTrigger->Object().IsActiveSelf()) << "the strike has not landed yet";
    stepInto(*m_Part->m_CopLookTrigger);
    EXPECT_TRUE(m_Part->IsFinished());
    EXPECT_FALSE(m_Part->m_CopLookTrigger->Object().IsActiveSelf());
    EXPECT_TRUE(m_Part->m_Cop->m_Character->Animator().GetBool("Scream"));

    // The keypad's marker is dead after the result, even where it still shows.
    m_Part->m_TriggerPin->Show();
    // Gives the marker a frame in the scene before he is put on it.
    m_Game.Step();
    mover().Object().SetPosition(m_Part->m_TriggerPin->Object().Position());
    m_Game.Run(0.3f);
    EXPECT_EQ(m_Part->State(), ePart::MiniGame);
    EXPECT_EQ(keypad().StateTemp(), ePin::Idle);
    m_Game.Run(3);
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Fail);
}

// The player is taken to the guard's back as soon as his body touches the yellow ring, where one who sees his feet on
// it stops, rather than once his middle crosses it.
TEST_F(StorageGuard, HisBodyTouchingTheYellowRingTakesHimToTheGuardsBack) {
    constexpr float k_Ring = 0.55f, k_Body = 0.28f; // metres: the ring's and a figure's capsule
    ASSERT_TRUE(m_Player.PlayUntil([&] { return knockOut().m_HitMarker->Object().IsActiveInHierarchy(); }));
    m_Game.Run(0.5f);
    // Puts him 0.55 + 0.28 - 0.05 = 0.78 metres from the ring's middle: the two capsules overlap
    // by 5 centimetres, while his own middle is still 0.23 outside the ring.
    mover().Object().SetPosition(knockOut().m_HitMarker->Object().Position() + Vec3(0, 0, -(k_Ring + k_Body - 0.05f)));
    m_Game.Run(0.3f);
    EXPECT_TRUE(knockOut().WasHit());
    EXPECT_FALSE(m_Part->IsFinished()) << "the ring's edge lies out of his sight";
}

// The hand points the way to the yellow ring, but not once he is close to it, where it would hide him and the ring.
TEST_F(StorageGuard, TheRingsHandGoesAsHeComesCloseToIt) {
    ASSERT_TRUE(m_Player.PlayUntil([&] { return knockOut().m_HitMarker->Object().IsActiveInHierarchy(); }));
    m_Game.Run(0.5f);
    const Vec3 ring = knockOut().m_HitMarker->Object().Position();
    mover().Object().SetPosition(ring + Vec3(0, 0, -4));
    m_Game.Run(0.2f);
    EXPECT_EQ(shownGloves().size(), 1u);
    // At 1.2 metres he is beyond the 0.83 at which his body meets the ring, so the hand goes
    // because he is near and not because the strike has begun, as the next check confirms.
    mover().Object().SetPosition(ring + Vec3(0, 0, -1.2f));
    m_Game.Run(0.2f);
    EXPECT_FALSE(knockOut().WasHit());
    EXPECT_TRUE(shownGloves().empty());
}

TEST_F(StorageGuard, TheBlowPutsHimToSleepAndHisSightOffAndASecondStepOnTheMarkerDoesNothing) {
    // The sight going off is the sign that the blow has landed; waiting for WasHit() would stop
    // too early.
    ASSERT_TRUE(m_Player.PlayUntil([&] { return !m_Part->m_CopLookTrigger->Object().IsActiveSelf(); }));
    EXPECT_FALSE(m_Part->IsFinished());
    EXPECT_TRUE(m_Part->m_Cop->m_SleepParticles->IsActiveSelf());
    EXPECT_TRUE(m_Part->m_Cop->m_Character->Animator().GetBool("Sleep"));
    EXPECT_TRUE(mover().InputWorks());

    knockOut().m_HitMarker->Show(); // the level takes it away, but the rule alone must hold
    // He is taken three metres off first, so that coming back is a new step onto the marker and
    // not a continued stay on it.
    mover().Object().SetPosition(knockOut().m_HitMarker->Object().Position() + Vec3(0, 0, 3));
    m_Game.Run(0.2f);
    mover().Object().SetPosition(knockOut().m_HitMarker->Object().Position());
    m_Game.Run(0.5f);
    EXPECT_TRUE(mover().InputWorks()) << "no second walk to his back";
}

/// The first room: the guard walks to the computer now and then, and the page with the PIN is up only while he is
/// there.
class StorageWalkingGuard : public testing::Test {
protected:
    void SetUp() override {
        constexpr auto k_Filler = eKind::GymNext;
        // Levels are counted from one, so starting at 2 opens the storage level between the two
        // fillers. The template swaps in the walking guard's form of it.
        m_Game.SetDays({{k_Filler, eKind::Storage, k_Filler}})
            .SetTemplate(eKind::Storage, BuildStorageWithWalkingGuard)
            .StartAtLevel(2)
            .Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::Storage));
        m_Part = Scene::Find<StorageMiniGame>();
        ASSERT_TRUE(m_Part);
    }
    bool isPinShown() const { return m_Part->m_PC->m_PinCodeRoot->IsActiveSelf(); }
    static PlayerMoveController& mover() { return *Scene::Find<Storage>()->m_PlayerMoveController; }

    GameHarness m_Game;
    Ref<StorageMiniGame> m_Part;
};

TEST_F(StorageWalkingGuard, TheComputerShowsThePinOnlyWhileHeStandsAtIt) {
    m_Game.Run(6.5f);
    EXPECT_FALSE(isPinShown());
    ASSERT_TRUE(m_Game.RunUntil([&] { return isPinShown(); }, 15));
    // The guard's own reference to the computer serves as the spot, and the check allows him to
    // stand up to half a metre from it.
    const Vec3 atComputer = m_Part->m_Cop->m_PC->Position();
    EXPECT_LT(Distance(m_Part->m_Cop->Object().Position(), atComputer), 0.5f);
    // The page is still up 3.8 seconds after it appeared and gone at 4.2, which pins his stay to
    // about four seconds.
    m_Game.Run(3.8f);
    EXPECT_TRUE(isPinShown());
    m_Game.Run(0.4f);
    EXPECT_FALSE(isPinShown());
    m_Game.Run(1);
    EXPECT_GT(Distance(m_Part->m_Cop->Object().Position(), atComputer), 0.6f) << "he wanders off again";
}

TEST_F(StorageWalkingGuard, RunningOutOfAttemptsMakesHimStopAndShoutAndTheMissionFails) {
    StoragePinCode& keypad = *m_Part->m_StoragePinCode;
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Part->State() == ePart::MiniGame; }, 2));
    m_Game.Run(8);
    // No scripted player here: he is set down on the marker, and the keypad has to open from that
    // alone.
    mover().Object().SetPosition(m_Part->m_TriggerPin->Object().Position());
    ASSERT_TRUE(m_Game.RunUntil([&] { return keypad.State() == ePin::EnterPin; }, 2));
    m_Game.Run(1);
    std::string wrong = keypad.PinCode();
    wrong[0] = wrong[0] == '1' ? '2' : '1';
    const auto pressLabel = [&](char i_Label) {
        for (const Ref<StoragePinCodeButton>& key : keypad.m_Numbers)
            if (key->Text()[0] == i_Label) m_Game.Tap(ScreenPointOf(key->Object().Position()));
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (const char digit : wrong) pressLabel(digit);
        // Digits typed during a blink are ignored, so the next attempt has to wait until this
        // one's is over.
        m_Game.Run(k_Blink + 0.1f);
    }
    EXPECT_TRUE(m_Part->IsFinished());
    EXPECT_TRUE(m_Part->m_Cop->m_Character->Animator().GetBool("Scream"));
    const Vec3 shoutAt = m_Part->m_Cop->Object().Position();
    // The guard may be at the computer or away from it when the attempts run out, so the page is
    // compared with what it showed then and not with a fixed answer.
    const bool wasPinShown = isPinShown();
    m_Game.Run(6);
    EXPECT_LT(Distance(m_Part->m_Cop->Object().Position(), shoutAt), 0.05f) << "no more walks";
    EXPECT_EQ(isPinShown(), wasPinShown) << "the computer keeps its page";
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Fail);
}

} // namespace
} // namespace Cellblock
