#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Battle/FastBattleSimulation/AnimationsInfo.h"

namespace Game::FastSimulation {

// The headless simulation's only source of timing: the animation timing records of character kinds,
// projectiles and effects, read from the text resources of the folder "AnimationsInfo" (one file per
// character kind, one "projectiles" and one "effects") the first time each is needed, and kept. A battle's
// performer reads it; loading belongs to one thread, and a container shared with other threads is only read
// by them after everything they need was loaded.
class DataContainer {
public:
    // The text of a resource path, or none when there is no such resource.
    using TextLoader = std::function<std::optional<std::string>(std::string_view path)>;

    static constexpr std::string_view AnimationsPath = "AnimationsInfo";

    // Reads the application's resources (Engine::Resources).
    DataContainer();
    // The loader of the application's resources.
    static TextLoader ResourcesLoader();
    // A loader of "<folder>/<path>.json"; a path that would leave the folder is not found.
    static TextLoader FolderLoader(std::filesystem::path folder);
    explicit DataContainer(TextLoader loader);

    // The text of "AnimationsInfo/<fileName>"; "Can't find file <path>" (an assertion) when there is none.
    std::string LoadJsonData(std::string_view fileName);
    AnimationsInfo::Character LoadCharactersFromJson(std::string_view kind);
    // Read once, then from the cache.
    std::shared_ptr<const AnimationsInfo::Character> LoadFighter(std::string_view kind);
    // Each kind, and right after it the kinds its battles may add.
    void LoadFighters(const std::vector<std::string>& kinds);
    void LoadProjectiles();
    // "projectile <name> not found" (KeyNotFoundException) for a name the projectiles file lacks.
    std::shared_ptr<const AnimationsInfo::Projectile> GetProjectile(std::string_view name);
    void LoadEffects();
    // An effect the effects file lacks is an error naming it: effects are not extracted from their templates.
    std::shared_ptr<const AnimationsInfo::ComplexAnimation> LoadEffect(std::string_view kind);
    // Adds projectile records; a name already present is an ArgumentException.
    void AddProjectiles(const AnimationsInfo::ProjectilesMap& projectiles);
    // "projectile:<name>", the name a player of a loaded projectile's death animation goes by, kept with the
    // records (such a player is made for every landing with follow-ups); none for an animation of no projectile
    // loaded here.
    const std::string* DeathAnimationName(const AnimationsInfo::ComplexAnimation& animation) const
    {
        auto it = deathAnimationNames.find(&animation);
        return it == deathAnimationNames.end() ? nullptr : &it->second;
    }

    // The kinds a kind's battles may add (a summon, a transformation).
    static const std::map<std::string, std::vector<std::string>, std::less<>>& DependFighters();

    bool HasFighter(std::string_view kind) const { return fighters.find(kind) != fighters.end(); }
    // How many timing files were read so far.
    std::size_t FilesRead() const { return filesRead; }

private:
    void KeepDeathAnimationNames();

    TextLoader loader;
    std::map<std::string, std::shared_ptr<const AnimationsInfo::Character>, std::less<>> fighters;
    std::optional<AnimationsInfo::ProjectilesMap> projectiles;
    std::map<const AnimationsInfo::ComplexAnimation*, std::string> deathAnimationNames;
    std::optional<AnimationsInfo::EffectsMap> effects;
    std::size_t filesRead = 0;
};

} // namespace Game::FastSimulation
