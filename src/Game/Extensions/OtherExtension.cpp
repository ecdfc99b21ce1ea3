/*
 * Gathers independent helpers: start-up settings, easing, mapping a world point onto a canvas,
 * laying out JSON for logs, charge arithmetic and a text search through files. They share a logger
 * and a few private text functions, and keep no data from one call to the next. InitSystem stands
 * apart in changing settings for the whole process, the global locale among them.
 */
#include "Game/Extensions/OtherExtension.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <clocale>
#include <cmath>
#include <fstream>
#include <iostream>
#include <locale>
#include <thread>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Timeline/Director.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/Exceptions.h"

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
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Numbers in the classic form, the rest of the user's locale (text, collation) kept.
void UseInvariantNumbers()
{
    // Only the numeric facets come from the classic locale. This has to precede setlocale, since
    // installing a named global locale also sets the C library's.
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
    // A locale without a name does not reach the C library, whose printf and strtod read LC_NUMERIC.
    std::setlocale(LC_NUMERIC, "C");
    // Streams that already exist keep the locale they were built with, so these need the new one
    // handed to them.
    for (std::ios_base* stream : {static_cast<std::ios_base*>(&std::cout), static_cast<std::ios_base*>(&std::cerr),
                                  static_cast<std::ios_base*>(&std::clog)})
        stream->imbue(std::locale());
}
} // namespace

void OtherExtension::InitSystem()
{
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    UseInvariantNumbers();
    if (Engine::Application::IsMobilePlatform()) Engine::Application::SetTargetFrameRate(60);
    if (const int count = Engine::QualitySettings::VSyncCount(); count != 1)
        logger.LogError(fmt::format("Invalid QualitySettings.vSyncCount={0}", count));
}

Engine::Vector3 OtherExtension::EasedVector(Engine::Vector3 from, Engine::Vector3 to, float lifetimePercentage,
                                            Engine::Ease easeType)
{
    // One progress value serves the three axes. Nothing clamps it here, so a value outside 0 to 1
    // goes past the ends: from 10 to 20, a progress of 1.2 gives 22.
    const float progress = Engine::EvaluateEase(easeType, lifetimePercentage);
    return {from.x + (to.x - from.x) * progress, from.y + (to.y - from.y) * progress,
            from.z + (to.z - from.z) * progress};
}

Engine::Vector3 OtherExtension::WorldToUISpace(Engine::Vector3 worldPos, const Engine::Canvas& parentCanvas,
                                               const Engine::Camera* worldCamera)
{
    const Engine::Camera* camera = worldCamera ? worldCamera : Engine::Camera::Main();
    if (!camera) throw Engine::MissingReferenceException("WorldToUISpace: no camera given and no main camera");
    // The point goes from world to screen by the viewing camera, from screen to the canvas's own
    // plane by the canvas's camera, then back to world. The two cameras may differ.
    const Engine::Vector3 screenPos = camera->WorldToScreenPoint(worldPos);
    const Engine::Transform& canvasTransform = parentCanvas.GetTransform();
    Engine::Vector2 movePos;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasTransform, {screenPos.x, screenPos.y},
                                                                     parentCanvas.WorldCamera(), movePos);
    return canvasTransform.TransformPoint(Engine::Vector3(movePos));
}

void OtherExtension::AdjustToManualDirector(Engine::Director& director)
{
    director.SetPlayOnAwake(false);
    director.SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
}

void OtherExtension::OpenAppPageInStore()
{
    ApplicationExtension::OpenAppPageInStore(std::string(communityPagePlaceholderUrl));
}

// A single pass that copies each character and adds white space around some. {"a":1,"b":2} comes
// out as four lines: the opening bracket, the two members indented by four spaces each, and the
// closing bracket at depth 0.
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
            // The depth drops before the line break, so a closing bracket is indented like the
            // line that opened it.
            if (--depth < 0) throw ArgumentException("FormatJson: more closing than opening brackets");
            AppendLineAndIndent(out, depth);
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

double OtherExtension::TruncateMilliseconds(double totalSeconds)
{
    // 2.9 gives 2 and -2.9 gives -2, where std::floor would give -3.
    return std::trunc(totalSeconds);
}

int OtherExtension::CalcCurCharges(int energy, int energyInCharge)
{
    // A zero divisor would give an infinite or not-a-number quotient, whose cast to int is
    // undefined.
    if (energyInCharge <= 0) throw ArgumentException("CalcCurCharges: energyInCharge must be positive");
    // 7 energy at 2 per charge is 3.5, so 3 charges.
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
    // With the error_code overloads, a path that cannot be opened or a failed step ends the walk
    // without the iterator throwing; files found up to then are still searched.
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string name = Lower(it->path().filename().string());
        if (std::any_of(extensions.begin(), extensions.end(), [&](const std::string& e) { return name.ends_with(e); }))
            files.push_back(it->path());
    }

    // Read by a small fixed pool, each file's matches kept apart and joined in path order: a search over a
    // large tree neither starts a thread per file nor gives its lines in a different order on every run.
    std::sort(files.begin(), files.end());
    std::vector<std::vector<FileMatch>> perFile(files.size());
    std::atomic<std::size_t> next{0};
    const auto scan = [&] {
        // The atomic counter hands each index to one thread, so each slot of perFile has a single
        // writer and needs no lock.
        for (std::size_t i = next++; i < files.size(); i = next++) {
            std::ifstream in(files[i]);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (Lower(line).find(needle) != std::string::npos)
                    perFile[i].push_back({files[i].filename().string(), number, line});
            }
        }
    };
    // hardware_concurrency may return 0, hence the floor of 1. Ten files on eight hardware threads
    // give a pool of 4: three threads started here plus the caller. Without files the pool is 0
    // and no thread starts.
    const std::size_t poolSize =
        std::min<std::size_t>({GetFilesWorkers, files.size(), std::max(1u, std::thread::hardware_concurrency())});
    {
        // Each jthread joins when this block ends, so perFile is complete before it is merged
        // below.
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < poolSize; ++i) workers.emplace_back(scan);
        scan(); // the calling thread is one of the workers
    }
    std::vector<FileMatch> matches;
    for (auto& fileMatches : perFile)
        matches.insert(matches.end(), std::make_move_iterator(fileMatches.begin()),
                       std::make_move_iterator(fileMatches.end()));

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Engine::Debug::Log(fmt::format("duration 2={0}, tasks={1}", seconds, files.size()));
    return matches;
}

} // namespace Game
