#include "Game/Global/GameConfig.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Game/Global/SettingsFields.h"

namespace Game {

namespace {

// The local date and time now, as the invariant culture writes it.
std::string CreationTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string BundleAddress(bool productionBuild)
{
    return fmt::format("{}/resources",
                       productionBuild ? GameConfig::StaticURLProduction : GameConfig::StaticURLDazaduror);
}

} // namespace

std::string ToString(GameConfig::ServerModeKind kind)
{
    switch (kind) {
    case GameConfig::ServerModeKind::Local:
        return "Local";
    case GameConfig::ServerModeKind::Dazaduror:
        return "Dazaduror";
    case GameConfig::ServerModeKind::Production:
        return "Production";
    }
    return std::to_string(static_cast<std::int32_t>(kind));
}

GameConfig::GameConfig() : debugVersionInfo(CreationTime()) {}

std::vector<std::shared_ptr<GameConfig>> GameConfig::GetSuitableObjects()
{
    return LoadFromResourcesByClassName();
}

void GameConfig::Deserialize(const nlohmann::json& json)
{
    namespace F = SettingsFields;
    F::RequireObject(json, "GameConfig");
    F::Read(json, "gitCommitID", gitCommitID);
    F::Read(json, "debugVersionInfo", debugVersionInfo);
    F::Read(json, "isMyAssertEnabled_v0", isMyAssertEnabled_v0);
    F::Read(json, "manualSelectGameMode", manualSelectGameMode);
    F::ReadEnum(json, "GameMode", gameMode, Game::GameMode::EndlessRandomBattle, ParseGameMode);
    F::Read(json, "DrawGrid", DrawGrid);
    F::Read(json, "PrevSelectedTeam", PrevSelectedTeam);
    F::Read(json, "DumpId", DumpId);
    F::Read(json, "DumpStartPaused", DumpStartPaused);
    F::Read(json, "ValidateDump", ValidateDump);
    F::Read(json, "DumpManualTicks", DumpManualTicks);
    F::Read(json, "UseLightmaps", UseLightmaps);
    F::Read(json, "isWriteProtoLogs_v0", isWriteProtoLogs_v0);
    F::Read(json, "isUseCustomSid_v0", isUseCustomSid_v0);
    F::Read(json, "customSid_v0", customSid_v0);
    F::Read(json, "isLocalMode_v1", isLocalMode_v1);
    F::Read(json, "isSendToRemoteWhenLocal_v0", isSendToRemoteWhenLocal_v0);
    F::Read(json, "sidForSendToRemoteWhenLocal_v0", sidForSendToRemoteWhenLocal_v0);
    F::Read(json, "logInAsAccessWord_v0", logInAsAccessWord_v0);
    F::Read(json, "beforeServerSimulatedDelay", beforeServerSimulatedDelay);
    F::Read(json, "afterServerSimulatedDelay", afterServerSimulatedDelay);
    F::Read(json, "isProductionBuild", isProductionBuild);
    F::Read(json, "errorReportScheme_v0", errorReportScheme_v0);
    F::Read(json, "errorReportHost_v0", errorReportHost_v0);
    OnAfterDeserialize();
}

void GameConfig::OnAfterDeserialize()
{
    RemoteBundleDataURLStorage() = BundleAddress(isProductionBuild);
}

std::string& GameConfig::RemoteBundleDataURLStorage()
{
    static std::string address = BundleAddress(false);
    return address;
}

const std::string& GameConfig::RemoteBundleDataURL()
{
    return RemoteBundleDataURLStorage();
}

std::int32_t GameConfig::ProtoVersion()
{
    return ProtoVersion(Engine::Application::Version());
}

std::int32_t GameConfig::ProtoVersion(std::string_view version)
{
    const auto point = version.find('.');
    const bool wellFormed =
        point != std::string_view::npos && IsDigits(version.substr(0, point)) && IsDigits(version.substr(point + 1));
    if (!wellFormed)
        throw ArgumentException(
            fmt::format("The application version '{}' is not a protocol version: digits, one point, digits", version));
    try {
        return ApplicationExtension::VersionInt(version);
    } catch (const std::invalid_argument&) {
        throw ArgumentException(
            fmt::format("The application version '{}' is too large for a protocol version", version));
    }
}

bool GameConfig::IsMyAssertEnabled()
{
    return Singleton().isMyAssertEnabled_v0;
}
bool GameConfig::ManualSelectGameMode()
{
    return Singleton().manualSelectGameMode;
}
Game::GameMode GameConfig::GameMode()
{
    return Singleton().gameMode;
}
void GameConfig::SetGameMode(Game::GameMode value)
{
    Singleton().gameMode = value;
}
bool GameConfig::IsGame()
{
    return GameMode() == Game::GameMode::Default;
}
bool GameConfig::IsWriteProtoLogs()
{
    return Singleton().isWriteProtoLogs_v0;
}
bool GameConfig::IsUseCustomSid()
{
    return Engine::Application::IsEditor() && Singleton().isUseCustomSid_v0;
}
const std::string& GameConfig::CustomSid()
{
    return Singleton().customSid_v0;
}
bool GameConfig::IsLocalMode()
{
    return Singleton().isLocalMode_v1;
}
bool GameConfig::IsRemoteMode()
{
    return !IsLocalMode();
}
bool GameConfig::IsSendToRemoteWhenLocal()
{
    return Singleton().isSendToRemoteWhenLocal_v0;
}
const std::string& GameConfig::SidForSendToRemoteWhenLocal()
{
    return Singleton().sidForSendToRemoteWhenLocal_v0;
}
const std::string& GameConfig::LogInAsAccessWord()
{
    return Singleton().logInAsAccessWord_v0;
}
FloatRange GameConfig::BeforeServerSimulatedDelay()
{
    return Singleton().beforeServerSimulatedDelay;
}
FloatRange GameConfig::AfterServerSimulatedDelay()
{
    return Singleton().afterServerSimulatedDelay;
}
bool GameConfig::IsProductionBuild()
{
    return Singleton().isProductionBuild;
}
const std::string& GameConfig::ErrorReportScheme()
{
    return Singleton().errorReportScheme_v0;
}
const std::string& GameConfig::ErrorReportHost()
{
    return Singleton().errorReportHost_v0;
}
void GameConfig::SetIsProductionBuild(bool value)
{
    Singleton().isProductionBuild = value;
    RemoteBundleDataURLStorage() = BundleAddress(value);
}

GameConfig::ServerModeKind GameConfig::ServerMode()
{
    if (IsLocalMode()) return ServerModeKind::Local;
    return IsProductionBuild() ? ServerModeKind::Production : ServerModeKind::Dazaduror;
}

std::string GameConfig::ServerURL()
{
    return std::string(IsProductionBuild() ? ServerURLProduction : ServerURLDazaduror);
}
std::string GameConfig::StaticURL()
{
    return std::string(IsProductionBuild() ? StaticURLProduction : StaticURLDazaduror);
}
std::string GameConfig::ExtraConfigUrl()
{
    return fmt::format("{}/ExtraConfig.json", StaticURL());
}

float GameConfig::BattleNormalSpeedScale()
{
    return GlobalGameConfig::Singleton().BattleNormalSpeedScale();
}
float GameConfig::BattleIncreasedSpeedScale()
{
    return GlobalGameConfig::Singleton().BattleIncreasedSpeedScale();
}
int GameConfig::HealthSingleBarSize()
{
    return GlobalGameConfig::Singleton().HealthSingleBarSize();
}
int GameConfig::EnduranceSingleBarSize()
{
    return GlobalGameConfig::Singleton().EnduranceSingleBarSize();
}
int GameConfig::ManaSingleBarSize()
{
    return GlobalGameConfig::Singleton().ManaSingleBarSize();
}

} // namespace Game
