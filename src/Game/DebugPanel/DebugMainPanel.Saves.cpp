#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/DebugPanel/DebugInputReads.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/Net/Requests/Cheats/AddTimeRequest.h"
#include "Game/Net/Requests/Saves/GetUserSavesRequest.h"
#include "Game/Net/Requests/Saves/LoadUserRequest.h"
#include "Game/Net/Requests/Saves/SaveUserRequest.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel {

Engine::Task<void> DebugMainPanel::RefreshUserSaves()
{
    const Engine::Ref<DebugMainPanel> self(this);
    const std::uint64_t generation = ++savesGeneration;
    PResponse response;
    try {
        response = co_await Send(std::make_shared<GetUserSavesRequest>());
    } catch (...) {
        if (self.Get()) logger().LogException(std::current_exception());
        co_return;
    }
    // The panel went, or a later list was asked for: this answer is stale.
    if (!self.Get() || generation != savesGeneration) co_return;
    for (const PProtoEvent& event : response.protoevents()) {
        if (event.Data_case() != PProtoEvent::kUserSavesReceivedProtoEvent) continue;
        const auto& saves = event.usersavesreceivedprotoevent().usersaves();
        ShowUserSaves(std::vector<std::string>(saves.begin(), saves.end()));
        co_return;
    }
    logger().LogError("stop because null userSavesReceivedProtoEvent");
}

void DebugMainPanel::ShowUserSaves(const std::vector<std::string>& saves)
{
    for (const auto& row : userSaveRows)
        if (UserSave* save = row.Get()) save->GetGameObject().SetActive(false);
    UserSave* prototype = userSavePrototype.Get();
    Engine::Transform* container = userSavesContainer.Get();
    if (!prototype || !container) {
        logger().LogWarning("stop because no userSavePrototype or userSavesContainer");
        return;
    }
    std::erase_if(userSaveRows, [](const Engine::Ref<UserSave>& row) { return !row.Get(); });
    std::size_t used = 0;
    for (const std::string& name : saves) {
        // Rows are taken again before new ones are made.
        UserSave* row = used < userSaveRows.size() ? userSaveRows[used].Get() : nullptr;
        if (!row) {
            row = &Engine::ObjectCloner::Clone(*prototype, container);
            userSaveRows.emplace_back(row);
        }
        ++used;
        row->GetGameObject().SetActive(true);
        row->ClearEvents();
        row->AddButtonClicked(
            [this](const UserSave& sender, const UserSave::EventArgs&) { UserSave_ButtonClicked(sender); });
        row->Refresh(UserSave::Model{name});
    }
}

std::vector<std::string> DebugMainPanel::ShownSaves() const
{
    std::vector<std::string> names;
    for (const auto& row : userSaveRows) {
        const UserSave* save = row.Get();
        if (save && save->GetGameObject().ActiveSelf()) names.push_back(save->CurrentModel().Name);
    }
    return names;
}

void DebugMainPanel::UserSave_ButtonClicked(const UserSave& sender)
{
    LoadUserAsync(sender.CurrentModel().Name).Forget();
}

void DebugMainPanel::LoadUser()
{
    LoadUserAsync(Input().GetStringFromInputField(false)).Forget();
}

Engine::Task<void> DebugMainPanel::LoadUserAsync(std::string saveId)
{
    // Copied: the panel may go with the restart this starts.
    const auto restart = services.restartGame;
    try {
        co_await Send(std::make_shared<LoadUserRequest>(std::move(saveId)));
    } catch (...) {
        logger().LogException(std::current_exception());
        co_return;
    }
    if (restart) restart();
}

void DebugMainPanel::SaveUser()
{
    const std::string saveId = Input().GetStringFromInputField(false);
    SendForget(std::make_shared<SaveUserRequest>(saveId));
}

void DebugMainPanel::LogInButton_Clicked()
{
    const std::string id = Input().GetStringFromInputField(true);
    // The id goes into the server's address at the next start: only a plain one is taken.
    if (!DebugConfig::IsPlainUserId(id)) {
        Input().StartHighlightInputField(false);
        throw ArgumentException(fmt::format("Not a plain user id (letters, digits, '-', '_'): '{0}'", id));
    }
    DebugConfig::Data* settings = Settings();
    if (!settings) return;
    settings->SetLogInAsUserId(id);
    settings->Save();
    if (services.restartGame) services.restartGame();
}

void DebugMainPanel::LogInResetButton_Clicked()
{
    DebugConfig::Data* settings = Settings();
    if (!settings) return;
    settings->SetLogInAsUserId(std::nullopt);
    settings->Save();
    if (services.restartGame) services.restartGame();
}

void DebugMainPanel::PasteSecondsButton_Time_Clicked()
{
    const auto read = [](const Engine::Ref<Engine::TextField>& field) {
        const Engine::TextField* text = field.Get();
        return text ? text->GetText() : std::string();
    };
    const std::int32_t total =
        DebugInputReads::TotalSeconds(read(daysInputField_Time), read(hoursInputField_Time),
                                      read(minutesInputField_Time), read(secondsInputField_Time));
    Input().ShowText(std::to_string(total), true);
}

void DebugMainPanel::AddTimeButton_Time_Clicked()
{
    PasteSecondsButton_Time_Clicked();
    AddTime();
}

void DebugMainPanel::AddTime()
{
    AddTimeAsync(Input().GetULongFromInputField()).Forget();
}

Engine::Task<void> DebugMainPanel::AddTimeAsync(std::uint64_t delta)
{
    const auto restart = services.restartGame;
    logger().Log(fmt::format("AddTime clicked, delta={0}", delta));
    try {
        co_await Send(std::make_shared<AddTimeRequest>(delta));
    } catch (...) {
        logger().LogException(std::current_exception());
        co_return;
    }
    logger().Log(fmt::format("AddTime clicked, delta={0}, restarting...", delta));
    if (restart) restart();
}

} // namespace Game::DebugPanel
