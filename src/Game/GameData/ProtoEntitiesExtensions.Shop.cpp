/*
 * Supplies the held dictionary or the translator to helpers whose callers have neither at hand.
 * Both card table overloads fetch the tuning values through HeldReferencesInfo, which turns a
 * missing dictionary into an exception.
 */
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GameData/ProtoEntitiesExtensions.Data.h"
#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

const ::PReferencesInfo& HeldReferencesInfo()
{
    const Game::GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (dictionary == nullptr)
        throw InvalidOperationException("CalcCardGenerationInfoItems: there is no game dictionary");
    return dictionary->ReferencesInfo();
}

} // namespace

std::vector<CardGenerationInfoItem> CalcCardGenerationInfoItems(const std::vector<PBaseCardType>& types, bool canUnlock)
{
    // The extra first argument selects the overload that takes the tuning values, so this is no
    // recursion.
    return CalcCardGenerationInfoItems(HeldReferencesInfo(), types, canUnlock);
}

std::vector<CardGenerationInfoItem> CalcCardGenerationInfoItems(const google::protobuf::RepeatedField<int>& types,
                                                                bool canUnlock)
{
    return CalcCardGenerationInfoItems(HeldReferencesInfo(), types, canUnlock);
}

std::string Get_UsedByGuard_Desc(std::string_view petKind)
{
    const Translator& translator = Translator::Singleton();
    // The kind is translated first and capitalised after, because the raw kind is the translation
    // key.
    const std::string petName = Engine::Text::FirstCharToUpper(translator.Translate(petKind));
    return translator.Translate("used_by_guard_1", {{"__PET_NAME__", petName}});
}

} // namespace Game::ProtoEntitiesExtensions
