#pragma once

#include "minigames/chores/poisonfood/PoisonTheFood.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The serving counter's two tutorials, the dishes' and the poison's, and the panel that says the poison went wrong.
class Screen_PoisonTheFood final : public Screen_MiniGameBase {
public:
    static inline Global<Event<>> OnTutorialFoodClosed;
    static inline Global<Event<>> OnTutorialPoisonClosed;

    InfoScreenData m_TutorialFood;
    InfoScreenData m_TutorialPoison;
    Ref<SceneObject> m_WrongPoison;

    /// Opens on the dishes' tutorial.
    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(PoisonTheFood& i_Part, PoisonTheFood::eStateProgression i_Progression);
};

} // namespace Cellblock
