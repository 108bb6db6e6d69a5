/*
 * Makes the basic widgets, each a child group of its parent with a Label, an Image or a layout on
 * it. The functions build on one another: AddTitle refines AddCaption, which refines AddText,
 * while boxes, cards, icons and touch areas all go through AddImage. An outer function overrides
 * what the inner one set, so its own settings must follow the inner call. A place without a size
 * gets a usual one, which for text is the room that roomForText finds.
 */
#include "content/kit/Widgets.h"

#include "content/kit/Transitions.h"
#include "content/kit/WidgetSprites.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr float k_UnsizedGroup = 100; ///< such a group only marks a point, and bounds nothing
constexpr float k_TextMargin = 48;
// 984, the width that a 1080-wide parent leaves between its margins.
constexpr float k_WidestText = 1080 - 2 * k_TextMargin;

/// The widest that a label can be at its place without leaving the parent.
float roomForText(SceneObject& i_Parent, const Placement& i_Place) {
    const auto* parent = i_Parent.Get<RectTransform>();
    // A parent with an Image bounds its text at any width above 0; one without must be wider than
    // k_UnsizedGroup. Otherwise the text is measured against a width of 1080.
    const bool bounds = parent && (i_Parent.Get<Image>() || parent->Size().x > k_UnsizedGroup) && parent->Size().x > 0;
    const float width = bounds ? parent->Size().x : k_WidestText + 2 * k_TextMargin;
    const float x = i_Place.AnchorMin.x * width + i_Place.Offset.x;
    // The label is centred on x, so the nearer edge limits both halves. In a card 880 wide, a
    // label at the centre has a room of 880 and gets 784; moved 140 to the right, it has 2 * 300 =
    // 600 and gets 525. The margin is an eighth of the room, up to 96 in all. A place on or beyond
    // an edge has no room, and falls back to the widest text.
    const float room = 2 * std::min(x, width - x);
    return room > 0 ? std::min(room - std::min(2 * k_TextMargin, room / 8), k_WidestText) : k_WidestText;
}

StackLayout& addStack(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, eStackAxis i_Axis,
                      float i_Spacing) {
    auto& stack = AddGroup(i_Parent, std::move(i_Name), i_Place).Object().Add<StackLayout>();
    stack.m_Axis = i_Axis;
    stack.m_Spacing = i_Spacing;
    // Without a given size the stack fits itself around its children, in both directions.
    stack.m_FitWidth = stack.m_FitHeight = !i_Place.Size;
    return stack;
}

} // namespace

Label& AddText(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place, float i_FontSize, Color i_Color) {
    // Counted before the text is moved into the label. Only written line breaks count, so "A\nB"
    // gets two lines of height, while a long text that wraps still gets one.
    const auto lines = float(std::ranges::count(i_Text, '\n') + 1);
    const Vec2 usualSize(roomForText(i_Parent.Object(), i_Place),
                         (lines * TextStyle().LineHeight + 0.15f) * i_FontSize);
    auto& label = AddGroup(i_Parent, "Label", i_Place, usualSize).Object().Add<Label>();
    label.SetText(std::move(i_Text));
    label.SetFontSize(i_FontSize);
    label.SetColor(i_Color);
    label.SetOutlineColor(k_Ink);
    // A stack arranges its children by their sizes, so here the label shrinks to its text; the
    // room found above becomes the width at which it wraps.
    if (!i_Place.Size && i_Parent.Object().Get<StackLayout>()) {
        label.m_Fit = eTextFit::Both;
        label.m_MaxWidth = usualSize.x;
    }
    return label;
}

Label& AddCaption(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place, float i_FontSize,
                  Color i_Color) {
    Label& label = AddText(i_Parent, std::move(i_Text), i_Place, i_FontSize, i_Color);
    label.m_OutlineWidth = 0.1f;
    return label;
}

Label& AddTitle(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place, float i_FontSize, Color i_Color) {
    Label& label = AddCaption(i_Parent, std::move(i_Text), i_Place, i_FontSize, i_Color);
    label.m_Style.Font = eFont::Black;
    label.m_OutlineWidth = 0.105f;
    label.m_ShadowDrop = 0.065f;
    return label;
}

Image& AddImage(WidgetParent i_Parent, std::string i_Name, Sprite i_Sprite, const Placement& i_Place, Color i_Color) {
    // Without a sprite there is no native size to use, so the image is 100 square unless its place
    // says otherwise.
    const Vec2 usualSize = i_Sprite && !i_Place.Size ? i_Sprite.NativeSize() : Vec2(100);
    auto& image = AddGroup(i_Parent, std::move(i_Name), i_Place, usualSize).Object().Add<Image>();
    image.SetSprite(i_Sprite);
    image.SetColor(i_Color);
    // Decoration must not swallow presses meant for what lies beneath. Whoever wants them switches
    // this on afterwards, as AddTouchArea does.
    image.SetRaycastTarget(false);
    return image;
}

Image& AddIcon(WidgetParent i_Parent, std::string_view i_Sprite, const Placement& i_Place) {
    Image& icon = AddImage(i_Parent, "Icon", IconSprite(i_Sprite), i_Place.OrSized({120, 120}));
    // Keeps a sprite that isn't square from being stretched over the square place.
    icon.m_PreserveAspect = true;
    return icon;
}

Image& AddBox(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Color i_Color, float i_Radius) {
    const Sprite sprite = i_Radius > 0 ? Sprite::RoundedBox(i_Radius) : Sprite();
    return AddImage(i_Parent, std::move(i_Name), sprite, i_Place.OrSized({100, 100}), i_Color);
}

Image& AddCard(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Color i_Color) {
    return AddImage(i_Parent, std::move(i_Name), CardSprite(i_Color), i_Place.OrSized({880, 900}));
}

Label& AddChip(WidgetParent i_Parent, std::string i_Name, std::string_view i_Icon, std::string i_Text,
               const Placement& i_Place) {
    Image& pill = AddBox(i_Parent, std::move(i_Name), i_Place.OrSized({300, 96}), k_Ink.WithAlpha(0.8f), 64);
    const float height = pill.Rectangle().Size().y;
    // Measures follow the height, so a chip of another size keeps its proportions. At 96 with an
    // icon, the text's margin of 63 is shifted by 36, which leaves 100 free on the left for the
    // icon and 27 on the right; without one it is 29 on both sides.
    Placement text = At::Fill(height * 0.3f);
    if (!i_Icon.empty()) {
        AddIcon(pill, i_Icon, At::Left(height * 0.46f).Sized(height * 1.04f));
        text = At::Fill(height * 0.66f);
        text.Offset.x = height * 0.38f;
    }
    Label& label = AddText(pill, std::move(i_Text), text, height * 0.6f, k_White);
    label.m_Style.Font = eFont::Black;
    // The pill has room for one line, at 0.6 of its height, so the text must not wrap.
    label.m_Style.Wrap = false;
    return label;
}

Image& AddDimmer(WidgetParent i_Parent, float i_Opacity) {
    // A touch area fills its parent and takes presses already; only its colour has to change.
    Image& dimmer = AddTouchArea(i_Parent, "Dimmer");
    dimmer.SetColor(Color::Hex(0x141833, i_Opacity));
    return dimmer;
}

Image& AddTouchArea(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place) {
    Image& area = AddImage(i_Parent, std::move(i_Name), {}, i_Place, Color::Clear());
    area.SetRaycastTarget(true);
    return area;
}

StackLayout& AddRow(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, float i_Spacing) {
    return addStack(i_Parent, std::move(i_Name), i_Place, eStackAxis::Row, i_Spacing);
}

StackLayout& AddColumn(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, float i_Spacing) {
    return addStack(i_Parent, std::move(i_Name), i_Place, eStackAxis::Column, i_Spacing);
}

GridLayout& AddGrid(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, int i_Columns, Vec2 i_Cell) {
    auto& grid = AddGroup(i_Parent, std::move(i_Name), i_Place).Object().Add<GridLayout>();
    grid.m_Columns = i_Columns;
    grid.m_CellSize = i_Cell;
    grid.m_FitWidth = grid.m_FitHeight = !i_Place.Size;
    return grid;
}

PopupParts AddPopup(WidgetParent i_Parent, std::string i_Name, std::string i_Title, Vec2 i_Size) {
    SceneObject& root = AddGroup(i_Parent, std::move(i_Name)).Object();
    // Added before the card, so that it lies behind the card and not over it.
    AddDimmer(root);
    Image& card = AddCard(root, "Card", At::Centre().Sized(i_Size.x, i_Size.y));
    // Centred 4 below the card's top edge and 156 high, so the tab stands out 74 above the card
    // and covers its first 82 units. It is 75 narrower than the card on either side.
    Image& tab = AddCard(card, "Tab", At::Top(4).Sized(i_Size.x - 150, 156), k_Prisoner);
    Placement titlePlace = At::Fill(40, 26);
    // Lifts the title towards the middle of the tab's face, which lies above its lip.
    titlePlace.Offset.y = 10;
    Label& title = AddTitle(tab, std::move(i_Title), titlePlace, 80);
    AddPopIn(card.Object());
    // The fade goes on the root and so takes in dimmer and card together, while the pop above is
    // given to the card alone.
    return {AddFadeIn(root), card, title};
}

} // namespace Cellblock
