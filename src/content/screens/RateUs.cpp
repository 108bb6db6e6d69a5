/*
 * Builds the rating pop-up and hands its stars and buttons to a RateUsPopUp on the canvas. Two
 * switches decide whether it is seen: the pop-up's root, which RateUsPopUp holds, and the holder
 * around it, which follows the game's state. Both have to be on, so a rating opened during a
 * payout waits for its end.
 */
#include "content/screens/RateUs.h"

#include "content/kit/Widgets.h"
#include "engine/ui/SpritePainter.h"
#include "framework/core/GameManager.h"
#include "services/engagement/RateUsPopUp.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

constexpr int k_StarCount = 5;

Sprite starSprite(std::string_view i_Name, Color i_Color) {
    return Sprite::Define(i_Name, Vec2(148), [i_Color](SpritePainter& i_Painter) {
        std::vector<Vec2> points;
        for (int i = 0; i < 10; ++i) {
            const float angle = glm::radians(36.f * float(i));
            // Even points lie 57 from the centre and odd ones 28, each 36 degrees on. The first,
            // at angle 0, is the upper tip; the shift turns it from 0, 57 into 0, 53.
            points.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? 28.f : 57.f) - Vec2(0, 4));
        }
        i_Painter.Polygon(points, 8, i_Color);
        i_Painter.Outline(6, Palette::k_Ink);
    });
}

/// Keeps the rating out of sight while the level just won is paying out, whose screens it would cover: it comes up
/// once the player has taken his rewards and the game moves on.
class WaitsForTheRewards final : public Component {
public:
    Ref<SceneObject> m_Holder;

protected:
    void OnLateUpdate() override {
        // The null test comes first so that Instance is not asked for when there is none; the
        // holder is then on.
        m_Holder->SetActive(GameManager::IsInstanceNull() || GameManager::Instance().GameState != eGameState::Finished);
    }
};

} // namespace

RateUsPopUp& AddRateUs(SceneObject& i_Canvas) {
    SceneObject& holder = AddGroup(i_Canvas, "RateUsHolder").Object();
    // The component sits on the canvas and not on the holder, or it would go off with the holder
    // and could not bring it back.
    i_Canvas.Add<WaitsForTheRewards>().m_Holder = holder;
    const PopupParts popup = AddPopup(holder, "RateUs", "RATE US", {900, 1020});
    auto& rateUs = i_Canvas.Add<RateUsPopUp>();
    rateUs.CanvasRoot = popup.Root.Object();
    rateUs.CanvasRoot->SetActive(false);
    rateUs.SelectedSchema.StarOn = starSprite("rating-star-on", Palette::k_Reward);
    rateUs.SelectedSchema.StarOff = starSprite("rating-star-off", Palette::k_FloorAlt);

    AddIcon(popup.Card, "👮", At::Top(210).Sized(190));
    AddText(popup.Card, "Enjoying your stay?", At::Top(370), 72);
    RectTransform& stars = AddGroup(popup.Card, "Stars", At::Top(525).Sized(780, 150));
    for (int i = 0; i < k_StarCount; ++i) {
        // The integer division gives 2, so the stars stand at -312, -156, 0, 156 and 312. It
        // centres odd counts only: four stars would lean to the left.
        const Placement place = At::Centre(156 * float(i - k_StarCount / 2));
        Image& star = AddImage(stars, "Star" + std::to_string(i + 1), rateUs.SelectedSchema.StarOff, place);
        star.SetRaycastTarget(true);
        rateUs.Stars.push_back(star);
        // Both lists grow in step, so an index means the same star in each.
        rateUs.StarsButtons.push_back(star.Object().Add<ExtendedButton>());
    }

    rateUs.ButtonYes = AddButton(popup.Card, "RateUsYes", "RATE", At::Bottom(290));
    rateUs.ButtonLater =
        AddButton(popup.Card, "RateUsLater", "Later", At::Bottom(115, -200).Sized(360, 130), eButtonLook::Decline);
    rateUs.ButtonNo =
        AddButton(popup.Card, "RateUsNo", "No, thanks", At::Bottom(115, 200).Sized(360, 130), eButtonLook::Decline);
    return rateUs;
}

} // namespace Cellblock
