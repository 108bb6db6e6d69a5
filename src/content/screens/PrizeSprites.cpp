/*
 * Paints the prizes' pictures in code and registers them by name, each with a round backdrop.
 * DefinePrizeSprites pairs a paint function with a colour, and definePrize turns the pair into two
 * sprites. Coordinates start at the middle of the sprite with y upwards, and later calls paint
 * over earlier ones, so the order of the lines is the order of the layers.
 */
#include "content/screens/PrizeSprites.h"

#include "content/kit/Palette.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpritePainter.h"

namespace Cellblock {

namespace {

using namespace Palette;

constexpr Color k_Red = Color::Hex(0xe2483f);

void paintCigs(SpritePainter& i_Paint) {
    // Each one hangs from its top and is 220 high: a top at 200 puts the centre at 90 and the foot
    // at -20. The pack, whose upper edge is at 65, is painted afterwards and hides the feet.
    for (Vec2 top : {Vec2(-66, 150), Vec2(0, 200), Vec2(66, 122)}) {
        i_Paint.Box({top.x, top.y - 110}, {62, 220}, 14, k_Ink);
        i_Paint.Box({top.x, top.y - 110}, {48, 206}, 8, k_Paper);
        // The tip ends level with the paper, 7 below the top: -36 + 29 and -110 + 103 both give
        // -7.
        i_Paint.Box({top.x, top.y - 36}, {48, 58}, 8, Color::Hex(0xf0a040));
    }
    i_Paint.Box({0, -70}, {264, 270}, 30, k_Ink);
    i_Paint.Box({0, -70}, {246, 252}, 22, Color::Hex(0x2fa389));
    i_Paint.Box({0, 30}, {246, 52}, 20, k_Reward);
    i_Paint.Circle({0, -96}, 74, k_Paper);
    i_Paint.Emoji("🐊", {0, -90}, 108);
}

void paintPhone(SpritePainter& i_Paint) {
    i_Paint.Line({{66, 120}, {66, 196}}, 34, k_SteelDark);
    i_Paint.Box({0, -30}, {226, 360}, 52, k_Steel);
    i_Paint.Line({{-26, 122}, {26, 122}}, 12, k_Ink);
    i_Paint.Box({0, 44}, {170, 112}, 18, Color::Hex(0x9bf0a6));
    i_Paint.Text("BOSS", {0, 42}, 54, Color::Hex(0x1f6b3a));
    i_Paint.Box({-45, -42}, {80, 30}, 15, k_Go);
    i_Paint.Box({45, -42}, {80, 30}, 15, k_Red);
    // The steps of 58 and 40 leave the same gap of 12 both ways between keys of 46 by 28.
    for (float y : {-86.f, -126.f, -166.f})
        for (float x : {-58.f, 0.f, 58.f}) i_Paint.Box({x, y}, {46, 28}, 10, k_Paper);
}

void paintKnife(SpritePainter& i_Paint) {
    i_Paint.Polygon({{-62, -10}, {84, 138}, {184, 186}, {146, 62}, {2, -74}}, 8, Color::Hex(0xaebdd2));
    // The lighter shape shares the tip and the lower edge with the one below it, so a darker strip
    // is left along the back.
    i_Paint.Polygon({{-26, -46}, {184, 186}, {146, 62}, {2, -74}}, 6, Color::Hex(0xf2f7ff));
    i_Paint.Line({{-148, -156}, {-46, -54}}, 88, k_Guard);
    // The handle runs up to the right, so each stripe is one offset along that diagonal, with its
    // ends set to either side to cross it.
    for (float along : {-142.f, -112.f, -82.f})
        i_Paint.Line({{along - 32, along + 18}, {along + 20, along - 44}}, 13, k_GuardDark);
    i_Paint.Line({{-84, 12}, {22, -94}}, 32, k_Reward);
}

void paintGirlPoster(SpritePainter& i_Paint) {
    i_Paint.Box({0, 0}, {300, 400}, 14, k_Paper);
    i_Paint.Box({0, 26}, {260, 308}, 8, Color::Hex(0xffb3cf));
    i_Paint.Circle({0, 40}, 112, Color::Hex(0xffe38a));
    i_Paint.Emoji("💃", {0, 26}, 260);
    i_Paint.Text("LOLA", {0, -166}, 56, k_Red);
    // The x is only a sign that mirrors the strip; each one crosses an upper corner of the sheet,
    // at 150, 200.
    for (float x : {-1.f, 1.f}) i_Paint.Line({{x * 112, 204}, {x * 156, 160}}, 32, k_Reward);
}

void paintPills(SpritePainter& i_Paint) {
    i_Paint.Box({-30, -40}, {230, 310}, 40, k_Prisoner);
    i_Paint.Box({-30, 146}, {256, 90}, 22, k_Paper);
    // Gives ridges at -120, -84, -48, -12, 24 and 60, whose middle is the cap's own centre, -30.
    for (float x = -120; x < 70; x += 36) i_Paint.Line({{x, 124}, {x, 168}}, 9, Color::Hex(0xcfc8ba));
    i_Paint.Box({-30, -30}, {230, 150}, 0, k_Paper);
    i_Paint.Text("Zzz", {-30, -32}, 96, k_Guard);
    // The ink is 18 wider than the paper above it, which leaves a rim of 9 where the capsule lies
    // over the jar; the outline added at the end follows the whole picture.
    i_Paint.Line({{70, -170}, {150, -100}}, 92, k_Ink);
    i_Paint.Line({{70, -170}, {150, -100}}, 74, k_Paper);
    i_Paint.Line({{130, -118}, {150, -100}}, 74, k_Red);
}

void paintEscapePlan(SpritePainter& i_Paint) {
    const Color chalk = Color::Hex(0xdff1ff);
    i_Paint.Box({10, 0}, {390, 310}, 16, Color::Hex(0x3572c9));
    i_Paint.Frame({24, 0}, {300, 246}, 4, 9, chalk);
    i_Paint.Line({{-30, 118}, {-30, -20}}, 9, chalk);
    i_Paint.Line({{70, -118}, {70, 20}}, 9, chalk);
    i_Paint.Line({{-80, 70}, {-80, -68}, {20, -68}, {20, 66}, {84, 66}}, 15, k_Reward);
    i_Paint.Circle({-80, 70}, 22, k_Prisoner);
    i_Paint.Line({{102, 42}, {148, 90}}, 18, Color::Hex(0xff6b5e));
    i_Paint.Line({{102, 90}, {148, 42}}, 18, Color::Hex(0xff6b5e));
    i_Paint.Box({-176, 0}, {66, 356}, 30, Color::Hex(0x7db4f5));
}

void definePrize(const std::string& i_Name, void (*i_PaintIcon)(SpritePainter&), Color i_Backdrop) {
    Sprite::Define(i_Name, Vec2(450), [i_PaintIcon](SpritePainter& i_Paint) {
        i_PaintIcon(i_Paint);
        // Has to follow the painting, since it goes around what is already there.
        i_Paint.Outline(10, k_Ink);
    });
    Sprite::Define(i_Name + "Backdrop", Vec2(620), [i_Backdrop](SpritePainter& i_Paint) {
        // Each disc covers the middle of the one before, which leaves rings of 10, 20 and 52
        // around the plain centre.
        i_Paint.Circle({0, 0}, 308, k_Ink);
        i_Paint.Circle({0, 0}, 298, k_Paper);
        i_Paint.Circle({0, 0}, 278, i_Backdrop.Shaded(0.86f));
        i_Paint.Circle({0, 0}, 226, i_Backdrop);
    });
}

} // namespace

void DefinePrizeSprites() {
    definePrize("PrizeCigs", paintCigs, Color::Hex(0xff9d6b));
    definePrize("PrizePhone", paintPhone, Color::Hex(0x6fd3e8));
    definePrize("PrizeKnife", paintKnife, Color::Hex(0xf0706a));
    definePrize("PrizeGirlPoster", paintGirlPoster, Color::Hex(0xa98bf0));
    definePrize("PrizePills", paintPills, Color::Hex(0x62cfa0));
    definePrize("PrizeEscapePlan", paintEscapePlan, Color::Hex(0xffc24d));
}

} // namespace Cellblock
