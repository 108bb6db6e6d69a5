/*
 * Tests the phone call screen and the dialogue viewer, on shipped dialogues and on small trees
 * built in place. The Chat fixture shows one call screen and gathers each reported result in
 * m_Results. A test hands a tree to call, answers through the harness, and then compares the
 * results and the bubbles on screen.
 */
#include "content/kit/Widgets.h"
#include "content/screens/ChatPanel.h"
#include "framework/config/ConfigNode.h"
#include "framework/config/Dialogues.h"
#include "framework/config/SettingsData.h"
#include "play/FlowScreens.h"
#include "ui/WidgetStage.h"
#include "ui/chat/ChatMaster.h"
#include "ui/chat/ChatMasterAnswerButton.h"
#include "ui/chat/DialogueInteraction.h"
#include "ui/chat/Screen_CallPhone.h"
#include "ui/chat/SpeachArray.h"

namespace Cellblock {

namespace {

using enum Dialogues::WindowTypes;

std::shared_ptr<Dialogues> treeOf(std::vector<Dialogues::Window> i_Nodes) {
    auto dialogue = std::make_shared<Dialogues>();
    dialogue->TabList = {"FirstMeeting"};
    dialogue->Set = {{0, std::move(i_Nodes)}};
    return dialogue;
}

// The false and the empty string are the fields in which a risky answer carries true and "IsRed".
Dialogues::Window node(int i_Id, Dialogues::WindowTypes i_Type, std::string i_Text, std::vector<int> i_Next = {}) {
    return {i_Id, std::move(i_Text), i_Type, false, "", std::move(i_Next)};
}

class Chat : public WidgetStage {
protected:
    Chat() {
        m_Screen = show([](SceneObject& i_Object) -> Screen_CallPhone& {
            BuildCallPhoneScreen(i_Object);
            return i_Object.Require<Screen_CallPhone>();
        });
        // Results are appended, not replaced, so a call that reports twice shows up as "wonwon".
        Screen_CallPhone::OnChatCompleted.Subscribe(
            [this](bool i_IsWon, const auto&) { m_Results += i_IsWon ? "won" : "lost"; });
    }

    void call(std::shared_ptr<Dialogues> i_Dialogue) {
        // One screen serves several calls within a test, so the results of the last one have to go
        // first.
        m_Results.clear();
        m_Screen->Open();
        m_Screen->StartChat(std::move(i_Dialogue));
    }

    Ref<Screen_CallPhone> m_Screen;
    std::string m_Results;
};

TEST_F(Chat, EveryShippedCallCanBeWonAndLostAndKeepsItsNewestLineInView) {
    for (const std::string name : {"boss_job", "boss_rival", "boss_check_in", "boss_gang", "girl_poster"}) {
        const std::shared_ptr<Dialogues> dialogue =
            Dialogues::Read(ConfigNode::FromAsset("dialogues/" + name + ".json"));
        for (const bool toWin : {true, false}) {
            call(dialogue);
            ASSERT_TRUE(m_Game.Play(PlayChat(m_Game.Touch(), toWin))) << name;
            EXPECT_EQ(m_Results, toWin ? "won" : "lost") << name;

            const RectTransform& window = RectTransform::Of(Scene::Find<SpeachArray>()->Object());
            const Rect newest = Scene::FindAll<ChatMasterSpeach>().back()->Text().Rectangle().ScreenRect();
            // With both corners inside the window, the whole rectangle of the newest line is in
            // view.
            EXPECT_TRUE(window.ContainsScreenPoint(newest.Min) && window.ContainsScreenPoint(newest.Max)) << name;
            // Nothing is tapped here: the screen has to close by itself within half a second of
            // the call's end.
            m_Game.Run(0.5f);
            EXPECT_FALSE(m_Screen->IsOpen());
        }
    }
}

TEST_F(Chat, MarkersAndDeadEndsDecideTheResultAndAreNeverShown) {
    struct Case {
        std::string Answer;
        std::vector<int> Next;
        std::string Result, LastBubble;
    };
    config().Settings.ChatMaster.VelocitySpeechOther = 1200;
    // A marker on the answer settles the call at once: "Yes[+]" wins though it leads to the losing
    // node 3, and its bubble stays the last. Where both markers stand, as in "[+]No[-]", the call
    // is lost. Without a marker the talk goes on: "Well" wins through node 2, an unmarked dead
    // end, and loses through node 3, which ends in "[-]".
    for (const Case& test : std::vector<Case>{{"Yes[+]", {3}, "won", "Yes"},
                                              {"[+]No[-]", {2}, "lost", "No"},
                                              {"Bye", {}, "won", "Bye"},
                                              {"Well", {2}, "won", "Fine"},
                                              {"Well", {3}, "lost", "Grr"}}) {
        call(treeOf({node(0, Choice, "Hi", {1}), node(1, ChoiceAnswer, test.Answer, test.Next), node(2, Text, "Fine"),
                     node(3, Text, "Grr[-]")}));
        m_Game.Tap("Answer1");
        ASSERT_TRUE(m_Game.RunUntil([&] { return !m_Results.empty(); }));
        EXPECT_EQ(Scene::FindAll<ChatMasterSpeach>().back()->Text().Text(), test.LastBubble);
        // The wait above stops at the first report; three more seconds would expose a second one.
        m_Game.Run(3);
        EXPECT_EQ(m_Results, test.Result);
    }
}

TEST_F(Chat, TwoAnswersAreOfferedAndARiskyOneIsRed) {
    // Node 0 leads to three answers, but only the first two may be offered. "A[+]" shows without
    // its marker and B is red, which gives "A " and "B!".
    call(treeOf({node(0, Choice, "Hi", {1, 2, 3}),
                 node(1, ChoiceAnswer, "A[+]"),
                 {2, "B", ChoiceAnswer, true, "IsRed", {}},
                 node(3, ChoiceAnswer, "C")}));
    m_Game.Run(2);
    std::string offered;
    for (const auto* answer : Scene::FindAll<ChatMasterAnswerButton>())
        offered += answer->Text->Text() + (answer->IsRed() ? "!" : " ");
    EXPECT_EQ(offered, "A B!");
}

TEST_F(Chat, TheViewerIgnoresAnAnswerThatIsNotThere) {
    DialogueInteraction& viewer = show([](SceneObject& i_Object) -> DialogueInteraction& {
        auto& made = i_Object.Add<DialogueInteraction>();
        made.npc = treeOf({node(0, Choice, "Hi", {1}), node(1, ChoiceAnswer, "Hello", {2}), node(2, Text, "Bye")});
        made.backPanel = i_Object.AddChild("Panel");
        made.nextTreeButton = i_Object.AddChild("Next");
        for (Ref<Label>* label : {&made.dialogueText, &made.leftText, &made.middleText, &made.rightText})
            *label = AddText(AddGroup(*made.backPanel, "Button"), "");
        return made;
    });
    // Choice takes an index among the current answers. "Hi" has just one, so 2 changes nothing,
    // while 0 passes through "Hello" to "Bye". At that dead end a further choice must leave the
    // button for the next tree showing.
    viewer.Choice(2);
    EXPECT_EQ(viewer.dialogueText->Text(), "Hi");
    viewer.Choice(0);
    EXPECT_EQ(viewer.dialogueText->Text(), "Bye");
    viewer.Choice(1);
    EXPECT_TRUE(viewer.nextTreeButton->IsActiveSelf());
}

} // namespace

} // namespace Cellblock
