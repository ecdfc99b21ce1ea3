#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Model/Characters/Character.h"
#include "Game/Model/User/ModelDictionary.h"

namespace Game {

// An enemy (or an enemy-side summon or test fighter) over one monster row at one level; its stats come from
// the row unchanged. It holds its own health record.
class Monster final : public Character {
public:
    // The health record when one is given; else a new one at `health` (else the row's health), changed now
    // and regenerating.
    static std::shared_ptr<Monster> Create(std::shared_ptr<const PCharacterData> characterData,
                                           std::optional<int> health = {}, std::optional<Position> hexPosition = {},
                                           std::optional<PRegenerableValue> pHealth = {});
    // Over a copy of the row, for rows that do not come from the design data.
    static std::shared_ptr<Monster> Create(const PCharacterData& characterData, std::optional<int> health = {},
                                           std::optional<Position> hexPosition = {},
                                           std::optional<PRegenerableValue> pHealth = {});
    // The row of the kind at the level from the current design data.
    static std::shared_ptr<Monster> Create(const std::string& kind, int level, std::optional<int> health = {},
                                           std::optional<Position> hexPosition = {});
    // The row of the kind at the level from the given design data, with a health record that never regenerates
    // and reads no clock: for fighters made off the main thread (a balance series' summons), where the held
    // design data and the model time are not to be touched.
    static std::shared_ptr<Monster> CreateDetached(DictionaryRef dictionary, const std::string& kind, int level,
                                                   std::optional<int> health = {},
                                                   std::optional<Position> hexPosition = {});
    static ProtoHealth CreateProtoHealth(std::optional<PRegenerableValue> pHealth, std::optional<int> health,
                                         const PCharacterData& characterData);

    Monster(std::shared_ptr<const PCharacterData> characterData, ProtoHealth pHealth,
            std::optional<Position> hexPosition);
    Monster(std::shared_ptr<const PCharacterData> characterData, ProtoHealth pHealth,
            std::optional<Position> hexPosition, DictionaryRef dictionary);

    int Level() const override { return CharacterData().level(); }
    int Strength() const override { return CharacterData().strength(); }
    int Endurance() const override { return CharacterData().endurance(); }
    int EnduranceAutoRecovery() const override { return CharacterData().enduranceautorecovery(); }
    int EnduranceRefillTime() const override { return CharacterData().endurancerefilltime(); }
    int Intelligence() const override { return CharacterData().intelligence(); }
    int Lucky() const override { return CharacterData().lucky(); }
    int ManaCapacity() const override { return CharacterData().manacapacity(); }
    int MaxHealth() const override { return CharacterData().health(); }

    // "[Monster: Kind={0}, Level={1}, IsDisposed={2}]"
    std::string ToString() const override;
};

} // namespace Game
