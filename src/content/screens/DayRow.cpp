/*
 * Shows the day's missions as a row of icons on a pill, and builds the small screen that carries
 * it under the day's number. AddDayRow gives DayProgression a template, from which buildIcon makes
 * an icon with a look for completed, current and coming missions. The pill grows with its icons;
 * on the day screen RowFitter scales it down again when it gets too wide.
 */
#include "content/screens/DayRow.h"

#include "content/kit/WidgetSprites.h"
#include "content/screens/LevelScreenKit.h"
#include "engine/ui/SpritePainter.h"
#include "ui/screens/DayProgression.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/HudTexts.h"

namespace Cellblock {

namespace {

using namespace Palette;

// Adds nothing to the base: it only gives this screen a type of its own.
class Screen_DayRow final : public MenuScreenBaseV2 {};

/// Shrinks a long day's row, to keep it clear of the coin counter.
class RowFitter final : public Component {
    static constexpr float k_MaxWidth = 440;

    void OnLateUpdate() override {
        const float width = RectTransform::Of(Object()).Size().x;
        // Only ever shrinks: a row 500 wide gets 440 / 500 = 0.88, while one of 300 gets 440 / 440
        // = 1. The maximum also keeps an empty row from dividing by zero. The width is read anew
        // at each late update, as it changes with the icons.
        Object().SetLocalScale(Vec3(k_MaxWidth / std::max(width, k_MaxWidth)));
    }
};

Sprite dotSprite(const char* i_Name, Color i_Color) {
    return Sprite::Define(i_Name, Vec2(64), [i_Color](SpritePainter& i_Paint) {
        // The ink disc shows as a rim 4 wide around the coloured one.
        i_Paint.Circle({0, 0}, 31, k_Ink);
        i_Paint.Circle({0, 0}, 27, i_Color);
    });
}

void buildIcon(SceneObject& i_Root, eDayRowLook i_Look) {
    using enum DayProgressionIcon::eState;
    PlaceWidget(i_Root, At::Centre());
    auto& icon = i_Root.Add<DayProgressionIcon>();
    icon.m_Image = i_Root.Add<Image>();
    icon.m_Image->SetRaycastTarget(false);

    const bool isWon = i_Look == eDayRowLook::Won;
    SceneObject& done = AddIcon(i_Root, "tick", At::Centre().Sized(36)).Object();
    SceneObject& current = AddIcon(i_Root, isWon ? "tick" : "star", At::Centre().Sized(isWon ? 60 : 46)).Object();
    if (isWon) AddPopIn(current, 0.55f);
    // Each state brings its own dot, size and mark, the current one being the largest. The look
    // changes only the current mark: a star while playing, a larger tick that pops in once won.
    icon.m_Graphics = {{Completed, dotSprite("MissionDone", k_Leaf), Vec2(50), done},
                       {Current, dotSprite("MissionNow", k_Reward), Vec2(66), current},
                       {Next, dotSprite("MissionAhead", k_Chrome), Vec2(38), AddGroup(i_Root, "Ahead").Object()}};
}

} // namespace

SceneObject& AddDayRow(WidgetParent i_Parent, const Placement& i_Place, eDayRowLook i_Look) {
    // Replaces the size in the caller's placement. The 500 is just a start, since the row fits its
    // width to the icons.
    SceneObject& pill = AddBox(i_Parent, "DayRow", i_Place.Sized(500, 72), k_Ink.WithAlpha(0.72f), 36).Object();
    auto& row = pill.Add<StackLayout>();
    row.m_Spacing = 8;
    row.m_Padding = {14, 0};
    row.m_FitWidth = true;
    pill.Add<DayProgression>().m_IconTemplate = {"Mission",
                                                 [i_Look](SceneObject& i_Root) { buildIcon(i_Root, i_Look); }};
    return pill;
}

void BuildDayRowScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_DayRow>(i_Object);
    // Also over the cell between missions, which the game opens on, so that the day is never out of sight there.
    screen.m_ShowEvents = {MenuScreenBaseV2::eTypeEvent::LevelStart, MenuScreenBaseV2::eTypeEvent::WelcomeRoom};
    AddFadeIn(*screen.m_Root);

    SceneObject& day = AddCaption(*screen.m_Root, "DAY {0}", At::Top(62).Sized(400, 70), 56).Object();
    day.Add<FormattedText>();
    day.Add<DayText>();
    AddDayRow(*screen.m_Root, At::Top(136)).Add<RowFitter>();
}

} // namespace Cellblock
