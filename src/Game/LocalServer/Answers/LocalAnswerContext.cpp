/*
 * Keeps the running state of one answer on top of the player model. Experience, level and bottles
 * are copied from the model at the start and changed here; resources are kept as the sum of the
 * answer's changes and added to the model's count at each read; skill cards, pet slots and added
 * pets are entries looked up before the model. The Add methods check the new total before storing
 * it, so a throw leaves the earlier state as it was.
 */
#include "Game/LocalServer/Answers/LocalAnswerContext.h"

#include <limits>

#include <fmt/format.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

void CheckResourceKind(const std::string& kind)
{
    if (kind.empty()) throw ArgumentException("null or empty kind");
    // The conversion is run only for its exception; the new one names the kind that failed.
    try {
        (void)ProtoEntitiesExtensions::PResourceTypeFromString(kind);
    } catch (const ArgumentException&) {
        throw ArgumentException(fmt::format("resource kind '{}' is not kept by the player model", kind));
    }
}

std::int32_t CheckedNonNegative(std::int64_t value, std::string_view what)
{
    // Negative values are refused first, so CheckedCount can only fail here on the upper bound: -1
    // stops on this line, 2147483648 on the next.
    if (value < 0) throw OverflowException(fmt::format("{}={} is below 0", what, value));
    return LocalAnswerContext::CheckedCount(value, what);
}

} // namespace

LocalAnswerContext::LocalAnswerContext() : user(UserHolder::User())
{
    // Without a player the totals stay at zero and the bottles empty, and Exp() and Level() return
    // those zeros without an exception.
    if (user) StartFrom(*user);
}

LocalAnswerContext::LocalAnswerContext(Game::User& user) : user(&user)
{
    StartFrom(user);
}

void LocalAnswerContext::StartFrom(const Game::User& player)
{
    // These are copies: a later change of the model through ModelUser() does not reach them.
    exp = player.Exp();
    level = player.Level();
    elixir = {player.ElixirBottle().CurrentValue(), player.ElixirBottle().RecoveryEndTime()};
    energyCrystal = {player.EnergyCrystalBottle().CurrentValue(), player.EnergyCrystalBottle().RecoveryEndTime()};
}

const Game::User& LocalAnswerContext::User() const
{
    if (!user) throw InvalidOperationException("this local answer needs a current player, and there is none");
    return *user;
}

Game::User& LocalAnswerContext::ModelUser()
{
    if (!user) throw InvalidOperationException("this local answer needs a current player, and there is none");
    return *user;
}

double LocalAnswerContext::Now() const
{
    // The source is looked up at each call, so two reads within one answer can give different
    // times.
    return sources.now ? sources.now() : ModelTime::Singleton().Now().Value();
}

double LocalAnswerContext::DeviceNow() const
{
    return sources.deviceNow ? sources.deviceNow() : ModelTime::CalcNowUnixTime();
}

const GameDictionary& LocalAnswerContext::Dictionary() const
{
    const GameDictionary* dictionary =
        sources.dictionary ? sources.dictionary() : GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("the local server needs the design data, and there is none");
    return *dictionary;
}

const LocalServerTables& LocalAnswerContext::Tables() const
{
    if (sources.tables) {
        // A tables source that returns null is an error; it does not fall back to the singleton.
        if (const LocalServerTables* tables = sources.tables()) return *tables;
        throw InvalidOperationException("the local server needs its own tables, and there are none");
    }
    return LocalServerData::Singleton().Tables();
}

std::int32_t LocalAnswerContext::CheckedCount(std::int64_t value, std::string_view what)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw OverflowException(fmt::format("{}={} does not fit 32 bits", what, value));
    return static_cast<std::int32_t>(value);
}

std::int32_t LocalAnswerContext::AddExp(std::int64_t deltaExp)
{
    // The sum is made in 64 bits and assigned only after the check: with 100 held, a change of
    // -150 throws and `exp` stays 100.
    exp = CheckedNonNegative(static_cast<std::int64_t>(exp) + deltaExp, "exp");
    return exp;
}

std::int32_t LocalAnswerContext::ModelLevel() const
{
    // Reads the model directly, so it can differ from Level() once SetLevel has been called.
    return User().Level();
}

std::int32_t LocalAnswerContext::ResourceCount(const std::string& kind) const
{
    return CheckedCount(User().GetResourceCount(kind) + ResourceGranted(kind), kind);
}

std::int64_t LocalAnswerContext::ResourceGranted(const std::string& kind) const
{
    const auto found = resourcesGranted.find(kind);
    return found == resourcesGranted.end() ? 0 : found->second;
}

std::int32_t LocalAnswerContext::AddResource(const std::string& kind, std::int64_t delta)
{
    CheckResourceKind(kind);
    const std::int64_t granted = ResourceGranted(kind) + delta;
    // With 50 in the model and -20 granted, a change of -40 makes the granted sum -60 and the
    // count -10, which throws while the stored sum stays -20.
    const std::int32_t count = CheckedNonNegative(User().GetResourceCount(kind) + granted, kind);
    resourcesGranted[kind] = granted;
    return count;
}

bool LocalAnswerContext::HasResource(const std::string& kind, std::int64_t amount) const
{
    // A zero or negative price can always be paid, even without a player, since the model is not
    // read.
    if (amount <= 0) return true;
    return User().GetResourceCount(kind) + ResourceGranted(kind) >= amount;
}

bool LocalAnswerContext::HasSkill(const std::string& kind) const
{
    // An entry counts even when its card count is 0.
    return skillCards.contains(kind) || User().GetSkill(kind) != nullptr;
}

std::int32_t LocalAnswerContext::SkillCards(const std::string& kind) const
{
    // Entries hold absolute counts, not changes, so once a kind has one, the model's count for it
    // is no longer read.
    if (const auto found = skillCards.find(kind); found != skillCards.end()) return found->second;
    const auto skill = User().GetSkill(kind);
    return skill ? skill->Cards() : 0;
}

std::int32_t LocalAnswerContext::AddSkillCards(const std::string& kind, std::int64_t delta)
{
    const std::int32_t cards = CheckedNonNegative(static_cast<std::int64_t>(SkillCards(kind)) + delta, kind);
    skillCards[kind] = cards;
    return cards;
}

void LocalAnswerContext::NoteSkillAdded(const std::string& kind, std::int32_t cards)
{
    skillCards[kind] = cards;
}

bool LocalAnswerContext::HasPet(const std::string& kind) const
{
    return addedPets.contains(kind) || User().HasPet(kind);
}

void LocalAnswerContext::NotePetAdded(const PPet& pet)
{
    // A second record for the same kind replaces the first, but slot counts already stored in
    // `slotCards` still win over it.
    addedPets[pet.kind()] = pet;
}

const PPet* LocalAnswerContext::AddedPet(const std::string& kind) const
{
    const auto found = addedPets.find(kind);
    // The pointer leads into the map: adding other pets keeps it valid, while noting the same kind
    // again changes the record behind it.
    return found == addedPets.end() ? nullptr : &found->second;
}

std::int32_t LocalAnswerContext::PetSlotCards(const std::string& petKind, std::int32_t slotId) const
{
    // The order matters: a count changed by this answer comes first, then the record of an added
    // pet, then the model. If an added pet's record lacks the slot, the search ends with an
    // exception and does not go on to the model.
    if (const auto found = slotCards.find({petKind, slotId}); found != slotCards.end()) return found->second;
    if (const auto added = addedPets.find(petKind); added != addedPets.end()) {
        for (const auto& slot : added->second.slots())
            if (slot.has_slotid() && slot.slotid().value() == slotId) return slot.cards();
        throw KeyNotFoundException(fmt::format("Not found slot {} of pet '{}'", slotId, petKind));
    }
    const auto pet = User().GetPet(petKind);
    if (!pet) throw KeyNotFoundException("Not found pet '" + petKind + "'");
    const auto slot = pet->GetSlot(slotId);
    if (!slot) throw KeyNotFoundException(fmt::format("Not found slot {} of pet '{}'", slotId, petKind));
    return slot->Cards();
}

std::int32_t LocalAnswerContext::AddPetSlotCards(const std::string& petKind, std::int32_t slotId, std::int64_t delta)
{
    // PetSlotCards throws for an unknown pet or slot, so no entry is made for one. The text
    // 'kind:slot' only names the count in an overflow message.
    const std::int32_t cards = CheckedNonNegative(static_cast<std::int64_t>(PetSlotCards(petKind, slotId)) + delta,
                                                  fmt::format("{}:{}", petKind, slotId));
    slotCards[{petKind, slotId}] = cards;
    return cards;
}

LocalAnswerContext::BottleState& LocalAnswerContext::Bottle(PBottleType type)
{
    // Shares the switch of the const overload; the cast only takes off the const added on this
    // line, as the object itself is not const here.
    return const_cast<BottleState&>(static_cast<const LocalAnswerContext&>(*this).Bottle(type));
}

const LocalAnswerContext::BottleState& LocalAnswerContext::Bottle(PBottleType type) const
{
    switch (type) {
    case PBottleType_Elixir:
        return elixir;
    case PBottleType_EnergyCrystal:
        return energyCrystal;
    default:
        throw ArgumentException(fmt::format("unexpected bottleType={}", static_cast<int>(type)));
    }
}

std::int32_t LocalAnswerContext::BottleValue(PBottleType type) const
{
    return Bottle(type).value;
}

std::optional<double> LocalAnswerContext::BottleRecoveryEndTime(PBottleType type) const
{
    return Bottle(type).recoveryEndTime;
}

void LocalAnswerContext::SetBottle(const PBottle& bottle)
{
    // An unexpected type throws before anything is written. The whole state is replaced, so a
    // bottle without a recovery end time clears the earlier one.
    auto& state = Bottle(bottle.type());
    state.value = bottle.currentvalue();
    state.recoveryEndTime =
        bottle.has_recoveryendtime() ? std::optional<double>(bottle.recoveryendtime().value()) : std::nullopt;
}

PBooster LocalAnswerContext::CreateBooster(const std::string& kind, PBoosterSourceType sourceType) const
{
    if (!boosterMaker) throw NotImplementedException("no booster generation for local answers, kind='" + kind + "'");
    // The maker receives this context, so it can read the clock, the tables and the player as the
    // answer has left them so far.
    return boosterMaker(*this, kind, sourceType);
}

bool LocalAnswerContext::HasPatrol() const
{
    // A patrol noted by this answer is enough by itself; the model is asked only when there is
    // none.
    return patrolStarted || User().CurrentPatrol() != nullptr;
}

} // namespace Game
