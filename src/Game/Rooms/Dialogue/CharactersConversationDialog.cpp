/*
 * Logs conversations in place of showing them and supplies the conversation dialog when no other
 * is installed. Display shows a conversation at once or parks it in `waiting`; OnFrame later
 * closes the shown one, tells the listeners and starts the oldest waiting one.
 */
#include "Game/Rooms/Dialogue/CharactersConversationDialog.h"

#include <fmt/format.h>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("CharactersConversationDialog");
    return instance;
}

bool StartsWith(const std::string& text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

std::string ICharactersConversationDialog::GetOverrideCharacterKindForIcon(const std::string& kind)
{
    // The exact names must come before the prefix test, which would return "ch_girl" unchanged. A
    // name without a known prefix, such as "doc", becomes "ch_doc".
    if (kind == "girl" || kind == "ch_girl") return "ch_onyra";
    if (kind == "bandit") return "en_bandit_melee";
    if (kind == "jess" || kind == "Jess") return "ch_jess";
    if (StartsWith(kind, "ch_") || StartsWith(kind, "un_") || StartsWith(kind, "en_")) return kind;
    return "ch_" + kind;
}

LoggedConversationDialog::LoggedConversationDialog() = default;
LoggedConversationDialog::~LoggedConversationDialog() = default;

void LoggedConversationDialog::Display(std::vector<std::string>, std::vector<std::string>,
                                       std::vector<MessageData> allMessages)
{
    if (shown) {
        waiting.push_back(std::move(allMessages));
        return;
    }
    Show(allMessages);
}

void LoggedConversationDialog::Show(const std::vector<MessageData>& messages)
{
    const Translator& translator = Translator::Singleton();
    for (const MessageData& message : messages)
        logger().Log(fmt::format("conversation: {0}: {1} ({2})", message.CharacterKind,
                                 translator.Translate(message.LangKind), message.LangKind));
    shown = true;
    shownFrame = Engine::Time::FrameCount();
    // Subscribed with the first conversation and kept for the later ones, so OnFrame does not run
    // twice a frame.
    if (frames.IsEmpty()) frames = Engine::Runtime::Current().Updated().Subscribe([this] { OnFrame(); });
}

void LoggedConversationDialog::OnFrame()
{
    // A conversation shown in frame 10 survives an update of frame 10 and closes in frame 11.
    if (!shown || Engine::Time::FrameCount() <= shownFrame) return;
    shown = false;
    hided.Raise();
    // Checked again because a listener of `hided` may have called Display: its conversation is
    // then on screen already, and the waiting ones stay in line.
    if (!shown && !waiting.empty()) {
        std::vector<MessageData> next = std::move(waiting.front());
        waiting.pop_front();
        Show(next);
    }
    // As a dialog leaving the screen does: whatever waits for a free screen looks again.
    DialogsManager::Singleton().FireDialogsRefreshed();
}

ICharactersConversationDialog& CharactersConversationDialogSingleton::Dialog()
{
    return *SharedDialog();
}

std::shared_ptr<ICharactersConversationDialog> CharactersConversationDialogSingleton::SharedDialog()
{
    // Made on first use and kept, so later callers share one dialog and its listeners until
    // another is installed.
    if (!installed) installed = std::make_shared<LoggedConversationDialog>();
    return installed;
}

} // namespace Game
