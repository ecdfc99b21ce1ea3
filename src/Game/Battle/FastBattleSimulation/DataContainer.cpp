/*
 * Loads animation timing data as JSON text through a replaceable loader and keeps the parsed
 * results, so that a later request for the same data reads nothing. Fighters are read one file per
 * kind when first asked for, while projectiles and effects each come from one file holding a whole
 * table. All these reads go through LoadJsonData, which builds the path, fails on a missing text
 * and counts the reads. Lookups return shared pointers to const data, so callers share one parsed
 * copy.
 */
#include "Game/Battle/FastBattleSimulation/DataContainer.h"

#include <fstream>
#include <sstream>

#include "Engine/Resources/Resources.h"
#include "Engine/Storage/RelativePath.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::FastSimulation {

DataContainer::DataContainer() : DataContainer(ResourcesLoader()) {}

DataContainer::TextLoader DataContainer::ResourcesLoader()
{
    return [](std::string_view path) { return Engine::Resources::LoadText(path); };
}

DataContainer::TextLoader DataContainer::FolderLoader(std::filesystem::path folder)
{
    // The lambda owns its copy of the folder, so the loader may outlive the caller's path. A
    // refused path and a file that can't be opened both give nullopt, which LoadJsonData turns
    // into its "Can't find file" failure.
    return [folder = std::move(folder)](std::string_view path) -> std::optional<std::string> {
        if (!Engine::StaysInsideFolder(path)) return std::nullopt;
        std::ifstream in(folder / (std::string(path) + ".json"), std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

DataContainer::DataContainer(TextLoader textLoader) : loader(std::move(textLoader)) {}

const std::map<std::string, std::vector<std::string>, std::less<>>& DataContainer::DependFighters()
{
    static const std::map<std::string, std::vector<std::string>, std::less<>> table{
        {"un_wolf", {"sm_robo"}},
        // The pyromancer's summon is the handy lizard (the lizard ultimate spawns "sm_handy_lizard").
        {"un_pyromancer", {"sm_handy_lizard"}},
        {"un_vampire", {"un_vampire_mutant"}},
    };
    return table;
}

std::string DataContainer::LoadJsonData(std::string_view fileName)
{
    const std::string path = std::string(AnimationsPath) + "/" + std::string(fileName);
    auto text = loader(path);
    if (!text) Logger::ThrowAssert("Can't find file " + path);
    // Counts only texts that were found; a request answered from kept data never gets here.
    ++filesRead;
    return std::move(*text);
}

AnimationsInfo::Character DataContainer::LoadCharactersFromJson(std::string_view kind)
{
    return AnimationsInfo::ReadCharacter(LoadJsonData(kind));
}

std::shared_ptr<const AnimationsInfo::Character> DataContainer::LoadFighter(std::string_view kind)
{
    if (auto it = fighters.find(kind); it != fighters.end()) return it->second;
    // Parsed before it is stored: if reading throws, nothing is kept for this kind and the next
    // call tries again.
    auto character = std::make_shared<const AnimationsInfo::Character>(LoadCharactersFromJson(kind));
    fighters.emplace(std::string(kind), character);
    return character;
}

void DataContainer::LoadFighters(const std::vector<std::string>& kinds)
{
    for (const auto& kind : kinds) {
        LoadFighter(kind);
        const auto& depend = DependFighters();
        // Goes one level deep: "un_wolf" loads "un_wolf" and then "sm_robo", but the table is not
        // consulted again for "sm_robo".
        if (auto it = depend.find(kind); it != depend.end())
            for (const auto& other : it->second) LoadFighter(other);
    }
}

void DataContainer::LoadProjectiles()
{
    if (projectiles) return;
    projectiles = AnimationsInfo::ReadProjectiles(LoadJsonData("projectiles"));
    KeepDeathAnimationNames();
}

void DataContainer::KeepDeathAnimationNames()
{
    // Keyed by the animation's address, so an animation shared by several projectiles gets one
    // entry. try_emplace leaves known entries alone, which lets AddProjectiles run this again over
    // the whole table.
    for (const auto& [name, projectile] : *projectiles)
        if (const auto& death = projectile->DeathAnimation)
            deathAnimationNames.try_emplace(death.get(), "projectile:" + death->Name);
}

std::shared_ptr<const AnimationsInfo::Projectile> DataContainer::GetProjectile(std::string_view name)
{
    LoadProjectiles();
    auto it = projectiles->find(name);
    if (it == projectiles->end()) throw KeyNotFoundException("projectile " + std::string(name) + " not found");
    return it->second;
}

void DataContainer::LoadEffects()
{
    if (effects) return;
    effects = AnimationsInfo::ReadEffects(LoadJsonData("effects"));
}

std::shared_ptr<const AnimationsInfo::ComplexAnimation> DataContainer::LoadEffect(std::string_view kind)
{
    LoadEffects();
    auto it = effects->find(kind);
    if (it == effects->end())
        throw KeyNotFoundException("effect " + std::string(kind) + " not found in " + std::string(AnimationsPath) +
                                   "/effects");
    return it->second;
}

void DataContainer::AddProjectiles(const AnimationsInfo::ProjectilesMap& more)
{
    // A table given before the first load takes the place of the file: LoadProjectiles then finds
    // it set and returns at once.
    if (!projectiles) {
        projectiles = more;
        KeepDeathAnimationNames();
        return;
    }
    for (const auto& [name, projectile] : more)
        if (!projectiles->emplace(name, projectile).second)
            throw ArgumentException("An item with the same key has already been added. Key: " + name);
    KeepDeathAnimationNames();
}

} // namespace Game::FastSimulation
