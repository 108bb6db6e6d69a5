/*
 * Builds two screens: a tilted card showing a user name and password, and a joystick screen for
 * stealing keys from guards. The second carries a TheftCall on its hint line, which reads the
 * theft's state at each late update, reduces it to one of four messages and a count of remaining
 * belts, and speaks only when either has changed. The builders fill the fields of the screen
 * classes, which supply the rest.
 */
#include "content/screens/levels/Day5StartScreens.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/stealth/day5start/Day5StealKeys.h"
#include "minigames/stealth/day5start/Screen_Day5StealKeys.h"
#include "minigames/stealth/day5start/Screen_Day5TakeNote.h"
#include "minigames/stealth/day5start/StealKeyGuard.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

/// Tells the player, as he goes, where to stand, that the keys are coming off a belt, that the guard is about to turn
/// round on him, that he is seen, and how many belts are left, since being seen only stops the theft and the keys go
/// without a sound.
class TheftCall final : public HintCall {
protected:
    void OnEnable() override {
        // No real count is -1, so the update called next is sure to speak, even if the message is
        // the same as before the line was hidden.
        m_Left = -1;
        OnLateUpdate();
    }
    void OnLateUpdate() override {
        const Day5StealKeys* part = Scene::Find<Day5StealKeys>();
        if (!part) return;
        int left = 0, all = 0;
        bool isLifting = false, isTurning = false;
        for (const Ref<StealKeyGuard>& guard : part->m_StealKeyGuard) {
            if (!guard) continue;
            ++all;
            // A guard without keys still counts in the total but can no longer affect the message,
            // even if the player stands in his ring.
            if (!guard->HaveKeys()) continue;
            ++left;
            const bool isInRing = guard->m_StealProgressionData.IsHaveStealTrigger;
            isLifting = isLifting || isInRing;
            isTurning = isTurning || (isInRing && isAboutToTurn(*guard));
        }
        // The order is the priority: being seen outranks a turning guard, which outranks the
        // lifting, so the most urgent message wins when several apply.
        const eSay say = part->m_StealProgressionData.IsHaveAttention ? eSay::Seen
                         : isTurning                                  ? eSay::Turning
                         : isLifting                                  ? eSay::Lifting
                                                                      : eSay::Roaming;
        if (say == m_Say && left == m_Left) return;
        // Losing a belt counts as news only against a known count: 2 to 1 does, while -1 to 2, on
        // the first update, does not.
        const bool isNews = (m_Left >= 0 && left < m_Left) || say == eSay::Seen || say == eSay::Turning;
        m_Say = say;
        m_Left = left;
        // Shows belts taken, not belts left: with 2 guards and 1 still holding keys it reads 1/2.
        const std::string count = fmt::format("🔑 {}/{}", all - left, all);
        switch (say) {
        case eSay::Seen: Say("He sees you! Out of the red!", Palette::k_Danger, isNews); break;
        case eSay::Turning: Say(count + "  He's about to turn! Step aside", Palette::k_Prisoner, isNews); break;
        case eSay::Lifting: Say(count + "  Stay till his 🔑 fills", Palette::Shade(Palette::k_Go, 0.62f)); break;
        case eSay::Roaming:
            Say(count + (left < all ? "  Got them! Now the other" : "  Get behind a guard"), Palette::k_Ink, isNews);
            break;
        }
    }

private:
    enum class eSay { Roaming, Lifting, Turning, Seen };

    /// Standing at the end of a leg with his next point behind him, so that he turns to face his ring.
    static bool isAboutToTurn(const StealKeyGuard& i_Guard) {
        // A walking guard is not at the end of a leg. The check for an empty path also keeps the
        // modulo below from dividing by zero.
        if (!i_Guard.m_Path || i_Guard.m_Path->ChildCount() == 0 || i_Guard.Animator().GetBool("Walk")) return false;
        const SceneObject& path = *i_Guard.m_Path;
        // The modulo wraps the index round to the first point: index 4 on a path of 4 points gives
        // point 0.
        const Vec3 next = path.Child(i_Guard.m_MoveData.PathIndex % path.ChildCount()).Position();
        // Height is dropped so that only the heading counts. A negative dot product means the
        // point lies more than 90 degrees off his front: facing +z with the point 2 units behind
        // gives -2.
        return Dot(i_Guard.Object().Forward(), WithY(next - i_Guard.Object().Position(), 0)) < 0;
    }

    eSay m_Say = eSay::Roaming;
    int m_Left = -1;
};

} // namespace

void BuildDay5TakeNoteScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Day5TakeNote>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddDimmer(root, 0.45f);
    Image& card = AddCard(root, "Note", At::Centre(0, 120).Sized(860, 760));
    AddPopIn(card.Object());
    card.Object().SetLocalEuler({0, 0, 2});
    AddIcon(card, "📝", At::TopLeft(120, 120).Sized(150));
    AddText(card, "The office computer:", At::Top(120, 90).Sized(560, 120), 58).m_Style.Align = eTextAlign::Left;
    Label& login = AddText(card, "", At::Centre(0, -40).Sized(760, 300), 76);
    login.SetColor(Palette::k_Danger);
    auto& pattern = login.Object().Add<FormattedText>();
    pattern.m_Text = login;
    // The two places are filled through m_UsernamePassword, so the screen must supply the user
    // name first and the password second.
    pattern.m_Format = "User: {0}\nPassword: {1}";
    screen.m_UsernamePassword = pattern;
    AddText(card, "Don't forget it!", At::Bottom(90).Sized(700, 90), 48);
    screen.m_OkButton = AddButton(root, "NoteOk", "OK", At::Bottom(360).Sized(480, 150));
}

void BuildDay5StealKeysScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Day5StealKeys>(i_Object);
    SceneObject& root = *screen.m_Root;
    screen.m_Input = AddJoystick(root).Object();
    // Hung on the joystick's object, which the screen holds as its input, so the line shows and
    // hides along with the stick.
    AddHintCall<TheftCall>(AddHintLine(*screen.m_Input, "", At::Top(300)));
    screen.m_Tutorial =
        AddInfoPanel(root, "🔑", "Stand in the yellow ring behind a guard, out of his red sight, till his 🔑 fills",
                     eHandGesture::Joystick);
}

} // namespace Cellblock
