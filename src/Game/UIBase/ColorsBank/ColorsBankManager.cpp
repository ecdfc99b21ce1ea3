/*
 * Loads the colour bank and rewrites colour codes inside texts for one entity kind. The static
 * calls go through the singleton to the bank it holds; the rewriting scans the bank's keys for
 * overrides, resolves the item each one names and swaps the hex codes.
 */
#include "Game/UIBase/ColorsBank/ColorsBankManager.h"

#include <utility>
#include <vector>

#include "Engine/Resources/Resources.h"
#include "Game/UIBase/ColorsBank/ScriptableColorsBank.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

constexpr std::string_view OverridePrefix = "override ";

bool StartsWith(std::string_view text, std::string_view part)
{
    return text.substr(0, part.size()) == part;
}

bool EndsWith(std::string_view text, std::string_view part)
{
    // The size check must come first: with a longer part the unsigned subtraction would wrap and
    // substr would throw.
    return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not matched again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

std::shared_ptr<const IColorsBank> LoadBank()
{
    auto json = Engine::Resources::LoadSettings(ColorsBankManager::path);
    auto asset = std::make_shared<ScriptableColorsBank>();
    // A missing asset and one that ReadAsset refuses end in the same exception, so a bank that is
    // returned has been read.
    if (!json || !Engine::ReadAsset(*asset, std::string(ColorsBankManager::path), *json))
        throw KeyNotFoundException("Not found scriptableColorsBank, path:" + std::string(ColorsBankManager::path));
    return asset;
}

} // namespace

const Logger& ColorsBankManager::logger()
{
    static const Logger& instance = Logger::Create("ColorsBankManager");
    return instance;
}

ColorsBankManager::ColorsBankManager() : bank(LoadBank()) {}

const IColorsBank& ColorsBankManager::Bank()
{
    return Singleton().OwnBank();
}

std::string ColorsBankManager::TryUseOverriddenColorsForText(std::string_view entityKind, std::string text)
{
    return Singleton().UseOverriddenColors(entityKind, std::move(text));
}

std::string ColorsBankManager::Hex(Engine::Color color)
{
    return color.ToHex().substr(1);
}

// Overrides apply one after another to the same text, in item order and then key order. If the
// first turns colour A into B and a later one turns B into C, text that began as A ends as C.
std::string ColorsBankManager::UseOverriddenColors(std::string_view entityKind, std::string text) const
{
    const std::string suffix = " for " + std::string(entityKind);
    const auto items = bank->Items();
    for (const IColorsBankItem* item : items) {
        for (const std::string& key : item->Keys()) {
            if (!StartsWith(key, OverridePrefix) || !EndsWith(key, suffix)) continue;
            // For the kind "hero", the key "override gold for hero" becomes "gold for hero" and
            // then "gold", which is looked up as an item id, not as a key.
            std::string oldId = key;
            ReplaceAll(oldId, OverridePrefix, "");
            ReplaceAll(oldId, suffix, "");
            oldId = Trim(std::move(oldId));
            const IColorsBankItem* oldItem = nullptr;
            for (const IColorsBankItem* candidate : items)
                if (candidate->Id() == oldId) {
                    oldItem = candidate;
                    break;
                }
            if (!oldItem) {
                logger().LogWarning("skip because null oldItem, oldId='" + oldId + "'");
                continue;
            }
            // The codes include alpha and are compared exactly, so the same red, green and blue
            // with another alpha stays as it is.
            ReplaceAll(text, Hex(oldItem->Color()), Hex(item->Color()));
        }
    }
    return text;
}

} // namespace Game
