/*
 * Builds the window-washing screen and keeps its hints and bar in step with the level. The builder
 * makes one hint line for each of three steps, plus an extra one for the edges, and hands them
 * with the bar to a WashingHints component. That component reads the level at each update, shows
 * the hint whose place in the array equals the index of the current part, and fills the bar from
 * stepProgress. The order of the hints must therefore match the order of the level's parts.
 */
#include "content/screens/levels/CleanTheWindowScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/CleanTheWindowParts.h"
#include "minigames/chores/cleanthewindow/Screen_CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/SoapGrid.h"
#include "ui/screens/ProgressBar.h"

#include <array>

namespace Cellblock {
namespace {

/// How far the step under way is from its win, 0 to 1.
float stepProgress(CleanTheWindowPartBase& i_Step) {
    // Soaping and hosing count up to their victory value, so the plain ratio reaches 1 at the win.
    if (const auto* soap = dynamic_cast<CleanTheWindowAddSoap*>(&i_Step))
        return soap->m_SoapGrid->Progression() / soap->m_VictoryProgression;
    if (const auto* wash = dynamic_cast<CleanTheWindowPartWash*>(&i_Step))
        return wash->Progression() / wash->m_VictoryProgression;
    // Wiping is won at a low grid value, so both terms are measured down from 1: with 0.4 left and
    // a victory value of 0.1, 0.6 / 0.9 gives about 0.67.
    if (const auto* wipe = dynamic_cast<CleanTheWindowRemoveSoap*>(&i_Step))
        return (1 - wipe->m_SoapGrid->Progression()) / (1 - wipe->m_VictoryProgression);
    return 1;
}

constexpr float k_EdgesFrom = 0.9f; ///< of the soaping done, from which the rest is mostly along the frame

/// Says what the step under way wants, with the hand, and how much of it is done.
class WashingHints final : public Component {
public:
    std::array<Ref<SceneObject>, 3> m_Hints; ///< soaping, hosing, wiping
    Ref<SceneObject> m_EdgesHint; ///< in place of the soaping one once little is left: the edges are what remains
    Ref<ProgressBar> m_Bar;

protected:
    /// Sought once a level, since the screen outlives it.
    Ref<CleanTheWindow> m_Window;

    void OnUpdate() override {
        if (!m_Window) m_Window = Scene::Find<CleanTheWindow>();
        const CleanTheWindow* window = m_Window.Get();
        const bool isWashing = window && window->StateProgression() == CleanTheWindow::eStateProgression::MiniGame;
        // Outside the mini-game state the index is -1, which the range check below turns into a
        // null step, and so every hint and the bar are hidden.
        const int index = isWashing ? window->m_CleanPartsData.Index : -1;
        CleanTheWindowPartBase* step = index >= 0 && index < int(window->m_CleanPartsData.Parts.size())
                                           ? window->m_CleanPartsData.Parts[std::size_t(index)].Get()
                                           : nullptr;
        const bool isPlaying = step && step->State() == CleanTheWindowPartBase::eState::MiniGame;
        const float progress = isPlaying ? stepProgress(*step) : 0;
        // Only the first part, the soaping, has an edges hint; the flag also switches off the
        // ordinary hint in the loop, so the two never show together.
        const bool isEdges = isPlaying && index == 0 && progress >= k_EdgesFrom;
        for (int i = 0; i < int(m_Hints.size()); ++i)
            m_Hints[std::size_t(i)]->SetActive(isPlaying && i == index && !isEdges);
        m_EdgesHint->SetActive(isEdges);
        // A part past the third has no hint here and gets no bar either.
        m_Bar->Object().SetActive(isPlaying && index < int(m_Hints.size()));
        if (isPlaying) m_Bar->SetProgress(progress, true);
    }
};

} // namespace

void BuildCleanTheWindowScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_CleanTheWindow>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    auto& hints = AddGroup(root, "Hints").Object().Add<WashingHints>();
    hints.m_Bar = AddJobBar(hints.Object(), "Clean", "✨", Palette::k_Sky);
    const std::array<std::pair<const char*, eHandGesture>, 3> steps{
        {{"Drag slowly over the glass to soap it all", eHandGesture::Rub},
         {"Drag over the glass to hose the mud away", eHandGesture::Rub},
         {"Drag slowly over the glass to wipe it", eHandGesture::Rub}}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        RectTransform& hint =
            AddGestureHint(hints.Object(), "Hint", steps[i].first, steps[i].second, At::Bottom(200), {360, 0});
        // Hidden until an update finds a step being played.
        hint.Object().SetActive(false);
        hints.m_Hints[i] = hint.Object();
    }
    RectTransform& edges = AddGestureHint(hints.Object(), "Hint", "Almost! Soap along the edges and corners too",
                                          eHandGesture::Rub, At::Bottom(200), {360, 0});
    edges.Object().SetActive(false);
    hints.m_EdgesHint = edges.Object();
    screen.m_Tutorial =
        AddInfoPanel(root, "🧽", "Drag your finger over the glass: soap it, hose off the mud, then wipe it clean!",
                     eHandGesture::Rub, {360, 0});
}

} // namespace Cellblock
