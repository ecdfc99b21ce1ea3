/*
 * Finds the factory for an ability's kind and makes the ability with it. Two constant tables pair
 * kinds with factories, and an index built over each at compile time sorts their entries by kind
 * length, so a lookup walks one short run of the table. The creator's short overloads read the
 * kind from the data and pass it to the overloads that do the lookup. Those hand the data on to
 * the factory, or log the kind and build a fallback, so an unknown kind still yields an ability.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Game/Battle/BattleLogic/Abilities/AbilityCreator.h"
#include "Game/Battle/BattleLogic/Abilities/BossToxic.h"
#include "Game/Battle/BattleLogic/Abilities/Enemies.h"
#include "Game/Battle/BattleLogic/Abilities/EnemiesToxic.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/Abilities/Simple.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

Logger& logger = Logger::Create("AbilityCreator");

// Every basic-attack kind the design data may name.
constexpr std::array<AbilityCreator::DefaultKind, 30> defaultKinds{{
    {"turtle_strike", &Pets::TurtleStrike},
    {"djeb", &Pets::Djeb},
    {"bomb", &Pets::Bomb},
    {"bow_shot", &Pets::BowShot},
    {"automatic_turn", &Pets::AutomaticTurn},
    {"punch", &Pets::Punch},
    {"blaster", &Pets::Blaster},
    {"poison_shot", &Pets::PoisonShot},
    {"flamethrower", &Pets::Flamethrower},
    {"razor", &Pets::Razor},
    {"sniper_shot", &Pets::SniperShot},
    {"shock", &Pets::Shock},
    {"vampire_bite", &Pets::VampireBite},
    {"electro_stick", &Pets::ElectroStick},
    {"bandit_melee", &Enemies::BanditMelee},
    {"bandit_range", &Enemies::BanditRange},
    {"bandit_bull", &Enemies::BanditBullAttack},
    {"robodog", &Enemies::Robodog},
    {"robospider", &Enemies::Robospider},
    {"dron", &Enemies::Dron},
    {"alien", &Enemies::Alien},
    {"floozy", &Enemies::Floozy},
    {"bandit_melee_toxic", &EnemiesToxic::BanditMeleeToxic},
    {"bandit_range_toxic", &EnemiesToxic::BanditRangeToxic},
    {"babdit_bull_toxic", &EnemiesToxic::BanditBullToxic},
    {"floozy_toxic", &EnemiesToxic::FloozyToxic},
    {"boss_toxic", &BossToxic::Default},
    {"simple_melee", &Simple::Melee},
    {"simple_range", &Simple::Range},
    {"do_nothing", &Simple::DoNothing},
}};

// Every ultimate kind.
constexpr std::array<AbilityCreator::UltimateKind, 38> ultimateKinds{{
    {"tortoise_shell", &Pets::TortoiseShell},
    {"taunt", &Pets::Taunt},
    {"uppercut", &Pets::Uppercut},
    {"quake", &Pets::Quake},
    {"fire_bomb", &Pets::FireBomb},
    {"flash_bomb", &Pets::FlashBomb},
    {"fascination", &Pets::Fascination},
    {"armorpiercing_bullets", &Pets::ArmorpiercingBullets},
    {"air_strike", &Pets::AirStrike},
    {"crush", &Pets::Crush},
    {"flying_hammer", &Pets::FlyingHammer},
    {"first_aid", &Pets::FirstAid},
    {"anesthesia", &Pets::Anesthesia},
    {"poison_cloud", &Pets::PoisonCloud},
    {"petrification", &Pets::Petrification},
    {"handy_lizard", &Pets::HandyLizard},
    {"fire_purge", &Pets::FirePurge},
    {"razor_vortex", &Pets::RazorVortex},
    {"punishing_razors", &Pets::PunishingRazors},
    {"headshot", &Pets::Headshot},
    {"kick_butt", &Pets::KickButt},
    {"discharge", &Pets::Discharge},
    {"ball_lightning", &Pets::BallLightning},
    {"cybernetic_bat", &Pets::CyberneticBat},
    {"true_appearence", &Pets::TrueAppearence},
    {"lucky_whirlwind", &Pets::LuckyWhirlwind},
    {"fatality", &Pets::Fatality},
    {"bandit_bull_stun", &Enemies::BanditBullStun},
    {"dron_burst", &Enemies::DronBurst},
    {"alien_flash", &Enemies::AlienFlash},
    {"floozy_undercut", &Enemies::FloozyUndercut},
    {"bandit_toxic_impale", &EnemiesToxic::BaditToxicImpale},
    {"bandit_toxic_vomit", &EnemiesToxic::BaditToxicVomit},
    {"bandit_toxic_sledgehammer", &EnemiesToxic::BanditToxicSledgeHammer},
    {"floozy_toxic_scream", &EnemiesToxic::FloozyToxicScream},
    {"boss_toxic_aoe", &BossToxic::AOEUltimate},
    {"boss_toxic_kill", &BossToxic::BuffKillUltimate},
    {"random_movement", &Summons::RandomMovement},
}};

// A table's entries by the length of their kind, made at compile time: a lookup compares only the kinds of the
// length asked for (one to four), not every kind of the table. A fighter makes its abilities by kind, and a
// series makes ten fighters a battle.
template <class Entry, std::size_t Count>
class KindsByLength {
public:
    // Exclusive: the longest kind allowed has 31 characters, because counting uses the slot at
    // length + 1 and the last slot is 32.
    static constexpr std::size_t MaxLength = 32;

    // A counting sort of the table's indexes by kind length. Offsets and indexes are kept in
    // bytes, which limits a table to 255 entries.
    constexpr explicit KindsByLength(const std::array<Entry, Count>& table) : table(&table)
    {
        std::array<std::uint8_t, MaxLength + 1> next{};
        for (const Entry& entry : table) {
            // In a constexpr index this throw stops the build. It also catches an array size
            // larger than its list of rows, since the rows left over have empty kinds.
            if (entry.Kind.empty() || entry.Kind.size() >= MaxLength) throw "a kind's length is out of the index";
            // Counted one slot further on, so that after the summing below slot L holds the number
            // of kinds shorter than L, which is where length L starts.
            ++next[entry.Kind.size() + 1];
        }
        // In the default table three kinds have 4 letters (djeb, bomb, dron) and four have 5
        // (punch, razor, shock, alien), so length 4 starts at 0, length 5 at 3 and length 6 at 7.
        for (std::size_t length = 1; length <= MaxLength; ++length) next[length] += next[length - 1];
        // Saved before the next loop, which moves each offset in `next` forward as it places
        // entries.
        starts = next;
        // Entries of one length keep their table order: length 4 gets the indexes 1, 2 and 19. If
        // a kind were listed twice, the earlier row would be found.
        for (std::size_t i = 0; i < Count; ++i) order[next[table[i].Kind.size()]++] = static_cast<std::uint8_t>(i);
    }

    // The entry of the kind, or null.
    const Entry* Find(std::string_view kind) const
    {
        // Lengths the index cannot hold match nothing. This also keeps `front()` off an empty text
        // and `starts[size + 1]` inside the array.
        if (kind.empty() || kind.size() >= MaxLength) return nullptr;
        for (std::size_t k = starts[kind.size()]; k < starts[kind.size() + 1]; ++k) {
            const Entry& entry = (*table)[order[k]];
            // The first letter is a cheap filter before the full comparison. For "dron", djeb
            // passes the filter but fails the comparison, bomb fails the filter, and the third
            // entry matches.
            if (entry.Kind.front() == kind.front() && entry.Kind == kind) return &entry;
        }
        return nullptr;
    }

private:
    // Not owned: the table has to outlive the index, and its address has to be a constant for the
    // index to be constexpr, which the namespace-level tables satisfy.
    const std::array<Entry, Count>* table;
    // Where the entries of each length start in `order` (those of length L end where those of L + 1 start).
    std::array<std::uint8_t, MaxLength + 1> starts{};
    // Table indexes grouped by kind length, shortest first.
    std::array<std::uint8_t, Count> order{};
};

// Built from the finished tables, so a new row is indexed without further changes here.
constexpr KindsByLength defaultIndex(defaultKinds);
constexpr KindsByLength ultimateIndex(ultimateKinds);

} // namespace

// The view covers constant data of static lifetime, so callers may keep it.
std::span<const AbilityCreator::DefaultKind> AbilityCreator::DefaultKinds()
{
    return defaultKinds;
}

std::span<const AbilityCreator::UltimateKind> AbilityCreator::UltimateKinds()
{
    return ultimateKinds;
}

std::unique_ptr<DefaultAbility> AbilityCreator::CreateDefault(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    // A copy of the kind, as the call below gives `data` away while the view passed along must
    // stay readable until the call returns. `data` must not be null.
    const std::string kind = data->Kind();
    return CreateDefault(kind, std::move(data), owner);
}

std::unique_ptr<DefaultAbility> AbilityCreator::CreateDefault(std::string_view kind,
                                                              std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    const DefaultKind* entry = defaultIndex.Find(kind);
    // A row with a null factory is treated like a missing one.
    if (entry && entry->Create) return entry->Create(std::move(data), owner);
    logger.LogWarning("not found ability " + std::string(kind));
    // The type is read before `data` is moved into the factory. Anything other than Melee, Self
    // included, ends up with the simple range attack.
    if (data->AbilityType() == AbilityType::Melee) return Simple::Melee(std::move(data), owner);
    return Simple::Range(std::move(data), owner);
}

std::unique_ptr<UltimateAbility> AbilityCreator::CreateUltimate(std::shared_ptr<const IAbilityData> data,
                                                                CFighter& owner, int index)
{
    // Copied for the same reason as for a basic attack: the view must outlast the handover of
    // `data`.
    const std::string kind = data->Kind();
    return CreateUltimate(kind, std::move(data), owner, index);
}

std::unique_ptr<UltimateAbility> AbilityCreator::CreateUltimate(std::string_view kind,
                                                                std::shared_ptr<const IAbilityData> data,
                                                                CFighter& owner, int index)
{
    const UltimateKind* entry = ultimateIndex.Find(kind);
    if (entry && entry->Create) return entry->Create(std::move(data), owner, index);
    // An error here, where a missing basic attack is only a warning. The empty ultimate still
    // receives the data and `index`, so the caller gets an object in either case.
    logger.LogError("Not found ulimateAbility '" + std::string(kind) + "'");
    return std::make_unique<EmptyUltimate>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic
