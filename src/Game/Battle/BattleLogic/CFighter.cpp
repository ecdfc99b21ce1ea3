/*
 * Builds a battle fighter from its data, keeps its health, armour, endurance, modifiers and
 * states, and carries it through damage, death, resurrection and disposal. Construction checks the
 * data, makes abilities and passives, and only then puts the fighter on the board. Health is held
 * as two parts, real health and armour, whose sum is republished on a change of either, and the
 * team is told when that sum or the life state changes who can be targeted. Damage goes through
 * armour to real health and may start a death; a death or a new controlling state cancels the
 * current action's token source. Visible results go to the battle's performer, while other objects
 * listen through subscriptions handed out here.
 */
#include "Game/Battle/BattleLogic/CFighter.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include <fmt/format.h>

#include "Engine/Reactive/Disposable.h"
#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/Abilities/AbilityCreator.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/KeptBuffers.h"
#include "Game/Battle/BattleLogic/Message.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/States/RefillEndurance.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

using BattleCommon::Tag;

namespace {

Logger& logger = Logger::Create("CFighter");

// A value outside the four cases gives an empty view, so ToString still prints something for it.
std::string_view LifeStateName(CFighter::LifeState state)
{
    switch (state) {
    case CFighter::LifeState::Alive:
        return "Alive";
    case CFighter::LifeState::Dying:
        return "Dying";
    case CFighter::LifeState::Died:
        return "Died";
    case CFighter::LifeState::Resurrecting:
        return "Resurrecting";
    }
    return {};
}

// The enum's number is the index into the table, so the entries must stay in the order of
// BusyState. A number past the end gives an empty text instead of a read outside the array.
std::string_view BusyStateName(CFighter::BusyState state)
{
    // kept-name: the busy-state text "Resurecting", spelled so on purpose.
    static constexpr std::string_view names[] = {
        "NotStarted", "UnderControl",    "WaitResurection", "WaitEnemies",      "Buggy",
        "Die",        "ScheduledAction", "DoUltimate",      "TargetingDefault", "Wait",
        "DoDefault",  "Finished",        "Resurecting",
    };
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(names) ? names[index] : std::string_view{};
}

// A fighter that cannot fight is refused at set-up, before any of its parts is made.
template <class Data, class Abilities>
void CheckFighterData(const Data& data, const Abilities& abilities)
{
    const auto refuse = [&](std::string_view why) {
        throw ArgumentException(fmt::format("fighter {0}:{1} cannot fight: {2}", data.ID(), data.Kind(), why));
    };
    // The first entry is the basic attack, so it must exist and not be null. The checks below rely
    // on this one having passed, since they dereference that entry.
    if (abilities.empty() || !abilities.front()) refuse("it has no ability");
    if (data.MaxHealth() <= 0) refuse(fmt::format("maximum health {0} is not positive", data.MaxHealth()));
    // A fighter without endurance may have any refill time; one with endurance needs a time above
    // zero.
    if (data.Endurance() > 0 && data.EnduranceRefillTime() <= 0)
        refuse(fmt::format("endurance {0} without a positive refill time", data.Endurance()));
    if (abilities.front()->AbilityType() == AbilityType::Self)
        refuse(fmt::format("its basic attack {0} targets itself", abilities.front()->Kind()));
}

// A stored ability's kind is read in place; other data give theirs as a copy.
const std::string& KindOf(const DAbilityData& ability)
{
    // Returning a reference avoids copying the string. The overload for IAbilityData returns a
    // value, and both fit the creators' calls because a temporary lives to the end of the full
    // expression.
    return ability.kind;
}

std::string KindOf(const IAbilityData& ability)
{
    return ability.Kind();
}

} // namespace

// Runs inside the constructor, so the abilities and passives get a fighter that no shared pointer
// owns yet: their constructors may keep the reference but must not call shared_from_this on it.
// The template lets the same steps run over stored data, whose lists are read in place, and over
// data that hands its lists out through methods.
template <class Source, class Abilities, class PassiveList>
void CFighter::SetUpParts(const Source& from, const Abilities& abilities, const PassiveList& passiveData)
{
    CheckFighterData(from, abilities);

    MaxHealth = from.MaxHealth();
    // An extrapolated health wins over the plain one, and the maximum is used when both are
    // absent. A stored health of 0 counts as present, so such a fighter starts as Died instead of
    // at full health.
    const int health = from.ExtrapolatedHealthOptional().value_or(from.Health().value_or(MaxHealth));
    SetRealHealth(health);
    SetLifeState(Health() > 0 ? LifeState::Alive : LifeState::Died);
    hexPositionVisual = from.HexPosition();

    defaultAbility = AbilityCreator::CreateDefault(KindOf(*abilities.front()), abilities.front(), *this);
    // Each list is made once, at its full length: fighters are made by the ten for every battle, and a list comes
    // with the room an earlier fighter gave back.
    if (abilities.size() > 1) {
        ultimates = KeptBuffers<std::unique_ptr<UltimateAbility>>::Take();
        ultimates.reserve(abilities.size() - 1);
    }
    // The index counts the ultimates made, not the places in the data. With a basic attack
    // followed by abilities of level 0, 2 and 1, the first is skipped and the other two get
    // indexes 0 and 1.
    int index = 0;
    for (std::size_t i = 1; i < abilities.size(); ++i)
        if (abilities[i] && abilities[i]->Level() > 0)
            ultimates.push_back(AbilityCreator::CreateUltimate(KindOf(*abilities[i]), abilities[i], *this, index++));
    if (!passiveData.empty()) {
        passives = KeptBuffers<std::unique_ptr<Passives::PassiveState>>::Take();
        passives.reserve(passiveData.size());
    }
    // Passives are numbered from 0 again, apart from the ultimates, and those that are null or of
    // level 0 take no number.
    index = 0;
    for (const auto& passive : passiveData)
        if (passive && passive->Level() > 0) passives.push_back(PassiveStateCreator::Create(passive, *this, index++));
}

// A fighter with its shared counts (a table pointer and two counts) fills a block of the frame pool to the byte: a
// member more, without room found for it among the others, would take every fighter from the heap.
static_assert(sizeof(CFighter) + sizeof(void*) + 2 * sizeof(int) <= Engine::Detail::FramePool::MaxPooledSize);

// The parameter is moved into the data member first and the other members read from that member,
// so data must stay declared before them in the class: members are initialised in order of
// declaration, not in the order written here.
CFighter::CFighter(std::shared_ptr<IFighterData> fighterData, BattleLogic::Team& team, bool boardReplace,
                   Fighter* summoner)
    : Fighter(team), data(std::move(fighterData)), id(data->ID()), kind(data->Kind()), tags(data->Tags()),
      enduranceRP(data->Endurance()), manaCapacityRP(static_cast<float>(data->ManaCapacity())), armorRP(0),
      realHealthRP(0), healthRP(0), maxEndurance(data->Endurance()), enduranceRefillTime(data->EnduranceRefillTime()),
      defaultIntelligence(data->Intelligence()), defaultLucky(data->Lucky()),
      enduranceAutoRecoveryValue(data->EnduranceAutoRecovery()), strength(data->Strength()), summoner(summoner),
      multiHex(data->HasBoardHexes()), hex(data->HexPosition())
{
    if (const DFighterData* stored = data->AsStored())
        SetUpParts(*stored, stored->abilities, stored->passives);
    else
        SetUpParts(*data, data->Abilities(), data->Passives());

    // The board comes last, when health, life state and position are set, so it never receives a
    // half-made fighter. With boardReplace the fighter takes over an occupant's place, otherwise
    // it is added as a new one.
    HexBoard& board = Board();
    const bool placed = boardReplace ? board.ReplaceOccupant(*this) : board.AddOccupant(*this);
    // The test stands outside the assertion so that the message is formatted only when placing
    // fails.
    if (!placed)
        Logger::Assert(false, fmt::format("kind='{0}', boardReplace={1}, HexPosition={2}, HexPositionVisual={3}", kind,
                                          boardReplace, HexPosition().ToString(), hexPositionVisual.ToString()));
}

// Passives that were not disposed before are finalised first, while the abilities and the other
// members still exist. Those already ended by Dispose are passed over, so they do not end twice.
CFighter::~CFighter()
{
    for (auto& passive : passives)
        if (!Passives::IsDispose(passive->CurrentPState)) passive->Finalise();
    // Every fighter that dies waits to rise until the battle ends, which answers that wait. A wait left otherwise
    // is answered here: nobody reads it, and answering spares the exception object an abandoned source makes.
    if (resurrectCompletionSource) resurrectCompletionSource->TrySetResult(ResurectData{});
    // Only an empty list goes back: the states still held go with the fighter's members, as they always did.
    if (states.empty()) KeptBuffers<std::shared_ptr<State>>::GiveBack(states);
    // The abilities and passives go in the order the members would drop them, their lists back to the thread.
    defaultAbility.reset();
    // The list is emptied before it goes back, so the buffer handed to the next fighter carries
    // room but no abilities of this one.
    ultimates.clear();
    KeptBuffers<std::unique_ptr<UltimateAbility>>::GiveBack(ultimates);
    passives.clear();
    KeptBuffers<std::unique_ptr<Passives::PassiveState>>::GiveBack(passives);
}

// Made in one piece.
void CFighter::MakeIdentificator() const
{
    char digits[12];
    const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof(digits), id).ptr - digits);
    identificator.reserve(length + 1 + kind.size());
    identificator.append(digits, length).append(1, ':').append(kind);
}

// ---- Fighter ----

std::string CFighter::ToString() const
{
    return fmt::format("<{0}:{1}[LS={2},h={3},BS={4}]>", id, kind, LifeStateName(lifeState), Health(),
                       BusyStateName(busyState));
}

// A modifier list is made only when the first modifier arrives, so a fighter without one costs no
// allocation. Until then this returns the plain default; afterwards the list, which was given that
// default at its making, supplies the value.
int CFighter::Intelligence() const
{
    return intelligenceModifiers ? intelligenceModifiers->Value() : defaultIntelligence;
}

// The 0.05 here must stay equal to the default that AddMissProbabilityModifier gives its list, or
// the base value would jump when the first modifier is added. The same pairing holds for the crit,
// dodge, speed and endurance getters below.
float CFighter::MissProbability() const
{
    return missProbabilityModifiers ? missProbabilityModifiers->Value() : 0.05f;
}

float CFighter::CritProbability() const
{
    return critProbabilityModifiers ? critProbabilityModifiers->Value() : 0.05f;
}

float CFighter::DoodgeProbability() const
{
    return dodgeProbabilityModifiers ? dodgeProbabilityModifiers->Value() : 0.05f;
}

float CFighter::Speed() const
{
    return speedModifiers ? speedModifiers->Value() : 1.0f;
}

float CFighter::EnduranceModifier() const
{
    return enduranceModifiers ? enduranceModifiers->Value() : 1.0f;
}

bool CFighter::IsMelee() const
{
    return defaultAbility->IsMelee();
}

// Ends the fighter's part in the battle and settles its place on the board.
void CFighter::Dispose()
{
    // The states and passives end here, while the battle's performer still stands: a loop may not have ended by
    // now (on screen an animation can end a frame after the stop), and the owner of the battle may let the
    // performer go before the battle, whose fighters would otherwise end them on their release.
    try {
        ClearMain(true);
    } catch (...) {
        // An exception from a state or passive is logged and goes no further, so the board below
        // is still put in order.
        logger.LogException(std::current_exception());
    }
    // A summon has no place to return to and is taken off the board and the view. Another fighter
    // gives its place back to the data it was made from, the reverse of the constructor's call
    // with boardReplace.
    if (IsSummoned()) {
        Board().RemoveOccupant(*this);
        if (GetBattle().HasPerformer()) Performer().DeactivateFighter(*this, true);
    } else {
        Board().ReplaceOccupant(*data);
    }
}

void CFighter::ShowMessage(const std::string& message, bool positive)
{
    if (IBattlePerformer& performer = Performer(); performer.ShowsMessages())
        performer.ShowMessage(*this, positive ? Message::PositiveInfo(message) : Message::NegativeInfo(message));
}

// ---- identity ----

bool CFighter::IsBoss() const
{
    return tags.Has(Tag::boss);
}

bool CFighter::IsMiniBoss() const
{
    return tags.Has(Tag::mboss);
}

std::string CFighter::Desc() const
{
    return fmt::format("{0}:{1}:{2}", id, kind, Health());
}

CFighter* CFighter::Summoner() const
{
    return summoner ? summoner->AsCFighter() : nullptr;
}

Engine::CancellationToken CFighter::StopToken() const
{
    return lifeCycleCancellationTokenSource ? lifeCycleCancellationTokenSource->Token() : Engine::CancellationToken();
}

// The subject is made on the first request, even though the method is const. Before anyone has
// asked for the stream, PublishAbilityExecuting finds no subject and drops its event.
Engine::Observable<AbilityExecutingEventArgs> CFighter::OnAbilityExecuting() const
{
    if (!abilityExecuting) abilityExecuting = std::make_unique<Engine::Subject<AbilityExecutingEventArgs>>();
    return abilityExecuting->AsObservable();
}

void CFighter::PublishAbilityExecuting(const AbilityExecutingEventArgs& args)
{
    if (abilityExecuting) abilityExecuting->OnNext(args);
}

// ---- presentation ----

void CFighter::PlayIdle()
{
    Performer().PlayIdle(*this);
}

void CFighter::PlayAnimation(const std::string& animation)
{
    Performer().PlayAnimation(*this, animation);
}

Engine::Task<bool> CFighter::PlayAnimationAsync(const std::string& animation,
                                                Engine::CancellationToken cancellationToken, bool force)
{
    return Performer().PlayAnimationAsync(*this, animation, std::move(cancellationToken), force);
}

// The linked source is kept in this object, so the returned token is cancelled either by the
// caller's token or through that source. A second call replaces the source of the first.
Engine::CancellationToken AnimationStop::Linked(const Engine::CancellationToken& token)
{
    source = Engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    return source->Token();
}

// Default form for performers: it plays an ordinary forced animation under the linked token, so
// whoever holds the AnimationStop can end the animation without cancelling the caller's own token.
Engine::Task<bool> IBattlePerformer::PlayStoppableAnimationAsync(CFighter& fighter, const std::string& animation,
                                                                 const Engine::CancellationToken& cancellationToken,
                                                                 AnimationStop& stop)
{
    return PlayAnimationAsync(fighter, animation, stop.Linked(cancellationToken), true);
}

void CFighter::PlayAdditionalAnimation(const std::string& animation)
{
    Performer().PlayAdditionalAnimation(*this, animation);
}

void CFighter::StopAdditionalAnimation(const std::string& animation)
{
    Performer().StopAdditionalAnimation(*this, animation);
}

void CFighter::PlayEffect(const std::string& animation, std::shared_ptr<IProjectiles> projectiles)
{
    Performer().PlayEffect(*this, animation, std::move(projectiles));
}

void CFighter::ShowSpeech(const std::string& message, std::optional<int> duration)
{
    std::optional<float> seconds;
    if (duration) seconds = static_cast<float>(*duration / 1000);
    Performer().ShowSpeech(*this, message, seconds);
}

void CFighter::ShowDebugMessage(const std::string& message)
{
    if (IBattlePerformer& performer = Performer(); performer.ShowsMessages())
        performer.ShowMessage(*this, Message::Debug(fmt::format("{0}:{1}", id, message)));
}

// Values left out stay as they are. Health goes through SetRealHealth, which keeps it from falling
// below zero but does not compare it with MaxHealth.
void CFighter::SetCharacteristics(std::optional<int> newStrength, std::optional<int> health,
                                  std::optional<int> maxHealth, std::optional<int> endurance,
                                  std::optional<int> intelligence, std::optional<int> luck)
{
    if (newStrength) strength = *newStrength;
    if (maxHealth) MaxHealth = *maxHealth;
    if (health) SetRealHealth(*health);
    if (endurance) SetEndurance(*endurance);
    if (intelligence) defaultIntelligence = *intelligence;
    if (luck) defaultLucky = *luck;
}

// ---- vitals ----

inline void CFighter::SetRealHealth(int value)
{
    realHealthRP.SetValue(std::max(0, value));
    SetHealth(realHealthRP.Value() + armorRP.Value());
}

void CFighter::SetArmor(int value)
{
    armorRP.SetValue(std::max(0, value));
    SetHealth(realHealthRP.Value() + armorRP.Value());
}

inline void CFighter::SetHealth(int value)
{
    // The old total is still needed for this test, so it runs before the new one is stored. Going
    // from 5 to 3 tells the team nothing; going from 5 to 0 or from 0 to 5 does. Outside the Alive
    // state the change of life state gives the notice instead.
    if (lifeState == LifeState::Alive && (value >= 1) != (Health() >= 1)) GetTeam().TargetsChanged();
    healthRP.SetValue(value);
}

void CFighter::PlaceChanged()
{
    GetTeam().PlacesChanged();
}

void CFighter::SetLifeState(LifeState state)
{
    // Only a change of IsAlive changes what the other side may target: a death or a rise, not the steps between.
    const bool wasAlive = IsAlive();
    lifeState = state;
    if (IsAlive() != wasAlive) GetTeam().TargetsChanged();
}

// Health here includes armour, so the result can pass 1: real health 100 of 100 with armour 50
// gives 1.5.
float CFighter::HealthPct() const
{
    return static_cast<float>(Health()) / static_cast<float>(MaxHealth);
}

float CFighter::EndurancePct() const
{
    return static_cast<float>(Endurance()) / static_cast<float>(MaxEndurance());
}

// The default and the minimum count only when the list is made; later calls get the existing list
// whatever they pass. Callers for one list therefore have to agree on both.
FloatModifiersList& CFighter::FloatList(std::unique_ptr<FloatModifiersList>& list, float defaultValue, float minValue)
{
    if (!list) list = std::make_unique<FloatModifiersList>(defaultValue, minValue);
    return *list;
}

Engine::Subscription CFighter::AddIntelligenceModifier(float value)
{
    if (!intelligenceModifiers) intelligenceModifiers = std::make_unique<IntModifiersList>(defaultIntelligence, 0);
    return intelligenceModifiers->Add(value);
}

Engine::Subscription CFighter::AddMissProbabilityModifier(float value)
{
    return FloatList(missProbabilityModifiers, 0.05f, 0).Add(value);
}

Engine::Subscription CFighter::AddDodgeProbabilityModifier(float value)
{
    return FloatList(dodgeProbabilityModifiers, 0.05f, 0).Add(value);
}

Engine::Subscription CFighter::AddCritProbabilityModifier(float value)
{
    return FloatList(critProbabilityModifiers, 0.05f, 0).Add(value);
}

// The view is told on adding as well as on removal, because it does not read the speed through
// this list by itself.
Engine::Subscription CFighter::AddSpeedModifier(float value)
{
    auto modifier = FloatList(speedModifiers, 1, 0.5f).Add(value);
    Performer().UpdateFighterSpeed(*this);
    // Removing the modifier tells the view again.
    return Engine::Subscription(std::make_shared<Engine::Disposable>(
        [weak = weak_from_this(), held = std::make_shared<Engine::Subscription>(std::move(modifier))] {
            held->Dispose();
            if (auto self = weak.lock()) self->Performer().UpdateFighterSpeed(*self);
        }));
}

Engine::Subscription CFighter::AddEnduranceModifier(float value)
{
    return FloatList(enduranceModifiers, 1, 0).Add(value);
}

Engine::Subscription CFighter::AddManaModifier(float value)
{
    return FloatList(manaModifiers, 1, 0).Add(value);
}

// A hit on a fighter that is no longer alive is ignored. A miss or a dodge shows at most a message
// and returns before health and mana are touched; a mode that is none of the three throws.
void CFighter::ApplyDamage(Damage& damage)
{
    if (!IsAlive()) return;
    switch (damage.Mode()) {
    case DamageMode::Miss:
        // Asked here, before the message's text is made: a headless performer shows none.
        if (auto* applier = damage.Applier().AsCFighter(); applier && Performer().ShowsMessages())
            applier->ShowMessage("miss", damage.Target().IsPlayer());
        return;
    case DamageMode::Dodge:
        if (IBattlePerformer& performer = Performer(); performer.ShowsMessages())
            performer.ShowMessage(*this, Message::Dodge(damage));
        return;
    case DamageMode::Damage:
        break;
    default:
        throw InvalidOperationException(fmt::format("Unexpected damage mode:{0}", DamageModeName(damage.Mode())));
    }
    LoseHealth(damage.Value());
    // What AddMana does for a gain, without its call: most damages give their target's team mana.
    if (!damage.Tags.Has(Tag::state)) GetTeam().AddMana(BattleSettings::MANA_FOR_DAMAGE);
    if (IBattlePerformer& performer = Performer(); performer.ShowsMessages())
        performer.ShowMessage(*this, Message::Damage(damage));
    // Death starts last, after the mana is given and the damage is shown, since StartDie may run
    // the fighter's loop on before it returns.
    if (Health() < 1) StartDie();
}

// Takes health without the mana, the message or the death check of ApplyDamage: a fighter brought
// to 0 this way stays in the Alive state until something calls StartDie.
void CFighter::DecHealth(int deltaHealth)
{
    LoseHealth(deltaHealth);
}

// Armour absorbs first and only the rest reaches real health. Armour 10 against damage 15 sets
// armour to 0 through the clamp in SetArmor and takes 5 from real health; against damage 10 or
// less the method returns with real health untouched.
inline void CFighter::LoseHealth(int deltaHealth)
{
    Logger::Assert(IsAlive(), "Try to damage died fighter");
    if (deltaHealth < 0) Logger::Assert(false, fmt::format("Try to damage with negative value {0}", deltaHealth));
    if (Armor() > 0) {
        const int oldArmor = Armor();
        SetArmor(oldArmor - deltaHealth);
        deltaHealth -= oldArmor;
        if (deltaHealth < 1) return;
    }
    SetRealHealth(RealHealth() - deltaHealth);
}

int CFighter::AddHealth(int deltaHealth)
{
    Logger::Assert(IsAlive(), "Try to heal died fighter");
    if (deltaHealth < 0) Logger::Assert(false, fmt::format("Try to heal with negative value {0}", deltaHealth));
    const int amount = std::min(MaxHealth - Health(), deltaHealth);
    SetArmor(Armor() + amount);
    return amount;
}

void CFighter::Heal(int heal)
{
    if (AddHealth(heal) > 0) PlayAdditionalAnimation(std::string(BattleSettings::heal_fx));
    if (IBattlePerformer& performer = Performer(); performer.ShowsMessages())
        performer.ShowMessage(*this, Message::Heal(heal));
}

void CFighter::ResetArmor()
{
    SetArmor(0);
}

// May be called only once per life, from Alive. Dying is set before the cancel, so a loop that
// runs on at once already sees the new state.
void CFighter::StartDie()
{
    Logger::Assert(lifeState == LifeState::Alive);
    SetLifeState(LifeState::Dying);
    Performer().StartDie(*this);
    // Cancelling may run this fighter's loop on into its death processing before it returns.
    if (currentActionCancellationTokenSource) currentActionCancellationTokenSource->Cancel();
    // A controlling state still waiting for the loop is dropped, since the fighter will not act
    // under it.
    controllingStatePromise.reset();
    if (summoner) summoner->RemoveSummoned(*this);
}

void CFighter::KillSummoned()
{
    auto* list = SummonedList();
    if (!list) return;
    // StartDie takes a living summon out of this list through its summoner's RemoveSummoned, so
    // the loop always looks at the front again and keeps no iterator across the call, which would
    // be invalid after the removal.
    while (!list->empty()) {
        CFighter* first = list->front();
        if (first->LState() == LifeState::Alive) {
            first->StartDie();
        } else {
            // A summon that is already dying leaves the list without a second death.
            list->erase(list->begin());
        }
    }
    list->clear();
}

// Allowed only for a fighter that has died, is not a summon and gets a health above zero. The new
// health and endurance are not set here: they travel in the result to whoever awaits
// WhenResurrectedAsync.
void CFighter::Resurrect(int health, std::optional<Position> nearHex, std::optional<int> endurance)
{
    if (!IsDied()) Logger::Assert(false, fmt::format("i must be died, {0}", ToString()));
    if (health <= 0)
        Logger::Assert(false, fmt::format("new health must be greater than 0, health:{0}, {1}", health, ToString()));
    Logger::Assert(!IsSummoned(), "We can't resurect summoned");
    // The new position must be in place before the board is asked to put the fighter there, and
    // the visual position follows once that is done.
    if (nearHex) SetHexPosition(*nearHex);
    Logger::Assert(Board().PlaceOccupant(*this));
    hexPositionVisual = HexPosition();
    SetLifeState(LifeState::Resurrecting);
    if (resurrectCompletionSource) {
        // The source is moved out and the member emptied before completion. A waiter that resumes
        // at once and asks for the next resurrection then gets a new source, not the one just
        // answered.
        auto pending = std::move(*resurrectCompletionSource);
        resurrectCompletionSource.reset();
        pending.TrySetResult(ResurectData{health, endurance});
    }
}

Engine::Task<CFighter::ResurectData> CFighter::WhenResurrectedAsync()
{
    if (!resurrectCompletionSource) resurrectCompletionSource.emplace();
    return resurrectCompletionSource->GetTask();
}

// Returns the change that took effect, read back after SetEndurance, so any limit applied there
// shows in the result. The amount must not be negative; lowering goes through DecEndurance, which
// reports its loss as a positive number.
int CFighter::AddEndurance(int deltaEndurance)
{
    if (deltaEndurance < 0) Logger::Assert(false);
    const int old = Endurance();
    SetEndurance(old + deltaEndurance);
    return Endurance() - old;
}

int CFighter::DecEndurance(int deltaEndurance)
{
    if (deltaEndurance < 0) Logger::Assert(false);
    const int old = Endurance();
    SetEndurance(old - deltaEndurance);
    return old - Endurance();
}

Engine::Task<> CFighter::StartRefillEndurance(Engine::CancellationToken cancellationToken)
{
    // The coroutine holds its own share of the fighter, so the fighter outlives the wait below
    // even if others release it meanwhile.
    auto self = shared_from_this();
    BattleLogic::EnduranceRefillEvent e;
    StartEnduranceRefillEvent(e);
    // A listener may put its own refill in the event. The standard state follows it only if the
    // event still asks for the default and the token was not cancelled during the wait.
    if (e.CustomFunction) {
        co_await e.CustomFunction(cancellationToken);
        if (!e.DoDefault || cancellationToken.IsCancellationRequested()) co_return;
    }
    Engine::MakePooled<States::RefillEndurance>(*this)->Apply();
}

// Does nothing when recovery already runs, so repeated calls never add a second tick, or when the
// recovery value is below 1.
void CFighter::EnduranceAutoRecoveryStart()
{
    if (enduranceRecoverer || enduranceAutoRecoveryValue < 1) return;
    // The handler captures a plain pointer to the fighter, so this subscription must not outlive
    // it. The ticks go on during a pause, a death or a refill, and each one checks for these and
    // adds nothing.
    enduranceRecoverer = Performer().OnTick(BattleSettings::RefillEnduranceTick, [this](std::int64_t) {
        if (paused > 0) return;
        if (lifeState == LifeState::Dying || lifeState == LifeState::Died || lifeState == LifeState::Resurrecting)
            return;
        if (HasState(StateKind::refill_endurance)) return;
        AddEndurance(enduranceAutoRecoveryValue);
    });
}

void CFighter::EnduranceAutoRecoveryStop()
{
    if (!enduranceRecoverer) return;
    auto recoverer = std::move(enduranceRecoverer);
    recoverer->Dispose();
}

int CFighter::EnduranceRefillEstimateTime() const
{
    const int max = MaxEndurance();
    // With no endurance at all there is nothing to wait for, and returning here keeps the division
    // below from dividing by zero.
    if (max == 0) return 0;
    return enduranceRefillTime / max * (max - Endurance());
}

// ---- events ----

Engine::Subscription CFighter::OnCalcGetDamage(std::function<void(DamageCalcEvent&)> handler)
{
    return calcGetDamageEvent.Subscribe(std::move(handler));
}

Engine::Subscription CFighter::OnBeforeGetDamage(std::function<void(Damage&)> handler, int priority)
{
    return beforeGetDamageEvent.Subscribe(std::move(handler), priority);
}

Engine::Subscription CFighter::OnAfterGetDamage(std::function<void(Damage&)> handler, int priority)
{
    return afterGetDamageEvent.Subscribe(std::move(handler), priority);
}

Engine::Subscription CFighter::OnCalcHeal(std::function<void(HealCalcEvent&)> handler)
{
    return healCalcEvent.Subscribe(std::move(handler));
}

Engine::Subscription CFighter::OnGetHeal(std::function<void(BattleLogic::Heal&)> handler, int priority)
{
    return getHealEvent.Subscribe(std::move(handler), priority);
}

Engine::Subscription CFighter::OnBeforeDie(std::function<void(DieEvent&)> handler)
{
    return beforeDieEvent.Subscribe(std::move(handler));
}

Engine::Subscription CFighter::OnDied(std::function<void(CFighter&)> handler)
{
    return diedEvent.Subscribe(std::move(handler));
}

Engine::Subscription CFighter::OnStartEnduranceRefill(std::function<void(BattleLogic::EnduranceRefillEvent&)> handler)
{
    return startEnduranceRefillEvent.Subscribe(std::move(handler));
}

Engine::Subscription CFighter::OnEnduranceRefill(std::function<void()> handler)
{
    return enduranceRefillEvent.Subscribe(std::move(handler));
}

Engine::Subscription CFighter::OnLifeCycle(std::function<void(ITargetsProvider&)> handler)
{
    return lifeCycleEvent.Subscribe(std::move(handler));
}

Engine::Subscription CFighter::OnGetState(std::function<void(State&)> handler, int priority)
{
    return getStateEvent.Subscribe(std::move(handler), priority);
}

Engine::Subscription CFighter::OnCalcEnemyTargetPriority(std::function<void(TargetPriorityEvent&)> handler)
{
    // The other side keeps its lists of this team's members only while none of them listens.
    GetTeam().TargetsChanged();
    return enemyTargetPriorityEvent.Subscribe(std::move(handler));
}

Engine::Subscription CFighter::OnCalcMyTargetPriority(std::function<void(TargetPriorityEvent&)> handler)
{
    // This fighter's enemies are kept only while it does not listen.
    OppositeTeam().TargetsChanged();
    return myTargetPriorityEvent.Subscribe(std::move(handler));
}

// Listeners change the priority inside the event, and the value they leave is returned. The event
// lives on the stack, so a listener must not keep a reference to it after its call.
TargetPriority CFighter::RaisePriority(PriorityEvent<TargetPriorityEvent&>& event, CFighter& enemy,
                                       TargetPriority priority)
{
    TargetPriorityEvent e{&enemy, priority};
    event.Raise(e);
    return e.Priority;
}

// ---- states ----

void CFighter::AddState(std::shared_ptr<State> shared)
{
    // The reference is taken before the pointer is moved into the list, whose share then keeps the
    // state alive for the calls below.
    State& state = *shared;
    // Most fighters that get a state get several in a battle: room for a few at once rather than growing by one,
    // and the room an earlier fighter of the thread left.
    if (states.capacity() == 0) {
        KeptBuffers<std::shared_ptr<State>>::TakeInto(states);
        states.reserve(StatesCapacity);
    }
    ++shownChanges;
    states.push_back(std::move(shared));
    Performer().AddState(*this, state);
    // Comes after the state is listed and shown, because a controlling state may cancel the
    // current action, and code that runs on from there should find the state in place.
    if (auto* controlling = state.AsControlling()) AddControllingState(*controlling);
}

// Hands a controlling state to the fighter's loop. If a promise is already pending, the state
// joins it with the current action's token and no second cancel is made; otherwise a new promise
// is set and the action is cut short.
void CFighter::AddControllingState(ControllingState& cState)
{
    auto state = std::static_pointer_cast<ControllingState>(cState.shared_from_this());
    if (controllingStatePromise) {
        controllingStatePromise->Add(std::move(state), currentActionCancellationTokenSource
                                                           ? currentActionCancellationTokenSource->Token()
                                                           : Engine::CancellationToken());
        return;
    }
    controllingStatePromise.emplace(std::move(state));
    if (!currentActionCancellationTokenSource) {
        // Before its first cycle (a summon still appearing) the fighter has no action to cut: the state waits
        // for that cycle.
        logger.LogWarning(
            fmt::format("null currentAction {0}: the controlling state waits for the first cycle", ToString()));
        return;
    }
    // The promise is filled before this cancel, so a loop woken by it finds the state that
    // interrupted it.
    currentActionCancellationTokenSource->Cancel();
}

// Finds the state by address, not by kind, so two states of one kind are not confused; a state not
// in the list fails the assertion. The returned share keeps the state alive after it leaves the
// list, so the caller can finish with it.
std::shared_ptr<State> CFighter::RemoveState(State& state)
{
    auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.get() == &state; });
    Logger::Assert(it != states.end());
    ++shownChanges;
    auto share = std::move(*it);
    states.erase(it);
    Performer().RemoveState(*this, state);
    return share;
}

void CFighter::ClearStates()
{
    // A loop's end, a death and the battle's disposal each clear them: most find none left.
    if (states.empty()) return;
    // Every death clears the states: the copy the cancellations run over comes from the frame pool.
    const std::vector<std::shared_ptr<State>, Engine::Detail::FramePoolAllocator<std::shared_ptr<State>>> snapshot(
        states.begin(), states.end());
    // Cancelling a state may take it out of the list, which would break a loop over the list
    // itself; the copy also keeps each state alive during its own cancel. Every state has to be
    // gone afterwards, as the assertion below demands.
    for (const auto& state : snapshot) state->TryCancel();
    Logger::Assert(states.empty());
}

bool CFighter::HasState(StateKind stateKind) const
{
    for (const auto& state : states)
        if (state->Kind == stateKind) return true;
    return false;
}

bool CFighter::HasStateWithTag(Tag tag) const
{
    for (const auto& state : states)
        if (state->Tags().Has(tag)) return true;
    return false;
}

// Each point of intelligence above the target's adds 0.001. Probability 0.3 with intelligence 150
// against 50 gives 0.4, which is then held between the two limits from the settings.
bool CFighter::CanApplyState(const Fighter& target, float probability)
{
    const float chance = std::clamp(probability + static_cast<float>(Intelligence() - target.Intelligence()) / 1000.0f,
                                    BattleSettings::MIN_STATE_PROBABILITY, BattleSettings::MAX_STATE_PROBABILITY);
    // A chance of zero is refused without a random draw, so it does not advance the battle's
    // random sequence. Written with a negation, the test refuses a NaN as well.
    if (!(chance > 0)) return false;
    return Random().CheckWith(chance, "CanApplyState:{0}", [this] { return std::tuple<int>(id); });
}

// States go first, while the ultimates and passives they may refer to still work. With dispose the
// passives end for good; without it they are only deactivated.
void CFighter::ClearMain(bool dispose)
{
    ClearStates();
    for (auto& ultimate : ultimates) ultimate->Dispose();
    for (auto& passive : passives) {
        // A loop that ends after its battle's disposal finds its passives ended for good.
        if (Passives::IsDispose(passive->CurrentPState)) continue;
        if (dispose)
            passive->Dispose();
        else
            passive->Deactivate(false);
    }
}

} // namespace Game::BattleLogic
