#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Extensions/MathUtils.h"
#include "Game/Global/GameMode.h"
#include "Game/Subsystems/Singletons/ScriptableObjectSingleton.h"

namespace Game {

// The build configuration: which game mode starts, local or remote server, production or staging servers,
// the local server's simulated delays, request logging, the session-id override and the options of the
// standalone battle modes. One settings asset, "GameConfig/GameConfig", read on first access; a missing or
// broken asset fails with the singleton's error.
//
// The fields are the asset's members (a member left out keeps the value below, that of a new asset). The
// static operations read the asset through `Singleton`.
class GameConfig final : public ScriptableObjectSingleton<GameConfig> {
public:
    enum class ServerModeKind : std::int32_t { Local = 0, Dazaduror = 1, Production = 2 };

    // The two request paths of the game server.
    static constexpr std::string_view Auth = "/m.auth";
    static constexpr std::string_view Proto = "/proto?sid=";
    // Base addresses of the game servers and the static content servers (production and staging). This
    // build talks to servers on this machine only.
    static constexpr std::string_view ServerURLProduction = "http://127.0.0.1:8080";
    static constexpr std::string_view ServerURLDazaduror = "http://127.0.0.1:8081";
    static constexpr std::string_view StaticURLProduction = "http://127.0.0.1:8090";
    static constexpr std::string_view StaticURLDazaduror = "http://127.0.0.1:8091";
    // The maker's support endpoint (its path "send" takes the support form), the privacy policy in Russian and
    // in English, and the game's social-network page; on this machine like the servers.
    static constexpr std::string_view SupportURL = "http://127.0.0.1:8095/support/";
    static constexpr std::string_view PrivacyURLRu = "http://127.0.0.1:8090/privacy/ru";
    static constexpr std::string_view PrivacyURLEn = "http://127.0.0.1:8090/privacy/en";
    static constexpr std::string_view SocialNetworkURL = "http://127.0.0.1:8090/social";
    // The session id a new asset mirrors with: a dummy that no server hands out.
    static constexpr std::string_view ExampleSid = "00000000-0000-0000-0000-000000000000";

    GameConfig();

    // Fields, in the asset's order.
    std::string gitCommitID = "unknown";
    // Shown after the version on debug devices; a new asset holds its creation time.
    std::string debugVersionInfo;
    bool isMyAssertEnabled_v0 = true;
    bool manualSelectGameMode = false;
    Game::GameMode gameMode = Game::GameMode::Default;
    bool DrawGrid = false;
    bool PrevSelectedTeam = false;
    // The dump a dump replay plays; empty when none. The headless battle runner writes each saved dump's id here.
    std::string DumpId;
    bool DumpStartPaused = false;
    bool ValidateDump = false;
    bool DumpManualTicks = false;
    bool UseLightmaps = true;
    bool isWriteProtoLogs_v0 = false;
    bool isUseCustomSid_v0 = false;
    // A session id: never log or show it in clear.
    std::string customSid_v0;
    bool isLocalMode_v1 = false;
    bool isSendToRemoteWhenLocal_v0 = false;
    std::string sidForSendToRemoteWhenLocal_v0 = std::string(ExampleSid);
    // The access word of the debug session in which a developer acts as another player (the debug settings'
    // log-in-as). A setting rather than a constant in the code, so a build can change it; never log or show it.
    std::string logInAsAccessWord_v0 = "QUIRKBELLOWTRX";
    FloatRange beforeServerSimulatedDelay{0.0f, 0.3f};
    FloatRange afterServerSimulatedDelay{0.0f, 0.4f};
    bool isProductionBuild = false;
    // Where production builds post their error reports: a scheme ("https" or "http") and a host with an
    // optional port. Without a host (as shipped) no reports are sent.
    std::string errorReportScheme_v0 = "https";
    std::string errorReportHost_v0;

    // The protocol version: the application version, which must be digits, one point and digits ("1.23"
    // gives 123). Any other version fails with ArgumentException: a wrong number would pass the server's
    // check or fail it for the wrong reason.
    static std::int32_t ProtoVersion();
    static std::int32_t ProtoVersion(std::string_view version);

    static bool IsMyAssertEnabled();
    static bool ManualSelectGameMode();
    static Game::GameMode GameMode();
    static void SetGameMode(Game::GameMode value);
    static bool IsGame();
    static bool IsWriteProtoLogs();
    // The custom session id is honoured only in the editor.
    static bool IsUseCustomSid();
    static const std::string& CustomSid();
    static bool IsLocalMode();
    static bool IsRemoteMode();
    static bool IsSendToRemoteWhenLocal();
    static const std::string& SidForSendToRemoteWhenLocal();
    // Empty when the build has none: log-in-as is then not available.
    static const std::string& LogInAsAccessWord();
    static FloatRange BeforeServerSimulatedDelay();
    static FloatRange AfterServerSimulatedDelay();
    static bool IsProductionBuild();
    static const std::string& ErrorReportScheme();
    static const std::string& ErrorReportHost();
    // Also points the remote asset bundles at the matching static content server.
    static void SetIsProductionBuild(bool value);
    static ServerModeKind ServerMode();
    static std::string ServerURL();
    static std::string StaticURL();
    static std::string ExtraConfigUrl();
    // Base address of the remote asset bundles, kept in step with the production flag of the loaded asset.
    static const std::string& RemoteBundleDataURL();

    // Tuning values forwarded from GlobalGameConfig.
    static float BattleNormalSpeedScale();
    static float BattleIncreasedSpeedScale();
    static int HealthSingleBarSize();
    static int EnduranceSingleBarSize();
    static int ManaSingleBarSize();

    std::vector<std::shared_ptr<GameConfig>> GetSuitableObjects() override;
    void OnInitialize() override {}
    void Deserialize(const nlohmann::json& json) override;
    void OnBeforeSerialize() {}
    void OnAfterDeserialize();

private:
    static std::string& RemoteBundleDataURLStorage();
};

std::string ToString(GameConfig::ServerModeKind kind);

} // namespace Game
