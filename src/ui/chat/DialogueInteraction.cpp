/*
 * Steps through a dialogue tree and redraws the whole view after each move. The end flag carries
 * over from one redraw to the next: it is set after the panels have been switched, so the last
 * line still shows, and the following redraw brings up the next-tree button instead.
 */
#include "ui/chat/DialogueInteraction.h"

#include "engine/ui/Label.h"
#include "framework/config/Dialogues.h"

namespace Cellblock {

void DialogueInteraction::OnStart() {
    npc->SetTree("FirstMeeting");
    display();
}

void DialogueInteraction::Choice(int i_Index) {
    // With two answers the right button holds the one at index 1, so this tree turns a press of 2
    // into 1.
    if (i_Index == 2 && npc->GetCurrentTree() == "TalkAgain") i_Index = 1;
    const std::vector<std::string> choices = npc->GetChoices();
    if (choices.empty()) return Progress();
    if (i_Index < 0 || i_Index >= std::ssize(choices)) return;
    npc->NextChoice(choices[i_Index]);
    display();
}

void DialogueInteraction::Progress() {
    npc->Next();
    display();
}

void DialogueInteraction::TalkAgain() {
    npc->SetTree("TalkAgain");
    nextEnd = false;
    display();
}

void DialogueInteraction::display() {
    backPanel->SetActive(!nextEnd);
    nextTreeButton->SetActive(nextEnd);
    dialogueText->SetText(npc->GetCurrentDialogue());

    const std::vector<std::string> choices = npc->GetChoices();
    const auto offer = [](Label& i_Label, bool i_IsShown, const std::string& i_Text) {
        i_Label.SetText(i_Text);
        i_Label.Object().Parent()->SetActive(i_IsShown);
    };
    const std::size_t count = choices.size();
    offer(*leftText, count > 0, count > 0 ? choices[0] : "");
    // Hidden for one or two answers, which take the left and right buttons; with none it is the
    // only button.
    offer(*middleText, count == 0 || count > 2, count > 1 ? choices[1] : "Continue");
    offer(*rightText, count > 1, count > 1 ? choices[count > 2 ? 2 : 1] : "");
    if (npc->End()) nextEnd = true;
}

} // namespace Cellblock
