#pragma once

#include <array>
#include <string_view>

namespace Game {

// The kinds random teams are drawn from, in their order: the pets, then the enemies. The standalone battle draws
// from them; the content check holds the design data to have every one.
inline constexpr std::array<std::string_view, 24> RandomCharacterKinds{"un_bear",
                                                                       "un_boom_boom",
                                                                       "un_razor",
                                                                       "un_sniper",
                                                                       "un_naga",
                                                                       "un_pyromancer",
                                                                       "un_filin",
                                                                       "un_dog",
                                                                       "un_insectoid",
                                                                       "un_stingray",
                                                                       "un_wolf",
                                                                       "un_vampire",
                                                                       "en_bandit_melee",
                                                                       "en_bandit_range",
                                                                       "en_bandit_bull",
                                                                       "en_robodog",
                                                                       "en_robospider",
                                                                       "en_dron",
                                                                       "en_alien",
                                                                       "en_floozy",
                                                                       "en_bandit_range_toxic",
                                                                       "en_bandit_melee_toxic",
                                                                       "en_bandit_bull_toxic",
                                                                       "en_floozy_toxic"};

} // namespace Game
