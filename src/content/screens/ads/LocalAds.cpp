/*
 * Builds the three things the local ad network shows and stores their parts in one LocalAdScreens
 * component on the canvas. AddLocalAds adds that component first, since each builder writes its
 * references into it. Banner, debugger and break all start switched off, to be shown through those
 * references. The break also carries an AdvertReel, which gets the adverts and the parts it fills
 * in and moves, so the texts that change from advert to advert are made empty here.
 */
#include "content/screens/ads/LocalAds.h"

#include "content/kit/WidgetSprites.h"
#include "content/kit/Widgets.h"
#include "content/screens/ads/AdvertReel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpritePainter.h"
#include "sdk/local/LocalAdScreens.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using namespace Palette;

// The line breaks are placed by hand: a slogan has two lines in a box of 780 by 170, a sticker one
// or two short ones in 190 by 150. Longer texts need those boxes checked in addBreak and
// addTelevision.
std::vector<AdvertReel::Advert> adverts() {
    return {
        {"🥄", "TUNNEL SPOON", "Soup today.\nFreedom in forty years.", "NEW!", k_Guard},
        {"🎂", "GRANNY'S CAKES", "A little something\nin every slice.", "FREE\nFILE!", k_Purple},
        {"🧼", "SQUEAKY SOAP", "The only clean getaway\nyou will ever make.", "2 FOR\n1", k_WallLower},
        {"🐀", "RENT-A-RAT", "At last, a cellmate\nwho doesn't snore.", "TRY\nONE!", k_Danger},
        {"🍜", "CELL NOODLES", "Tastier than money.\nAlso, it is money.", "HOT!", k_Leaf},
    };
}

Sprite sunburstSprite() {
    return Sprite::Define("advert-sunburst", Vec2(640), [](SpritePainter& i_Painter) {
        i_Painter.Shade([](Vec2 i_Point) {
            // The sine gives twelve rays, its negative halves clamped to nothing. Near a ray's
            // edge sin(12a) is about 12a, so multiplying by length / 12 leaves a times the length,
            // which is the arc in units: the edge stays about one unit wide at any distance
            // instead of blurring outwards.
            const float ray = std::sin(12 * std::atan2(i_Point.y, i_Point.x)) * glm::length(i_Point) / 12;
            // Fades to nothing at 320, half the sprite's side, so that no square edge shows; at
            // 190, halfway along the fade, the factor is 0.5.
            return Color{1, 1, 1, glm::clamp(ray, 0.f, 1.f) * InverseLerp(320.f, 60.f, glm::length(i_Point))};
        });
    });
}

Sprite aerialSprite() {
    return Sprite::Define("advert-aerial", {420, 200}, [](SpritePainter& i_Painter) {
        for (const Vec2& tip : {Vec2(-150, 66), Vec2(175, 40)}) {
            i_Painter.Line({{0, -70}, tip}, 12, k_Chrome);
            i_Painter.Circle(tip, 20, k_Reward);
        }
        i_Painter.Circle({0, -100}, 66, k_Steel);
        i_Painter.Outline(7, k_Ink);
    });
}

Sprite stickerSprite() {
    return Sprite::Define("advert-sticker", Vec2(280), [](SpritePainter& i_Painter) {
        std::vector<Vec2> points;
        // The 28 corners, about 12.9 degrees apart, alternate between radius 124 and 100, which
        // makes a star of 14 points. The count must stay even, or two outer corners would meet
        // where the ring closes.
        for (int i = 0; i < 28; ++i) {
            const float angle = glm::radians(360.f * float(i) / 28);
            points.push_back(Vec2(std::cos(angle), std::sin(angle)) * (i % 2 ? 100.f : 124.f));
        }
        i_Painter.Polygon(points, 4, k_Reward);
        i_Painter.Outline(7, k_Ink);
    });
}

void addTelevision(SceneObject& i_Break, AdvertReel& io_Reel) {
    RectTransform& set = AddGroup(i_Break, "Television", At::Centre(0, 150).Sized(900, 700));
    io_Reel.m_Television = set.Object();
    // The aerial, 200 high, is centred 94 above the set's top, so its lowest 6 units go behind the
    // cabinet, as does the upper half of each foot. Both must be added before the cabinet, or they
    // would lie over it.
    AddImage(set, "Aerial", aerialSprite(), At::Top(-94));
    for (const float x : {-300.f, 300.f}) AddBox(set, "Foot", At::Bottom(0, x).Sized(90, 90), k_Ink, 24);

    Image& cabinet = AddCard(set, "Cabinet", At::Fill(), k_Wood);
    Image& bezel = AddBox(cabinet, "Bezel", At::Centre(-70, 8).Sized(670, 590), k_Ink, 80);
    io_Reel.m_Screen = AddBox(bezel, "Screen", At::Fill(14, 14), k_White, 68);
    AddImage(*io_Reel.m_Screen, "Glow", GlowSprite(), At::Centre().Sized(560), {1, 1, 1, 0.55f});
    io_Reel.m_Product = AddImage(*io_Reel.m_Screen, "Product", {}, At::Centre().Sized(360));

    for (const float y : {50.f, -80.f}) {
        Image& knob = AddImage(cabinet, "Knob", Sprite::Circle(), At::Right(95, y).Sized(100), k_Ink);
        AddImage(knob, "Cap", Sprite::Circle(), At::Fill(9, 9), k_Chrome);
        AddBox(knob, "Grip", At::Centre().Sized(16, 66), k_Steel, 8).Object().SetLocalEuler({0, 0, y * 0.7f});
    }
    for (const float y : {-185.f, -220.f, -255.f})
        AddBox(cabinet, "Grille", At::Right(95, y).Sized(104, 16), k_WoodDark, 8);

    Image& sticker = AddImage(set, "Sticker", stickerSprite(), At::TopRight(80, 60));
    sticker.Object().SetLocalEuler({0, 0, -14});
    io_Reel.m_StickerRoot = sticker.Object();
    io_Reel.m_Sticker = AddText(sticker, "", At::Centre().Sized(190, 150), 62);
}

void addBreak(SceneObject& i_Canvas, Sdk::LocalAdScreens& io_Screens) {
    Image& backdrop = AddTouchArea(i_Canvas, "CommercialBreak");
    SceneObject& root = backdrop.Object();
    // Switched off before the reel is added, so that the reel is not enabled while its adverts and
    // references are still missing.
    root.SetActive(false);
    io_Screens.m_Break = root.Add<CanvasGroup>();

    auto& reel = root.Add<AdvertReel>();
    reel.m_Adverts = adverts();
    reel.m_Backdrop = backdrop;
    reel.m_Fade = io_Screens.m_Break;
    SceneObject& content = AddGroup(root, "Reel").Object();
    reel.m_Content = content;
    reel.m_Rays = AddImage(content, "Rays", sunburstSprite(), At::Centre(0, 150).Sized(2800), {1, 1, 1, 0.3f}).Object();
    addTelevision(content, reel);
    reel.m_Name = AddTitle(content, "", At::Centre(0, -340), 116);
    Image& slogan = AddCard(content, "Slogan", At::Centre(0, -550).Sized(860, 230));
    reel.m_SloganRoot = slogan.Object();
    reel.m_Slogan = AddText(slogan, "", At::Centre(0, 6).Sized(780, 170), 62);

    AddCaption(content, "COMMERCIAL BREAK", At::Top(130).Sized(640, 90), 58);
    io_Screens.m_TimeLeft = AddDial(content, "TimeLeft", At::TopLeft(120, 130).Sized(150), k_Reward);
    io_Screens.m_Countdown = AddTitle(content, "", At::TopLeft(120, 130).Sized(120), 76);
    io_Screens.m_CloseBreak = AddButton(content, "CloseAd", "cross", At::TopRight(120, 130), eButtonLook::Round);
    // The whole chip has to come and go, so what is stored is the parent of the part that AddChip
    // returns.
    io_Screens.m_RewardNote =
        AddChip(content, "RewardNote", "🎁", "Watch to the end for your reward", At::Bottom(140).Sized(900, 104))
            .Object()
            .Parent();
}

void addBanner(SceneObject& i_Canvas, Sdk::LocalAdScreens& io_Screens) {
    Image& banner = AddTouchArea(i_Canvas, "Banner");
    banner.Object().SetActive(false);
    AddIcon(banner, "🥄", At::Centre(-420).Sized(84));
    AddText(banner, "<b>TUNNEL SPOON</b>  Dig in!", At::Centre(30).Sized(760, 80), 54);
    io_Screens.m_Banner = banner;
}

void addDebugger(SceneObject& i_Canvas, Sdk::LocalAdScreens& io_Screens) {
    const PopupParts popup = AddPopup(i_Canvas, "MediationDebugger", "AD NETWORK", {880, 760});
    io_Screens.m_Debugger = popup.Root.Object();
    io_Screens.m_Debugger->SetActive(false);
    io_Screens.m_DebuggerText = AddText(popup.Card, "", At::Top(310).Sized(720, 360));
    io_Screens.m_DebuggerText->m_Style.Align = eTextAlign::Left;
    io_Screens.m_CloseDebugger = AddButton(popup.Card, "CloseDebugger", "CLOSE", At::Bottom(140), eButtonLook::Neutral);
}

} // namespace

void AddLocalAds(SceneObject& i_Canvas) {
    auto& screens = i_Canvas.Add<Sdk::LocalAdScreens>();
    addBanner(i_Canvas, screens);
    addDebugger(i_Canvas, screens);
    addBreak(i_Canvas, screens);
}

} // namespace Cellblock
