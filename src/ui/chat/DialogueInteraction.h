#pragma once

#include "framework/Game.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

class Dialogues;

/// A plain viewer of a dialogue tree, with three buttons.
class DialogueInteraction final : public Component {
public:
    std::shared_ptr<Dialogues> npc;
    Ref<Label> dialogueText;
    Ref<Label> leftText; ///< each of the three sits directly under its button
    Ref<Label> middleText;
    Ref<Label> rightText;
    Ref<SceneObject> backPanel;
    Ref<SceneObject> nextTreeButton;
    bool nextEnd = false;

    /// Presses the left (0), middle (1) or right (2) button. An answer that is not there does nothing.
    void Choice(int i_Index);
    void Progress();
    void TalkAgain();

protected:
    void OnStart() override;

private:
    void display();
};

} // namespace Cellblock
