#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Support/EngineTestSupport.h"
#include "Support/ErrorText.h"

namespace TestSupport {

// A resources folder of design tables for one test: a copy of the complete small set in
// tests/fixtures/design, made the resources root for the folder's lifetime. Tables are replaced or removed by
// their path under "Shared/" without extension ("pets.csv/un_cat").
class DesignFolder {
public:
    DesignFolder();
    DesignFolder(const DesignFolder&) = delete;
    DesignFolder& operator=(const DesignFolder&) = delete;
    ~DesignFolder();

    void Table(std::string_view path, std::string_view text);
    void Remove(std::string_view path);
    // Every table of a folder under "Shared/" removed.
    void Clear(std::string_view folder);
    const std::filesystem::path& Root() const { return folder.Path(); }

private:
    std::filesystem::path File(std::string_view path) const;

    TempFolder folder;
    std::filesystem::path previousRoot;
};

} // namespace TestSupport
