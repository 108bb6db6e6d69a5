#pragma once

#include "content/kit/Palette.h"
#include "content/kit/Placement.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/ExtendedButton.h"

namespace Engine {
class TextField;
}

/// A screen is about one line per widget. Each function returns the component that rules hold on to, and any such
/// component can be the parent of the next:
///
///     Image& card = AddCard(root, "Offer", At::Centre().Sized(860, 700));
///     m_Price = AddText(card, "Only {0} coins", At::Top(140), 64);
///     m_Buy = AddButton(card, "Buy", "BUY", At::Bottom(140));
///
/// Only buttons, toggles, fields, dimmers and touch areas take presses; everything else lets them through.
namespace Cellblock {

class MenuObject;
class ProgressBar;
class ToggleButtonV2;

// Text. Usually as wide as the parent allows and as high as its lines; it wraps, then shrinks, to stay inside.

/// Ink, for cards.
Label& AddText(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place = {}, float i_FontSize = 52,
               Color i_Color = Palette::k_Ink);
/// White with an ink outline, for over the scene.
Label& AddCaption(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place = {}, float i_FontSize = 60,
                  Color i_Color = Palette::k_White);
/// A heavy caption with a drop shadow.
Label& AddTitle(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place = {}, float i_FontSize = 120,
                Color i_Color = Palette::k_White);

// Pictures

/// Any sprite, stretched over its place; usually at its own size.
Image& AddImage(WidgetParent i_Parent, std::string i_Name, Sprite i_Sprite, const Placement& i_Place = {},
                Color i_Color = Palette::k_White);
/// An emoji or a named sprite (see WidgetSprites.h), keeping its shape; usually 120 square.
Image& AddIcon(WidgetParent i_Parent, std::string_view i_Sprite, const Placement& i_Place = {});
/// A flat rounded box.
Image& AddBox(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Color i_Color, float i_Radius = 32);
/// A card with an ink rim and a lower lip; usually 880 x 900.
Image& AddCard(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Color i_Color = Palette::k_Paper);
/// A dark see-through pill with an icon (or "") and a short text, for counts and timers; usually 300 x 96.
Label& AddChip(WidgetParent i_Parent, std::string i_Name, std::string_view i_Icon, std::string i_Text,
               const Placement& i_Place);
/// Darkens the whole parent and stops presses.
Image& AddDimmer(WidgetParent i_Parent, float i_Opacity = 0.65f);
/// An invisible rectangle that takes presses; add a pointer handler to its object.
Image& AddTouchArea(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place = At::Fill());

// Arrangement. Children keep their sizes (an unsized text fits itself) and gather at the centre; their own offsets are
// ignored.

StackLayout& AddRow(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, float i_Spacing = 24);
StackLayout& AddColumn(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, float i_Spacing = 24);
GridLayout& AddGrid(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, int i_Columns, Vec2 i_Cell);

// Buttons

enum class eButtonLook {
    Go, ///< a green pill
    Video, ///< a yellow pill with a play badge
    Decline, ///< plain text
    Neutral, ///< a blue pill
    Danger, ///< a red pill
    Round, ///< a paper disc, usually 130 square, whose text is the name of its icon
};

/// Real seconds from a button's appearing to the first tap that it takes: sooner, the finger was still at what was
/// there before. A tap that comes too soon starts the wait again.
constexpr float k_TimeToNotice = 0.2f;

/// Gives a button its place, its look and its `k_TimeToNotice`; a pill is usually 600 x 160. AddButton calls this.
void DressButton(Button& i_Button, std::string i_Text, const Placement& i_Place, eButtonLook i_Look);

/// Players' scripts find it by its name. T may be any kind of button.
template <class T = ExtendedButton>
T& AddButton(WidgetParent i_Parent, std::string i_Name, std::string i_Text, const Placement& i_Place,
             eButtonLook i_Look = eButtonLook::Go) {
    T& button = i_Parent.Object().AddChild(std::move(i_Name)).template Add<T>();
    DressButton(button, std::move(i_Text), i_Place, i_Look);
    return button;
}
/// A button's text (a round one has none), and its pill or disc.
Label& LabelOf(const Button& i_Button);
Image& FaceOf(const Button& i_Button);

// Controls

/// A row with an icon, a title and a sliding switch, all of which take the tap; usually 720 x 140.
ToggleButtonV2& AddToggle(WidgetParent i_Parent, std::string i_Name, std::string_view i_Icon, std::string i_Title,
                          const Placement& i_Place);
/// Usually 640 x 120.
TextField& AddTextField(WidgetParent i_Parent, std::string i_Name, std::string i_Placeholder, const Placement& i_Place);
/// An empty bar, usually 700 x 64; one taller than wide fills upwards. Its m_ProgressImage is the fill.
ProgressBar& AddBar(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Color i_Color = Palette::k_Go);
/// A full ring that fills clockwise, usually 200 square. Returns the fill.
Image& AddDial(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Color i_Color = Palette::k_Go);

// Panels

struct PopupParts {
    MenuObject& Root; ///< fills the parent; activate it to show the pop-up
    Image& Card;
    Label& Title; ///< on a tab across the card's top edge, which takes up the card's first 90 units
};

/// A card that pops up over a dimmer.
PopupParts AddPopup(WidgetParent i_Parent, std::string i_Name, std::string i_Title, Vec2 i_Size = {880, 900});

} // namespace Cellblock
