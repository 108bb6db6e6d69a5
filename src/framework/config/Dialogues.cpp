/*
 * Loads sets of dialogue trees and walks one of them with a cursor made of a tree index and a
 * window index. Read validates every tree first, and the walking code leans on that: ids are
 * unique and each connection leads to a window. Reset puts the cursor on the tree's first window,
 * Next follows plain lines, and NextChoice gets past a question.
 */
#include "framework/config/Dialogues.h"

#include "framework/config/RecordLoader.h"
#include "framework/util/FindFirst.h"

namespace Cellblock {

BOOST_DESCRIBE_STRUCT(Dialogues::Window, (), (ID, Text, Type, NodeType, Trigger, TriggerText, Connections))
BOOST_DESCRIBE_STRUCT(Dialogues::WindowSet, (), (CurrentId, NewWindowOpen, FirstWindow, Windows))
BOOST_DESCRIBE_STRUCT(Dialogues, (), (Set, TabList, CurrentSet))

namespace {

void checkTree(const ConfigNode& i_File, const std::string& i_Field, const Dialogues::WindowSet& i_Tree) {
    // This also rejects a tree without windows, as 0 is already past its end.
    if (i_Tree.FirstWindow < 0 || i_Tree.FirstWindow >= std::ssize(i_Tree.Windows))
        i_File.Fail(i_Field + ".FirstWindow: not an index into Windows");

    for (std::size_t index = 0; index < i_Tree.Windows.size(); ++index) {
        const Dialogues::Window& window = i_Tree.Windows[index];
        const std::string field = i_Field + ".Windows[" + std::to_string(index) + "]";
        // GetWindow returns the first match, so a repeated id yields another window's address:
        // with ids 5, 7, 5 the third window finds the first.
        if (i_Tree.GetWindow(window.ID) != &window) i_File.Fail(field + ".ID: the id is used twice");
        for (const int id : window.Connections)
            if (!i_Tree.GetWindow(id)) i_File.Fail(field + ".Connections: no node has the id " + std::to_string(id));
    }
}

} // namespace

std::shared_ptr<Dialogues> Dialogues::Read(const ConfigNode& i_Node) {
    auto dialogues = std::make_shared<Dialogues>();
    ReadValue(i_Node, *dialogues);

    if (dialogues->CurrentSet < 0 || dialogues->CurrentSet >= std::ssize(dialogues->Set))
        i_Node.Fail("Set: no tree at CurrentSet");
    if (dialogues->TabList.size() != dialogues->Set.size()) i_Node.Fail("TabList: expected one name for each tree");
    // All trees are checked, not just the current one, because SetTree can switch to another
    // later.
    for (std::size_t index = 0; index < dialogues->Set.size(); ++index)
        checkTree(i_Node, "Set[" + std::to_string(index) + "]", dialogues->Set[index]);
    return dialogues;
}

const Dialogues::Window* Dialogues::WindowSet::GetWindow(int i_ID) const {
    return FindFirst(Windows, &Window::ID, i_ID);
}

const Dialogues::Window* Dialogues::Current() const {
    return m_Current ? &Set.at(m_Current->Set).Windows.at(m_Current->Window) : nullptr;
}

bool Dialogues::SetTree(const std::string& i_TreeName) {
    const auto tab = std::ranges::find(TabList, i_TreeName);
    // A name without a tree behind it counts as unknown. On failure the current tree and the
    // cursor stay as they were.
    if (tab == TabList.end() || tab - TabList.begin() >= std::ssize(Set)) return false;
    CurrentSet = static_cast<int>(tab - TabList.begin());
    Reset();
    return true;
}

std::string Dialogues::GetCurrentTree() const {
    return TabList.at(static_cast<std::size_t>(CurrentSet));
}

std::string Dialogues::Reset() {
    const auto tree = static_cast<std::size_t>(CurrentSet);
    // A negative CurrentSet becomes a huge unsigned value and fails this test too, which leaves
    // the cursor unchanged.
    if (tree < Set.size()) m_Current = Cursor{tree, static_cast<std::size_t>(Set[tree].FirstWindow)};
    return m_Current ? Current()->Text : "";
}

std::string Dialogues::GetCurrentDialogue() {
    // Without a cursor this starts the current tree, which is why the method is not const.
    return m_Current ? Current()->Text : Reset();
}

std::vector<std::string> Dialogues::GetChoices() const {
    std::vector<std::string> choices;
    for (const Window* answer : answers()) choices.push_back(answer->Text);
    return choices;
}

bool Dialogues::NextChoice(const std::string& i_Choice) {
    for (const Window* answer : answers()) {
        // The cursor moves past the answer to the window it leads to, so an answer does not become
        // the current line. One that leads nowhere is passed over, and if no other matches, the
        // cursor stays.
        if (answer->Text != i_Choice || answer->Connections.empty()) continue;
        moveTo(answer->Connections.front());
        return true;
    }
    return false;
}

int Dialogues::Next() {
    const Window* current = Current();
    // A question does not advance: with 3 answers it returns 3 each time, until NextChoice moves
    // on. Otherwise 0 means a step was made and -1 that there is none to make.
    if (current && current->IsChoice()) return static_cast<int>(current->Connections.size());
    // End is also true without a cursor, so current is not null below.
    if (End()) return -1;
    moveTo(current->Connections.front());
    return 0;
}

bool Dialogues::End() const {
    return !m_Current || Current()->Connections.empty();
}

bool Dialogues::HasTrigger() const {
    return m_Current && Current()->Trigger;
}

std::string Dialogues::GetTrigger() const {
    return m_Current ? Current()->TriggerText : "";
}

std::string Dialogues::GetChoiceTrigger(const std::string& i_Choice) const {
    // To be asked before NextChoice, which moves the cursor off the question whose answers are
    // searched here.
    for (const Window* answer : answers())
        if (answer->Text == i_Choice && answer->Trigger) return answer->TriggerText;
    return "";
}

std::vector<const Dialogues::Window*> Dialogues::answers() const {
    std::vector<const Window*> found;
    // Empty unless the cursor is on a question, so the choice methods need no check of their own.
    if (!m_Current || !Current()->IsChoice()) return found;
    for (const int id : Current()->Connections)
        if (const Window* answer = Set[m_Current->Set].GetWindow(id)) found.push_back(answer);
    return found;
}

void Dialogues::moveTo(int i_ID) {
    const std::vector<Window>& windows = Set[m_Current->Set].Windows;
    // Connections hold ids while the cursor holds a position: with ids 10, 20, 30, moving to 20
    // stores 1. An unknown id would store the list's size, and Current would then throw.
    m_Current->Window = static_cast<std::size_t>(std::ranges::find(windows, i_ID, &Window::ID) - windows.begin());
}

} // namespace Cellblock
