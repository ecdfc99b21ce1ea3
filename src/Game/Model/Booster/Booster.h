#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Booster/BoosterCard.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Model/User/UserRecordKeeper.h"
#include "game_proto.booster.pb.h"

namespace Game {

// A card pack of the player: its record, its kind's design entry and one card object per record card.
class Booster {
public:
    // The design entry of the kind from the current design data; a kind without one fails there
    // ("Not found boosterInfo, kind='...'"), an empty kind with an ArgumentNullException of "kind".
    explicit Booster(RecordRef<PBooster> protoData);
    explicit Booster(PBooster protoData);

    const PBooster& ProtoData() const { return *record; }
    // The record itself, for the owner of a non-const object; a const one hands out the record read-only.
    PBooster& ProtoData() { return *record; }
    const RecordRef<PBooster>& Record() const { return record; }
    const PBoosterInfo& Info() const { return *info; }

    const std::string& Kind() const { return record->kind(); }
    // The design entry's view name (before the first ':').
    std::string View() const;
    std::string Icon() const { return View(); }
    int CardsCount() const { return info->cardscount(); }
    // Cards whose reward is there and collected.
    int OpenedCardsCount() const;
    // The free openings left; negative once extra charges were used.
    int OpenableCount() const { return info->openablecount() - OpenedCardsCount(); }
    int MaxAdditionalCharges() const { return info->cardscount() - info->openablecount(); }
    bool IsFullAtStart() const { return info->openablecount() >= info->cardscount(); }
    const std::vector<std::shared_ptr<BoosterCard>>& Cards() const { return cards; }
    // The position of the card with the id; none is a KeyNotFoundException "Not found card with cardID:{id}".
    int GetCardIndex(int cardId) const;

private:
    RecordRef<PBooster> record;
    DictionaryRef dictionary;
    const PBoosterInfo* info;
    std::vector<std::shared_ptr<BoosterCard>> cards;
};

} // namespace Game
