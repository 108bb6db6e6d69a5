#include "content/screens/levels/MasterThiefScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/stealth/masterthief/MasterThiefEnemy.h"
#include "minigames/stealth/masterthief/Screen_MasterThief.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr const char* k_Sneak = "Sneak to the bin, unseen";
constexpr const char* k_Spotted = "Spotted! Burn the papers, quick!";

/// The line while he sneaks to the bin: what to do, and that he has been seen once a guard has. It lives on the
/// screen's object, which stays active, so that it hears every step.
class SneakHint final : public Component {
public:
    Ref<Label> m_Text;
    Ref<Image> m_Pill;

protected:
    void OnEnable() override {
        Listen(MasterThief::OnStateProgressionUpdated, &SneakHint::progressionCallback);
        Listen(MasterThiefEnemy::OnViewTrigger, &SneakHint::spottedCallback);
    }

private:
    void say(const char* i_Text, Color i_Color) {
        if (m_Text) m_Text->SetText(i_Text);
        if (m_Pill) m_Pill->SetColor(i_Color.WithAlpha(0.9f));
    }
    void progressionCallback(MasterThief&, MasterThief::eStateProgression i_Progression) {
        m_IsSneaking = i_Progression == MasterThief::eStateProgression::DestroyPapers;
        if (m_Pill) m_Pill->Object().SetActive(m_IsSneaking);
        if (m_IsSneaking) say(k_Sneak, k_Ink);
    }
    void spottedCallback(MasterThiefEnemy&) {
        if (m_IsSneaking) say(k_Spotted, k_Danger);
    }

    bool m_IsSneaking = false;
};

} // namespace

void BuildMasterThiefScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_MasterThief>(i_Object);
    SceneObject& root = *screen.m_Root;
    // Its own stick: the shared move screen never opens over the theft.
    MenuObject& walk = AddPanel(root, "Walk");
    AddJoystick(walk.Object());
    screen.m_Joystick = walk.Object();

    // Under the day, clear of the stick, which follows the thumb about the lower half.
    Label& sneak = AddHintLine(root, k_Sneak, At::Top(300));
    auto& hint = i_Object.Add<SneakHint>();
    hint.m_Text = sneak;
    hint.m_Pill = sneak.Object().Parent()->Get<Image>();
    hint.m_Pill->Object().SetActive(false);
    Label& run = AddHintLine(root, "🚨 Run for the loading door!", At::Top(300));
    screen.m_RunHint = *run.Object().Parent();

    screen.m_TutorialAvoid = AddInfoPanel(root, "👀", "Keep out of the guards' red cones: what they cover, they see!",
                                          eHandGesture::Joystick);
    screen.m_TutorialDestroy = AddInfoPanel(root, "🔥", "Burn the papers in the bin, then run for the loading door!");
}

} // namespace Cellblock
