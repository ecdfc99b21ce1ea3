/*
 * Implements a slot card over a protobuf record, joined to the design data's entry for its slot
 * id. The constructor looks that entry up once, and the level table and the debug text read it
 * from then on. The owner cell is used only to reach the player's event stream, so slots built
 * from a plain record, previews included, have none.
 */
#include "Game/Model/CardEntities/PetSlot.h"

#include <fmt/format.h>

#include "Game/Model/User/UserEvents.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

const Logger& SlotLogger()
{
    static const Logger& instance = Logger::Create("PetSlot");
    return instance;
}

std::string Line(std::string_view name, const std::string& value)
{
    return fmt::format("\n{}:{}", name, value);
}

std::string Bool(bool value)
{
    return value ? "True" : "False";
}

} // namespace

// `info` points into the design data, so the slot keeps its `dictionary` reference for as long as
// it lives. Without a dictionary or a slot id, `info` stays null and the level table is empty.
PetSlot::PetSlot(std::shared_ptr<PBaseCard> record, std::shared_ptr<RecordCell<PPet>> ownerCell)
    : BaseCard(std::move(record)), owner(std::move(ownerCell)), dictionary(GameDictionaryHolder::SharedGameDictionary())
{
    if (dictionary && ProtoData().has_slotid()) info = dictionary->GetPetSlotInfo(ProtoData().slotid().value());
}

PetSlot::PetSlot(PBaseCard record) : PetSlot(std::make_shared<PBaseCard>(std::move(record))) {}

int PetSlot::Id() const
{
    if (!ProtoData().has_slotid()) throw InvalidOperationException("The pet slot card '" + Kind() + "' has no SlotId");
    return ProtoData().slotid().value();
}

// Goes through Id(), so a record without a slot id throws here too. Kind \"wolf\" in slot 2 gives
// \"wolf:2\".
std::string PetSlot::UniqId() const
{
    return fmt::format("{}:{}", Kind(), Id());
}

const BaseCard::LevelInfoTable& PetSlot::LevelInfos() const
{
    // Static because the method returns a reference, which must stay valid after the call.
    static const LevelInfoTable empty;
    return info ? info->levelinfos() : empty;
}

bool PetSlot::IsAbilityOrPassive() const
{
    return Type() == PBaseCardType_Ability || Type() == PBaseCardType_Passive;
}

Engine::Subject<SomeEventArgs>* PetSlot::CardsChangedSubject() const
{
    auto* events = EventsFor(owner ? owner->Keeper() : nullptr);
    return events ? &events->PetsChangedSubject : nullptr;
}

// The new slot has its own record and no owner, so changing it leaves the source slot's record
// alone. Fields other than the five set here are not carried over.
std::shared_ptr<PetSlot> PetSlot::CreateModifiedPetSlot(const PetSlot* petSlot, int deltaCards)
{
    if (!petSlot) {
        SlotLogger().LogError("petSlot == null");
        return nullptr;
    }
    PBaseCard record;
    record.set_type(petSlot->Type());
    record.set_kind(petSlot->Kind());
    record.set_level(petSlot->Level());
    record.set_cards(petSlot->Cards() + deltaCards);
    // Copied only when present, since mutable_slotid() would otherwise create an id of 0, which
    // means the stars slot.
    if (petSlot->ProtoData().has_slotid()) *record.mutable_slotid() = petSlot->ProtoData().slotid();
    return std::make_shared<PetSlot>(std::move(record));
}

std::string PetSlot::ToString() const
{
    return GetDetailedInfo();
}

std::string PetSlot::GetDetailedInfo() const
{
    std::string text = "[PetSlot:";
    text += Line("Type", ProtoEntitiesExtensions::EnumName(Type()));
    // Reads the record directly because Id() throws when the slot id is missing, and the debug
    // text has to work for such records as well.
    text += Line("Id", ProtoData().has_slotid() ? std::to_string(ProtoData().slotid().value()) : std::string());
    text += "\nKind:" + Kind();
    text += Line("LevelRP", std::to_string(LevelRP().Value()));
    text += Line("CardsRP", std::to_string(CardsRP().Value()));
    text += Line("TotalCards", std::to_string(TotalCards()));
    // Without a level table the three values that depend on it are not computed and their lines
    // stay blank.
    const bool hasTable = !LevelInfos().empty();
    text += Line("MaxCards", hasTable ? std::to_string(MaxCards()) : std::string());
    text += Line("MaxLevel", hasTable ? std::to_string(MaxLevel()) : std::string());
    text += Line("IsMaxLevel", hasTable ? Bool(IsMaxLevel()) : std::string());
    text += Line("Info", info ? info->ShortDebugString() : std::string());
    text += "\n]";
    return text;
}

} // namespace Game
