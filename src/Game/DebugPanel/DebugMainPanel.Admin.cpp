/*
 * Carries out the panel's admin commands. A typical command reads its argument from the input row,
 * turns it into a request and passes that to SendForget, or to SendAwaited when it is to be logged
 * or awaited. Reading, parsing and checking happen before the send, so a bad argument throws out
 * of the command and no request goes out. Others act locally, on the game dictionary, the last
 * battle dump, the console or the callbacks in `services`. AdminCommands pairs the commands with
 * names so that they can be listed and called through one signature.
 */
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Engine/Debug/DebugConsole.h"
#include "Game/DebugPanel/DebugCommandArgs.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Engine/Runtime/Application.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/Net/Requests/Cards/ActivateAltarRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaAttacksRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaDefensesRequest.h"
#include "Game/Net/Requests/Cheats/AddBoosterRequest.h"
#include "Game/Net/Requests/Cheats/AddResourceRequest.h"
#include "Game/Net/Requests/Cheats/AdminRegeneratePatrolRequest.h"
#include "Game/Net/Requests/Cheats/AdminStartQuestRequest.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Requests/Profile/SetBattleTeamRequest.h"
#include "Game/Net/Requests/Regeneration/FillBottleRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"
#include "Game/Net/Requests/Regeneration/TryRegenObjectsValueRequest.h"
#include "Game/Net/Requests/Regeneration/UseObjectsValueRegenRequest.h"
#include "Game/Net/Requests/Saves/ResetUserRequest.h"
#include "Game/Net/Requests/Shop/TryGetNewDailyEventsRequest.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel {

namespace Proto = ProtoEntitiesExtensions;

namespace {
// Gives commands a reference they can use without a check; with no player loaded the command ends
// in the exception here.
User& CurrentUser()
{
    User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("DebugMainPanel: no player");
    return *user;
}
} // namespace

// The parameters are taken by value because the coroutine can outlive the call, and references to
// the caller's temporaries would then dangle. An empty `begin` or `end` logs nothing. The end line
// is written only when Send finishes without throwing.
Engine::Task<void> DebugMainPanel::SendAwaited(std::shared_ptr<IRequest> request, std::string begin, std::string end)
{
    if (!begin.empty()) logger().Log(begin);
    co_await Send(std::move(request));
    if (!end.empty()) logger().Log(end);
}

void DebugMainPanel::ResetUser()
{
    ResetUserAsync().Forget();
}

Engine::Task<void> DebugMainPanel::ResetUserAsync()
{
    // Copied before the wait, so that the restart afterwards does not depend on `services` of a
    // panel that may be gone by then.
    const auto restart = services.restartApp;
    try {
        co_await Send(std::make_shared<ResetUserRequest>());
    } catch (...) {
        logger().LogException(std::current_exception());
        // A failed reset is logged and ends here: the restart must follow only a reset that went
        // through.
        co_return;
    }
    if (restart) restart();
}

// The number in the input row picks the request, 0 to 4. The row flashes green for any readable
// integer, so a number without a request, such as 7, flashes green and then throws.
void DebugMainPanel::SendTryRequest()
{
    const std::int32_t variant = Input().GetInt32FromInputField();
    std::shared_ptr<IRequest> request;
    switch (variant) {
    case 0:
        request = std::make_shared<TryGetNewDailyEventsRequest>("requester: DebugMainPanel");
        break;
    case 1:
        request = std::make_shared<TryRegenObjectsValueRequest>(PRegenerableObjectType_Pet_Health);
        break;
    case 2:
        request = std::make_shared<TryRegenObjectsValueRequest>(PRegenerableObjectType_Skill_Energy);
        break;
    case 3:
        request = std::make_shared<TryRecoveryBottleRequest>(PBottleType_Elixir, false);
        break;
    case 4:
        request = std::make_shared<TryRecoveryBottleRequest>(PBottleType_EnergyCrystal, false);
        break;
    case 5:
        throw NotSupportedException("SendTryRequest variant=5");
    default:
        throw ArgumentException(fmt::format("Invalid variant={0}", variant));
    }
    // Logged before the send, because the request pointer is moved away in the next statement.
    logger().Log(fmt::format("SendTryRequest, request={0}, variant={1}", request->ClassName(), variant));
    SendForget(std::move(request));
}

void DebugMainPanel::MarkHUDNotifAsViewed()
{
    const std::int32_t variant = Input().GetInt32FromInputField();
    // Throws for a number that is no button type, so no request is built from it and the name
    // lookup in the log line gets a known value.
    const PHUDButtonType type = DebugCommandArgs::HudButtonType(variant);
    auto request = std::make_shared<MarkHUDButtonAsViewedRequest>(type);
    logger().Log(fmt::format("MarkHUDNotifAsViewed, request={0}, variant={1}, pHUDButtonType={2}", request->ClassName(),
                             variant, PHUDButtonType_Name(type)));
    SendForget(std::move(request));
}

void DebugMainPanel::AddGold()
{
    const std::int32_t amount = Input().GetInt32FromInputField();
    // Goes through SendAwaited for the sake of the log lines around the request; the crystal and
    // fragment commands below send without them.
    SendAwaited(std::make_shared<AddResourceRequest>(Proto::CreateGold(amount)), "AddGold begin", "AddGold end")
        .Forget();
}

void DebugMainPanel::AddCrystals()
{
    SendForget(std::make_shared<AddResourceRequest>(Proto::CreateCrystal(Input().GetInt32FromInputField())));
}

// The argument is read while the request is being built, so a text that is no integer throws
// before SendForget is entered. The other one-line commands rely on the same order.
void DebugMainPanel::AddPetFragments()
{
    SendForget(std::make_shared<AddResourceRequest>(Proto::CreatePetFragment(Input().GetInt32FromInputField())));
}

// Only the kind is taken from the configured price; the count comes from the input row. The
// charges are therefore added as whichever resource the price names.
void DebugMainPanel::AddBoosterCharges()
{
    const std::int32_t amount = Input().GetInt32FromInputField();
    const PResource price = Proto::BoosterChargesPrice();
    logger().Log(fmt::format("AddBoosterCharges, kind={0}, amount={1}, boosterChargesPrice={2}", price.kind(), amount,
                             Protocol::ToString(price)));
    PResource resource;
    resource.set_kind(price.kind());
    resource.set_count(amount);
    SendForget(std::make_shared<AddResourceRequest>(std::move(resource)));
}

void DebugMainPanel::AddElixir()
{
    SendForget(std::make_shared<FillBottleRequest>(PBottleType_Elixir, Input().GetInt32FromInputField()));
}

void DebugMainPanel::AddEnergyCrystal()
{
    SendForget(std::make_shared<FillBottleRequest>(PBottleType_EnergyCrystal, Input().GetInt32FromInputField()));
}

void DebugMainPanel::AddArenaAttacks()
{
    SendForget(std::make_shared<AddArenaAttacksRequest>(Input().GetInt32FromInputField()));
}

void DebugMainPanel::AddArenaDefenses()
{
    SendForget(std::make_shared<AddArenaDefensesRequest>(Input().GetInt32FromInputField()));
}

// Adds the experience missing to the next level, or one point less with FullMinusOne, which leaves
// the player just below it. The amount comes from the player and the dictionary; the input row is
// not read.
void DebugMainPanel::UserLevelup(LevelupMode mode)
{
    if (mode != LevelupMode::Full && mode != LevelupMode::FullMinusOne)
        throw ArgumentException(fmt::format("Unexpected mode:{0}", static_cast<std::int32_t>(mode)));
    const User& user = CurrentUser();
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("DebugMainPanel: no game dictionary");
    const auto& promotions = dictionary->UserPromotionLevelInfoItems();
    // This call must stay ahead of the log line below: it throws when the list has no entry at the
    // player's level, and that makes the `promotions.Get` there valid.
    const std::int32_t amount =
        DebugCommandArgs::ExpToNextLevel(user.Level(), user.Exp(), promotions, mode == LevelupMode::FullMinusOne);
    logger().Log(fmt::format("{0}:{1}, {2}:{3}", "expToNextLevel", amount, "promotionInfo",
                             Protocol::ToString(promotions.Get(user.Level()))));
    SendForget(std::make_shared<AddResourceRequest>(Proto::CreateExp(amount)));
}

void DebugMainPanel::AddBooster()
{
    const DebugCommandArgs::BoosterArgs args = DebugCommandArgs::Booster(Input().GetStringFromInputField(false));
    // The two empty texts switch off both log lines of SendAwaited.
    SendAwaited(std::make_shared<AddBoosterRequest>(args.kind, args.sourceType), {}, {}).Forget();
}

// Drops a single booster per call. The lookup with `true` is tried only when the one with `false`
// finds nothing, and with neither the command logs and sends nothing.
void DebugMainPanel::RemoveBooster()
{
    const User& user = CurrentUser();
    std::shared_ptr<Booster> booster = user.GetFirstBoosterOrDefault(false);
    if (!booster) booster = user.GetFirstBoosterOrDefault(true);
    if (!booster) {
        logger().Log("stop, no booster for remove");
        return;
    }
    SendAwaited(std::make_shared<DropBoosterRequest>(booster->Kind()), {}, {}).Forget();
}

// Changes the game dictionary in place and sends no request. An empty input row is allowed and
// sets an empty suffix.
void DebugMainPanel::ChangeBoosterView()
{
    const std::string suffix = Input().GetStringFromInputField(false);
    GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("DebugMainPanel: no game dictionary");
    dictionary->Debug_SetBoosterViewsSuffix(suffix);
}

void DebugMainPanel::OpenQuest()
{
    SendForget(std::make_shared<AdminStartQuestRequest>(Input().GetStringFromInputField(false)));
}

// Differs from GenerateNextPatrol only in the flag given to the request; neither command reads the
// input row.
void DebugMainPanel::RegeneratePatrol()
{
    SendForget(std::make_shared<AdminRegeneratePatrolRequest>(false));
}

void DebugMainPanel::GenerateNextPatrol()
{
    SendForget(std::make_shared<AdminRegeneratePatrolRequest>(true));
}

void DebugMainPanel::ActivateAltar()
{
    SendForget(std::make_shared<ActivateAltarRequest>(Input().GetStringFromInputField(false)));
}

// The text has the form "attack;defence". "null;null" is valid too and sends a request with an
// empty list.
void DebugMainPanel::SetArenaPets()
{
    SendForget(
        std::make_shared<SetBattleTeamRequest>(DebugCommandArgs::ArenaTeams(Input().GetStringFromInputField(false))));
}

void DebugMainPanel::HealPet()
{
    const DebugCommandArgs::HealPetArgs args = DebugCommandArgs::HealPet(Input().GetStringFromInputField(false));
    const std::shared_ptr<Pet> pet = CurrentUser().GetPet(args.kind);
    // Has to come before the amount is worked out: the argument of `value_or` is evaluated even
    // when an amount was typed, so the pet is used in either case.
    if (!pet) throw KeyNotFoundException(fmt::format("HealPet: the player has no pet {0}", args.kind));
    // "kind 50" sends 50, and "kind" alone sends the pet's maximum health.
    const std::int32_t amount = args.amount.value_or(pet->MaxHealth());
    SendForget(
        std::make_shared<IncRegenerableValueRequest>(PRegenerableObjectType_Pet_Health, args.kind, amount, true));
}

// Shared by the regeneration commands, which differ in the object type. The row holds the flag and
// optionally the kinds, so "1 a,b" logs customObjects=a,b and "0" logs it empty.
void DebugMainPanel::UseObjectsValueRegen(PRegenerableObjectType objectType)
{
    const std::string text = Input().GetStringFromInputField(false);
    DebugCommandArgs::RegenUseArgs args = DebugCommandArgs::RegenUse(text);
    std::string kinds;
    for (std::size_t i = 0; i < args.kinds.size(); ++i) kinds += (i ? "," : "") + args.kinds[i];
    logger().Log(fmt::format("objectType={0}, useObjectsValueRegen={1}, customObjects={2}",
                             PRegenerableObjectType_Name(objectType), args.flag, kinds));
    // The kinds are moved into the request, so the joined text for the log has to be made before
    // this.
    SendForget(std::make_shared<UseObjectsValueRegenRequest>(objectType, args.flag, std::move(args.kinds)));
}

void DebugMainPanel::SaveLastBattleDump()
{
    // If the rooms controller is of another type the cast gives null, which is then treated the
    // same as having no dump.
    auto* rooms = dynamic_cast<Rooms::RoomsController*>(&GameControllers::Rooms());
    const std::shared_ptr<BattleLogic::Debug::BattleDump> dump = rooms ? rooms->LastBattleDump() : nullptr;
    if (!dump) {
        logger().LogError("No saved battle dump");
        return;
    }
    BattleCommon::DebugFunctions functions(Engine::Application::PersistentDataPath());
    bool saved = false;
    try {
        saved = functions.TrySaveLocalDump(*dump);
    } catch (...) {
        // An exception while saving is only logged. `saved` stays false, so the code below still
        // shows the id and reports the failure in the row.
        logger().LogException(std::current_exception());
    }
    // The id goes to the row either way, green only when the dump was written.
    Input().ShowText(dump->ID, saved);
    if (!saved) {
        // ShowText starts no flash when `saved` is false, so the red one is started here.
        Input().StartHighlightInputField(false);
        logger().LogError(fmt::format("SaveLastBattleDump failed: dump {0} was not written to {1}", dump->ID,
                                      functions.DumpsFolder().string()));
    }
}

void DebugMainPanel::RestartGame()
{
    // The callback is optional; without one the command does nothing.
    if (services.restartGame) services.restartGame();
}

void DebugMainPanel::DisplayConsole()
{
    logger().Log("DisplayConsole");
    // The console is asked for at each call and not stored, and both an unset callback and a null
    // result end in the warning below.
    Engine::DebugConsole* console = services.console ? services.console() : nullptr;
    if (!console) {
        logger().LogWarning("stop because no debug console in the scene");
        return;
    }
    console->Show();
}

void DebugMainPanel::AddItem()
{
    (void)Input().GetStringFromInputField(false);
}

void DebugMainPanel::SetBattlePets()
{
    throw NotImplementedException("SetBattlePets");
}

void DebugMainPanel::ObtainAltar()
{
    throw NotImplementedException("ObtainAltar");
}

void DebugMainPanel::TryRecoveryUserElixir()
{
    throw NotSupportedException("TryRecoveryUserElixir");
}

void DebugMainPanel::TryRegenPetsHealth()
{
    throw NotSupportedException("TryRegenPetsHealth");
}

// The table is built on the first call and then shared, so the returned reference stays valid, and
// the entries keep the order written here. An entry is called on a panel as `(panel.*command)()`,
// which allows only methods without parameters: UserLevelup takes a mode, so the table holds
// UserLevelupFull and UserLevelupFullMinusOne instead. A new command must be added here to be
// found by name.
const std::vector<std::pair<const char*, void (DebugMainPanel::*)()>>& DebugMainPanel::AdminCommands()
{
    static const std::vector<std::pair<const char*, void (DebugMainPanel::*)()>> commands{
        {"AddGold", &DebugMainPanel::AddGold},
        {"AddCrystals", &DebugMainPanel::AddCrystals},
        {"AddPetFragments", &DebugMainPanel::AddPetFragments},
        {"AddBoosterCharges", &DebugMainPanel::AddBoosterCharges},
        {"AddElixir", &DebugMainPanel::AddElixir},
        {"AddEnergyCrystal", &DebugMainPanel::AddEnergyCrystal},
        {"AddArenaAttacks", &DebugMainPanel::AddArenaAttacks},
        {"AddArenaDefenses", &DebugMainPanel::AddArenaDefenses},
        {"UserLevelupFull", &DebugMainPanel::UserLevelupFull},
        {"UserLevelupFullMinusOne", &DebugMainPanel::UserLevelupFullMinusOne},
        {"AddBooster", &DebugMainPanel::AddBooster},
        {"RemoveBooster", &DebugMainPanel::RemoveBooster},
        {"ChangeBoosterView", &DebugMainPanel::ChangeBoosterView},
        {"OpenQuest", &DebugMainPanel::OpenQuest},
        {"RegeneratePatrol", &DebugMainPanel::RegeneratePatrol},
        {"GenerateNextPatrol", &DebugMainPanel::GenerateNextPatrol},
        {"ActivateAltar", &DebugMainPanel::ActivateAltar},
        {"SetArenaPets", &DebugMainPanel::SetArenaPets},
        {"HealPet", &DebugMainPanel::HealPet},
        {"UsePetsHpRegen", &DebugMainPanel::UsePetsHpRegen},
        {"UseSkillsEnergyRegen", &DebugMainPanel::UseSkillsEnergyRegen},
        {"SendTryRequest", &DebugMainPanel::SendTryRequest},
        {"MarkHUDNotifAsViewed", &DebugMainPanel::MarkHUDNotifAsViewed},
        {"SaveUser", &DebugMainPanel::SaveUser},
        {"LoadUser", &DebugMainPanel::LoadUser},
        {"AddTime", &DebugMainPanel::AddTime},
        {"ResetUser", &DebugMainPanel::ResetUser},
        {"RestartGame", &DebugMainPanel::RestartGame},
        {"ResetCache", &DebugMainPanel::ResetCache},
        {"OpenAppPageInStore", &DebugMainPanel::OpenAppPageInStore},
        {"SaveLastBattleDump", &DebugMainPanel::SaveLastBattleDump},
        {"DisplayConsole", &DebugMainPanel::DisplayConsole},
        {"AddItem", &DebugMainPanel::AddItem},
    };
    return commands;
}

} // namespace Game::DebugPanel
