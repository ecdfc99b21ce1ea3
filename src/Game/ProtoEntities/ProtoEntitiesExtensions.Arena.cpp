/*
 * Builds arena and battle messages from plain values and reads places and users back out of a
 * division. The functions share their names with the global protobuf types and hide them inside
 * this namespace, so a leading `::` means the message type and the bare name means the builder.
 * Larger builders take messages made by smaller ones: a player record becomes arena pets, then an
 * arena user, and users fill a division or a container. Arguments are mostly taken by value and
 * moved into the message, and no state is kept between calls.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"

#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

// Moves the text out of the caller's optional, which still has a value afterwards but with
// unspecified content, so each optional should be read through here once.
std::string OrEmpty(std::optional<std::string>& text)
{
    return text ? std::move(*text) : std::string();
}

// Moves the items one by one into a repeated field of messages or strings. The vector keeps its
// size but its elements are moved from, so callers hand over a list they no longer need.
template <class T, class Field>
void Fill(Field& field, std::vector<T>&& items)
{
    field.Clear();
    // Repeated fields count in int, hence the cast; reserving first avoids regrowth during the
    // loop.
    field.Reserve(static_cast<int>(items.size()));
    for (auto& item : items) field.Add(std::move(item));
}

std::string DataCaseName(::PUserAlert::DataCase dataCase)
{
    switch (dataCase) {
    case ::PUserAlert::DATA_NOT_SET:
        return "None";
    case ::PUserAlert::kArenaAlert:
        return "ArenaAlert";
    }
    // Reached by a number outside the named cases, for instance one cast to DataCase; the error
    // text then shows the number.
    return std::to_string(static_cast<int>(dataCase));
}

} // namespace

::PArenaDivisionInfo PArenaDivisionInfo(const Game::GameDictionary*, std::int32_t league, std::string divisionId,
                                        std::vector<::PArenaUser> users, std::optional<std::string>)
{
    ::PArenaDivisionInfo info;
    info.set_league(league);
    info.set_divisionid(std::move(divisionId));
    // The field belongs to a message created just above, so the clearing inside Fill has nothing
    // to remove here.
    Fill(*info.mutable_users(), std::move(users));
    return info;
}

::PArenaUser PArenaUser(std::string id, std::optional<std::string> nickname, std::optional<std::string> avatar,
                        std::int32_t level, std::int32_t points, std::vector<::PArenaUserPet> defensePets)
{
    ::PArenaUser user;
    user.set_id(std::move(id));
    user.set_nickname(OrEmpty(nickname));
    user.set_avatar(OrEmpty(avatar));
    user.set_level(level);
    user.set_points(points);
    Fill(*user.mutable_defensepets(), std::move(defensePets));
    return user;
}

::PArenaUser PArenaUser(const ::PUser& user, std::int32_t arenaPoints)
{
    std::vector<::PArenaUserPet> pets;
    // The defence list drives the loop, not the pets: with defence kinds [b, a] and pets a, b, c
    // the result is b, then a. A kind listed twice gives the same pet twice.
    for (const std::string& kind : user.arenadefensepets()) {
        const ::PPet* found = nullptr;
        // Matches are counted to the end instead of stopping at the first, so that a duplicate pet
        // is noticed and the error can tell none from several.
        int matches = 0;
        for (const ::PPet& pet : user.pets())
            if (pet.kind() == kind) {
                found = &pet;
                ++matches;
            }
        // Past this check `found` is set and unambiguous; the code below dereferences it without a
        // null test.
        if (matches != 1)
            throw InvalidOperationException("PArenaUser: " + std::to_string(matches) + " pets of the defence kind='" +
                                            kind + "', user='" + user.userbase().id() + "'");
        const ::PBaseCard* star = nullptr;
        int stars = 0;
        std::vector<std::int32_t> abilityLevels;
        std::vector<std::int32_t> passiveLevels;
        for (const ::PBaseCard& slot : found->slots()) {
            // The presence test comes first because an absent slot id also reads as 0 in protobuf,
            // and a card without a slot would otherwise count as a star card.
            if (slot.has_slotid() && slot.slotid().value() == 0) {
                star = &slot;
                ++stars;
            }
            // Type and slot are judged separately, so the star card's level is also listed here if
            // its type is Ability or Passive. Cards of other types add no level.
            if (slot.type() == PBaseCardType_Ability) abilityLevels.push_back(slot.level());
            if (slot.type() == PBaseCardType_Passive) passiveLevels.push_back(slot.level());
        }
        // As with the pet, exactly one match guarantees that `star` is not null when its level is
        // read below.
        if (stars != 1)
            throw InvalidOperationException("PArenaUser: " + std::to_string(stars) +
                                            " star cards (slot 0) of the pet kind='" + kind + "', user='" +
                                            user.userbase().id() + "'");
        pets.push_back(PArenaUserPet(found->kind(), found->level(), star->level(), std::move(abilityLevels),
                                     std::move(passiveLevels)));
    }
    // Calls the six-argument overload. The points come from the caller, because they are not read
    // from the player record.
    return PArenaUser(user.userbase().id(), user.nickname(), user.playeravatar(), user.userbase().level(), arenaPoints,
                      std::move(pets));
}

::PArenaUserPet PArenaUserPet(std::string kind, std::int32_t level, std::int32_t stars,
                              std::vector<std::int32_t> abilityLevels, std::vector<std::int32_t> passiveLevels)
{
    ::PArenaUserPet pet;
    pet.set_kind(std::move(kind));
    pet.set_level(level);
    pet.set_stars(stars);
    // Plain integers gain nothing from moving, so the whole range is appended at once to the still
    // empty field.
    pet.mutable_abilitylevels()->Add(abilityLevels.begin(), abilityLevels.end());
    pet.mutable_passivelevels()->Add(passiveLevels.begin(), passiveLevels.end());
    return pet;
}

::PArenaUsersContainer PArenaUsersContainer(std::vector<::PArenaUser> users)
{
    ::PArenaUsersContainer container;
    Fill(*container.mutable_users(), std::move(users));
    return container;
}

std::vector<::PArenaUser> Users(const ::PArenaDivisionInfo& arenaDivisionInfo)
{
    // The users are copied, so changes to the returned list do not reach the division.
    return {arenaDivisionInfo.users().begin(), arenaDivisionInfo.users().end()};
}

std::vector<::PArenaUser> GetSortedUsers(const ::PArenaDivisionInfo& arenaDivisionInfo)
{
    return Users(arenaDivisionInfo);
}

std::int32_t GetPositionInDivision(const ::PArenaDivisionInfo& arenaDivisionInfo, std::string_view userId)
{
    // Counting from 1 keeps 0 free as the "not found" result: with ids [a, b, c], c gives 3 and x
    // gives 0.
    for (int i = 0; i < arenaDivisionInfo.users_size(); ++i)
        if (arenaDivisionInfo.users(i).id() == userId) return i + 1;
    return 0;
}

::PArenaAlert PArenaAlert(std::optional<::PArenaAlertDefense> defense,
                          std::optional<::PArenaAlertDailyReward> dailyReward,
                          std::optional<::PArenaAlertCompetitionFinished> competitionFinished)
{
    ::PArenaAlert alert;
    // The order of these three lines decides the outcome: the parts share one slot of the message,
    // and setting one drops the one before. With a defense and a daily reward both given, only the
    // daily reward remains.
    if (defense) *alert.mutable_defense() = std::move(*defense);
    if (dailyReward) *alert.mutable_dailyreward() = std::move(*dailyReward);
    if (competitionFinished) *alert.mutable_competitionfinished() = std::move(*competitionFinished);
    return alert;
}

::PArenaAlertDefense PArenaAlertDefense(std::int32_t passedMyWins, std::int32_t passedMyLosses,
                                        std::int32_t passedMyDraw, std::int32_t earnedPoints)
{
    ::PArenaAlertDefense defense;
    defense.set_passedmywins(passedMyWins);
    defense.set_passedmylosses(passedMyLosses);
    defense.set_passedmydraw(passedMyDraw);
    defense.set_earnedpoints(earnedPoints);
    return defense;
}

::PArenaAlertDailyReward PArenaAlertDailyReward(std::vector<::PResource> rewards)
{
    ::PArenaAlertDailyReward reward;
    Fill(*reward.mutable_rewards(), std::move(rewards));
    return reward;
}

::PArenaAlertCompetitionFinished PArenaAlertCompetitionFinished(std::int32_t position,
                                                                std::optional<std::int32_t> newLeague,
                                                                std::vector<::PResource> rewards)
{
    ::PArenaAlertCompetitionFinished finished;
    finished.set_position(position);
    // Asking for the mutable wrapper is what marks the field as present, so it must happen only
    // when a league was given, even if that league is 0.
    if (newLeague) finished.mutable_newleague()->set_value(*newLeague);
    Fill(*finished.mutable_rewards(), std::move(rewards));
    return finished;
}

::PUserAlert PUserAlert_PArenaAlert(std::int32_t id, ::PArenaAlert alert)
{
    // The fixed case and the argument's type always agree, so neither check in PUserAlert_Internal
    // can fail on this path.
    return PUserAlert_Internal(id, ::PUserAlert::kArenaAlert, alert);
}

::PUserAlert PUserAlert(std::int32_t id, ::PArenaAlert arenaAlert)
{
    return PUserAlert_PArenaAlert(id, std::move(arenaAlert));
}

::PUserAlert PUserAlert_Internal(std::int32_t id, ::PUserAlert::DataCase dataCase,
                                 const google::protobuf::Message& data)
{
    // Being a lambda, the text is built only on failure, which spares valid calls the printing of
    // the whole message.
    const auto unexpected = [&](std::string_view what) {
        return ArgumentException(std::string(what) + "=" + DataCaseName(dataCase) + ", id=" + std::to_string(id) +
                                 ", data=" + Protocol::ToString(data));
    };
    // The case is tested before the data, so a call wrong in both ways reports the case.
    if (dataCase != ::PUserAlert::kArenaAlert) throw unexpected("unexpected dataCase");
    // The pointer form of dynamic_cast yields null for another message type, which lets the next
    // line name the actual type in its error.
    const auto* arenaAlert = dynamic_cast<const ::PArenaAlert*>(&data);
    if (arenaAlert == nullptr) throw unexpected("unexpected data of " + data.GetTypeName() + " for dataCase");
    ::PUserAlert alert;
    alert.set_id(id);
    *alert.mutable_arenaalert() = *arenaAlert;
    return alert;
}

::PCurrentBattleData PCurrentBattleData()
{
    return {};
}

::PBattleArgs PBattleArgs(PBattleType battleType, std::optional<std::string> enemyUserId, bool isEnemyUserAttacker,
                          std::string roomKind)
{
    ::PBattleArgs args;
    args.set_battletype(battleType);
    args.set_enemyuserid(OrEmpty(enemyUserId));
    args.set_isenemyuserattacker(isEnemyUserAttacker);
    args.set_roomkind(std::move(roomKind));
    return args;
}

::PBattlePetHP PBattlePetHP(std::string petKind, std::int32_t petLevel, std::int32_t petHealth,
                            double petHealthChangedTime)
{
    ::PBattlePetHP hp;
    hp.set_petkind(std::move(petKind));
    hp.set_petlevel(petLevel);
    hp.set_pethealth(petHealth);
    hp.set_pethealthchangedtime(petHealthChangedTime);
    return hp;
}

::PBattleEnemy PBattleEnemy(std::string kind, std::int32_t level, std::optional<std::int32_t> health,
                            double healthChangedTime)
{
    ::PBattleEnemy enemy;
    enemy.set_kind(std::move(kind));
    enemy.set_level(level);
    // The wrapper is touched only for a known health, so a reader can tell "unknown" from a health
    // of 0.
    if (health) enemy.mutable_health()->set_value(*health);
    enemy.set_healthchangedtime(healthChangedTime);
    return enemy;
}

::PBattleOnyraCard PBattleOnyraCard(std::string kind, std::int32_t energy)
{
    ::PBattleOnyraCard card;
    card.set_kind(std::move(kind));
    card.set_energy(energy);
    return card;
}

::PBattleTeamItems PBattleTeamItems(PBattleTeamItemsType type, std::vector<std::string> values)
{
    ::PBattleTeamItems items;
    items.set_type(type);
    Fill(*items.mutable_values(), std::move(values));
    return items;
}

PBattleTeamItemsType GetPBattleTeamItemsType(PArenaTeamType pArenaTeamType)
{
    // The default is needed although both teams are listed: a protobuf enum variable can hold
    // further numbers, and without it such a value would run off the end of the function.
    switch (pArenaTeamType) {
    case PArenaTeamType_Attack:
        return PBattleTeamItemsType_ArenaAttackPets;
    case PArenaTeamType_Defense:
        return PBattleTeamItemsType_ArenaDefensePets;
    default:
        throw ArgumentException("Unexpected pArenaTeamType=" + EnumName(pArenaTeamType));
    }
}

::PBattleStat PBattleStat(std::string kind, std::int32_t value)
{
    ::PBattleStat stat;
    stat.set_kind(std::move(kind));
    stat.set_value(value);
    return stat;
}

::PBattleStats PBattleStats(std::vector<::PBattleStat> appliedDamage, std::vector<::PBattleStat> receivedDamage,
                            std::vector<::PBattleStat> appliedHeal, std::vector<::PBattleStat> appliedStates,
                            std::vector<::PBattleStat> appliedOnyraCards)
{
    ::PBattleStats stats;
    Fill(*stats.mutable_applieddamage(), std::move(appliedDamage));
    Fill(*stats.mutable_receiveddamage(), std::move(receivedDamage));
    Fill(*stats.mutable_appliedheal(), std::move(appliedHeal));
    Fill(*stats.mutable_appliedstates(), std::move(appliedStates));
    Fill(*stats.mutable_onyracards(), std::move(appliedOnyraCards));
    return stats;
}

} // namespace Game::ProtoEntitiesExtensions
