/*
 * Carries out a cast for the shared card base and builds cards from their kinds. Execute takes the
 * charge and calls the concrete card's InternalExecute, which can pick fighters with the selection
 * helpers and hand them to Play. Play wraps each fighter in a projectile whose hit calls back into
 * the card's Apply. The result goes back through Execute to the deck, and each of the two returns
 * its own part of the cost unless the card played.
 */
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/Cards.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::OnyraCards {

namespace {

Logger& logger = Logger::Create("OnyraCard");

// A state card's line between the living and the nearly dead.
constexpr double NearlyDeadHealthPct = 0.05;

const IOnyraCardData& Require(const std::shared_ptr<const IOnyraCardData>& data)
{
    if (!data) throw ArgumentNullException("data");
    return *data;
}

} // namespace

// The null check sits in the initializer of energyRP and reads the member, not the moved-from
// parameter. It relies on data being declared before energyRP in the class, since members are
// initialized in declaration order.
OnyraCard::OnyraCard(std::shared_ptr<const IOnyraCardData> cardData, Onyra& onyra)
    : Fighter(onyra.GetTeam()), data(std::move(cardData)), owner(&onyra), energyRP(Require(data).Energy())
{
}

OnyraCard::~OnyraCard() = default;

std::string OnyraCard::ToString() const
{
    return fmt::format("[OnyraCard: Kind={0}, Level={1}, RequiredMana={2}, Type={3}]", Kind(), Level(), RequiredMana(),
                       TypeName());
}

void OnyraCard::Dispose()
{
    throw NotImplementedException();
}

void OnyraCard::ShowMessage(const std::string&, bool)
{
    throw NotImplementedException();
}

OnyraCardApplicationResult OnyraCard::Execute()
{
    if (Energy() < EnergyInCharge()) return noChargesResult;
    // Taken before the card acts, so code that runs during the cast already sees the lower energy.
    // With 5 energy and 2 per charge, two casts leave 3 and then 1, and a third is answered with
    // no_charges.
    energyRP.SetValue(Energy() - EnergyInCharge());
    OnyraCardApplicationResult result = InternalExecute();
    // Messages and Reject are treated alike here: whatever is not Play restores the charge.
    if (result.ResultKind != OnyraCardApplicationResult::Kind::Play) energyRP.SetValue(Energy() + EnergyInCharge());
    return result;
}

std::optional<std::vector<CFighter*>> OnyraCard::SelectTargetsForState(BattleLogic::Team& team) const
{
    const std::vector<CFighter*> candidates = team.Alives(Filters::NotSummoned);
    std::vector<CFighter*> chosen;
    // For health shares 0.5, 0.04 and 0.3 the first and third are chosen. The second loop matters
    // only when this one finds nobody, so the two groups are never mixed.
    for (CFighter* fighter : candidates)
        if (static_cast<double>(fighter->HealthPct()) > NearlyDeadHealthPct) chosen.push_back(fighter);
    if (!chosen.empty()) return chosen;
    for (CFighter* fighter : candidates)
        if (static_cast<double>(fighter->HealthPct()) <= NearlyDeadHealthPct) chosen.push_back(fighter);
    if (!chosen.empty()) return chosen;
    // An empty vector is never returned, and callers rely on that when they use the list without
    // testing its size.
    return std::nullopt;
}

CFighter* OnyraCard::SelectTargetForState(BattleLogic::Team& team) const
{
    auto candidates = SelectTargetsForState(team);
    if (!candidates) return nullptr;
    return Random().Element(*candidates);
}

std::shared_ptr<FighterProjectile> OnyraCard::CreateProjectile(CFighter& target)
{
    // The callback holds a plain pointer to this card, so the card must still exist when the
    // projectile lands.
    return GetBattle().CreateFighterProjectile(
        target, false, [this](FighterProjectile& projectile) { Apply(projectile); }, {}, nullptr, nullptr);
}

OnyraCardApplicationResult OnyraCard::Play(const std::vector<CFighter*>& targets)
{
    // Callers rule out an empty list beforehand; with no targets this would go on to build a track
    // without projectiles.
    if (targets.size() == 1) return OnyraCardApplicationResult(Projectiles::OneShot(CreateProjectile(*targets[0])));
    ProjectileTrack track;
    track.reserve(targets.size());
    for (CFighter* target : targets) track.push_back(CreateProjectile(*target));
    return OnyraCardApplicationResult(Projectiles::MultiShot(std::move(track)));
}

std::vector<CFighter*> OnyraCard::Enemies() const
{
    return OppositeTeam().Alives(Filters::NotSummoned);
}

std::vector<CFighter*> OnyraCard::Allies() const
{
    return GetTeam().Alives(Filters::NotSummoned);
}

OnyraCardApplicationResult EmptyCard::InternalExecute()
{
    logger.LogWarning(fmt::format("Execute, {0}", ToString()));
    // Because this is not a play, Execute restores the charge and the deck restores the mana, so
    // casting an unknown card costs nothing.
    return OnyraCardApplicationResult::Reject;
}

} // namespace Game::BattleLogic::OnyraCards

namespace Game::BattleLogic {

namespace {

Logger& creatorLogger = Logger::Create("OnyraCardCreator");

// Gives every card class the same function signature, so that plain function pointers to the
// constructors can sit in one table.
template <class T>
std::unique_ptr<OnyraCards::OnyraCard> Make(std::shared_ptr<const IOnyraCardData> data, Onyra& onyra)
{
    return std::make_unique<T>(std::move(data), onyra);
}

using Factory = std::unique_ptr<OnyraCards::OnyraCard> (*)(std::shared_ptr<const IOnyraCardData>, Onyra&);

struct CardKind {
    std::string_view Kind;
    Factory Create;
};

// The strings are compared exactly as spelled here, so changing one turns cards whose data carry
// the old spelling into empty cards. A new card class needs an entry to be reachable through the
// creator.
constexpr CardKind cardKinds[] = {
    {"oc_armagedon", &Make<OnyraCards::Armageddon>},
    {"oc_disorientation", &Make<OnyraCards::Disorientation>},
    {"oc_first_aid", &Make<OnyraCards::FirstAid>},
    {"oc_shield_passive", &Make<OnyraCards::ShieldPassive>},
    {"oc_endurance_boost", &Make<OnyraCards::EnduranceBoost>},
    {"oc_finish_him", &Make<OnyraCards::FinishHim>},
    {"oc_weakness", &Make<OnyraCards::Weakness>},
    {"oc_resurrection", &Make<OnyraCards::Resurrection>},
    {"oc_rage", &Make<OnyraCards::Rage>},
    {"oc_slowdown", &Make<OnyraCards::Slowdown>},
    {"oc_healing", &Make<OnyraCards::Healing>},
    {"oc_speedup", &Make<OnyraCards::Speedup>},
};

} // namespace

std::vector<std::string_view> OnyraCardCreator::Kinds()
{
    std::vector<std::string_view> kinds;
    // The views point at string literals from the table, so they stay valid after the call.
    for (const CardKind& entry : cardKinds) kinds.push_back(entry.Kind);
    return kinds;
}

std::unique_ptr<OnyraCards::OnyraCard> OnyraCardCreator::Create(std::shared_ptr<const IOnyraCardData> cardData,
                                                                Onyra& onyra)
{
    if (!cardData) throw ArgumentNullException("data");
    // Read before cardData is moved into a card; the comparisons and the log line use this copy.
    const std::string kind = cardData->Kind();
    for (const CardKind& entry : cardKinds)
        if (entry.Kind == kind) return entry.Create(std::move(cardData), onyra);
    creatorLogger.LogError("Unexpected card kind, create empty card, kind:" + kind);
    return std::make_unique<OnyraCards::EmptyCard>(std::move(cardData), onyra);
}

} // namespace Game::BattleLogic
