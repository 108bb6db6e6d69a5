/*
 * Builds the name tablet as an object placed at the eye, with a modelled board hanging below it.
 * The rows and the pointer are children of the board and so move with it, while the animator sits
 * on the tablet and raises, lowers and shakes the child named "Board" through the tablet's show
 * and error parameters. RowPointer reads the tablet's state each frame to choose a row and to
 * decide when the hand appears.
 */
#include "content/levels/busenterjail/Clipboard.h"

#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/WorldWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"

#include "minigames/yard/busenterjail/TabletPaper.h"
#include "minigames/yard/busenterjail/TabletPaperNameRow.h"

namespace Cellblock {
namespace {

using namespace Palette;

// In metres, 2 m before the eye, where the picture is 1.3 m wide. The board's origin is the middle of its top edge.
constexpr Vec3 k_Raised{0, 0, 2}, k_Lowered{0, -1.9f, 2};
// Row centres run from -0.32 down to -0.83 for four rows, whose lower edge is then -0.915. The
// paper ends at -1.04, so a fifth row would run over it.
constexpr float k_RowPitch = 0.17f, k_FirstRow = -0.32f, k_RowWidth = 0.84f;
constexpr int k_OverText = 10; // a sorting order

/// Points at the right row for the first name, and later whenever the player hesitates.
class RowPointer final : public Component {
public:
    Ref<TabletPaper> m_Tablet;
    Ref<SceneObject> m_Hand;

protected:
    void OnUpdate() override {
        constexpr float k_FirstPatience = 0.4f, k_Patience = 4; // seconds
        const auto& rows = m_Tablet->m_TabletPaperNameRows;
        // Time counts up while the tablet is in Show and starts again from zero after any other
        // state.
        m_Waited = m_Tablet->State() == TabletPaper::eState::Show ? m_Waited + Time::Delta() : 0;
        const bool isFirst = std::ranges::none_of(rows, [](const auto& i_Row) { return i_Row->IsCompleted(); });
        // Switches the hand alone, not this component's own object, which has to stay active to go
        // on counting. Until a first row is completed the hand comes after 0.4 s, later after 4 s.
        m_Hand->SetActive(m_Waited > (isFirst ? k_FirstPatience : k_Patience));
        // With no matching row the pointer stays where it was; if two rows bear the name, the
        // later one wins.
        for (const auto& row : rows)
            if (row->PrisonerName() == m_Tablet->CheckName()) Object().SetPosition(row->Object().Position());
    }

private:
    float m_Waited = 0; ///< seconds
};

void modelBoard(const Model& i_Board) {
    // Smaller z is nearer to the eye. The wood's front face is at 0.04 - 0.025 = 0.015, so the
    // paper at 0.01 and the text at 0 lie in front of it.
    i_Board.Box({0, -0.55f, 0.04f}, {1.02f, 1.1f, 0.05f}, k_Wood).Round(0.025f).Glow(0.6f);
    i_Board.Panel({0, -0.55f, 0.01f}, {0.92f, 0.98f}, k_Paper).Glow();
    i_Board.Box({0, -0.035f, 0}, {0.38f, 0.11f, 0.06f}, k_Chrome).Round(0.03f).Glow(0.4f);
    i_Board.Text("TAP HIS NAME", {0, -0.165f, 0}, 0.082f, k_Danger);
    // Mirrors one hand to both edges. The sleeves run down to -1.9 so that their ends stay out of
    // the picture.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 hand(side * 0.54f, -0.8f, 0.05f);
        i_Board.Ball(hand, 0.11f, k_SkinTan).Glow(0.4f);
        i_Board.Rod(hand + Vec3(0, 0, -0.07f), hand + Vec3(side * -0.08f, 0.08f, -0.08f), 0.036f, k_SkinTan).Glow(0.4f);
        i_Board.Rod(hand + Vec3(side * 0.05f, -0.17f, 0), {side * 0.8f, -1.9f, -0.1f}, 0.125f, k_Guard).Glow(0.4f);
    }
}

TabletPaperNameRow& addRow(SceneObject& i_Board, int i_Index) {
    SceneObject& object = i_Board.AddChild("NameRow", {0, k_FirstRow - k_RowPitch * float(i_Index), 0});
    // As tall as the row pitch, so neighbouring rows leave no dead strip between them, although
    // the visible plates are 0.022 apart.
    object.Add<BoxCollider>(Vec3(1, k_RowPitch, 0.02f));
    AddWorldPlate(object, {}, {k_RowWidth, k_RowPitch - 0.022f}, Color::Hex(0xd6e9fb), 0.035f);
    WorldLabel& name = AddWorldText(object, "", {0.07f, 0, -0.004f}, 0.1f);
    name.m_Style.Align = eTextAlign::Left;
    // A name is shown as it is written, without markup, and cut if it is too long for the row.
    name.m_Style.RichText = name.m_Style.Wrap = false;
    name.m_Style.SingleLine = true;
    name.m_Style.Overflow = eTextOverflow::CutEnd;
    RectTransform::Of(name.Object()).SetSize({0.64f, k_RowPitch});

    constexpr Vec3 k_Mark{-0.335f, 0, -0.004f};
    auto& row = object.Add<TabletPaperNameRow>();
    row.m_PrisonerName = name;
    row.m_On = AddWorldIcon(object, "✅", k_Mark, 0.125f).Object();
    row.m_Off = AddWorldIcon(object, "⬜", k_Mark, 0.1f).Object();
    return row;
}

Animator& addMotion(const TabletPaper& i_Tablet) {
    auto& animator = i_Tablet.Object().Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    // The board stays active for 0.3 s, longer than the 0.25 s fade from Up, so it sinks out of
    // view before it is switched off.
    base.State("Away",
               AnimationClip(0.3f).Position("Board", {{0, k_Lowered}}).Active("Board", {{0, true}, {0.3f, false}}));
    base.State("Up", AnimationClip(0.35f)
                         .Position("Board", {{0, k_Lowered}, {0.35f, k_Raised, eEase::OutBack}})
                         .Active("Board", {{0, true}}));
    // No fade here, because the Up clip itself starts at k_Lowered and makes the whole movement.
    base.Transition("Away", "Up").When(i_Tablet.m_NameShow).Fade(0);
    base.Transition("Up", "Away").Unless(i_Tablet.m_NameShow).Fade(0.25f);

    AnimatorLayer& shake = animator.Graph().AddLayer(1);
    shake.State("Still");
    // A head shake of the whole board, wide enough to be seen from the corner of an eye that reads the names.
    const auto aside = [](float i_X) { return k_Raised + Vec3(i_X, 0, 0); };
    // The keys are absolute positions around k_Raised, not offsets, so the shake suits a board
    // that is already up. It starts and ends exactly there, which avoids a jump.
    shake.OneShot(
        i_Tablet.m_NameError,
        AnimationClip(0.5f)
            .Position("Board", {{0, k_Raised},
                                {0.06f, aside(0.13f)},
                                {0.16f, aside(-0.12f)},
                                {0.26f, aside(0.09f)},
                                {0.36f, aside(-0.05f)},
                                {0.5f, k_Raised}})
            .Rotation("Board", {{0, {}}, {0.06f, {0, 0, 5}}, {0.16f, {0, 0, -5}}, {0.26f, {0, 0, 3}}, {0.5f, {}}}),
        0.03f);
    return animator;
}

void addPointer(SceneObject& i_Board, TabletPaper& i_Tablet) {
    auto& pointer = i_Board.AddChild("Pointer").Add<RowPointer>();
    pointer.m_Tablet = i_Tablet;
    // The hand is a child with its own offset, so its wobble doesn't disturb the position that
    // RowPointer sets on the parent.
    SpriteRenderer& hand = AddWorldIcon(pointer.Object(), "hand", {0.33f, -0.11f, -0.06f}, 0.24f);
    hand.SetSortingOrder(k_OverText);
    auto& tapping = hand.Object().Add<Wobble>();
    tapping.m_Swell = 0.12f;
    tapping.m_Period = 0.6f;
    pointer.m_Hand = hand.Object();
}

} // namespace

TabletPaper& AddClipboard(SceneObject& i_Parent, const Pose& i_Eye, int i_RowCount) {
    // Takes the eye's position and rotation, which makes k_Raised a point 2 m straight ahead of
    // it.
    auto& tablet = i_Parent.AddChild("Tablet", i_Eye.Position, ToEuler(i_Eye.Rotation)).Add<TabletPaper>();
    const Model model;
    modelBoard(model.Shadowless());
    // The clips find the board by this name, and it starts lowered, out of view.
    SceneObject& board = model.Build(tablet.Object(), "Board", k_Lowered);
    for (int i = 0; i < i_RowCount; ++i) tablet.m_TabletPaperNameRows.emplace_back(addRow(board, i));
    tablet.m_Animator = addMotion(tablet);
    addPointer(board, tablet);
    return tablet;
}

} // namespace Cellblock
