/*
 * Defines how everyone in the cast looks and finds a look by its name. Four helpers fill in what a
 * group has in common, such as a prisoner's suit or a guard's uniform, and makeCast calls them or
 * writes an outfit out in full. The list is built once, on the first call of All, and Named
 * searches that same list, so both hand out references to shared, constant data.
 */
#include "content/kit/Outfits.h"

#include "content/kit/Bodywear.h"
#include "content/kit/Headwear.h"

namespace Cellblock {
namespace {

using namespace Bodywear;
using namespace Headwear;
using namespace Palette;
using enum Outfit::eLength;
using Cloth = Outfit::Cloth;
using Accessories = std::vector<Accessory>;

// Hair and cloth colours that only the cast needs; those shared with the scenery are in the
// Palette.
constexpr Color k_BrownHair = Color::Hex(0x6e4023);
constexpr Color k_BlackHair = Color::Hex(0x372b33);
constexpr Color k_GingerHair = Color::Hex(0xc9581f);
constexpr Color k_BlondHair = Color::Hex(0xe8b93f);
constexpr Color k_GreyHair = Color::Hex(0xe4e6ee);
constexpr Color k_DarkOrange = Color::Hex(0xe2661a);
constexpr Color k_Teal = Color::Hex(0x22b39b);
constexpr Color k_Denim = Color::Hex(0x4468a8);
constexpr Color k_Plum = Color::Hex(0x62369e);

// Gives each of the player's outfits the same skin, hair and build, so that he stays recognisable
// when he changes clothes. An empty top means a bare chest and empty shoes mean bare feet, as in
// his underwear.
Outfit player(std::string i_Name, std::optional<Cloth> i_Top, Cloth i_Bottom, std::optional<Color> i_Shoes,
              Accessories i_Accessories) {
    i_Accessories.push_back(Quiff());
    // The values go by position, in the order of Outfit's fields, here and in the other helpers; a
    // field put in between there must be added here too. Pieces is left out and keeps its default,
    // the whole figure.
    return {std::move(i_Name),       k_SkinLight, k_BrownHair, {}, i_Top, i_Bottom, i_Shoes, k_Paper,
            std::move(i_Accessories)};
}

// A prisoner in the full suit. The sleeves vary from one to the next, but the trousers are long,
// since a Cloth with just a colour has the length Long and no stripes.
Outfit inSuit(std::string i_Name, Color i_Skin, Color i_Hair, Outfit::Physique i_Build, Outfit::eLength i_Sleeves,
              std::string i_Number, Accessories i_Accessories) {
    // The common pieces go in after the person's own, so a caller passes only what sets this
    // prisoner apart, such as hair or a beard, and must not add a collar, buttons or number again.
    i_Accessories.insert(i_Accessories.end(),
                         {Collar(k_DarkOrange, k_Paper), Buttons(k_Paper), Number(std::move(i_Number))});
    return {std::move(i_Name),
            i_Skin,
            i_Hair,
            i_Build,
            Cloth{k_Prisoner, i_Sleeves},
            {k_Prisoner},
            k_SteelDark,
            k_Paper,
            std::move(i_Accessories)};
}

/// A prisoner with the top of his suit tied round his waist.
Outfit inVest(std::string i_Name, Color i_Skin, Color i_Hair, Outfit::Physique i_Build, Color i_Vest,
              Accessories i_Accessories) {
    // The belt in the suit's darker orange stands for the top tied round the waist. The vest
    // itself is the top cloth with length None, which leaves the arms bare.
    i_Accessories.insert(i_Accessories.end(), {VestNeck(), Belt(k_DarkOrange)});
    return {std::move(i_Name),       i_Skin, i_Hair, i_Build, Cloth{i_Vest, None}, {k_Prisoner}, k_SteelDark, k_Paper,
            std::move(i_Accessories)};
}

// A guard in short sleeves and long, darker trousers. Rank and character come from the build and
// the few accessories that the caller adds, such as a moustache or sunglasses; the rookie adds
// none.
Outfit guard(std::string i_Name, Color i_Skin, Color i_Hair, Outfit::Physique i_Build, Accessories i_Accessories) {
    // The fringe is part of the uniform, so guards pass no hair of their own.
    i_Accessories.insert(i_Accessories.end(), {Fringe(), PeakedCap(k_GuardDark), Collar(Shade(k_Guard, 1.3f), k_Guard),
                                               Tie(k_GuardDark), Belt(k_Ink, k_Reward), Insignia()});
    return {std::move(i_Name),       i_Skin, i_Hair, i_Build, Cloth{k_Guard, Short}, {k_GuardDark}, k_Ink, k_SteelDark,
            std::move(i_Accessories)};
}

// Lists the cast with the player's outfits first, an order that All promises to its callers. The
// boss, the teacher and the cook fit none of the helpers and are written out field by field. The
// teacher's legs have cloth of length None because her skirt is an accessory.
std::vector<Outfit> makeCast() {
    // Looks are tied to these names by index: entry 0 gets the vest, stubble and tattoos, entry 5
    // the afro. Whoever reorders k_Prisoners must reorder the calls below as well, or the names
    // change owners.
    const std::vector<std::string>& prisoners = Outfits::k_Prisoners;
    return {
        player(Outfits::k_PlayerOrange, Cloth{k_Prisoner, Short}, {k_Prisoner}, k_White,
               {Collar(k_DarkOrange, k_Paper), Buttons(k_Paper), Belt(k_DarkOrange), Number("42")}),
        player(Outfits::k_PlayerStriped, Cloth{k_Paper, Long, k_SteelDark}, {k_Paper, Long, k_SteelDark}, k_Prisoner,
               {Collar(k_Prisoner, k_SkinLight), Number("42", k_Prisoner)}),
        player(Outfits::k_PlayerStreet, Cloth{k_Teal}, {k_Denim}, k_Danger,
               {OpenFront(k_Paper, Shade(k_Teal, 0.8f)), Hood(Shade(k_Teal, 0.85f))}),
        player(Outfits::k_PlayerUnderwear, {}, {k_White, Short}, {},
               {BareChest(), PolkaDots(k_Danger), Belt(k_Danger)}),
        player(Outfits::k_PlayerGym, Cloth{k_Danger, None}, {k_GuardDark, Short}, k_Reward,
               {VestNeck(), Belt(k_Paper), Wristbands(k_Paper), Headband(k_Paper), Number("42")}),

        inVest(prisoners[0], k_SkinTan, k_BlackHair, {.Muscle = 1, .Jaw = 1, .Nose = 0.4f, .Brows = 0.8f, .Lids = 0.6f},
               k_Paper, {Stubble(), Scar(), Tattoos()}),
        inSuit(prisoners[1], k_SkinLight, k_GingerHair, {.Belly = -0.45f, .Muscle = -0.3f, .Jaw = -0.7f, .Nose = 0.7f},
               Long, "11", {Fringe(), Beanie(k_Leaf)}),
        inSuit(prisoners[2], k_SkinLight, k_GreyHair, {.Belly = 0.2f, .Muscle = -0.2f, .Nose = 0.6f, .Brows = 1}, Long,
               "01", {Fringe(), Beard(), Moustache(0.7f)}),
        inVest(prisoners[3], k_SkinLight, Color::Hex(0xe8388f), {.Belly = -0.3f, .Jaw = -0.3f, .Lids = 0.5f},
               k_SteelDark, {Mohawk(), Earring(), Wristbands(k_Ink)}),
        inSuit(prisoners[4], k_SkinBrown, k_BlackHair, {.Belly = 1, .Muscle = 0.15f, .Jaw = 1.2f}, Short, "88",
               {ShortHair()}),
        inSuit(prisoners[5], k_SkinDark, k_BlackHair, {.Muscle = 0.3f, .Nose = 0.3f}, Short, "73", {Afro(), Earring()}),

        guard(Outfits::k_Guard, k_SkinBrown, k_BlackHair,
              {.Belly = 0.2f, .Muscle = 0.3f, .Jaw = 0.4f, .Brows = 0.4f, .Lids = 0.45f}, {Moustache(0.3f)}),
        guard(Outfits::k_GuardSergeant, k_SkinLight, k_GingerHair,
              {.Belly = 0.9f, .Jaw = 1, .Nose = 0.4f, .Brows = 0.6f}, {Moustache(1), Sunglasses()}),
        guard(Outfits::k_GuardRookie, k_SkinTan, k_BlondHair, {.Belly = -0.3f, .Jaw = -0.4f}, {}),

        {Outfits::k_Boss,
         k_SkinTan,
         k_BlackHair,
         {.Belly = 0.8f, .Muscle = 0.6f, .Jaw = 1.2f, .Nose = 0.6f, .Brows = 0.9f, .Lids = 0.8f},
         Cloth{k_Plum},
         {k_Prisoner},
         k_Paper,
         k_Ink,
         {SlickedBack(), Stubble(), Cigar(), OpenFront(k_Paper, k_Ink), Necklace(k_Reward, true),
          Belt(k_Ink, k_Reward)}},
        inVest(Outfits::k_Rival, k_SkinBrown, k_BlackHair, {.Muscle = 0.7f, .Jaw = 0.5f, .Brows = 0.7f, .Lids = 0.5f},
               k_Danger, {ShortHair(), Headband(k_Danger), EyePatch(), Beard(), Tattoos()}),
        {Outfits::k_Teacher,
         k_SkinLight,
         Color::Hex(0x9a8fb0),
         {.Belly = -0.2f, .Muscle = -0.25f, .Jaw = -0.5f, .Brows = -0.3f},
         Cloth{k_Leaf},
         {k_Plum, None},
         k_Danger,
         k_Ink,
         {Bun(), Spectacles(k_Danger), OpenFront(k_Pink, Shade(k_Leaf, 0.8f)), Necklace(k_White, false),
          Skirt(k_Plum)}},
        {Outfits::k_Cook,
         k_SkinTan,
         k_BlackHair,
         {.Belly = 1, .Jaw = 0.9f, .Nose = 0.8f},
         Cloth{k_Prisoner, Short},
         {k_Prisoner},
         k_SteelDark,
         k_Paper,
         {Fringe(), ChefHat(), Moustache(-0.5f), Apron(k_White)}},
    };
}

} // namespace

const std::vector<Outfit>& Outfits::All() {
    // Built on the first call and kept until the program ends, so references to outfits stay valid
    // and callers need not copy them.
    static const std::vector<Outfit> s_Cast = makeCast();
    return s_Cast;
}

const Outfit& Outfits::Named(std::string_view i_Name) {
    // Compares whole names, with upper and lower case distinct: "Guard" finds the plain guard and
    // not "GuardRookie". All returns the same list each time, so this iterator can be compared
    // with its end below.
    const auto found = std::ranges::find(All(), i_Name, &Outfit::Name);
    // A misspelt name stops here, with the name in the message, rather than giving somebody a
    // wrong look.
    if (found == All().end()) throw std::invalid_argument("no outfit is named " + std::string(i_Name));
    return *found;
}

} // namespace Cellblock
