/*
 * Builds the hacking level's screen: a touch area and six hints, each a line of text with a hand
 * that shows the gesture. All the hints are made up front and hidden. PuzzleHints then looks at
 * the level's HackPC at every update, shows the hint whose index is that of the puzzle under way,
 * and hides the rest. Where the hand has to point at something, it rides on a spot that follows
 * the target.
 */
#include "content/screens/levels/HackPCScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCButton.h"
#include "minigames/stealth/hackpc/HackPCDeleteFiles.h"
#include "minigames/stealth/hackpc/HackPCDeleteFilesParts.h"
#include "minigames/stealth/hackpc/HackPCMiniGameEnablePC.h"
#include "minigames/stealth/hackpc/Screen_HackPC.h"
#include "ui/screens/FollowUIToTransform.h"

#include <array>

namespace Cellblock {
namespace {

/// What the hand points at in the puzzle under way, or null where it works in the middle of the screen.
SceneObject* targetOf(HackPCMiniGameBase& i_Puzzle) {
    if (auto* login = dynamic_cast<HackPCMiniGameEnablePC*>(&i_Puzzle))
        return &login->m_LoginScreenData.LoginEnter->Object();
    // The first file still in play that has to go is the target, so the hand passes to the next
    // one as files are dealt with, and to null when none is left.
    if (auto* files = dynamic_cast<HackPCDeleteFiles*>(&i_Puzzle))
        for (const Ref<DragGameObjectFile>& file : files->m_DragGOs)
            if (file->IsWork && file->IsNeedToDelete()) return &file->Object();
    return nullptr;
}

/// Whether the puzzle waits for the player now, rather than playing to itself.
bool isAwaitingPlayer(HackPCMiniGameBase& i_Puzzle) {
    // The login puzzle keeps a progress of its own, so it is asked for its input step and not for
    // the common state below.
    if (auto* login = dynamic_cast<HackPCMiniGameEnablePC*>(&i_Puzzle))
        return login->m_StateProgression == HackPCMiniGameEnablePC::eStateProgression::WaitInput;
    return i_Puzzle.m_State == HackPCMiniGameBase::eState::MiniGame && i_Puzzle.Object().IsActiveInHierarchy();
}

/// Shows the line and the hand of the puzzle under way.
class PuzzleHints final : public Component {
public:
    std::array<Ref<SceneObject>, 6> m_Hints; ///< one a puzzle, in their order
    // Empty for a hint whose hand stays in one place.
    std::array<Ref<FollowUIToTransform>, 6> m_Hands;

protected:
    void OnUpdate() override {
        if (!m_HackPC) m_HackPC = Scene::Find<HackPC>();
        const HackPC* part = m_HackPC.Get();
        // -1 matches no hint, so outside the MiniGames step all of them are hidden.
        const int index =
            part && part->StateProgression() == HackPC::eStateProgression::MiniGames ? part->m_MiniGameIndex : -1;
        HackPCMiniGameBase* puzzle =
            index >= 0 && index < int(part->m_MiniGames.size()) ? part->m_MiniGames[std::size_t(index)].Get() : nullptr;
        const bool isShown = puzzle && isAwaitingPlayer(*puzzle);
        for (std::size_t i = 0; i < m_Hints.size(); ++i) {
            const bool isThis = isShown && int(i) == index;
            m_Hints[i]->SetActive(isThis);
            if (!isThis || !m_Hands[i]) continue;
            // Sought anew each update, since the target can change while the same puzzle goes on.
            SceneObject* target = targetOf(*puzzle);
            m_Hands[i]->SetTarget(target);
            m_Hands[i]->Object().SetActive(target != nullptr);
        }
    }

private:
    /// Sought once a level, since the screen outlives it.
    Ref<HackPC> m_HackPC;
};

} // namespace

void BuildHackPCScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_HackPC>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    auto& hints = AddGroup(root, "Hints").Object().Add<PuzzleHints>();
    struct Step {
        const char* Text;
        eHandGesture Gesture;
        Vec2 Travel;
        bool IsFollowing;
    };
    // The order must be that of HackPC's m_MiniGames, as PuzzleHints matches the two by index
    // alone.
    const std::array<Step, 6> steps{{{"Tap ENTER to log in", eHandGesture::Tap, {}, true},
                                     {"Tap how many squares there are", eHandGesture::Tap, {}, false},
                                     {"Tap as it lands in its box", eHandGesture::Tap, {}, false},
                                     {"Tap as the bar lands on red", eHandGesture::Tap, {}, false},
                                     {"Drag each red file into the bin", eHandGesture::Drag, {300, -120}, true},
                                     {"Swipe, and tap the GREEN folder", eHandGesture::Swipe, {-400, 0}, false}}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SceneObject& hint = AddGroup(hints.Object(), "Hint").Object();
        AddHintLine(hint, steps[i].Text, At::Top(330));
        if (steps[i].IsFollowing) {
            RectTransform& spot = AddGroup(hint, "Spot", At::Centre());
            // The hand stands off the target by three quarters of a rightward travel: 300 gives
            // 225, and a tap with no travel gives 0.
            AddHand(spot, steps[i].Gesture, At::Centre(std::max(0.f, steps[i].Travel.x * 0.75f)), steps[i].Travel);
            // The spot follows the target and not the hand itself, so the hand keeps its offset
            // within it.
            hints.m_Hands[i] = spot.Object().Add<FollowUIToTransform>();
        } else {
            AddHand(hint, steps[i].Gesture, At::Bottom(520), steps[i].Travel);
        }
        hint.SetActive(false);
        hints.m_Hints[i] = hint;
    }
}

} // namespace Cellblock
