#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Camera {
class ICameraStateData;
}

namespace Game::Playables {
class ObjectAnimations;
}

namespace Game {

// The characters' conversation dialog as the quests and the tutorial use it: `Display` shows the messages in
// order as a talk between the two sides (a conversation passed while one is on screen waits for it), and
// `Hided` is raised when a conversation closes at its end.
class ICharactersConversationDialog {
public:
    struct MessageData {
        std::string CharacterKind;
        // The translation key of the text.
        std::string LangKind;
        std::string TalkAnimation;
        std::string PostTalkAnimation;
        std::string OverrideCharacterKindForIcon;
        // The speaker's animations in the scene; null when the speaker has none there.
        Engine::Ref<Playables::ObjectAnimations> CharacterView;
        std::shared_ptr<const Camera::ICameraStateData> CameraStateData;
        const void* RequesterCameraState = nullptr;
    };

    virtual ~ICharactersConversationDialog() = default;
    virtual void Display(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                         std::vector<MessageData> allMessages) = 0;
    // On screen (the dialog's component active and enabled).
    virtual bool IsShown() const = 0;
    virtual Engine::Event<>& Hided() = 0;

    // The kind whose icon a speaker shows: "girl" and "ch_girl" show "ch_onyra", "bandit" "en_bandit_melee",
    // "jess" and "Jess" "ch_jess"; kinds of player units, enemies and story characters stay, others get "ch_".
    static std::string GetOverrideCharacterKindForIcon(const std::string& kind);
};

// Until the conversation dialog is built: logs each conversation's lines (speaker, key and text) and closes it
// on the next frame, so that whatever waits for the conversation goes on. Conversations passed meanwhile wait
// their turn, one a frame.
class LoggedConversationDialog final : public ICharactersConversationDialog {
public:
    LoggedConversationDialog();
    ~LoggedConversationDialog() override;

    void Display(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                 std::vector<MessageData> allMessages) override;
    bool IsShown() const override { return shown; }
    Engine::Event<>& Hided() override { return hided; }

private:
    void OnFrame();
    void Show(const std::vector<MessageData>& messages);

    std::deque<std::vector<MessageData>> waiting;
    bool shown = false;
    // The frame it was shown in: it closes in a later one.
    long long shownFrame = -1;
    Engine::Event<> hided;
    Engine::Subscription frames;
};

// The conversation dialog of the scene: the one installed, else the logging stand-in.
class CharactersConversationDialogSingleton final : public ObjectSingleton<CharactersConversationDialogSingleton> {
public:
    ICharactersConversationDialog& Dialog();
    // The same dialog as a share, for whoever must tell it apart from one installed later at its address.
    std::shared_ptr<ICharactersConversationDialog> SharedDialog();
    // Null puts the stand-in back.
    void Install(std::shared_ptr<ICharactersConversationDialog> dialog) { installed = std::move(dialog); }

private:
    std::shared_ptr<ICharactersConversationDialog> installed;
};

} // namespace Game
