#pragma once

#include <memory>
#include <string>

#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Model/User/UserRecordKeeper.h"
#include "game_proto.pet.pb.h"

namespace Game {

// One of a pet's seven slot cards (its stars, an ability, a passive). Every pet shares the level table of the
// slot id. Card-count changes are announced on the owning player's pets-changed stream.
class PetSlot final : public BaseCard {
public:
    // `owner` is the pet record the slot lies in (none for a slot of its own). The slot table entry is looked
    // up in the current design data; it is missing when the table is shorter.
    explicit PetSlot(std::shared_ptr<PBaseCard> protoData, std::shared_ptr<RecordCell<PPet>> owner = nullptr);
    // A slot over a record of its own.
    explicit PetSlot(PBaseCard protoData);

    // The record's slot id; a record without one is an InvalidOperationException.
    int Id() const;
    // "{Kind}:{Id}"
    std::string UniqId() const override;
    // The slot table's entry of the id; an empty table when the entry is missing.
    const LevelInfoTable& LevelInfos() const override;
    const PPetSlotInfo* Info() const { return info; }
    bool IsAbilityOrPassive() const;

    // A preview: a slot over a new record with the same type, kind, level and slot id and `deltaCards` more
    // cards. A missing slot logs "petSlot == null" and gives none.
    static std::shared_ptr<PetSlot> CreateModifiedPetSlot(const PetSlot* petSlot, int deltaCards);

    std::string ToString() const;
    std::string GetDetailedInfo() const;

protected:
    Engine::Subject<SomeEventArgs>* CardsChangedSubject() const override;

private:
    std::shared_ptr<RecordCell<PPet>> owner;
    DictionaryRef dictionary;
    const PPetSlotInfo* info = nullptr;
};

} // namespace Game
