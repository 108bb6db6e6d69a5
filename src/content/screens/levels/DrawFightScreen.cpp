#include "content/screens/levels/DrawFightScreen.h"

#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "engine/ui/Image.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "minigames/yard/drawfight/CharacterDrawFight.h"
#include "minigames/yard/drawfight/DrawFight.h"
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"
#include "minigames/yard/drawfight/Screen_DrawFight.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {
namespace {

constexpr float k_ShapeSide = 170; ///< canvas units, as the card draws it
constexpr float k_HandScale = 0.55f; ///< a small hand, so that the shape shows
constexpr float k_CardLift = 90; ///< canvas units above the kit's place, under the HUD

/// The first line of a gesture's first pattern, or nothing.
std::vector<Vec2> shapeOf(eGestureType i_Type) {
    const GesturesData::GestureData* gesture = GameConfig::Instance().Settings.Gestures.GetGesture(i_Type);
    if (!gesture || gesture->Patterns.empty() || gesture->Patterns.front().Shape.Lines.empty()) return {};
    const StrokeLine& line = gesture->Patterns.front().Shape.Lines.front();
    std::vector<Vec2> points = line.Points;
    if (line.IsClosed && !points.empty()) points.push_back(points.front());
    return points;
}

/// The tutorial's hand draws a shape that the fight asks for.
Screen_DrawFight::TutorialData addTutorial(SceneObject& i_Root) {
    const auto panel =
        AddInfoPanel(i_Root, "🥊", "Draw the shape in one stroke to punch!\nGet it wrong and he hits you.",
                     eHandGesture::Trace, {260, 0});
    HintHand& hand = *panel.Root->Object().GetInChildren<HintHand>(eSearch::IncludeInactive);
    hand.SetShape(shapeOf(eGestureType::V_Down), 240);
    return {panel.Root, panel.Button};
}

/// Tells a punch earned from one taken for a wrong shape, and both from one taken for being slow.
class FightCall final : public HintCall {
protected:
    void OnEnable() override {
        m_SinceWrong = 1000;
        Say("Draw it anywhere, in one stroke!", Palette::k_Ink, false);
        Listen(DrawGestureControllerBase::OnGestureResult, &FightCall::resultCallback);
        Listen(DrawFight::OnPlayerGetHit, [this] {
            if (m_SinceWrong > k_WrongPunch) Say("Too slow! He hit first", Palette::k_Danger);
        });
    }
    void OnUpdate() override { m_SinceWrong += Time::Delta(); }

private:
    static constexpr float k_WrongPunch = 1.5f; ///< seconds within which a punch is the one that a wrong shape earned

    void resultCallback(bool i_IsCorrect) {
        if (i_IsCorrect) return Say("Right! Punch!", Palette::k_Go);
        m_SinceWrong = 0;
        Say("Wrong shape! He hits back. Draw it in one go", Palette::k_Danger);
    }

    float m_SinceWrong = 1000;
};

/// How long the rival leaves for the shape on the card: it runs down from his last punch, or the last blow he took,
/// to his next.
class PunchClock final : public Component {
public:
    Ref<Image> m_Fill;

protected:
    void OnLateUpdate() override {
        DrawFight* level = Scene::Find<DrawFight>();
        if (!m_Fill || !level) return;
        const CharacterDrawFight::AiData& ai = level->EnemyFighter().m_AiData;
        const float left = std::max({ai.DelayToAttackNow, ai.DelayAfterGetHitNow, 0.f});
        if (left > m_Full) m_Full = left; // a new wait has begun
        const float share = m_Full > 0 && ai.IsWork ? left / m_Full : 0;
        if (left < m_Last - 0.5f || share <= 0) m_Full = left; // he punched, or is done
        m_Last = left;
        m_Fill->SetFillAmount(share);
        m_Fill->SetColor(share > 0.35f ? Palette::k_Reward : Palette::k_Danger);
    }

private:
    float m_Full = 0, m_Last = 0; ///< seconds
};

/// The drawing area, the card with the shape, and a hand that draws the shape on the card.
MenuObject& addDrawing(SceneObject& i_Root) {
    MenuObject& draw = AddPanel(i_Root, "Draw");
    AddGestureArea(draw.Object());
    SceneObject& card = AddGestureModel(draw.Object());
    RectTransform& place = *card.Get<RectTransform>();
    place.SetAnchoredPosition(place.AnchoredPosition() + Vec2(0, k_CardLift)); // clear of the health bars
    ProgressBar& clock = AddBar(card, "PunchClock", At::Bottom(24).Sized(236, 34), Palette::k_Reward);
    clock.Object().Add<PunchClock>().m_Fill = clock.m_ProgressImage;
    AddCaption(clock.Object(), "⏱", At::Left(-30).Sized(52), 40);
    HintHand& hand = AddTraceHand(card, {}, At::Centre(0, -20), k_ShapeSide / k_HandScale);
    hand.Object().SetLocalScale(Vec3(k_HandScale));
    Ref<HintHand> handRef = hand;
    DrawGestureControllerFight::OnInitNewGesture.Subscribe(hand, [handRef](eGestureType i_Type) {
        if (handRef) handRef->SetShape(shapeOf(i_Type), k_ShapeSide / k_HandScale);
    });
    AddHintCall<FightCall>(AddHintLine(draw, "Draw it anywhere, in one stroke!", At::Bottom(330)));
    return draw;
}

} // namespace

void BuildDrawFightScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_DrawFight>(i_Object, {GameConstants::eMiniGameType::DrawFight});
    SceneObject& root = *screen.m_Root;
    MenuObject& walk = AddPanel(root, "Walk");
    AddJoystick(walk.Object());
    screen.m_InputJoystick = walk.Object();
    screen.m_Draw = addDrawing(root);
    screen.m_TutorialData = addTutorial(root);
    screen.m_StartHint = AddMoveHint(root, "Go and pick a fight");
}

} // namespace Cellblock
