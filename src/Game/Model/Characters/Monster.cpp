/*
 * Creates enemies from design rows, each with a health record of its own instead of one held in
 * player data. The Create overloads lead to one factory that prepares the health accessors and
 * uses the current design data. CreateDetached takes its design data from the caller and supplies
 * a finished health record, so it reads neither the current dictionary nor the model time.
 */
#include "Game/Model/Characters/Monster.h"

#include <fmt/format.h>

#include "Game/Model/User/ModelTime.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

Monster::Monster(std::shared_ptr<const PCharacterData> characterData, ProtoHealth pHealth,
                 std::optional<Position> hexPosition)
    : Character(std::move(characterData), std::move(pHealth), hexPosition, CurrentDictionary())
{
}

Monster::Monster(std::shared_ptr<const PCharacterData> characterData, ProtoHealth pHealth,
                 std::optional<Position> hexPosition, DictionaryRef dictionary)
    : Character(std::move(characterData), std::move(pHealth), hexPosition, std::move(dictionary))
{
}

std::shared_ptr<Monster> Monster::CreateDetached(DictionaryRef dictionary, const std::string& kind, int level,
                                                 std::optional<int> health, std::optional<Position> hexPosition)
{
    if (!dictionary) throw ArgumentNullException("dictionary");
    // The row pointer shares ownership of the dictionary, so it stays valid after `dictionary` is
    // moved away below.
    std::shared_ptr<const PCharacterData> row(dictionary, &dictionary->GetMonsterInfo(kind, level));
    PRegenerableValue record;
    record.set_value(health.value_or(row->health()));
    // A complete record with a fixed time and Default mode keeps CreateProtoHealth from stamping
    // the model time and choosing Regen.
    record.set_valuechangedtime(0);
    record.set_valuemode(PRegenerableValueMode_Default);
    auto protoHealth = CreateProtoHealth(std::move(record), std::nullopt, *row);
    return std::make_shared<Monster>(std::move(row), std::move(protoHealth), hexPosition, std::move(dictionary));
}

// A given record wins over `health`, which in turn wins over the health of the design row. An
// explicit 0 is kept, since only a missing value falls back: with a row health of 100, none gives
// 100 and 0 gives 0.
Character::ProtoHealth Monster::CreateProtoHealth(std::optional<PRegenerableValue> pHealth, std::optional<int> health,
                                                  const PCharacterData& characterData)
{
    auto record = std::make_shared<PRegenerableValue>();
    if (pHealth) {
        *record = std::move(*pHealth);
    } else {
        record->set_value(health.value_or(characterData.health()));
        record->set_valuechangedtime(ModelTime::Singleton().Now().Value());
        record->set_valuemode(PRegenerableValueMode_Regen);
    }
    // Both accessors share ownership of the record, which lives as long as either of them. The
    // setter overwrites it in place, so a pointer obtained from the getter stays valid and shows
    // the new values.
    return ProtoHealth([record]() -> PRegenerableValue* { return record.get(); },
                       [record](const PRegenerableValue& value) { *record = value; });
}

std::shared_ptr<Monster> Monster::Create(std::shared_ptr<const PCharacterData> characterData, std::optional<int> health,
                                         std::optional<Position> hexPosition, std::optional<PRegenerableValue> pHealth)
{
    if (!characterData) throw ArgumentNullException("characterData");
    // The accessors are made first because they read the row, which the next statement moves away.
    auto protoHealth = CreateProtoHealth(std::move(pHealth), health, *characterData);
    return std::make_shared<Monster>(std::move(characterData), std::move(protoHealth), hexPosition);
}

std::shared_ptr<Monster> Monster::Create(const PCharacterData& characterData, std::optional<int> health,
                                         std::optional<Position> hexPosition, std::optional<PRegenerableValue> pHealth)
{
    // The monster keeps its record by shared pointer, so it gets a copy and the caller's object
    // may be changed or destroyed.
    return Create(std::make_shared<const PCharacterData>(characterData), health, hexPosition, std::move(pHealth));
}

std::shared_ptr<Monster> Monster::Create(const std::string& kind, int level, std::optional<int> health,
                                         std::optional<Position> hexPosition)
{
    auto dictionary = CurrentDictionary();
    // The row is not copied; it points into the dictionary and keeps that dictionary alive, even
    // if the current design data is later replaced.
    std::shared_ptr<const PCharacterData> row(dictionary, &dictionary->GetMonsterInfo(kind, level));
    return Create(std::move(row), health, hexPosition, std::nullopt);
}

std::string Monster::ToString() const
{
    return fmt::format("[Monster: Kind={}, Level={}, IsDisposed={}]", Kind(), Level(), IsDisposed() ? "True" : "False");
}

} // namespace Game
