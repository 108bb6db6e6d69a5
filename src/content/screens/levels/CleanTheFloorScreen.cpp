#include "content/screens/levels/CleanTheFloorScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Sounds.h"
#include "content/screens/LevelScreenKit.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/services/SoundManager.h"
#include "minigames/chores/cleanthefloor/CleanFloorAvoidObject.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"
#include "minigames/chores/cleanthefloor/Screen_CleanTheFloor.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

constexpr float k_PipSide = 96; ///< units

/// The three hearts under the HUD, the first on the left.
std::vector<Ref<HealthIndicatorUI>> addHealth(SceneObject& i_Root, Screen_CleanTheFloor& i_Screen) {
    SceneObject& row = AddRow(i_Root, "Health", At::Top(290).Sized(3 * k_PipSide + 60, k_PipSide), 30).Object();
    std::vector<Ref<HealthIndicatorUI>> pips;
    std::vector<Ref<Image>> bursts;
    for (int i = 0; i < Screen_CleanTheFloor::k_MaxHealth; ++i) {
        SceneObject& pip = AddGroup(row, "Pip", At::Centre().Sized(k_PipSide)).Object();
        auto& indicator = pip.Add<HealthIndicatorUI>();
        Image& full = AddIcon(pip, "heart", At::Fill());
        full.SetColor(Palette::k_Danger);
        Image& empty = AddIcon(pip, "heart", At::Fill());
        empty.SetColor(Palette::k_Ink.WithAlpha(0.35f));
        Image& burst = AddIcon(pip, "heart", At::Fill());
        burst.SetColor(Palette::k_Danger);
        burst.SetRaycastTarget(false);
        burst.Object().SetActive(false);
        indicator.m_Active = full.Object();
        indicator.m_Inactive = empty.Object();
        pips.emplace_back(indicator);
        bursts.emplace_back(burst);
    }
    Image& flash = AddImage(i_Root, "BumpFlash", {}, At::Fill(), Palette::k_Danger.WithAlpha(0));
    flash.SetRaycastTarget(false);
    // A bump that counts is seen and heard at once: the screen flashes red, the heart that is lost bursts out of its
    // place and the hearts jolt, with a bonk.
    CleanFloorAvoidObject::OnTriggered.Subscribe(row, [&row, &flash, &i_Screen, bursts] {
        SoundManager::Instance().PlaySFX(BonkSound());
        Tweens::KillTarget(flash);
        flash.SetColor(Palette::k_Danger.WithAlpha(0.4f));
        Tweens::Fade(flash, 0, 0.45f).Ease(eEase::OutQuad);
        Tweens::KillTarget(row);
        row.SetLocalScale(Vec3(1));
        Tweens::PunchScale(row, Vec3(0.3f), 0.4f, 8);
        // The screen takes the heart away in the same call, before or after this one.
        Tweens::After(row, 0, [&i_Screen, bursts] {
            const int lost = std::clamp(i_Screen.Health(), 0, int(bursts.size()) - 1);
            Image& burst = *bursts[size_t(lost)];
            Tweens::KillTarget(burst);
            Tweens::KillTarget(burst.Object());
            burst.Object().SetActive(true);
            burst.Object().SetLocalScale(Vec3(1));
            burst.SetColor(Palette::k_Danger);
            Tweens::Scale(burst.Object(), 2.2f, 0.5f).Ease(eEase::OutQuad);
            Tweens::Fade(burst, 0, 0.5f).Ease(eEase::InQuad).OnComplete([&burst] { burst.Object().SetActive(false); });
        });
    });
    return pips;
}

/// How much litter is still on the floor, counted down as each piece is swept away.
class LitterCall final : public HintCall {
protected:
    void OnEnable() override { count(); }
    void OnLateUpdate() override { count(); }

private:
    void count() {
        int left = 0;
        for (const CleanFloorDebrisElement* litter : Scene::FindAll<CleanFloorDebrisElement>())
            left += litter->IsActive();
        if (left == m_Left) return;
        const bool isNews = m_Left >= 0 && left < m_Left;
        m_Left = left;
        Say(fmt::format("{} left. Mind the broom!", left), Palette::k_Ink, isNews);
    }

    int m_Left = -1;
};

/// A line that stays while the broom is in the player's hands, under the hearts, where it hides no floor that he walks.
void addReminder(SceneObject& i_Root) {
    Label& text = AddHintLine(i_Root, "Mind the broom!", At::Top(410));
    AddHintCall<LitterCall>(text);
    SceneObject& line = *text.Object().Parent();
    line.SetActive(false);
    const auto show = [&line](bool i_IsPlaying) { line.SetActive(i_IsPlaying); };
    CleanTheFloor::OnStateProgressionUpdated.Subscribe(
        line, [show](CleanTheFloor&, CleanTheFloor::eStateProgression i_State) {
            show(i_State == CleanTheFloor::eStateProgression::MiniGame);
        });
    CleanTheFloorV2::OnStateProgressionUpdated.Subscribe(
        line, [show](CleanTheFloorV2&, CleanTheFloorV2::eStateProgression i_State) {
            show(i_State == CleanTheFloorV2::eStateProgression::MiniGame);
        });
}

} // namespace

void BuildCleanTheFloorScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_CleanTheFloor>(i_Object, {GameConstants::eMiniGameType::CleanTheFloor});
    SceneObject& root = *screen.m_Root;
    screen.m_InputJoystick = AddJoystick(root).Object();
    screen.m_HealthIndicators = addHealth(root, screen);
    addReminder(root);
    screen.m_InfoScreenData = {
        AddInfoPanel(root, "🧹", "Push the broom's head over every crumb, peel, paper ball and puddle!"),
        AddInfoPanel(root, "⚠️", "Keep the broom off people and furniture.\nThree bumps and you're out!"),
        AddInfoPanel(root, "👆", "Drag anywhere to walk, pushing the broom ahead", eHandGesture::Joystick),
    };
}

} // namespace Cellblock
