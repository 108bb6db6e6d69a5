#include "content/screens/levels/HitMasterScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"
#include "minigames/stealth/hitmaster/Screen_HitMaster.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr const char* k_Throw = "🔪 Tap a thug to throw";
constexpr const char* k_Coming = "🎯 Quick! Aim for their heads";

/// The line under the day while the thugs of a point stand: what to do, and, once they come on, to be quick. It lives
/// on the screen's object, which stays active, so that it hears every step.
class ThrowHint final : public Component {
public:
    Ref<Label> m_Text;
    Ref<Image> m_Pill;

protected:
    void OnEnable() override {
        Listen(HitMaster::OnStateProgressionUpdated, &ThrowHint::progressionCallback);
        Listen(HitMasterEnemy::OnDamaged, &ThrowHint::damagedCallback);
    }

private:
    void say(const char* i_Text, Color i_Color) {
        m_Text->SetText(i_Text);
        m_Pill->SetColor(i_Color.WithAlpha(0.9f));
    }
    void progressionCallback(HitMaster&, HitMaster::eStateProgression i_Progression) {
        const bool isFighting = i_Progression == HitMaster::eStateProgression::Fight;
        if (isFighting && !m_Pill->Object().IsActiveSelf()) say(k_Throw, k_Ink);
        m_Pill->Object().SetActive(isFighting);
    }
    void damagedCallback(HitMasterEnemy&, bool i_IsDie) {
        if (!i_IsDie && m_Pill->Object().IsActiveSelf()) say(k_Coming, k_Danger);
    }
};

} // namespace

void BuildHitMasterScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_HitMaster>(i_Object, {GameConstants::eMiniGameType::Day05HitMaster});
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    Label& line = AddHintLine(root, k_Throw, At::Top(300));
    auto& hint = i_Object.Add<ThrowHint>();
    hint.m_Text = line;
    hint.m_Pill = line.Object().Parent()->Get<Image>();
    hint.m_Pill->Object().SetActive(false);

    screen.m_Tutorial = AddInfoPanel(root, "🔪", "Tap the thugs to throw knives.\nOne in the head drops them!",
                                     eHandGesture::TapFast, {0, 0});
    // Lower than usual, clear of the thugs that it is about.
    RectTransform& card = RectTransform::Of(screen.m_Tutorial.Root->Object());
    card.SetAnchoredPosition(card.AnchoredPosition() + Vec2(0, -170));
}

} // namespace Cellblock
