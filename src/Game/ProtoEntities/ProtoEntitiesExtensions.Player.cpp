/*
 * Builds the protobuf messages of a player's state from plain arguments and answers two questions
 * about daily tasks. Each builder starts from an empty message, moves its text and message
 * arguments into it and returns it by value, so nothing is shared between calls. Larger messages
 * take smaller ones ready made: a card takes its PRegenerableValue, a pet its cards, and PUser the
 * pets, cards, bottles and daily chest. Numbers are passed on without range checks. The builders
 * carry the names of their messages, so inside this namespace the leading :: is what names the
 * type.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"

#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

// Takes the text out of the optional by moving it, which is why the parameter is a non-const
// reference. Afterwards the optional still holds a value, but an unspecified one, so each optional
// may be read only once.
std::string OrEmpty(std::optional<std::string>& text)
{
    return text ? std::move(*text) : std::string();
}

// The parameter is an rvalue reference to a vector, not a forwarding reference, so callers must
// write std::move and give the vector up. T may be a message or a std::string; order and
// duplicates are kept.
template <class T, class Field>
void Fill(Field& field, std::vector<T>&& items)
{
    // Clearing first makes the result exactly the given items, even if the field held some before;
    // an empty vector leaves an empty field.
    field.Clear();
    field.Reserve(static_cast<int>(items.size()));
    for (auto& item : items) field.Add(std::move(item));
}

} // namespace

::PUserBase PUserBase(std::optional<std::string> id, std::optional<std::string> name, std::optional<std::string> avatar,
                      std::optional<std::string> avatarSmall, std::optional<std::string> avatarBig,
                      std::optional<std::string> sex, std::int32_t level, std::int32_t exp)
{
    ::PUserBase base;
    base.set_id(OrEmpty(id));
    base.set_name(OrEmpty(name));
    base.set_avatar(OrEmpty(avatar));
    base.set_avatarsmall(OrEmpty(avatarSmall));
    base.set_avatarbig(OrEmpty(avatarBig));
    base.set_sex(OrEmpty(sex));
    base.set_level(level);
    base.set_exp(exp);
    return base;
}

::PUser PUser(std::optional<::PUserBase> userBase, std::optional<std::string> nickname,
              std::optional<std::string> playerAvatar, std::optional<::PCurrentBattleData> currentBattleData,
              std::vector<::PResource> resources, std::vector<::PPet> pets, std::vector<::PBaseCard> skills,
              std::vector<::PBooster> boosters, std::vector<::PBooster> boardChests,
              std::vector<std::string> battlePets, std::vector<std::string> battleSkills,
              std::vector<std::string> arenaAttackPets, std::vector<std::string> arenaDefensePets,
              std::optional<::PBottle> elixirBottle, std::optional<::PBottle> energyCrystalBottle,
              std::vector<::PSupply> supplies, std::vector<::PDailyTask> dailyTasks,
              const std::map<std::string, std::int32_t>& consumablePurchases, std::optional<::PDailyChest> dailyChest,
              double dailyChestEndTime, double shopPricesEndTime, double shopSuppliesEndTime, double arenaDayEndTime,
              double arenaCompetitionEndTime, double dailyTasksEndTime, std::int32_t arenaLeague,
              std::string arenaDivision, std::uint32_t arenaPassedAttacks, std::uint32_t arenaPassedDefenses,
              std::int32_t arenaGlobalPoints, bool hasNewInCardsCollection, bool hasNewInBattleCards,
              bool hasNewInQuests, bool hasNewInShop, std::vector<::PQuest> quests,
              std::vector<std::string> closedQuests, std::vector<::PUserAlert> alerts)
{
    ::PUser user;
    // Calling mutable_userbase() alone would already mark the field as present, so the test has to
    // come before it; the same holds for the other optional messages below.
    if (userBase) *user.mutable_userbase() = std::move(*userBase);
    user.set_nickname(OrEmpty(nickname));
    user.set_playeravatar(OrEmpty(playerAvatar));
    if (currentBattleData) *user.mutable_currentbattledata() = std::move(*currentBattleData);
    Fill(*user.mutable_resources(), std::move(resources));
    Fill(*user.mutable_pets(), std::move(pets));
    Fill(*user.mutable_skills(), std::move(skills));
    Fill(*user.mutable_boosters(), std::move(boosters));
    Fill(*user.mutable_boardchests(), std::move(boardChests));
    Fill(*user.mutable_battlepets(), std::move(battlePets));
    Fill(*user.mutable_battleskills(), std::move(battleSkills));
    Fill(*user.mutable_arenaattackpets(), std::move(arenaAttackPets));
    Fill(*user.mutable_arenadefensepets(), std::move(arenaDefensePets));
    if (elixirBottle) *user.mutable_elixirbottle() = std::move(*elixirBottle);
    if (energyCrystalBottle) *user.mutable_energycrystalbottle() = std::move(*energyCrystalBottle);
    Fill(*user.mutable_supplies(), std::move(supplies));
    Fill(*user.mutable_dailytasks(), std::move(dailyTasks));
    auto& purchases = *user.mutable_consumablepurchases();
    // The map comes by const reference, so its entries are copied, not moved. Protobuf's map has
    // no fixed iteration order, so the sorted order of the std::map isn't kept.
    for (const auto& [kind, count] : consumablePurchases) purchases[kind] = count;
    if (dailyChest) *user.mutable_dailychest() = std::move(*dailyChest);
    user.set_dailychestendtime(dailyChestEndTime);
    user.set_shoppricesendtime(shopPricesEndTime);
    user.set_shopsuppliesendtime(shopSuppliesEndTime);
    user.set_arenadayendtime(arenaDayEndTime);
    user.set_arenacompetitionendtime(arenaCompetitionEndTime);
    user.set_dailytasksendtime(dailyTasksEndTime);
    user.set_arenaleague(arenaLeague);
    user.set_arenadivision(std::move(arenaDivision));
    user.set_arenapassedattacks(arenaPassedAttacks);
    user.set_arenapasseddefenses(arenaPassedDefenses);
    user.set_arenaglobalpoints(arenaGlobalPoints);
    user.set_hasnewincardscollection(hasNewInCardsCollection);
    user.set_hasnewinbattlecards(hasNewInBattleCards);
    user.set_hasnewinquests(hasNewInQuests);
    user.set_hasnewinshop(hasNewInShop);
    Fill(*user.mutable_quests(), std::move(quests));
    Fill(*user.mutable_closedquests(), std::move(closedQuests));
    Fill(*user.mutable_alerts(), std::move(alerts));
    // No argument carries this value, so a caller that needs another must set it on the returned
    // message.
    user.set_maplevel("city1_loc1");
    return user;
}

::PPet PPet(std::string kind, std::int32_t level, std::optional<::PRegenerableValue> health, std::int32_t maxHealth,
            std::int32_t strength, std::int32_t endurance, std::int32_t enduranceRefillTime,
            std::int32_t enduranceAutoRecovery, std::int32_t intelligence, std::int32_t lucky,
            std::int32_t manaCapacity, std::vector<::PBaseCard> slots, std::int32_t experience, bool isNew)
{
    ::PPet pet;
    pet.set_kind(std::move(kind));
    pet.set_level(level);
    if (health) *pet.mutable_health() = std::move(*health);
    pet.set_maxhealth(maxHealth);
    pet.set_strength(strength);
    pet.set_endurance(endurance);
    pet.set_endurancerefilltime(enduranceRefillTime);
    pet.set_enduranceautorecovery(enduranceAutoRecovery);
    pet.set_intelligence(intelligence);
    pet.set_lucky(lucky);
    pet.set_manacapacity(manaCapacity);
    Fill(*pet.mutable_slots(), std::move(slots));
    pet.set_experience(experience);
    pet.set_isnew(isNew);
    return pet;
}

::PBaseCard PBaseCard(PBaseCardType type, std::string kind, std::int32_t level, std::int32_t cards,
                      std::optional<std::int32_t> slotId, std::optional<::PRegenerableValue> energy)
{
    ::PBaseCard card;
    card.set_type(type);
    card.set_kind(std::move(kind));
    card.set_level(level);
    card.set_cards(cards);
    // Testing the optional and not its number is what lets slot 0 through: mutable_slotid()
    // creates the wrapper message, and without that call has_slotid() stays false.
    if (slotId) card.mutable_slotid()->set_value(*slotId);
    if (energy) *card.mutable_energy() = std::move(*energy);
    return card;
}

::PRegenerableValue PRegenerableValue(std::int32_t value, double valueChangedTime, PRegenerableValueMode valueMode)
{
    ::PRegenerableValue regenerable;
    regenerable.set_value(value);
    regenerable.set_valuechangedtime(valueChangedTime);
    regenerable.set_valuemode(valueMode);
    return regenerable;
}

::PBottle PBottle(PBottleType type, std::int32_t currentValue, std::optional<double> recoveryEndTime)
{
    ::PBottle bottle;
    bottle.set_type(type);
    bottle.set_currentvalue(currentValue);
    // As with the slot id, the wrapper is created only for a given time, so has_recoveryendtime()
    // tells no recovery time from a time of 0.
    if (recoveryEndTime) bottle.mutable_recoveryendtime()->set_value(*recoveryEndTime);
    return bottle;
}

::PDailyChest PDailyChest(std::optional<::PDailyChestInfo> info, bool isTaken)
{
    // Tested before the dereference below, since reading an empty optional is undefined behaviour.
    // Kind and Level among the shop functions read this info without a test of their own.
    if (!info) throw ArgumentNullException("info");
    ::PDailyChest chest;
    *chest.mutable_info() = std::move(*info);
    chest.set_istaken(isTaken);
    return chest;
}

::PError PError(PErrorType type, PErrorActionType actionType, std::optional<std::string> text)
{
    ::PError error;
    error.set_type(type);
    error.set_actiontype(actionType);
    error.set_text(OrEmpty(text));
    return error;
}

bool IsCountCompleted(const ::PDailyTask& dailyTask)
{
    // Reaching the count is enough and overshooting is fine: 5 of 5 and 7 of 5 are complete, 4 of
    // 5 isn't. With a required count of 0, a current count of 0 is already complete.
    return dailyTask.countcurrent() >= dailyTask.countrequired();
}

bool IsFullCompleted(const ::PDailyTask& dailyTask)
{
    // A task at 5 of 5 whose reward is still to be taken gives false here but true in
    // IsCountCompleted, which is how the two states are told apart.
    return IsCountCompleted(dailyTask) && dailyTask.isrewardtaken();
}

void Assert_CheckArenaFieldsAndDivisionInfo(const std::string&, std::int32_t, const std::string&,
                                            const ::PArenaDivisionInfo&)
{
}

} // namespace Game::ProtoEntitiesExtensions
