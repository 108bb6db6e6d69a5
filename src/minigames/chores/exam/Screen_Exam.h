#pragma once

#include "minigames/chores/exam/Exam.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// The exam's tutorial, and the panel over the neighbour that fills while the player copies from him.
class Screen_Exam final : public Screen_MiniGameBase {
public:
    struct CheatProgressionData {
        Ref<MenuObject> Root;
        Ref<Engine::RectTransform> ProgressionRoot; ///< placed over the neighbour
        Ref<Engine::RectTransform> ProgressionRootParent;
        Ref<Engine::Image> Progression; ///< filled as far as he is copied
        Ref<SceneObject> RootSimple; ///< shown while copying
        Ref<SceneObject> RootCompleted; ///< shown once he is copied
    };

    static inline Global<Event<>> OnTutorialClosed;

    InfoScreenData m_Tutorial;
    CheatProgressionData m_CheatProgression;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(Exam& i_Exam, Exam::eStateProgression i_Progression);
    void cheatStartedCallback(Vec3 i_Target, float i_Progression);
    void cheatProgressionUpdatedCallback(float i_Progression);
    void cheatFinishedCallback(bool i_IsCompleted);
    void hideProgression();

    Tween m_DelayCompletedTween;
};

} // namespace Cellblock
