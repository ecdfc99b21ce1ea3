/*
 * Gives a test its own editable copy of the design tables by pointing the global resources root at
 * a temporary folder. The old root is put back in the destructor body, which runs before the
 * folder member is destroyed.
 */
#include "Game/GameData/GameDataCsvParser/DesignFolder.h"

#include "Engine/Resources/Resources.h"

namespace TestSupport {

DesignFolder::DesignFolder() : previousRoot(Engine::Resources::Root())
{
    std::filesystem::copy(std::filesystem::path(HM_TEST_FIXTURES_DIR) / "design", folder.Path(),
                          std::filesystem::copy_options::recursive);
    Engine::Resources::SetRoot(folder.Path());
}

DesignFolder::~DesignFolder()
{
    Engine::Resources::SetRoot(previousRoot);
}

// The extension is appended, not replaced: "pets.csv/un_cat" becomes Shared/pets.csv/un_cat.csv.
std::filesystem::path DesignFolder::File(std::string_view path) const
{
    return folder.Path() / "Shared" / (std::string(path) + ".csv");
}

void DesignFolder::Table(std::string_view path, std::string_view text)
{
    WriteFile(File(path), std::string(text));
}

void DesignFolder::Remove(std::string_view path)
{
    std::filesystem::remove(File(path));
}

void DesignFolder::Clear(std::string_view name)
{
    const auto dir = folder.Path() / "Shared" / std::string(name);
    std::filesystem::remove_all(dir);
    // The folder is made again so that it exists but is empty.
    std::filesystem::create_directories(dir);
}

} // namespace TestSupport
