#include "content/screens/levels/CutTheFoodScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "minigames/chores/cutthefood/Screen_CutTheFood.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {
namespace {

using eTargetType = CutTheFood::eTargetType;

struct FoodIcon {
    eTargetType Type;
    std::string_view Emoji;
    Color Fill;
};

constexpr FoodIcon k_Icons[] = {
    {eTargetType::Carrot, "🥕", Color::Hex(0xff8a1f)},   {eTargetType::Tomato, "🍅", Color::Hex(0xe8402f)},
    {eTargetType::Cucumber, "🥒", Color::Hex(0x4fae5c)}, {eTargetType::Enemy, "🥫", Palette::k_Chrome},
    {eTargetType::Lemon, "🍋", Palette::k_Reward},          {eTargetType::Apple, "🍎", Palette::k_Danger}};

/// A badge with a ring that fills as the food is cut, the food in its middle and a tick once it is done.
Template<CutTheFoodTargetIcon> iconTemplate() {
    return {"FoodIcon", [](SceneObject& i_Object) {
                RectTransform::Of(i_Object).SetSize({190, 190});
                auto& icon = i_Object.Add<CutTheFoodTargetIcon>();
                AddBox(i_Object, "Back", At::Fill(), Palette::k_Ink.WithAlpha(0.8f), 95);
                icon.m_Progression = AddDial(i_Object, "Progress", At::Fill(10));
                for (const FoodIcon& food : k_Icons)
                    icon.m_Graphics.push_back({.Type = food.Type,
                                               .Icon = AddIcon(i_Object, food.Emoji, At::Centre().Sized(104)).Object(),
                                               .ProgressionColor = food.Fill});
                icon.m_Completed = AddIcon(i_Object, "✅", At::BottomRight(-10, -10).Sized(76)).Object();
                i_Object.SetActive(false);
            }};
}

/// A hand that holds until the first chop.
void addHoldLesson(SceneObject& i_Root) {
    SceneObject& lesson = AddGroup(i_Root, "HoldLesson").Object();
    AddHintLine(lesson, "Hold to chop. Let go for the tins!");
    AddHand(lesson, eHandGesture::Hold);
    lesson.SetActive(false);
    CutTheFood::OnStateProgressionUpdated.Subscribe(
        lesson, [&lesson](CutTheFood&, CutTheFood::eStateProgression i_Step) {
            lesson.SetActive(i_Step == CutTheFood::eStateProgression::MiniGame);
        });
    CutTheFood::OnCutProgressionUpdated.Subscribe(lesson, [&lesson](CutTheFood&) { lesson.SetActive(false); });
}

} // namespace

void BuildCutTheFoodScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_CutTheFood>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    ProgressBar& health = AddJobBar(root, "Cleaver", "🔪", Palette::k_Danger);
    screen.m_KnifeData = {.Root = health.Object(), .Progress = health.m_ProgressImage};
    StackLayout& icons = AddRow(root, "Foods", At::Top(500).Sized(900, 190), 40);
    screen.m_TargetsData = {.Root = icons.Object(), .IconPrefab = iconTemplate()};
    addHoldLesson(root);
    screen.m_Tutorial = AddInfoPanel(root, "🔪", "Hold to chop the vegetables. Never chop a tin: it breaks the cleaver!",
                                     eHandGesture::Hold);
}

} // namespace Cellblock
