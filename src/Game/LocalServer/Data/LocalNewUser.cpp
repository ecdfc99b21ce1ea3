/*
 * Assembles a first player from the design data's reference values. The pets come first because
 * the supplies are drawn for them; then the parts are gathered into one PUser record that the User
 * model is built from. The time passed in goes into the pets and the id, but the supplies come
 * from random draws, so equal times alone do not give equal players.
 */
#include "Game/LocalServer/Data/LocalNewUser.h"

#include <map>
#include <string>
#include <vector>

#include "Game/LocalServer/Data/LocalSupplies.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game {

namespace {

PBottle FullBottle(const GameDictionary& dictionary, PBottleType type)
{
    // The first level-1 row decides, wherever it stands in the list.
    for (const auto& row : dictionary.GetBottleInfoItems(type))
        if (row.level() == 1) return ProtoEntitiesExtensions::PBottle(type, row.capacity(), std::nullopt);
    throw InvalidOperationException("a new player needs the level-1 capacity of bottle type " +
                                    ProtoEntitiesExtensions::EnumName(type) + ", and the design data has none");
}

} // namespace

LocalNewUser::Pair LocalNewUser::Local_CreateNewUser(const GameDictionary& gameDictionary)
{
    return Local_CreateNewUser(gameDictionary, ModelTime::CalcNowUnixTime());
}

LocalNewUser::Pair LocalNewUser::Local_CreateNewUser(const GameDictionary& gameDictionary, double nowTime)
{
    constexpr int level = 1;
    const PReferencesInfo& references = gameDictionary.ReferencesInfo();

    std::vector<std::shared_ptr<Pet>> pets;
    std::vector<PPet> petRecords;
    for (const std::string& kind : references.initialpets()) {
        // Each pet is needed twice: the model for generating supplies, its record for the player
        // message.
        pets.push_back(PetUtils::Create(nowTime, kind, false));
        petRecords.push_back(pets.back()->ProtoData());
    }
    const std::vector<PResource> resources(references.initialresources().begin(), references.initialresources().end());
    PBottle elixir = FullBottle(gameDictionary, PBottleType_Elixir);
    PBottle energy = FullBottle(gameDictionary, PBottleType_EnergyCrystal);
    // The player owns no skills yet, hence the empty list. Supplies can therefore offer an onyra
    // card only as an unlock; a normal onyra draw finds no candidate and counts as a miss.
    const auto lockedSkills = User::GetLockedSkillInfoItems(gameDictionary, {});
    std::vector<PSupply> supplies =
        LocalSupplies::Local_GenerateSupplies(level, pets, {}, lockedSkills, gameDictionary);
    PDailyChest dailyChest = ProtoEntitiesExtensions::PDailyChest(gameDictionary.GetDailyChestInfo(level), false);
    const std::string id = "local_my_user_id_" + NumberText::Format(nowTime);

    // Arguments are matched by position and many neighbours share a type, so a misplaced value can
    // still compile. The locals moved here must not be read after this call.
    PUser record = ProtoEntitiesExtensions::PUser(
        ProtoEntitiesExtensions::PUserBase(id, "", "", "", "", "", level, 0), "", "", std::nullopt, resources,
        std::move(petRecords), {}, {}, {},
        std::vector<std::string>(references.initialbattlepets().begin(), references.initialbattlepets().end()), {}, {},
        {}, std::move(elixir), std::move(energy), std::move(supplies), {}, std::map<std::string, std::int32_t>{},
        std::move(dailyChest), 0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0, false, false, false, false, {}, {}, {});

    PArenaDivisionInfo division;
    division.set_league(0);
    division.set_divisionid("");
    return {std::make_shared<User>(std::move(record)),
            std::make_shared<LocalServerUser>(0, std::move(division), std::vector<PArenaDivisionInfo>{})};
}

} // namespace Game
