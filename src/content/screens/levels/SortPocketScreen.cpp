/*
 * Builds the pocket-sorting screen in two halves: a stick and a hint for the walk, and a group
 * with touch input and a drag lesson for the sorting. Screen_SortPocket is handed both, along with
 * the briefing, while the lesson follows the level's own events.
 */
#include "content/screens/levels/SortPocketScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "minigames/chores/sortpocket/Screen_SortPocket.h"

namespace Cellblock {
namespace {

/// A hand that drags the nearest thing on the left into its bin, until something has reached a bin.
void addDragLesson(SceneObject& io_Sorting) {
    SceneObject& lesson = AddGroup(io_Sorting, "DragLesson").Object();
    AddHintLine(lesson, "Drag each thing into its bin", At::Centre(0, 400));
    AddHand(lesson, eHandGesture::Drag, At::Centre(-310, -190), {0, -260});
    SortPocket::OnStateProgressionUpdated.Subscribe(
        lesson, [&lesson](SortPocket& i_Level, SortPocket::eStateProgression i_Step) {
            // Other steps leave the lesson as it is. Each start of sorting shows it anew, and
            // whichever thing reports first hides it.
            if (i_Step != SortPocket::eStateProgression::SortPocket) return;
            lesson.SetActive(true);
            for (SortPocketThing* thing : i_Level.m_Things)
                thing->m_TriggerUpdated.Subscribe(lesson, [&lesson] { lesson.SetActive(false); });
        });
}

} // namespace

void BuildSortPocketScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_SortPocket>(i_Object, {GameConstants::eMiniGameType::SortPocket});
    SceneObject& root = *screen.m_Root;
    screen.m_JoystickInput = AddJoystick(root).Object();
    screen.m_StartHint = AddMoveHint(root, "Drag to walk to the green ring");

    SceneObject& sorting = AddGroup(root, "Sorting").Object();
    AddTouchArea(sorting);
    addDragLesson(sorting);
    AddFadeIn(sorting, 0.9f); // once the things are on the desk
    // Input and lesson share this group, so that switching it switches both.
    screen.m_SimpleInput = sorting;

    const auto briefing = AddInfoPanel(root, "👖", "Empty your pockets! Sort plastic, metal and paper.");
    screen.m_MissionBriefing = briefing.Root;
    // The screen is given just the panel's root, so the button that closes it is wired here.
    briefing.Button->OnClick.Subscribe(screen, &Screen_SortPocket::DownMissionBriefingClose);
}

} // namespace Cellblock
