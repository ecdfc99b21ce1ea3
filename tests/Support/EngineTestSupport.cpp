/*
 * Gives tests a throwaway folder, a temporary change to an environment variable, and whole-file
 * reads and writes. The two classes undo their work in their destructors, so nested ScopedEnv
 * objects restore in reverse order.
 */
#include "Support/EngineTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace TestSupport {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "hm-engine-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Owner rights come back first, since removal fails in a folder the owner cannot write to.
    // Errors land in ec, as a destructor must not throw.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path, ec);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name(name)
{
    // Copied at once, because the setenv below may invalidate the pointer. A variable that was not
    // set leaves previous empty and is unset again.
    if (const char* old = std::getenv(name)) previous = old;
    if (value) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv()
{
    if (previous) {
        ::setenv(name.c_str(), previous->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
}

} // namespace TestSupport
