/*
 * Keeps the current local tables in a singleton holder and looks up booster definitions in them.
 * Init fills this holder and the game dictionary's from one parse result, so both come from the
 * same tables; until then Singleton throws.
 */
#include "Game/LocalServer/Data/LocalServerData.h"

#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

class LocalServerDataHolder final : public ObjectSingleton<LocalServerDataHolder> {
public:
    std::shared_ptr<LocalServerData> current;
};

} // namespace

void LocalServerData::Init()
{
    Init(GameDataCsvParser::Parse());
}

void LocalServerData::Init(GameDataCsvParser::Result parsed)
{
    // Both objects are built before either is installed, so a failure while building leaves the
    // previous pair in place.
    auto dictionary = std::make_shared<GameDictionary>(std::move(parsed.dictionary));
    auto instance = std::make_shared<LocalServerData>(std::move(parsed.data));
    GameDictionaryHolder::Init(std::move(dictionary));
    LocalServerDataHolder::Singleton().current = std::move(instance);
}

LocalServerData& LocalServerData::Singleton()
{
    const auto* holder = LocalServerDataHolder::TryGetSinglton();
    // The holder may be absent or exist without an instance, so both are tested. The returned
    // reference does not own the instance: do not keep it across another Init, which drops the
    // holder's pointer.
    if (!holder || !holder->current) throw ArgumentNullException("GameDictionaryServer not initialized");
    return *holder->current;
}

bool LocalServerData::IsInitialized()
{
    const auto* holder = LocalServerDataHolder::TryGetSinglton();
    return holder && holder->current;
}

const BoosterInfo* LocalServerData::GetBoosterInfo(const std::string& kind, bool canReturnNull) const
{
    if (kind.empty()) throw ArgumentNullException("kind");
    // The result points into this instance's table and is valid only as long as the instance is.
    for (const auto& info : data.BoosterInfoItems)
        if (info.Kind() == kind) return &info;
    if (canReturnNull) return nullptr;
    throw KeyNotFoundException("Not found boosterInfo, kind='" + kind + "'");
}

const BoosterCardInfo& LocalServerData::GetBoosterCardInfo(const std::string& kind) const
{
    for (const auto& info : data.BoosterCardInfos)
        if (info.ProtoData.kind() == kind) return info;
    throw KeyNotFoundException("Not found boosterCardInfo '" + kind + "'");
}

void LocalServerData::Save()
{
    GameLocalDataHelper::Singleton().SaveToLocalData("");
}

} // namespace Game
