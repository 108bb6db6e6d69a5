/*
 * Builds the pressable controls and the gauges: it stacks plain boxes, images and labels under one
 * object, adds the component that runs the control, and hands that component references to its
 * parts. DressButton places its object first, because the size and position it gets decide how the
 * face, icon and text are laid out. Toggles, fields and bars return their component, while a dial
 * returns its bare fill image for the caller to drive. Pieces made by AddImage let presses
 * through, so a toggle's row and a field's rim are what take the tap.
 */
#include "content/kit/Widgets.h"

#include "content/kit/WidgetSprites.h"
#include "engine/ui/TextField.h"
#include "framework/widgets/ImageToggle.h"
#include "ui/screens/ButtonBase.h"
#include "ui/screens/ProgressBar.h"
#include "ui/screens/ToggleButtonV2.h"

namespace Cellblock {
namespace {

using namespace Palette;

const Color k_NeutralBlue = Color::Hex(0x58b4ff);
const Color k_DangerRed = Color::Hex(0xf0625c);
const Color k_SwitchedOff = Color::Hex(0xaab2c4);
constexpr float k_FaceLift = 0.055f; ///< of a pill's height: its face's centre lies above the lip

/// The click sound, for a button that has no `ButtonBase` of its own to play it.
class ButtonClick final : public ButtonBase {
    // The count includes this component, so 1 means that no other ButtonBase is here; with a
    // second one, a single press would click twice. It is taken at each press, so a ButtonBase
    // added after DressButton still counts.
    void Down() override {
        if (Object().GetAll<ButtonBase>().size() == 1) ButtonBase::Down();
    }
};

// Decline would fall to the default along with Go, but DressButton returns before it needs a pill
// colour for it.
Color colorOf(eButtonLook i_Look) {
    switch (i_Look) {
    case eButtonLook::Video: return k_Reward;
    case eButtonLook::Neutral: return k_NeutralBlue;
    case eButtonLook::Danger: return k_DangerRed;
    case eButtonLook::Round: return k_Paper;
    default: return k_Go;
    }
}

/// Whether the object's centre lies on a paper-coloured card that holds it.
bool isOnPaper(const SceneObject& i_Object) {
    // The nearest paper card decides, even if the centre lies outside it: a button hung below its
    // card gets false, although it is the card's child. Cards of another colour are passed over.
    // This needs CardSprite to give equal sprites for equal colours, and the object to be in its
    // place already.
    for (const SceneObject* above = i_Object.Parent(); above; above = above->Parent())
        if (const auto* card = above->Get<Image>(); card && card->Sprite() == CardSprite(k_Paper))
            return card->Rectangle().LocalRect().Contains(Vec2(above->InverseTransformPoint(i_Object.Position())));
    return false;
}

// Measures follow the height, held to 180 so that a tall button keeps normal lettering. At 160
// with a badge, the 96-wide icon is centred at 96 and ends at 144; the text's margin of 97.6,
// shifted by 49.6, leaves 147 free on the left and 48 on the right.
void writeOnPill(Image& i_Face, std::string i_Text, bool i_HasBadge) {
    const float height = std::min(i_Face.Rectangle().Size().y, 180.f);
    const float badgeRoom = i_HasBadge ? height * 0.62f : 0;
    if (i_HasBadge) AddIcon(i_Face, "video", At::Left(height * 0.6f, height * k_FaceLift).Sized(height * 0.6f));
    Placement place = At::Fill(height * 0.3f + badgeRoom / 2, height * 0.16f);
    place.Offset = {badgeRoom / 2, height * (k_FaceLift + 0.01f)};
    Label& label = AddTitle(i_Face, std::move(i_Text), place, height * 0.44f);
    label.m_ShadowDrop = 0.045f;
}

// Both images fill the holder, so moving the holder, as with a switch's knob, carries the pair
// along.
ImageToggle& addImagePair(RectTransform& i_Holder, Sprite i_Off, Color i_OffColor, Sprite i_On, Color i_OnColor) {
    auto& pair = i_Holder.Object().Add<ImageToggle>();
    pair.OffImage = AddImage(i_Holder, "Off", i_Off, At::Fill(), i_OffColor);
    pair.OnImage = AddImage(i_Holder, "On", i_On, At::Fill(), i_OnColor);
    return pair;
}

} // namespace

void DressButton(Button& i_Button, std::string i_Text, const Placement& i_Place, eButtonLook i_Look) {
    SceneObject& object = i_Button.Object();
    const Vec2 usualSize = i_Look == eButtonLook::Round     ? Vec2(130)
                           : i_Look == eButtonLook::Decline ? Vec2(520, 130)
                                                            : Vec2(600, 160);
    const Vec2 size = PlaceWidget(object, i_Place, usualSize).Size();
    auto& face = object.GetOrAdd<Image>();
    if (auto* extended = dynamic_cast<ExtendedButton*>(&i_Button)) extended->DesaturateWhenDisabled = true;
    i_Button.m_Colors.DisabledColor = k_White.Shaded(0.85f);
    i_Button.m_TargetGraphic = face;
    i_Button.m_TimeToNotice = k_TimeToNotice;
    object.Add<ButtonClick>();

    if (i_Look == eButtonLook::Decline) {
        // The face stays, only transparent: m_TargetGraphic and FaceOf both count on the button
        // having an Image.
        face.SetColor(Color::Clear());
        if (isOnPaper(object))
            AddText(face, std::move(i_Text), At::Fill(16, 8), 58, k_Steel);
        else
            AddCaption(face, std::move(i_Text), At::Fill(16, 8), 58);
        return;
    }
    face.SetSprite(PillSprite(colorOf(i_Look)));
    // Here the text is an icon's name. On a 130 disc the icon is 75 across and raised by 5,
    // towards the middle of the face above the lip.
    if (i_Look == eButtonLook::Round)
        AddIcon(face, i_Text, At::Centre(0, size.y * k_FaceLift * 0.7f).Sized(size.y * 0.58f));
    else
        writeOnPill(face, std::move(i_Text), i_Look == eButtonLook::Video);
}

// Inactive labels are searched too, so this works while the button is hidden. Don't call it for a
// round button, which has no label to refer to.
Label& LabelOf(const Button& i_Button) {
    return *Ref<Label>(i_Button.Object().GetInChildren<Label>(eSearch::IncludeInactive));
}

Image& FaceOf(const Button& i_Button) {
    return i_Button.Object().Require<Image>();
}

ToggleButtonV2& AddToggle(WidgetParent i_Parent, std::string i_Name, std::string_view i_Icon, std::string i_Title,
                          const Placement& i_Place) {
    SceneObject& row = AddTouchArea(i_Parent, std::move(i_Name), i_Place.OrSized({720, 140})).Object();
    if (!i_Icon.empty()) AddIcon(row, i_Icon, At::Left(50).Sized(92));
    // With an icon the title keeps 172 - 48 = 124 free on the left and 172 + 48 = 220 on the
    // right; without one, 0 and 220. The switch reaches 198 in from the right edge, which leaves a
    // gap of 22.
    Placement titlePlace = At::Fill(i_Icon.empty() ? 110 : 172, 20);
    titlePlace.Offset.x = i_Icon.empty() ? -110 : -48;
    Label& title = AddText(row, std::move(i_Title), titlePlace, 60);
    title.m_Style.Align = eTextAlign::Left;

    Image& rim = AddBox(row, "Switch", At::Right(100).Sized(196, 100), k_Ink, 50);
    ImageToggle& track =
        addImagePair(AddGroup(rim, "Track", At::Fill(7, 7)), BarFillSprite(), k_SwitchedOff, BarFillSprite(), k_Go);
    // The rim is 196 wide and the knob 112, so the knob's centre travels from 50 to 146 and it
    // overhangs the rim by 6 at either end.
    const Placement off = At::Left(50).Sized(112), on = At::Right(50).Sized(112);
    ImageToggle& knob =
        addImagePair(AddGroup(rim, "Knob", off), PillSprite(k_Paper), k_White, PillSprite(k_White), k_White);

    auto& button = row.Add<Button>();
    auto& toggle = row.Add<ToggleButtonV2>();
    toggle.m_Button = button;
    toggle.m_Title = title;
    toggle.m_ToggleImage = knob;
    toggle.m_BackgraundToggleImage = track;
    // Empty groups with the knob's own two placements mark the ends of its travel. They are
    // children of the rim, as the knob is, so all three are measured in one frame.
    toggle.m_OffPosition = AddGroup(rim, "offPosition", off).Object();
    toggle.m_OnPosition = AddGroup(rim, "onPosition", on).Object();
    return toggle;
}

TextField& AddTextField(WidgetParent i_Parent, std::string i_Name, std::string i_Placeholder,
                        const Placement& i_Place) {
    Image& rim = AddBox(i_Parent, std::move(i_Name), i_Place.OrSized({640, 120}), k_Ink, 36);
    // AddBox leaves presses off; without this line the field could not be tapped.
    rim.SetRaycastTarget(true);
    AddBox(rim, "Inside", At::Fill(6, 6), k_White, 30);
    const float fontSize = rim.Rectangle().Size().y * 0.5f;

    auto& field = rim.Object().Add<TextField>();
    field.m_Label = AddText(rim, "", At::Fill(36, 10), fontSize);
    field.m_Placeholder = AddText(rim, std::move(i_Placeholder), At::Fill(36, 10), fontSize, k_SwitchedOff);
    // The caret is a child of the label, so m_Label must be set by now. In a field 120 high the
    // font is 60 and the caret 66.
    field.m_Caret = AddBox(*field.m_Label, "Caret", At::Centre().Sized(6, fontSize * 1.1f), k_Prisoner, 3);
    return field;
}

ProgressBar& AddBar(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Color i_Color) {
    Image& rim = AddBox(i_Parent, std::move(i_Name), i_Place.OrSized({700, 64}), k_Ink, 56);
    AddBox(rim, "Track", At::Fill(8, 8), k_Steel, 48);
    Image& fill = AddImage(rim, "Fill", BarFillSprite(), At::Fill(8, 8), i_Color);
    const Vec2 size = rim.Rectangle().Size();
    // A bar of 64 by 700 fills from the bottom, one of 700 by 64 from the left. A width of 0 also
    // gives the left, whatever the height.
    fill.m_Fill = size.x > 0 && size.y > size.x ? eFill::FromBottom : eFill::FromLeft;
    fill.SetFillAmount(0);

    auto& bar = rim.Object().Add<ProgressBar>();
    bar.m_ProgressImage = fill;
    return bar;
}

Image& AddDial(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Color i_Color) {
    Image& disc = AddImage(i_Parent, std::move(i_Name), Sprite::Circle(), i_Place.OrSized({200, 200}), k_Ink);
    AddImage(disc, "Track", Sprite::Ring(0.28f), At::Fill(8, 8), k_Steel);
    // The same ring at the same inset as the track, so the fill covers it exactly. Unlike AddBar,
    // nothing here sets the amount to 0.
    Image& fill = AddImage(disc, "Fill", Sprite::Ring(0.28f), At::Fill(8, 8), i_Color);
    fill.m_Fill = eFill::Clockwise;
    return fill;
}

} // namespace Cellblock
