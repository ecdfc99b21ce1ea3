/*
 * Turns one reward record into a target kind, an amount, a batching key, an icon and the local
 * events that grant it. The branches follow the record's type, because the meaning of its kind,
 * value and extravalue fields depends on it. LocalProtoEvents reads the player and describes the
 * change as events that carry new totals, not differences. A caller granting several rewards at
 * once therefore has to keep a sum per Key and pass it as prevValue.
 */
#include "Game/Model/Booster/RewardCard.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/ProtoEntitiesExtensions.CardEntities.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

const Logger& RewardLogger()
{
    static const Logger& instance = Logger::Create("RewardCard");
    return instance;
}

// Adds in 64 bits and clamps to the int range, so a huge balance stops at the limit instead of
// wrapping: 2147483000 + 1000 + 0 gives 2147483647.
int Sum(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b + c, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A value the enum doesn't know has no descriptor entry and is shown as its number, so the error
// messages built with this work for unknown types too.
std::string TypeName(PRewardCard::PType type)
{
    const auto* value = PRewardCard::PType_descriptor()->FindValueByNumber(type);
    return value ? value->name() : std::to_string(static_cast<int>(type));
}

PProtoEvent HudMark(PHUDButtonType button)
{
    PProtoEvent event;
    auto* mark = event.mutable_hudnotificationschangedprotoevent();
    mark->set_buttontype(button);
    mark->set_hasnew(true);
    return event;
}

// The value is the bottle's new total, not the amount added. The recovery end time is sent only
// while the progress for that total is below its maximum; otherwise the event leaves the field
// unset.
void AddBottleChange(std::vector<PProtoEvent>& events, const User& user, PBottleType type, int value)
{
    PProtoEvent event;
    auto* bottle = event.mutable_bottlechangedprotoevent()->mutable_bottle();
    bottle->set_type(type);
    bottle->set_currentvalue(value);
    const auto progress = user.CalcBottleProgress(type, std::nullopt, value);
    if (progress.Cur() < progress.Max()) {
        const auto recovery = user.GetBottleRecoveryEndTimeRP(type).Value();
        // A recovery end time the player already has is kept, so a partial refill doesn't restart
        // the wait. Otherwise the end is now plus the reset cooldown: 1000 and 600 give 1600.
        const double end =
            recovery ? *recovery
                     : ModelTime::Singleton().Now().Value() +
                           ProtoEntitiesExtensions::GetBottleResetCooldown(CurrentDictionary()->ReferencesInfo(), type);
        bottle->mutable_recoveryendtime()->set_value(end);
    }
    events.push_back(std::move(event));
}

} // namespace

std::string RewardCard::Kind() const
{
    // The bottle rewards have fixed names and ignore the record's kind field; an unset or unknown
    // type throws.
    switch (protoData.type()) {
    case PRewardCard::Resource:
    case PRewardCard::OnyraCard:
    case PRewardCard::PetSlot:
        return protoData.kind();
    case PRewardCard::Elixir:
        return "elixir";
    case PRewardCard::Energy:
        return "energy";
    default:
        throw ArgumentException(fmt::format("???Unknown type {} for Kind ???", TypeName(protoData.type())));
    }
}

int RewardCard::Count() const
{
    // A pet slot reward keeps the slot's id in value, which leaves extravalue for the amount.
    return protoData.type() == PRewardCard::PetSlot ? protoData.extravalue() : protoData.value();
}

RewardCard::RKey RewardCard::Key() const
{
    // The amount stays out of the key, or rewards of 50 and 30 gold would not add up. A pet slot
    // needs its id too: value 2 with extravalue 5 gives a key ending in 2, apart from slot 3 of
    // the same pet. Bottles are keyed by type alone.
    switch (protoData.type()) {
    case PRewardCard::Resource:
    case PRewardCard::OnyraCard:
        return {protoData.type(), protoData.kind(), 0};
    case PRewardCard::PetSlot:
        return {PRewardCard::PetSlot, protoData.kind(), protoData.value()};
    default:
        return {protoData.type(), std::nullopt, 0};
    }
}

RewardCard::ViewData RewardCard::View() const
{
    static constexpr Tint yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    switch (protoData.type()) {
    case PRewardCard::Resource: {
        PResourceType type = PResourceType_Unset;
        // A kind that is no resource name throws here; the catch leaves the type Unset, so the
        // switch below ends in its default branch, which logs the kind and uses it as the icon
        // name.
        try {
            type = ProtoEntitiesExtensions::PResourceTypeFromString(protoData.kind());
        } catch (const ArgumentException&) {
        }
        switch (type) {
        case PResourceType_Gold:
            return {"sh_golds.shop.ui", yellow};
        case PResourceType_Crystal:
            return {"sh_crystals_1.shop.ui", Tint{1, 0, 0, 1}};
        case PResourceType_Heal:
            return {"sh_heals_1.shop.ui", Tint{0, 0, 1, 1}};
        case PResourceType_PetFragment:
            return {"icon_piece_guard_normal.other.ui", yellow};
        default:
            RewardLogger().LogError(
                "Unexpected resource kind, a stub for some data will be used (resource kind:" + protoData.kind() + ")");
            return {protoData.kind(), Tint{1, 1, 1, 1}};
        }
    }
    case PRewardCard::OnyraCard:
        // kept-name: the message "not implemenetd : ", spelled so on purpose.
        RewardLogger().LogError("not implemenetd : " + protoData.ShortDebugString());
        return {protoData.kind() + ".hero_skills.ui", std::nullopt};
    case PRewardCard::PetSlot:
        RewardLogger().LogError("not implemented : " + protoData.ShortDebugString());
        return {protoData.kind() + ".avatars.ui", std::nullopt};
    case PRewardCard::Elixir:
        return {"elixir_bottle.common.ui", std::nullopt};
    case PRewardCard::Energy:
        RewardLogger().LogError("not implemented");
        return {std::string(), std::nullopt};
    default:
        throw ArgumentException(fmt::format("???Unknown type {} for GetIcon ???", TypeName(protoData.type())));
    }
}

std::vector<PProtoEvent> RewardCard::LocalProtoEvents(int prevValue) const
{
    const auto* user = UserHolder::User();
    if (!user) throw InvalidOperationException("RewardCard.LocalProtoEvents: no current player");
    return LocalProtoEvents(*user, prevValue);
}

std::vector<PProtoEvent> RewardCard::LocalProtoEvents(const User& user, int prevValue) const
{
    // With 100 gold, a batch of 50 and then 30 gives totals of 150 (prevValue 0) and 180
    // (prevValue 50). Leaving prevValue out would make the second event say 130 and lose the first
    // reward.
    std::vector<PProtoEvent> events;
    switch (protoData.type()) {
    case PRewardCard::Resource: {
        PProtoEvent event;
        *event.mutable_userresourcechangedprotoevent()->mutable_resource() = ProtoEntitiesExtensions::PResource(
            protoData.kind(), Sum(user.GetResourceCount(protoData.kind()), protoData.value(), prevValue));
        events.push_back(std::move(event));
        break;
    }
    case PRewardCard::OnyraCard: {
        const auto skill = user.GetSkill(protoData.kind());
        // The first reward of a batch adds a card the player lacks; the later ones count onto that card.
        if (skill || prevValue > 0) {
            // For a card the player lacks, a first reward of 5 goes to the branch below; a second
            // of 3 comes here with prevValue 5 and sets 0 + 3 + 5 = 8 cards.
            PProtoEvent event;
            auto* changed = event.mutable_userskillcardschangedprotoevent();
            changed->set_skillkind(protoData.kind());
            changed->set_cards(Sum(skill ? skill->Cards() : 0, protoData.value(), prevValue));
            events.push_back(std::move(event));
            break;
        }
        // The new card starts with just this reward's value as its count, and the two HUD marks
        // follow the event that adds it.
        PProtoEvent added;
        *added.mutable_userskilladdedprotoevent()->mutable_skill() = ProtoEntitiesExtensions::OnyraCard(
            protoData.kind(), 1, protoData.value(), Skill::CalcMaxEnergy(protoData.kind(), 1));
        events.push_back(std::move(added));
        events.push_back(HudMark(PHUDButtonType_CardsCollection));
        events.push_back(HudMark(PHUDButtonType_BattleCards));
        break;
    }
    case PRewardCard::PetSlot: {
        // Slot cards can't create their target as a skill card can, so a missing pet or slot
        // throws before an event is made.
        const auto pet = user.GetPet(protoData.kind());
        if (!pet) throw KeyNotFoundException("Not found pet '" + protoData.kind() + "' for a pet slot reward");
        const auto slot = pet->GetSlot(protoData.value());
        if (!slot)
            throw KeyNotFoundException(
                fmt::format("Not found slot {} of pet '{}'", protoData.value(), protoData.kind()));
        const int cards = Sum(slot->Cards(), protoData.extravalue(), prevValue);
        PProtoEvent event;
        auto* changed = event.mutable_petslotcardschangedprotoevent();
        changed->set_petkind(protoData.kind());
        changed->set_slotid(protoData.value());
        changed->set_cards(cards);
        events.push_back(std::move(event));
        // The mark is for an ability or passive slot still at level 0 that holds cards once this
        // reward is counted; a slot already raised gets only the count event.
        if (slot->IsAbilityOrPassive() && slot->Level() == 0 && cards > 0)
            events.push_back(HudMark(PHUDButtonType_CardsCollection));
        break;
    }
    case PRewardCard::Elixir:
        AddBottleChange(events, user, PBottleType_Elixir,
                        Sum(user.ElixirBottle().CurrentValue(), protoData.value(), prevValue));
        break;
    case PRewardCard::Energy:
        AddBottleChange(events, user, PBottleType_EnergyCrystal,
                        Sum(user.EnergyCrystalBottle().CurrentValue(), protoData.value(), prevValue));
        break;
    default:
        throw ArgumentException(
            fmt::format("??? {} ??? ProtoData={}", TypeName(protoData.type()), protoData.ShortDebugString()));
    }
    return events;
}

} // namespace Game
