#include "content/screens/levels/CutTheFoodScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "minigames/chores/cutthefood/CutTheFood.h"
#include "minigames/chores/cutthefood/CutTheFoodKnife.h"
#include "minigames/chores/cutthefood/CutTheFoodSpawner.h"
#include "minigames/chores/cutthefood/CutTheFoodTarget.h"
#include "minigames/chores/cutthefood/CutTheFoodTargetContainer.h"
#include "minigames/chores/cutthefood/Screen_CutTheFood.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/ProgressBar.h"

#include <fmt/format.h>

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

/// Shows on its badge how many cuts of its food are made and wanted, as "1/4".
class CutCount final : public Component {
public:
    Ref<CutTheFoodTargetIcon> m_Icon;
    Ref<Label> m_Text;

protected:
    void OnEnable() override {
        Listen(CutTheFood::OnCutProgressionUpdated, &CutCount::cutCallback);
        if (CutTheFood* part = Scene::Find<CutTheFood>()) cutCallback(*part);
    }

private:
    void cutCallback(CutTheFood& i_Part) {
        if (!m_Icon || !m_Text) return;
        const CutTheFood::TargetData* target = i_Part.Targets.GetTarget(m_Icon->Type());
        if (target)
            m_Text->SetText(fmt::format("{}/{}", std::min(target->CutCountNow, target->CutCount), target->CutCount));
    }
};

/// A badge with a ring that fills as the food is cut, the food in its middle, the count below and a tick once it is
/// done.
Template<CutTheFoodTargetIcon> iconTemplate() {
    return {"FoodIcon", [](SceneObject& i_Object) {
                RectTransform::Of(i_Object).SetSize({190, 190});
                auto& icon = i_Object.Add<CutTheFoodTargetIcon>();
                AddBox(i_Object, "Back", At::Fill(), Palette::k_Ink.WithAlpha(0.8f), 95);
                icon.m_Progression = AddDial(i_Object, "Progress", At::Fill(10));
                for (const FoodIcon& food : k_Icons)
                    icon.m_Graphics.push_back(
                        {.Type = food.Type,
                         .Icon = AddIcon(i_Object, food.Emoji, At::Centre(0, 12).Sized(96)).Object(),
                         .ProgressionColor = food.Fill});
                auto& count = i_Object.Add<CutCount>();
                count.m_Icon = icon;
                count.m_Text = AddText(i_Object, "", At::Bottom(-60).Sized(190, 70), 54, Palette::k_White);
                icon.m_Completed = AddIcon(i_Object, "✅", At::TopRight(-10, -10).Sized(76)).Object();
                i_Object.SetActive(false);
            }};
}

/// Says all through the chopping whether a tin is coming to the blade, is under it, or the way is clear, so that the
/// player knows when to let go and when to hold again.
class TinCall final : public HintCall {
protected:
    void OnEnable() override {
        m_Say = eSay::None;
        OnLateUpdate();
    }
    void OnLateUpdate() override {
        CutTheFood* part = Scene::Find<CutTheFood>();
        if (!part || !part->m_Knife || !part->m_CutTheFoodSpawner) return;
        const CutTheFoodSpawner& belt = *part->m_CutTheFoodSpawner;
        const float blade = belt.Object().InverseTransformPoint(part->m_Knife->Object().Position()).z;
        eSay say = eSay::Clear;
        for (const Ref<CutTheFoodTargetContainer>& slot : belt.m_Targets) {
            CutTheFoodTarget* food = slot ? slot->Current() : nullptr;
            if (!food || food->TargetType() != eTargetType::Enemy || !food->IsWork()) continue;
            const float front = food->CutFinish() + k_Margin, back = food->CutStart() - k_Margin;
            if (front > blade && back < blade)
                say = eSay::Under;
            else if (front <= blade && blade - front < k_WarnDistance && say == eSay::Clear)
                say = eSay::Coming;
        }
        if (say == m_Say) return;
        m_Say = say;
        switch (say) {
        case eSay::Under: Say("🥫 Let go! A tin is under the cleaver", Palette::k_Danger); break;
        case eSay::Coming: Say("🥫 A tin is coming: let go!", Palette::k_Prisoner); break;
        default: Say("Hold to chop 🥕 🍅 🥒", Palette::k_Ink, false); break;
        }
    }

private:
    enum class eSay { None, Clear, Coming, Under };
    static constexpr float k_WarnDistance = 0.8f; ///< metres of belt before a tin reaches the blade
    static constexpr float k_Margin = 0.06f; ///< metres: a blade coming down just before or after still hits

    eSay m_Say = eSay::None;
};

/// The line, up all through the chopping, and a hand that holds until the first chop.
void addChopHints(SceneObject& i_Root) {
    SceneObject& hints = AddGroup(i_Root, "ChopHints").Object();
    AddHintCall<TinCall>(AddHintLine(hints, "", At::Bottom(600)));
    HintHand& hand = AddHand(hints, eHandGesture::Hold, At::Bottom(360));
    hints.SetActive(false);
    CutTheFood::OnStateProgressionUpdated.Subscribe(hints, [&hints](CutTheFood&, CutTheFood::eStateProgression i_Step) {
        hints.SetActive(i_Step == CutTheFood::eStateProgression::MiniGame);
    });
    CutTheFood::OnCutProgressionUpdated.Subscribe(hand, [&hand](CutTheFood&) { hand.Object().SetActive(false); });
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
    addChopHints(root);
    screen.m_Tutorial = AddInfoPanel(root, "🔪", "Hold to chop the vegetables. Never chop a tin: it breaks the cleaver!",
                                     eHandGesture::Hold);
}

} // namespace Cellblock
