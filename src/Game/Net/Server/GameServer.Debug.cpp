// The cheat guard and the debug arena battle of GameServer.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Math/Random.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/ProtoEventSupport.h"
#include "Game/Net/Requests/Battle/FinishBattleRequest.h"
#include "Game/Net/Requests/Battle/StartBattleRequest.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

// An exception_ptr has no readable text, so the exception is thrown again and caught by type. The
// pointer must not be null, as rethrowing a null one is undefined.
std::string ErrorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The error of a failed request, or none when the call ended with its answer.
template <class TRequest>
Engine::Task<std::optional<std::string>> SendForDebug(GameServer& server, std::shared_ptr<TRequest> request)
{
    std::exception_ptr failure;
    try {
        const PResponse answer = co_await server.SendRequest(std::move(request));
        // An answer that carries an error counts as a failure just like an exception, so the
        // caller has a single text to check.
        if (answer.has_error()) co_return ProtoTexts::ToMaskedString(answer.error());
        co_return std::nullopt;
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation is not turned into a text: it passes through DebugDoArenaBattle, which then
        // stops without showing a window.
        throw;
    } catch (...) {
        // Only kept here; the text is made after the handler has ended.
        failure = std::current_exception();
    }
    co_return ErrorText(failure);
}

} // namespace

bool GameServer::CheatsEnabled()
{
    return DebugConfig::Singleton().IsDebugDevice();
}

void GameServer::ThrowExceptionIfCheatsDisabled()
{
    // Callers use this as a guard: it returns quietly on a debug device and otherwise throws with
    // the text "CheatsEnabled=False".
    if (!CheatsEnabled()) throw NotSupportedException(fmt::format("{0}={1}", "CheatsEnabled", "False"));
}

// Plays a whole arena battle without a fight: it sends the start request, makes up the remaining
// healths, sends the finish request with the wanted result and shows the outcome. A request that
// fails ends the run with an error window, whereas a disabled cheat guard or a missing pet throws
// before anything is sent.
Engine::Task<void> GameServer::DebugDoArenaBattle(PBattleResult battleResult, PArenaUser enemyUser,
                                                  bool isMyUserAttacker)
{
    namespace Extensions = ProtoEntitiesExtensions;
    Engine::Debug::Log(fmt::format("DebugDoArenaBattle begin, battleResult={0}, isMyUserAttacker={1}, \n enemyUser={2}",
                                   Extensions::EnumName(battleResult), BoolText(isMyUserAttacker),
                                   ProtoTexts::ToMaskedString(enemyUser)));
    // Stands after the log line, so a refused call still leaves its trace, but before the model is
    // read or a request is built.
    ThrowExceptionIfCheatsDisabled();

    const User& user = ProtoEventSupport::CurrentUser("DebugDoArenaBattle");
    const std::vector<std::string> onyraCards;
    // Copied as a number now, because the model may be a different object by the time the message
    // is built.
    const int pointsBefore = user.ArenaPoints();
    std::vector<PBattlePetHP> myPets;
    std::vector<std::string> myKinds;
    for (const std::string& kind : user.ArenaAttackPets()) {
        const auto pet = user.GetPet(kind);
        // Stops the run before the start request: an attack team naming a pet the player does not
        // have cannot be described to the server.
        if (!pet) throw KeyNotFoundException("Not found pet, kind='" + kind + "'");
        // The pets enter at full health; the same list is reduced after the start and goes into
        // the finish request, while `myKinds` names the same pets in the same order for the start.
        myPets.push_back(Extensions::PBattlePetHP(kind, pet->Level(), pet->MaxHealth(), 0));
        myKinds.push_back(kind);
    }
    std::vector<PBattleEnemy> enemies;
    for (const PArenaUserPet& enemy : enemyUser.defensepets())
        enemies.push_back(Extensions::PBattleEnemy(enemy.kind(), enemy.level(), std::nullopt, 0));
    // One set of arguments for both requests: the enemy attacks when the player does not.
    const PBattleArgs battleArgs = Extensions::PBattleArgs(PBattleType_ArenaPVP, enemyUser.id(), !isMyUserAttacker, "");

    const auto startError = co_await SendForDebug(
        *this, std::make_shared<StartBattleRequest>(battleArgs, myKinds, std::move(enemies), onyraCards));
    // Without a started battle there is nothing to finish, so the second request is not sent.
    if (startError) {
        SimpleInfoWindow().Display("DebugDoArenaBattle Error", fmt::format("Error after start:{0}", *startError), true);
        co_return;
    }

    for (PBattlePetHP& pet : myPets) {
        const bool half = Engine::Random::Value() > 0.5f;
        // Each pet is drawn separately: one with 100 health ends with 50 or 0. The wanted result
        // plays no part in it, so a victory may be reported with the whole team at 0.
        pet.set_pethealth(half ? pet.pethealth() / 2 : 0);
    }
    std::vector<PBattlePetHP> enemyHealths;
    for (const PArenaUserPet& enemy : enemyUser.defensepets())
        enemyHealths.push_back(Extensions::PBattlePetHP(enemy.kind(), enemy.level(), Engine::Random::Range(0, 3), 0));

    const auto finishError = co_await SendForDebug(
        *this,
        std::make_shared<FinishBattleRequest>(battleArgs, battleResult, std::move(myPets), std::move(enemyHealths),
                                              std::vector<PBattleOnyraCard>(), 0, std::nullopt));
    // The battle has already been started on the server at this point; the window says that the
    // second step was the one that failed.
    if (finishError) {
        SimpleInfoWindow().Display("DebugDoArenaBattle Error", fmt::format("Error after finish:{0}", *finishError),
                                   true);
        co_return;
    }

    Engine::Debug::Log(fmt::format("DebugDoArenaBattle end, battleResult={0}", Extensions::EnumName(battleResult)));
    // The answers' events may have replaced the model: read the one that holds now.
    const User& after = ProtoEventSupport::CurrentUser("DebugDoArenaBattle");
    // Compares the points from before the start with those of the current model, for example "User
    // Points 1200 -> 1215". The enemy's attacker flag is read back from the arguments sent, so it
    // shows the opposite of `isMyUserAttacker`.
    const std::string message = fmt::format("{0}", Extensions::EnumName(battleResult)) +
                                fmt::format(" \n {0}={1}", "isMyUserAttacker", BoolText(isMyUserAttacker)) +
                                fmt::format(" \n IsEnemyUserAttacker={0}", BoolText(battleArgs.isenemyuserattacker())) +
                                " \n enemyUser.Id='" + enemyUser.id() + "'" +
                                fmt::format(" \n User Points {0} -> {1}", pointsBefore, after.ArenaPoints()) +
                                fmt::format(" \n User Attacks: {0}", after.ArenaPassedAttacks()) +
                                fmt::format(" \n User Defenses: {0}", after.ArenaPassedDefenses());
    SimpleInfoWindow().Display("DebugDoArenaBattle end", message, false);
}

} // namespace Game
