#pragma once

#include "minigames/chores/cutthefood/CutTheFood.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Cellblock {

/// One food's progress on the cut screen: its picture, a fill in its colour, and a tick once done.
class CutTheFoodTargetIcon final : public Component {
public:
    using eTargetType = CutTheFoodTarget::eTargetType;

    struct GraphicsData {
        eTargetType Type = eTargetType::Carrot;
        Ref<SceneObject> Icon; ///< shows that food
        Color ProgressionColor;
    };

    Ref<Engine::Image> m_Progression;
    std::vector<GraphicsData> m_Graphics;
    Ref<SceneObject> m_Completed;

    /// Shows the picture of that kind and takes its colour.
    void Init(eTargetType i_Type);
    float Progression() const;
    /// Fills it; above 0.99 it is ticked.
    void SetProgression(float i_Progression);
    /// The kind whose picture is shown; `Carrot` when none is.
    eTargetType Type() const;

protected:
    void OnCreate() override;
};

/// The cut screen: the tutorial, then one icon per kind of food to cut and the cleaver's health.
class Screen_CutTheFood final : public Screen_MiniGameBase {
public:
    struct TargetsData {
        Ref<SceneObject> Root;
        Engine::Template<CutTheFoodTargetIcon> IconPrefab;
        std::vector<Ref<CutTheFoodTargetIcon>> Icons;
    };
    struct KnifeData {
        Ref<SceneObject> Root;
        Ref<Engine::Image> Progress;
    };

    static inline Global<Event<>> OnTutorialClosed;

    InfoScreenData m_Tutorial;
    TargetsData m_TargetsData;
    KnifeData m_KnifeData;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(CutTheFood& i_Part, CutTheFood::eStateProgression i_Progression);
    void cutProgressionUpdatedCallback(CutTheFood& i_Part);
    void healthUpdatedCallback(float i_Health);
    void showIcons(const CutTheFood& i_Part);
};

} // namespace Cellblock
