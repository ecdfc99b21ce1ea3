#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Rooms/Dialogue/CharactersConversationDialog.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Dialogs/QueueGameDialog.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Tween;
}

namespace Game::Dialogs {

// The camera moves of a conversation's lines: a state applied on the conversation's behalf and the pops that
// take the camera back. The scene's camera rig unless a test installs its own.
class IConversationCamera {
public:
    virtual ~IConversationCamera() = default;
    virtual void Apply(std::shared_ptr<const Camera::ICameraStateData> state, const void* requester,
                       float duration) = 0;
    virtual void Pop(const void* requester, float duration) = 0;
};

namespace MessageViewTypes {
// One bubble.
struct Model {
    std::string CharacterKind;
    std::string LangKind;
    // The speaker is of the other side: the bubble is mirrored.
    bool IsInverted = false;
    // 0 for the first line of a run by one speaker, then 1, 2, ...
    int IndexInChain = 0;
    std::string OverrideCharacterKindForIcon;
    Engine::Ref<Playables::ObjectAnimations> SpeakerView;
    std::string TalkAnimation;
    std::string PostTalkAnimation;
    std::shared_ptr<const Camera::ICameraStateData> CameraStateData;
    const void* CameraStateRequester = nullptr;
    bool IsFirstInChain() const { return IndexInChain == 0; }
};
} // namespace MessageViewTypes

// One speech bubble: the speaker's avatar on the first line of a chain, the translated line, a background by the
// line's place in its chain, mirrored for the other side with its icon and texts read normally.
class MessageView final : public AbstractView<MessageViewTypes::Model> {
public:
    using Model = MessageViewTypes::Model;

    struct Parts {
        Engine::Ref<Engine::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::VerticalLayout> mainLayoutGroup;
        Engine::Ref<Engine::GameObject> topSpacerForFixSpacing;
        Engine::Ref<Engine::Image> bg;
        Engine::Ref<Engine::GameObject> iconPanel;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::GameObject> hasIconSpacer;
        Engine::Ref<Engine::GameObject> noIconSpacer;
        Engine::Ref<Engine::VerticalLayout> textGroup;
        Engine::Ref<Engine::Text> text;
        std::string firstInChainBgSprite;
        std::string nextInChainBgSprite;
        Engine::Color newMsgTextColor{1, 1, 1, 1};
        Engine::Color oldMsgTextColor{0.7f, 0.7f, 0.7f, 1};
        Engine::Ref<Engine::Text> debugLabel;
        float defaultScale = 1.0f;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    // Runs the line's speaker animation and camera step; set by the dialog that owns the pool.
    using SpeakerStep = std::function<void(const Model&)>;
    void SetSpeakerStep(SpeakerStep value) { speakerStep = std::move(value); }

    void SetTextColor(bool isNew);
    void SetAlpha(float value);
    float Alpha() const;
    // The bubble grows from nothing on its vertical axis.
    void PlayAppearance();
    // Whether the background is the one of a chain's first line (every even place in the chain).
    bool IsFirstInChainBackground() const { return firstBackground; }
    std::string IconSprite() const { return iconSprite; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void StopAppearance();

    Parts parts;
    SpeakerStep speakerStep;
    std::shared_ptr<Engine::Tween> appearanceAnimationDisposable;
    Elements::LatestSpriteRequest bgRequest;
    Elements::LatestSpriteRequest iconRequest;
    bool firstBackground = true;
    std::string iconSprite;
};

class MessageViewPool final : public Subsystems::Pools::ComponentPool<MessageView> {};

namespace CharactersConversationDialogTypes {
// One conversation: the sides, the lines as given, the bubbles shown so far (oldest first) and those to come.
class ConversationModel {
public:
    using MessageData = ICharactersConversationDialog::MessageData;
    ConversationModel(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                      std::vector<MessageData> allMessages);
    // Builds the bubbles from the lines and shows the first.
    void Init();
    // The next line, moved to the shown ones; none at the end.
    std::optional<MessageViewTypes::Model> GoToNextMessage();

    std::vector<std::string> myKinds;
    std::vector<std::string> otherKinds;
    std::vector<MessageData> allMessages;
    std::vector<MessageViewTypes::Model> curMessages;
    std::deque<MessageViewTypes::Model> nextMessages;
    // The lines that carry a camera state.
    int countCameraChanges = 0;
};
// The opacity of the bubble at `index` (0 the oldest) of `count`: the newest takes the first entry, each older
// the next, the last entry serving for all older ones; no entries: fully opaque.
float Opacity(const std::vector<float>& alphaArr, int index, int count);
} // namespace CharactersConversationDialogTypes

// The story characters' chat: a bubble per tap with the speaker's avatar and line, the player's side and the
// other side facing opposite ways, older bubbles fading. A conversation given while one is open waits for it.
// A line may make its speaker talk and move the camera; the camera goes back when the last conversation closes.
class CharactersConversationDialog final
    : public QueueGameDialog<std::shared_ptr<CharactersConversationDialogTypes::ConversationModel>> {
public:
    using ConversationModel = CharactersConversationDialogTypes::ConversationModel;
    using MessageData = ICharactersConversationDialog::MessageData;
    static constexpr float CameraDuration = 0.4f;

    struct Parts {
        Engine::Ref<MessageViewPool> messageViewPool;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> buttonText;
        // A tap anywhere on the dialog.
        Engine::Ref<Engine::Button> bgButton;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }
    void SetCamera(std::shared_ptr<IConversationCamera> value) { camera = std::move(value); }

    std::vector<float> alphaArr{1.0f, 0.6f, 0.3f, 0.1f, 0.05f};

    using QueueGameDialog::Display;
    void Display(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                 std::vector<MessageData> allMessages);
    // Refused: a conversation opens with its lines.
    void Display(bool refresh) override;
    bool IsShown() const { return IsActiveInHierarchy(); }
    // Raised when a conversation ends: at the final hide, or when a waiting one takes its place.
    Engine::Event<>& ConversationEnded() { return conversationEnded; }

    // The next line, or the end of the conversation.
    void Tap();
    const std::vector<MessageView*>& Bubbles() const { return bubbles; }
    const ConversationModel* Current() const;
    // The camera states applied and not yet taken back.
    int PushedCameraStates() const { return pushedCameraStates; }

    bool IsOverlayable() const override { return false; }

    // The debug panel's samples.
    void TestDisplay0();
    void TestDisplay1();
    void TestDisplay2();

protected:
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void PostHide() override;
    void OnDestroyInternal() override;

private:
    MessageView* AddBubble(const MessageViewTypes::Model& line);
    void RefreshButtonText();
    void RefreshOpacities();
    void SpeakerStep(const MessageViewTypes::Model& line);
    IConversationCamera& Camera();

    Parts parts;
    std::shared_ptr<IConversationCamera> camera;
    std::vector<MessageView*> bubbles;
    std::vector<Engine::Subscription> lifetime;
    // The lines whose step has run in this conversation, by their place in it: a refresh that shows them again
    // neither replays them nor moves the camera a second time.
    std::vector<bool> steppedLines;
    const ConversationModel* steppedFor = nullptr;
    int pushedCameraStates = 0;
    bool isOpening = false;
    Engine::Event<> conversationEnded;
};

// The scene's conversation dialog as the quests and the tutorial reach it. A dialog gone with its scene shows
// nothing: the conversation is logged as ended at once, so whatever waits for it goes on.
class SceneConversationDialog final : public ICharactersConversationDialog {
public:
    explicit SceneConversationDialog(CharactersConversationDialog& dialog);
    ~SceneConversationDialog() override;
    void Display(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                 std::vector<MessageData> allMessages) override;
    bool IsShown() const override;
    Engine::Event<>& Hided() override { return hided; }

private:
    Engine::Ref<CharactersConversationDialog> dialog;
    Engine::Subscription forward;
    Engine::Event<> hided;
};

// The scene's conversation dialog; it is part of the scene and never added on demand.
class CharactersConversationDialogComponentSingleton final
    : public ComponentMonoSingleton<CharactersConversationDialogComponentSingleton, CharactersConversationDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }
};

} // namespace Game::Dialogs
