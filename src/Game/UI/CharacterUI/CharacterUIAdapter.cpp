/*
 * Gives dialogs one way to read a character, whether it is a collection pet or a battle fighter.
 * The pet adapter asks its getter again for every value, while the fighter adapter holds one
 * fighter for its whole life. Slot lookups go from slot id to card kind to the single ability or
 * passive of that kind, and work for pets only.
 */
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"

#include <vector>

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

// The single item of `items` of that kind; none or several is an error naming the kind and the slot.
template <class T>
std::shared_ptr<const T> SingleOfKind(const std::vector<std::shared_ptr<const T>>& items, const std::string& kind,
                                      int slotId, const char* what)
{
    std::shared_ptr<const T> found;
    int count = 0;
    // Runs through the whole list rather than stopping at the first match, so duplicates are
    // noticed: kinds "a", "b", "a" searched for "a" give a count of 2 and the throw below. Null
    // items are skipped.
    for (const auto& item : items) {
        if (!item || item->Kind() != kind) continue;
        found = item;
        ++count;
    }
    if (count != 1)
        throw InvalidOperationException("expected one " + std::string(what) + " of kind '" + kind +
                                        "' for slotId=" + std::to_string(slotId) + ", found " + std::to_string(count));
    return found;
}

} // namespace

const BattleCommon::VariadicArgs& CharacterUIAdapter::AsArgs()
{
    if (!asArgs) {
        // Filled in a local first: if a getter throws, `asArgs` stays empty and the next call
        // tries again. Once stored, the returned reference holds while the adapter lives.
        BattleCommon::VariadicArgs args;
        args.Add("strength", Strength());
        args.Add("health", Health());
        args.Add("maxHealth", MaxHealth());
        asArgs = std::move(args);
    }
    return *asArgs;
}

PetUIAdapter::PetUIAdapter(PetGetterFn getter, std::function<void()> onDestroy)
    : petGetter(std::move(getter)), onDestroyCallback(std::move(onDestroy))
{
    // Tests the member, as the parameter has been moved from. A throw here means the destructor
    // never runs, so `onDestroy` is not called.
    if (!petGetter) throw ArgumentNullException("petGetter");
}

PetUIAdapter::~PetUIAdapter()
{
    // The member is emptied before the call. The callback must not throw, because an exception
    // leaving a destructor ends the program.
    if (onDestroyCallback) std::exchange(onDestroyCallback, nullptr)();
}

// Every reader goes through here, so two reads in a row may see different pet objects. Keep the
// returned pointer when several values must belong together.
std::shared_ptr<const Pet> PetUIAdapter::GetPet() const
{
    std::shared_ptr<const Pet> pet = petGetter();
    if (!pet) throw InvalidOperationException("PetUIAdapter: petGetter gave no pet");
    return pet;
}

std::string PetUIAdapter::Kind() const
{
    return GetPet()->ProtoData().kind();
}

int PetUIAdapter::Strength() const
{
    return GetPet()->Strength();
}

int PetUIAdapter::Health() const
{
    return GetPet()->ExtrapolatedHealth();
}

int PetUIAdapter::MaxHealth() const
{
    return GetPet()->MaxHealth();
}

// A slot id the pet does not have throws here, before any search by kind.
std::string PetUIAdapter::SlotCardKind(int slotId) const
{
    const std::shared_ptr<PetSlot> slot = GetPet()->GetSlot(slotId);
    if (!slot) throw KeyNotFoundException("PetUIAdapter: no slot of slotId=" + std::to_string(slotId));
    return slot->Kind();
}

std::shared_ptr<const BattleLogic::IAbilityData> PetUIAdapter::GetAbility(int slotId) const
{
    return SingleOfKind(GetPet()->Abilities(), SlotCardKind(slotId), slotId, "ability");
}

std::shared_ptr<const BattleLogic::IPassiveStateData> PetUIAdapter::GetPassive(int slotId) const
{
    return SingleOfKind(GetPet()->Passives(), SlotCardKind(slotId), slotId, "passive");
}

FighterUIAdapter::FighterUIAdapter(std::shared_ptr<const BattleLogic::CFighter> value) : fighter(std::move(value))
{
    if (!fighter) throw ArgumentNullException("fighter");
}

std::string FighterUIAdapter::Kind() const
{
    return fighter->Kind();
}

int FighterUIAdapter::Strength() const
{
    return fighter->Strength();
}

int FighterUIAdapter::Health() const
{
    return fighter->Health();
}

int FighterUIAdapter::MaxHealth() const
{
    return fighter->MaxHealth;
}

// Throws for every slot id, so check `GetCharacterUIType` before asking an adapter for slots.
std::shared_ptr<const BattleLogic::IAbilityData> FighterUIAdapter::GetAbility(int) const
{
    throw NotImplementedException();
}

std::shared_ptr<const BattleLogic::IPassiveStateData> FighterUIAdapter::GetPassive(int) const
{
    throw NotImplementedException();
}

} // namespace Game
