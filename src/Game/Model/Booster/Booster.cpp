/*
 * Wraps a pack's record for the player model: the constructor builds one card object over each
 * card record, and the lookups and the opened count walk those objects. The cards write into the
 * same record, so a count taken after an opening includes it.
 */
#include "Game/Model/Booster/Booster.h"

#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

// Looking up info needs both record and dictionary, so the class has to declare those two members
// before it.
Booster::Booster(RecordRef<PBooster> protoData)
    : record(protoData ? std::move(protoData) : throw ArgumentNullException("protoData")),
      dictionary(CurrentDictionary()), info(dictionary->GetBoosterInfo(record->kind(), false))
{
    cards.reserve(static_cast<std::size_t>(record->cards_size()));
    for (auto& card : *record->mutable_cards()) cards.push_back(std::make_shared<BoosterCard>(record.Part(&card)));
}

Booster::Booster(PBooster protoData) : Booster(RecordRef<PBooster>::New(std::move(protoData))) {}

std::string Booster::View() const
{
    return ProtoEntitiesExtensions::GetView(*info);
}

int Booster::OpenedCardsCount() const
{
    int count = 0;
    for (const auto& card : cards)
        if (card->IsOpened()) ++count;
    return count;
}

int Booster::GetCardIndex(int cardId) const
{
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i]->Id() == cardId) return static_cast<int>(i);
    throw KeyNotFoundException("Not found card with cardID:" + std::to_string(cardId));
}

} // namespace Game
