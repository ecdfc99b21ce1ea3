/*
 * Gives an ability what it needs to act for its owner: the design data it was made from, the
 * owner's board, random source and waits, and the tags and parameters of its damage. Stored data
 * lend their kind and parsed damage parameters in place of a fresh copy or parse. Derived
 * abilities call the before and after events around an execution, and both go through one
 * publishing step that builds a record only when somebody listens.
 */
#include "Game/Battle/BattleLogic/Abilities/Ability.h"

#include <array>
#include <span>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

using BattleCommon::Tag;

Ability::Ability(std::shared_ptr<const IAbilityData> abilityData, CFighter& owner)
    : owner(&owner), data(std::move(abilityData)), kind(&ownKind)
{
    // Checked before the first use of `data` below. `kind` already points at `ownKind`, so filling
    // that string is enough for data that are not stored.
    if (!data) throw ArgumentNullException("data");
    // Some twenty abilities a battle: a stored one's kind is not copied.
    if (const DAbilityData* stored = data->AsStored())
        kind = &stored->kind;
    else
        ownKind = data->Kind();
}

Ability::~Ability() = default;

Damage::Parameters Ability::ReadDamageParameters() const
{
    if (const DAbilityData* stored = data->AsStored()) return stored->DamageParameters();
    return Damage::Parameters::Of(Args());
}

std::string Ability::ToString() const
{
    return "{Ability:" + *kind + "}";
}

Battle& Ability::GetBattle() const
{
    return owner->GetBattle();
}

HexBoard& Ability::Board() const
{
    return owner->Board();
}

BRandom& Ability::Random() const
{
    return owner->Random();
}

BattleCommon::Tags Ability::DamageTags() const
{
    // One slot for `ability` plus at most one from each switch. Only the first `count` slots
    // become tags: Enemy with Melee gives ability, target, melee (3), while None with Self gives
    // just ability (1).
    std::array<Tag, 3> tags{Tag::ability};
    std::size_t count = 1;
    switch (data->AbilityTargetType()) {
    case AbilityTargetType::All:
    case AbilityTargetType::Enemies:
    case AbilityTargetType::Allies:
        tags[count++] = Tag::aoe;
        break;
    case AbilityTargetType::Ally:
    case AbilityTargetType::Enemy:
    case AbilityTargetType::EnemyOrAlly:
        tags[count++] = Tag::target;
        break;
    case AbilityTargetType::None:
        break;
    default:
        throw ArgumentOutOfRangeException("AbilityTargetType", "unknown target type");
    }
    switch (data->AbilityType()) {
    case AbilityType::Range:
        tags[count++] = Tag::range;
        break;
    case AbilityType::Melee:
        tags[count++] = Tag::melee;
        break;
    case AbilityType::Self:
        break;
    default:
        throw ArgumentOutOfRangeException("AbilityType", "unknown ability type");
    }
    return BattleCommon::Tags::Create(std::span<const Tag>(tags.data(), count));
}

bool Ability::CheckTarget(CFighter& target)
{
    // Every condition has to hold, and data without conditions allow any target. A condition other
    // than `free_neighbour` throws instead of being ignored.
    for (AbilityCondition condition : data->Conditions()) {
        if (condition != AbilityCondition::free_neighbour)
            throw ArgumentOutOfRangeException("condition", "unprocessed condition");
        const auto type = data->AbilityTargetType();
        const bool onTarget = type == AbilityTargetType::Ally || type == AbilityTargetType::Enemy ||
                              type == AbilityTargetType::EnemyOrAlly;
        // A single-target ability needs the free hex beside its target; for the other types, such
        // as Enemies or Self-centred None, the owner's own surroundings count and `target` is not
        // looked at.
        const CFighter& examined = onTarget ? target : *owner;
        bool anyFree = false;
        // One free neighbour settles the question, so the loop stops at its first step.
        for (Position p : Board().NeighboursFree(examined)) {
            (void)p;
            anyFree = true;
            break;
        }
        if (!anyFree) return false;
    }
    return true;
}

FighterWait Ability::Wait(int miliseconds, const Engine::CancellationToken& cancellationToken)
{
    return owner->Wait(miliseconds, cancellationToken);
}

Engine::Subject<Ability::ExecutingEventArgs>& Ability::ExecuteSubject() const
{
    // Made once and then kept, so later subscribers join the earlier ones on the same subject.
    if (!onExecuteSubject) onExecuteSubject.emplace();
    return *onExecuteSubject;
}

bool Ability::HasExecuteListeners() const
{
    return (onExecuteSubject && onExecuteSubject->HasObservers()) || owner->HasAbilityExecutingObservers();
}

void Ability::Publish(ExecutingEventArgs::Phase when, std::span<CFighter* const> targets)
{
    // Nobody listens in a plain battle: the record is made only for listeners.
    if (!HasExecuteListeners()) return;
    // The record only refers to the caller's targets. The ability's own listeners hear it first,
    // then the owner's; the subject may be absent here when only the owner is listened to.
    const ExecutingEventArgs args(this, when, targets);
    if (onExecuteSubject) onExecuteSubject->OnNext(args);
    owner->PublishAbilityExecuting(args);
}

void Ability::BeforExecuteEvent(std::span<CFighter* const> targets)
{
    Publish(ExecutingEventArgs::Phase::Before, targets);
}

void Ability::AfterExecuteEvent(std::span<CFighter* const> targets)
{
    Publish(ExecutingEventArgs::Phase::After, targets);
}

} // namespace Game::BattleLogic
