#pragma once

#include "content/kit/Outfit.h"

/// The cast. These are also the skin names.
namespace Cellblock::Outfits {

inline constexpr const char* k_PlayerOrange = "PlayerOrange"; ///< the first day's suit
inline constexpr const char* k_PlayerStriped = "PlayerStriped"; ///< from the second day on
inline constexpr const char* k_PlayerStreet = "PlayerStreet";
inline constexpr const char* k_PlayerUnderwear = "PlayerUnderwear";
inline constexpr const char* k_PlayerGym = "PlayerGym";
inline constexpr const char* k_Guard = "Guard";
inline constexpr const char* k_GuardSergeant = "GuardSergeant";
inline constexpr const char* k_GuardRookie = "GuardRookie";
inline constexpr const char* k_Boss = "Boss";
inline constexpr const char* k_Rival = "Rival";
inline constexpr const char* k_Teacher = "Teacher";
inline constexpr const char* k_Cook = "Cook";

inline const std::vector<std::string> k_Player{k_PlayerOrange, k_PlayerStriped, k_PlayerStreet, k_PlayerUnderwear,
                                               k_PlayerGym};
inline const std::vector<std::string> k_Prisoners{"PrisonerBruiser", "PrisonerLanky", "PrisonerOldTimer",
                                                  "PrisonerPunk",    "PrisonerTubby", "PrisonerAfro"};
inline const std::vector<std::string> k_Guards{k_Guard, k_GuardSergeant, k_GuardRookie};

/// The player's outfits come first.
const std::vector<Outfit>& All();
/// Throws for an unknown name.
const Outfit& Named(std::string_view i_Name);

} // namespace Cellblock::Outfits
