#include "Game/Extensions/OtherExtension.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <fstream>
#include <future>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create("OtherExtension");

constexpr std::string_view indentUnit = "    ";

void AppendLineAndIndent(std::string& out, int depth)
{
    out += '\n';
    for (int i = 0; i < depth; ++i) out += indentUnit;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}
} // namespace

std::string OtherExtension::FormatJson(const std::string& json)
{
    if (json.empty()) {
        logger.LogError("IsNullOrEmpty json");
        return json;
    }
    std::string out;
    out.reserve(json.size() * 2);
    int quotes = 0;
    int depth = 0;
    for (char c : json) {
        switch (c) {
        case '"':
            ++quotes;
            out += c;
            break;
        case ',':
            out += c;
            if (quotes % 2 == 0) AppendLineAndIndent(out, depth);
            break;
        case '{':
        case '[':
            out += c;
            AppendLineAndIndent(out, ++depth);
            break;
        case '}':
        case ']':
            if (--depth < 0) throw std::invalid_argument("FormatJson: more closing than opening brackets");
            AppendLineAndIndent(out, depth);
            out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

double OtherExtension::TruncateMilliseconds(double totalSeconds) { return std::trunc(totalSeconds); }

int OtherExtension::CalcCurCharges(int energy, int energyInCharge)
{
    if (energyInCharge <= 0) throw std::invalid_argument("CalcCurCharges: energyInCharge must be positive");
    return static_cast<int>(static_cast<float>(energy) / static_cast<float>(energyInCharge));
}

std::vector<OtherExtension::FileMatch> OtherExtension::GetFiles(const std::filesystem::path& path,
                                                                const std::vector<std::string>& fileNameExtensions,
                                                                std::string_view substring)
{
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> extensions;
    for (const auto& extension : fileNameExtensions) extensions.push_back(Lower(extension));
    const std::string needle = Lower(substring);

    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string name = Lower(it->path().filename().string());
        if (std::any_of(extensions.begin(), extensions.end(), [&](const std::string& e) { return name.ends_with(e); }))
            files.push_back(it->path());
    }

    std::vector<FileMatch> matches;
    std::mutex matchesLock;
    std::vector<std::future<void>> workers;
    workers.reserve(files.size());
    for (const auto& file : files) {
        workers.push_back(std::async(std::launch::async, [&, file] {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (Lower(line).find(needle) == std::string::npos) continue;
                std::lock_guard lock(matchesLock);
                matches.push_back({file.filename().string(), number, line});
            }
        }));
    }
    for (auto& worker : workers) worker.get();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Engine::Debug::Log(fmt::format("duration 2={0}, tasks={1}", seconds, files.size()));
    return matches;
}

} // namespace Game
