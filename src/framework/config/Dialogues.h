#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cellblock {

class ConfigNode;

/// Branching conversations, and a cursor that walks them. The configuration names one by its file in
/// `assets/dialogues/` and holds it as a `std::shared_ptr<Dialogues>`.
class Dialogues final {
public:
    /// A plain line, a line followed by answers, or an answer.
    CELLBLOCK_NESTED_ENUM(WindowTypes, Text, Choice, ChoiceAnswer)
    /// Marks for whoever writes a tree; the walk does not read them.
    CELLBLOCK_NESTED_ENUM(NodeType, Start, Default, End)

    /// One node of a tree.
    struct Window {
        int ID = 0; ///< unique within its tree
        std::string Text;
        WindowTypes Type = WindowTypes::Text;
        bool Trigger = false;
        std::string TriggerText;
        std::vector<int> Connections; ///< ids of the nodes that follow
        Dialogues::NodeType NodeType = Dialogues::NodeType::Default;

        bool IsChoice() const { return Type == WindowTypes::Choice; }
    };

    /// One tree.
    struct WindowSet {
        int FirstWindow = -562; ///< an index into `Windows`, not an id; the default means unset
        std::vector<Window> Windows;
        int CurrentId = 0; ///< the writer's counter of ids
        bool NewWindowOpen = false; ///< the writer's state

        /// The first node with that id, or null.
        const Window* GetWindow(int i_ID) const;
    };

    std::vector<WindowSet> Set;
    std::vector<std::string> TabList; ///< the trees' names, parallel to `Set`
    int CurrentSet = 0;

    /// Reads a dialogue file's root. A tree without a first node, or with a dangling id, throws `LaunchError`.
    static std::shared_ptr<Dialogues> Read(const ConfigNode& i_Node);

    /// The node under the cursor; null before the first reset.
    const Window* Current() const;
    /// Restarts on the tree of that name; false when there is none.
    bool SetTree(const std::string& i_TreeName);
    std::string GetCurrentTree() const;
    /// Goes to the current tree's first node and returns its text.
    std::string Reset();
    /// The current node's text, resetting first when there is no current node.
    std::string GetCurrentDialogue();
    /// The answers of a choice node, in order; empty for any other node.
    std::vector<std::string> GetChoices() const;
    /// Follows the answer with that text; false, with no move, when no such answer leads anywhere.
    bool NextChoice(const std::string& i_Choice);
    /// Moves on and returns 0; without moving, returns a choice's number of answers or -1 at an end.
    int Next();
    /// Whether nothing follows the current node.
    bool End() const;
    bool HasTrigger() const;
    std::string GetTrigger() const;
    /// The trigger text of the first answer with that text whose trigger is on; empty otherwise.
    std::string GetChoiceTrigger(const std::string& i_Choice) const;

private:
    std::vector<const Window*> answers() const;
    void moveTo(int i_ID);

    struct Cursor {
        std::size_t Set;
        std::size_t Window;
    };
    std::optional<Cursor> m_Current;
};

} // namespace Cellblock
