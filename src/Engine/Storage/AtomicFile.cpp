/*
 * Replaces a file's content in one step by way of a temporary file beside it. Write has
 * WriteAndSync create, fill, flush and close the temporary, then renames it over the target and
 * flushes the folder that holds it. The order matters: a rename before the flush could leave the
 * file's name on data that a power cut has lost. Nothing is kept between calls.
 */
#include "Engine/Storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {
// A closed descriptor, whatever path leaves the scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    int Get() const { return fd; }
    // Leaves -1 behind, so the destructor does not close the same number again when it may already
    // belong to another open file.
    int Release() { return std::exchange(fd, -1); }

private:
    int fd;
};

std::string Reason(const char* step, const std::filesystem::path& path, int errorNumber)
{
    return std::string(step) + " " + path.string() + ": " + std::strerror(errorNumber);
}

bool WriteAll(int fd, std::string_view content)
{
    // One call may take only part of the content: if 4 of 10 bytes are written, the next turn
    // sends the other 6.
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            // A signal came before a byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const std::filesystem::path& temporary, std::string_view content, std::string& error)
{
    // A temporary left by a crashed write goes first; creating exclusively then never follows a planted link.
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(temporary, ec);
    // A folder under this name is left in place, and the exclusive open below then fails on it.
    if (!ec && status.type() != std::filesystem::file_type::directory) std::filesystem::remove(temporary, ec);

    // The application's files are the player's own: readable by the user only.
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.Get() < 0) {
        error = Reason("cannot create", temporary, errno);
        return false;
    }
    if (!WriteAll(out.Get(), content)) {
        error = Reason("cannot write", temporary, errno);
        return false;
    }
    if (::fsync(out.Get()) != 0) {
        error = Reason("cannot flush", temporary, errno);
        return false;
    }
    // Closed by hand because the destructor drops the result, and some file systems report a
    // failed write only at this point.
    if (::close(out.Release()) != 0) {
        error = Reason("cannot close", temporary, errno);
        return false;
    }
    return true;
}
} // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& file)
{
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content, std::string& error)
{
    const std::filesystem::path temporary = TemporaryPath(file);
    if (!WriteAndSync(temporary, content, error)) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(temporary, ignored)) std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // The rename itself lives in the folder's entry list; without this it may be lost in a power cut.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // The new content is already in place here, so a folder that cannot be opened or flushed does
    // not change the result.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return true;
}

} // namespace Engine
