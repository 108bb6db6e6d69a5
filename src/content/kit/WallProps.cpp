/*
 * Builds things that hang on a wall out of simple shapes. The wall is the plane z = 0 and the room
 * lies towards -z, so of two layers the one with the lower z is in front. Each function adds to
 * the model it is given and keeps no state. Where a prop has a variable size, the number of its
 * bars, fins or clamps follows from that size, with a minimum so that small ones still look
 * complete.
 */
#include "content/kit/WallProps.h"

#include "engine/ui/Utf8.h"

namespace Cellblock::Props {
namespace {

using namespace Palette;

/// The model turned so that what lies flat in it hangs on the wall, with its +z up.
Model onWall(const Model& i_Model, Vec3 i_At) {
    // The turn sends the model's +y to -z, so a height in it becomes a distance from the wall.
    return i_Model.At(i_At, Vec3(-90, 0, 0));
}

} // namespace

void Window(Model i_Model, Vec2 i_Size) {
    const Model window = i_Model.Shadowless();
    const Vec2 half = i_Size / 2.f;
    window.Panel({0, 0, -0.01f}, i_Size, Color::Hex(0x6cc8f7)).FadeDown(Shade(k_Sky, 1.4f)).Glow();
    // Each entry holds a disc's offset in x and y and its radius in z. All three are scaled by the
    // window's height, so the cloud keeps its shape in a wide window.
    for (const Vec3& puff : {Vec3(-0.3f, 0.02f, 0.1f), Vec3(-0.16f, 0.07f, 0.14f), Vec3(0, 0.02f, 0.1f)})
        onWall(window, {Vec2(puff) * i_Size.y, -0.014f}).Disc({}, puff.z * i_Size.y, k_White).Sides(12).Glow();
    onWall(window, {half * 0.55f, -0.014f}).Disc({}, 0.14f * i_Size.y, Shade(k_Reward, 1.25f)).Sides(14).Glow();
    for (const float side : {-1.f, 1.f}) window.Box({side * half.x, 0, -0.04f}, {0.11f, i_Size.y, 0.1f}, k_Steel);
    window.Box({0, half.y, -0.045f}, {i_Size.x + 0.13f, 0.11f, 0.12f}, k_Steel);
    window.Box({0, -half.y, -0.08f}, {i_Size.x + 0.26f, 0.11f, 0.2f}, k_Steel);
    // Bars stand about 0.28 apart: a width of 1.4 gives 5 gaps and so 4 bars, the first at x =
    // -0.42. At least two gaps means at least one bar. The loop leaves out both ends, where the
    // frame already stands.
    const int gaps = std::max(RoundToInt(i_Size.x / 0.28f), 2);
    for (int i = 1; i < gaps; ++i) {
        const float x = i_Size.x * float(i) / float(gaps) - half.x;
        window.Tube({x, -half.y, -0.06f}, {x, half.y, -0.06f}, 0.026f, k_SteelDark).Sides(6);
    }
}

void Sign(Model i_Model, std::string i_Text, Color i_Color, float i_FontSize) {
    // The board is sized from the number of characters: four at a font size of 0.2 need (0.64 * 4
    // + 0.9) * 0.2, about 0.69. It has to be worked out before the text is moved away below.
    const Vec2 size = Vec2(0.64f * float(Utf8::Length(i_Text)) + 0.9f, 1.55f) * i_FontSize;
    // A weighted brightness, with green counting most. Yellow (1, 1, 0) scores 0.9 and gets dark
    // ink; red (1, 0, 0) scores 0.3 and gets light ink.
    const bool isPale = i_Color.r * 0.3f + i_Color.g * 0.6f + i_Color.b * 0.1f > 0.65f;
    const Color ink = isPale ? k_Ink : k_Paper;
    // A backing 0.035 larger on each side shows as a rim in the colour of the text.
    i_Model.Box({0, 0, -0.015f}, {size + 0.07f, 0.03f}, ink).NoShadow();
    i_Model.Box({0, 0, -0.03f}, {size, 0.03f}, i_Color).Glow(0.4f).NoShadow();
    i_Model.Text(std::move(i_Text), {0, 0, -0.055f}, i_FontSize, ink);
}

void Poster(Model i_Model, std::string i_Emoji, std::string i_Caption, Color i_Color) {
    i_Model.Box({0, 0, -0.008f}, {0.7f, 0.95f, 0.016f}, k_Paper).Round(0).Glow(0.3f).NoShadow();
    i_Model.Panel({0, 0.09f, -0.019f}, {0.61f, 0.68f}, i_Color).FadeDown(Shade(i_Color, 1.35f)).Glow(0.3f);
    // Strips of tape over the two upper corners, tilted opposite ways.
    for (const float side : {-1.f, 1.f})
        i_Model.Panel({side * 0.32f, 0.45f, -0.023f}, {0.2f, 0.07f}, k_Sand).Turn({0, 0, side * -40});
    i_Model.Icon(std::move(i_Emoji), {0, 0.09f, -0.03f}, 0.5f);
    // Longer captions get smaller type: a size of 9 gives 0.092, while 5 is held to the cap of
    // 0.15. The added one also avoids a division by zero for an empty caption. This too must come
    // before the move.
    const float fontSize = std::min(0.15f, 0.92f / float(i_Caption.size() + 1));
    i_Model.Text(std::move(i_Caption), {0, -0.36f, -0.03f}, fontSize);
}

void NoticeBoard(Model i_Model) {
    i_Model.Box({0, 0, -0.025f}, {1.3f, 0.9f, 0.05f}, k_WoodDark).NoShadow();
    i_Model.Panel({0, 0, -0.053f}, {1.18f, 0.78f}, Shade(k_Wood, 1.2f));
    // The index is advanced by hand at the end of the body. It spreads the notes to x = -0.37, 0
    // and 0.37, drops the middle one and tilts them by -7, 2 and -3 degrees, untidy but the same
    // each time.
    for (int i = 0; const Color& paper : {k_White, Shade(k_Reward, 1.4f), Shade(k_Pink, 1.4f)}) {
        const Model note =
            i_Model.At({0.37f * float(i - 1), i % 2 ? -0.09f : 0.08f, -0.057f}, Vec3(0, 0, i * 9 % 14 - 7));
        // Drawn in the note's own space, so the writing and the pin tilt along with the paper.
        note.Panel({}, {0.3f, 0.42f}, paper);
        for (const float y : {0.06f, -0.02f, -0.1f}) note.Panel({0, y, -0.003f}, {0.2f, 0.022f}, Shade(k_Steel, 1.3f));
        note.Ball({0, 0.16f, -0.01f}, 0.028f, k_Danger).Sides(6).NoShadow();
        ++i;
    }
}

void Tally(Model i_Model, int i_Days) {
    // Groups are 0.4 apart, and (i_Days + 4) / 5 rounds their number up. Seven days make two
    // groups, starting at -0.32 and 0.08, roughly centred on the origin. With zero days nothing is
    // drawn.
    const float start = -0.2f * float((i_Days + 4) / 5) + 0.08f;
    for (int day = 0; day < i_Days; ++day) {
        const float group = start + 0.4f * float(day / 5);
        // Each fifth day is the slash across the four before it, centred at 0.105, halfway between
        // strokes at 0 and 0.21. The upright strokes lean between -4 and 4 degrees by a fixed
        // pattern, as if scratched by hand.
        if (day % 5 == 4)
            i_Model.Panel({group + 0.105f, 0, -0.007f}, {0.36f, 0.022f}, k_Steel).Turn({0, 0, 24});
        else
            i_Model.Panel({group + 0.07f * float(day % 5), 0, -0.007f}, {0.022f, 0.26f}, k_Steel)
                .Turn({0, 0, day * 5 % 9 - 4});
    }
}

void Clock(Model i_Model) {
    const Model face = onWall(i_Model.Shadowless(), {});
    face.Cylinder({0, 0.04f, 0}, 0.3f, 0.08f, k_Danger).Sides(20);
    face.Disc({0, 0.083f, 0}, 0.24f, k_White).Sides(20).Glow(0.4f);
    // Each mark is placed straight up the face and swung round by 30 degrees an hour, so steps of
    // three give the four quarters.
    for (int hour = 0; hour < 12; hour += 3)
        face.At({}, 30.f * float(hour)).Patch({0, 0.086f, 0.2f}, {0.025f, 0.05f}, k_Steel);
    // The hands also swing from straight up: the short one to ten, the long one to about nine
    // minutes past. Each reaches 0.02 behind the centre, so they cross there.
    face.At({}, -60).Patch({0, 0.089f, 0.05f}, {0.035f, 0.14f}, k_Ink);
    face.At({}, 55).Patch({0, 0.089f, 0.08f}, {0.025f, 0.2f}, k_Ink);
}

void Vent(Model i_Model) {
    i_Model.Box({0, 0, -0.025f}, {0.72f, 0.46f, 0.05f}, k_Chrome).NoShadow();
    for (const float y : {-0.13f, -0.045f, 0.045f, 0.13f}) i_Model.Panel({0, y, -0.053f}, {0.56f, 0.045f}, k_SteelDark);
}

void Radiator(Model i_Model, float i_Length) {
    const Color paint = Shade(k_Paper, 0.94f);
    // One fin for about every 0.09 of length, so 0.9 gives ten. Each is 0.065 wide, which leaves
    // the gaps between them.
    const int fins = std::max(RoundToInt(i_Length / 0.09f), 2);
    for (int i = 0; i < fins; ++i) {
        // The half step centres each fin in its share of the length, so the row is even about the
        // origin.
        const float x = (float(i) + 0.5f) * i_Length / float(fins) - i_Length / 2;
        i_Model.Box({x, 0.45f, -0.07f}, {0.065f, 0.62f, 0.1f}, paint).Round(0.03f);
    }
    for (const float y : {0.2f, 0.7f})
        i_Model.Tube({-i_Length / 2, y, -0.07f}, {i_Length / 2, y, -0.07f}, 0.02f, paint);
    i_Model.Pipe(
        {{i_Length / 2, 0.2f, -0.07f}, {i_Length / 2 + 0.1f, 0.2f, -0.07f}, {i_Length / 2 + 0.1f, -0.15f, -0.07f}},
        0.02f, k_Steel);
    i_Model.Ball({i_Length / 2 + 0.1f, 0.12f, -0.11f}, 0.035f, k_Danger).Sides(8);
    // One plain box around the fins and the two long pipes, its back flush with the wall.
    i_Model.Block({0, 0.45f, -0.07f}, {i_Length, 0.7f, 0.14f});
}

void WallLamp(Model i_Model, Color i_Color) {
    const Model lamp = i_Model.Shadowless();
    lamp.Box({0, 0, -0.03f}, {0.5f, 0.3f, 0.06f}, k_SteelDark);
    // The rounding is just under half of the 0.2 height and depth, which turns the box into a soft
    // capsule.
    lamp.Box({0, 0, -0.1f}, {0.42f, 0.22f, 0.2f}, i_Color).Round(0.095f).Glow();
    // Half hoops form a guard: centred 0.085 out with a radius of 0.12, they reach 0.205, just
    // clear of the lamp's front at 0.2.
    for (const float x : {-0.08f, 0.08f})
        lamp.Torus({x, 0, -0.085f}, 0.12f, 0.012f, k_SteelDark, 180).Turn({0, 90, 0}).Turn({0, 0, 90});
}

void WallShelf(Model i_Model, float i_Length) {
    i_Model.Box({0, -0.03f, -0.17f}, {i_Length, 0.06f, 0.34f}, k_Wood);
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (i_Length / 2 - 0.15f);
        // The struts rise from the wall to end 0.01 inside the board, whose underside is at -0.06,
        // so no gap shows.
        i_Model.Tube({x, -0.3f, 0}, {x, -0.05f, -0.25f}, 0.019f, k_Steel);
    }
}

void Sink(Model i_Model) {
    // The profile lists radius and height. It runs up the outside, over the rim and down into the
    // bowl, and ends at radius 0 to close the bottom.
    i_Model
        .Lathe({0, 0, -0.28f},
               {{0.05f, -0.24f},
                {0.22f, -0.16f},
                {0.29f, -0.02f},
                {0.27f, 0.02f},
                {0.23f, 0},
                {0.19f, -0.08f},
                {0, -0.08f}},
               k_White)
        .Scale({1.15f, 1, 1});
    // Stretched like the basin, so that it fits the oval. At this height the bowl's radius is 0.2,
    // so the water's edge sinks slightly into the wall all round.
    i_Model.Disc({0, -0.06f, -0.28f}, 0.21f, Shade(k_Water, 1.3f)).Scale({1.15f, 1, 1}).Sides(12);
    i_Model.Pipe({{0, 0.16f, 0}, {0, 0.18f, -0.17f}, {0, 0.11f, -0.2f}}, 0.027f, k_Chrome).Sides(6);
    i_Model.Pipe({{0, -0.22f, -0.28f}, {0, -0.45f, -0.26f}, {0, -0.48f, 0}}, 0.04f, k_Steel).Sides(6);
    i_Model.Box({0, 0.85f, -0.02f}, {0.56f, 0.7f, 0.04f}, k_Steel).NoShadow();
    i_Model.Panel({0, 0.85f, -0.043f}, {0.47f, 0.61f}, Shade(k_Sky, 1.6f)).FadeDown(k_Sky).Glow(0.4f);
    i_Model.Panel({-0.05f, 0.92f, -0.046f}, {0.05f, 0.36f}, k_White).Turn({0, 0, -35}).Glow(0.4f);
    i_Model.Block({0, -0.4f, -0.28f}, {0.62f, 0.8f, 0.56f});
}

void FireExtinguisher(Model i_Model) {
    i_Model.Cylinder({0, 0, -0.13f}, 0.115f, 0.55f, k_Danger).Round(0.059f);
    // The label is only 0.003 wider than the bottle, enough to show over it.
    i_Model.Cylinder({0, -0.02f, -0.13f}, 0.118f, 0.15f, k_Paper).Round(0);
    i_Model.Box({0.03f, 0.33f, -0.13f}, {0.18f, 0.09f, 0.06f}, k_Ink);
    i_Model.Pipe({{-0.04f, 0.31f, -0.13f}, {-0.16f, 0.24f, -0.13f}, {-0.16f, -0.05f, -0.13f}}, 0.019f, k_Ink);
}

void WallPipe(Model i_Model, float i_Length, Color i_Color) {
    const Model pipe = i_Model.At({0, 0, -0.12f}).Shadowless();
    pipe.Tube({-i_Length / 2, 0, 0}, {i_Length / 2, 0, 0}, 0.075f, i_Color).Sides(8);
    // Clamps sit at most a little over 1.8 apart on long pipes. A length of 3.6 makes two spans
    // and three clamps, since the loop counts both ends; the minimum of one keeps a clamp at each
    // end of a short pipe.
    const int spans = std::max(RoundToInt(i_Length / 1.8f), 1);
    for (int i = 0; i <= spans; ++i)
        pipe.Cylinder({(i_Length - 0.1f) * (float(i) / float(spans) - 0.5f), 0, 0}, 0.099f, 0.1f, Shade(i_Color, 0.75f))
            .Turn({0, 0, 90})
            .Sides(8);
    // The pipe's model is already 0.12 off the wall, so the wheel ends up 0.26 out.
    const Model valve = onWall(pipe, {i_Length * 0.21f, 0, -0.14f});
    valve.Torus({}, 0.13f, 0.019f, k_Reward).Sides(12);
    // Each bar crosses the whole wheel, so two make four spokes.
    for (const float yaw : {45.f, 135.f})
        valve.Box({0, -0.02f, 0}, {0.26f, 0.07f, 0.03f}, k_Reward).Round(0).Turn({0, yaw, 0});
}

void SecurityCamera(Model i_Model) {
    i_Model.Box({0, 0, -0.02f}, {0.18f, 0.22f, 0.05f}, k_Steel);
    i_Model.Rod({0, 0, 0}, {0, 0.05f, -0.24f}, 0.035f, k_Steel);
    // Everything on the head is placed in this turned space, so lens and light follow its aim,
    // downwards and to one side. Change the angles here to point it elsewhere.
    const Model head = i_Model.At({0, 0.12f, -0.32f}, Vec3(-22, 25, 0));
    head.Box({}, {0.24f, 0.22f, 0.48f}, k_Paper).Round(0.05f);
    head.Box({0, 0.12f, -0.05f}, {0.28f, 0.04f, 0.56f}, k_Chrome);
    head.Cylinder({0, -0.01f, -0.25f}, 0.08f, 0.06f, k_Ink).Turn({90, 0, 0});
    head.Ball({0.085f, -0.07f, -0.24f}, 0.025f, k_Danger).Glow();
}

void WallPhone(Model i_Model) {
    i_Model.Box({0, 0.05f, -0.03f}, {0.86f, 1.1f, 0.06f}, k_GuardDark).Round(0.03f);
    for (const float x : {-0.43f, 0.43f}) i_Model.Box({x, 0.05f, -0.16f}, {0.05f, 1.1f, 0.32f}, k_Guard);
    i_Model.Box({0, 0, -0.14f}, {0.56f, 0.78f, 0.22f}, k_Reward).Round(0.06f);
    i_Model.Panel({0.11f, 0.22f, -0.253f}, {0.21f, 0.11f}, k_Go).Glow();
    i_Model.Panel({0.11f, -0.05f, -0.253f}, {0.22f, 0.3f}, k_SteelDark);
    // Three columns by remainder and four rows by whole division: key 7 is in column 1, row 2, at
    // (0.11, -0.085). The middle column shares its x with the dark plate behind.
    for (int key = 0; key < 12; ++key)
        i_Model.Panel({0.045f + 0.065f * float(key % 3), 0.055f - 0.07f * float(key / 3), -0.257f}, Vec2(0.045f),
                      k_Paper);
    // The cradle takes its x from the shared hook point, while its height and depth are fixed
    // here.
    i_Model.Box({k_HandsetHook.x, 0.1f, -0.26f}, {0.15f, 0.05f, 0.07f}, k_Chrome);
    // The cord hangs from below the cradle in a loop and comes back up to the lower end of the
    // case.
    i_Model.Pipe({{-0.13f, -0.24f, -0.28f}, {-0.14f, -0.55f, -0.24f}, {-0.02f, -0.6f, -0.2f}, {0.05f, -0.38f, -0.16f}},
                 0.016f, k_Ink);
}

void Handset(Model i_Model) {
    i_Model.Rod({0, -0.15f, -0.02f}, {0, 0.15f, -0.02f}, 0.04f, k_Danger);
    // The two ends sit further along +z than the grip, which gives the handset its curve; the
    // origin is at its middle.
    for (const float y : {-0.17f, 0.17f}) i_Model.Egg({0, y, 0.015f}, {0.15f, 0.15f, 0.12f}, k_Danger);
}

} // namespace Cellblock::Props
