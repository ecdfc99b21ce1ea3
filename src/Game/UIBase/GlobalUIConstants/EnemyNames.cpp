/*
 * Gives an enemy kind as display text, asking the translator whether the key exists first so that
 * a missing entry falls back to the kind.
 */
#include "Game/UIBase/GlobalUIConstants/EnemyNames.h"

#include "Game/Global/Translator.h"

namespace Game::GlobalUIConstants {

std::string GetEnemyName(std::string_view enemyKind)
{
    const Translator& translator = Translator::Singleton();
    if (enemyKind.empty() || !translator.ExistKey(enemyKind)) return std::string(enemyKind);
    return translator.Translate(enemyKind);
}

} // namespace Game::GlobalUIConstants
