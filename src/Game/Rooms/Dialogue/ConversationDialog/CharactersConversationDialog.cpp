/*
 * Shows a conversation as a growing column of speech bubbles, one more for each tap, and plays the
 * speakers' animations and camera moves along with them. Display turns the lines into a model that
 * splits them into shown and coming ones, and hands it to the dialog queue. A refresh rebuilds the
 * bubbles from the shown lines, while a tap moves one line over and adds its bubble. Hiding clears
 * the bubbles and takes the camera back. At the end an adapter passes the dialog on through the
 * interface that other code waits on.
 */
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "Engine/Animation/Tween.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/States/StateItem.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& ConversationLogger()
{
    static Logger& logger = Logger::Create("CharactersConversationDialog");
    return logger;
}

// Empty text counts as blank too. The characters are taken as unsigned because std::isspace is
// undefined for negative values, which bytes of non-Latin text can be.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The rig of the scene; without one the conversation shows on and the camera stays where it is.
class RigConversationCamera final : public IConversationCamera {
public:
    // The requester goes in twice, as the owner of the entry in the states controller and inside
    // the state item. A missing rig costs the camera move and a warning; the conversation itself
    // goes on.
    void Apply(std::shared_ptr<const Camera::ICameraStateData> state, const void* requester, float duration) override
    {
        if (!Camera::CameraControllerSingleton::HasComponent()) {
            ConversationLogger().LogWarning("stop because no camera rig: the line's camera state is not applied");
            return;
        }
        Camera::CameraControllerSingleton::Component().StatesController().ApplyState(
            requester, Camera::StateItem(std::move(state), requester), duration, true, Engine::Ease::Linear);
    }
    void Pop(const void* requester, float duration) override
    {
        // Returns without a warning when there is no rig; Apply has logged one for the same
        // situation.
        if (!Camera::CameraControllerSingleton::HasComponent()) return;
        Camera::CameraControllerSingleton::Component().StatesController().PopAndApplyState(requester, duration,
                                                                                           Engine::Ease::Linear);
    }
};

} // namespace

// ---- MessageView ----

void MessageView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    // Views come from a pool and may have shown another line before, so the parts below are set
    // for both cases, on and off, and not just switched on.
    const Model& model = CurrentModel();
    if (Engine::Text* debug = parts.debugLabel.Get()) {
        const DebugConfig* config = DebugConfig::TryGetSinglton();
        const bool shown = config && config->IsShowDebugInDialogs();
        debug->GetGameObject().SetActive(shown);
        if (shown) debug->SetTextFixed(model.LangKind, false);
    }
    // Mirrored for the other side; the icon and the texts are mirrored back so that they read normally.
    const float side = model.IsInverted ? -1.0f : 1.0f;
    // Height and depth go back to 1 as well, which undoes whatever height a stopped PlayAppearance
    // left on a reused view.
    GetGameObject().GetTransform().SetLocalScale({side, 1.0f, 1.0f});
    // A part mirrored inside a mirrored bubble has a total x scale of -1 * -1 = 1, so it reads
    // normally.
    auto flip = [side](Engine::Component* part) {
        if (part) part->GetGameObject().GetTransform().SetLocalScale({side, 1.0f, 1.0f});
    };
    flip(parts.icon.Get());
    flip(parts.text.Get());
    flip(parts.debugLabel.Get());

    // The two backgrounds alternate along a run of lines by one speaker: places 0 and 2 take the
    // first sprite, 1 and 3 the next one.
    firstBackground = model.IndexInChain % 2 == 0;
    const std::string& background = firstBackground ? parts.firstInChainBgSprite : parts.nextInChainBgSprite;
    // With no sprite named, the background keeps the one it has.
    if (!background.empty()) bgRequest.Load(background, parts.bg);
    const std::string& iconKind =
        model.OverrideCharacterKindForIcon.empty() ? model.CharacterKind : model.OverrideCharacterKindForIcon;
    iconSprite = GlobalUIConstants::GetCharacterAvatarName_Normal(iconKind);
    iconRequest.Load(iconSprite, parts.icon);

    const bool first = model.IsFirstInChain();
    if (Engine::VerticalLayout* group = parts.textGroup.Get()) {
        Engine::LayoutPadding padding = group->Padding();
        // Place 0 of a run gets padding 30 left and 50 right, place 1 gets 50 and 60, place 2 gets
        // 50 and 50.
        padding.left = first ? 30.0f : 50.0f;
        padding.right = model.IndexInChain % 2 == 1 ? 60.0f : 50.0f;
        group->SetPadding(padding);
    }
    if (Engine::Text* label = parts.text.Get()) TextLabelExtension::SetTextFixedTranslated(*label, model.LangKind);
    // The icon stands beside the opening line of a run alone. The two spacers are switched in
    // opposition, so exactly one of them takes up room when both exist.
    if (Engine::GameObject* panel = parts.iconPanel.Get()) panel->SetActive(first);
    if (Engine::GameObject* spacer = parts.hasIconSpacer.Get()) spacer->SetActive(first);
    if (Engine::GameObject* spacer = parts.noIconSpacer.Get()) spacer->SetActive(!first);
    // The negative spacing of a follow-up line pulls the children of its layout 15 units over each
    // other.
    if (Engine::VerticalLayout* layout = parts.mainLayoutGroup.Get()) layout->SetSpacing(first ? 30.0f : -15.0f);
    // Runs on every refresh of the view; it is the dialog that remembers which lines have had
    // their step already.
    if (speakerStep) speakerStep(model);
    // A reused view may still be faded from its last place in the column. The dialog sets the real
    // opacity afterwards in RefreshOpacities.
    SetAlpha(1.0f);
}

void MessageView::SetTextColor(bool isNew)
{
    if (Engine::Text* label = parts.text.Get()) label->SetColor(isNew ? parts.newMsgTextColor : parts.oldMsgTextColor);
}

void MessageView::SetAlpha(float value)
{
    if (Engine::CanvasGroup* group = parts.canvasGroup.Get()) group->SetAlpha(value);
}

float MessageView::Alpha() const
{
    const Engine::CanvasGroup* group = parts.canvasGroup.Get();
    return group ? group->Alpha() : 1.0f;
}

// Unfolds the bubble vertically from nothing to full height in a quarter of a second. It has to
// follow the refresh, which sets the height back to 1.
void MessageView::PlayAppearance()
{
    // Two running tweens would both write the height, so the earlier one is ended first.
    StopAppearance();
    Engine::Ref<MessageView> self(this);
    auto setter = [self](float y) {
        if (MessageView* alive = self.Get()) {
            Engine::Transform& transform = alive->GetGameObject().GetTransform();
            // The scale is read anew and y alone replaced, because x holds the mirroring of the
            // bubble's side.
            Engine::Vector3 scale = transform.LocalScale();
            scale.y = y;
            transform.SetLocalScale(scale);
        }
    };
    // Applied at once, so the bubble cannot be seen at full height before the tween takes its
    // first step.
    setter(0.0f);
    appearanceAnimationDisposable = Engine::Tween::Float(0.0f, 1.0f, 0.25f, setter, &GetGameObject());
    appearanceAnimationDisposable->SetEase(Engine::Ease::InOutBounce);
}

void MessageView::StopAppearance()
{
    // The field is emptied before the tween is killed, so a second call finds nothing to stop.
    // With no tween running this does nothing.
    if (auto running = std::exchange(appearanceAnimationDisposable, nullptr)) running->Kill(false);
}

void MessageView::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    StopAppearance();
}

void MessageView::OnDestroyInternal()
{
    AbstractView::OnDestroyInternal();
    StopAppearance();
}

// Copies the parts alone; the model, the running tween and the speaker step stay with the
// original. The copied references still point into the original until RemapReferences has run.
Engine::Component* MessageView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<MessageView>();
    copy->parts = parts;
    return copy;
}

void MessageView::RemapReferences(const Engine::CloneMap& map)
{
    // Each reference is exchanged for its counterpart in the clone. A reference added to the parts
    // needs its own line here, or a cloned bubble would go on changing the object of its source.
    parts.canvasGroup = map.Remap(parts.canvasGroup);
    parts.mainLayoutGroup = map.Remap(parts.mainLayoutGroup);
    parts.topSpacerForFixSpacing = map.Remap(parts.topSpacerForFixSpacing);
    parts.bg = map.Remap(parts.bg);
    parts.iconPanel = map.Remap(parts.iconPanel);
    parts.icon = map.Remap(parts.icon);
    parts.hasIconSpacer = map.Remap(parts.hasIconSpacer);
    parts.noIconSpacer = map.Remap(parts.noIconSpacer);
    parts.textGroup = map.Remap(parts.textGroup);
    parts.text = map.Remap(parts.text);
    parts.debugLabel = map.Remap(parts.debugLabel);
}

// ---- The model ----

namespace CharactersConversationDialogTypes {

ConversationModel::ConversationModel(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                                     std::vector<MessageData> allMessages)
    : myKinds(std::move(myKinds)), otherKinds(std::move(otherKinds)), allMessages(std::move(allMessages))
{
}

// Builds the view models from `allMessages`, which it leaves untouched, so calling it again
// restarts the conversation at its first line.
void ConversationModel::Init()
{
    curMessages.clear();
    nextMessages.clear();
    countCameraChanges = 0;
    const MessageData* previous = nullptr;
    int index = 0;
    for (const MessageData& message : allMessages) {
        // Counts the place within a run of lines by the same speaker. Speakers A, A, B, A get 0,
        // 1, 0, 0: a return after someone else starts a new run.
        index = previous && previous->CharacterKind == message.CharacterKind ? index + 1 : 0;
        MessageViewTypes::Model line;
        line.CharacterKind = message.CharacterKind;
        line.LangKind = message.LangKind;
        // The list of the other side decides alone. A speaker found in neither list stands on the
        // unmirrored side.
        line.IsInverted = std::find(otherKinds.begin(), otherKinds.end(), message.CharacterKind) != otherKinds.end();
        line.IndexInChain = index;
        line.OverrideCharacterKindForIcon = message.OverrideCharacterKindForIcon;
        line.SpeakerView = message.CharacterView;
        line.TalkAnimation = message.TalkAnimation;
        line.PostTalkAnimation = message.PostTalkAnimation;
        line.CameraStateData = message.CameraStateData;
        line.CameraStateRequester = message.RequesterCameraState;
        if (message.CameraStateData) ++countCameraChanges;
        nextMessages.push_back(std::move(line));
        previous = &message;
    }
    // The first line counts as shown from the start, so the dialog opens with one bubble and not
    // an empty column. A conversation without lines leaves both lists empty.
    if (!nextMessages.empty()) {
        curMessages.push_back(std::move(nextMessages.front()));
        nextMessages.pop_front();
    }
}

// Moves the next line to the shown ones and returns a copy of it, which stays valid when the list
// of shown lines grows. An empty result means the conversation is at its end.
std::optional<MessageViewTypes::Model> ConversationModel::GoToNextMessage()
{
    if (nextMessages.empty()) return std::nullopt;
    curMessages.push_back(std::move(nextMessages.front()));
    nextMessages.pop_front();
    return curMessages.back();
}

// Looks up the opacity by age, newest first. With {1, 0.6, 0.3} and five bubbles, index 4 gets 5 -
// 4 - 1 = 0, so 1; index 3 gets 0.6; index 0 has age 4, is clamped to the last entry and gets 0.3.
// An empty table leaves everything opaque.
float Opacity(const std::vector<float>& alphaArr, int index, int count)
{
    if (alphaArr.empty()) return 1.0f;
    const int last = static_cast<int>(alphaArr.size()) - 1;
    return alphaArr[static_cast<std::size_t>(std::clamp(count - index - 1, 0, last))];
}

} // namespace CharactersConversationDialogTypes

// ---- The dialog ----

void CharactersConversationDialog::Display(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                                           std::vector<MessageData> allMessages)
{
    auto conversation =
        std::make_shared<ConversationModel>(std::move(myKinds), std::move(otherKinds), std::move(allMessages));
    // Done before the conversation enters the queue, so that its first line is ready whenever its
    // turn comes.
    conversation->Init();
    // The queue shows a conversation through the plain display, which callers may not use themselves.
    const bool wasOpening = isOpening;
    isOpening = true;
    try {
        InternalDisplay(std::move(conversation), true);
    } catch (...) {
        isOpening = wasOpening;
        throw;
    }
    // Puts back the earlier value and not plain false: this call may come from inside Tap's hide,
    // which still needs the flag set.
    isOpening = wasOpening;
}

void CharactersConversationDialog::Display(bool refresh)
{
    // The flag is set while a conversation is being passed in or a tap moves on to the next one; a
    // plain display at any other time has no lines to show and is refused.
    if (!isOpening)
        throw NotSupportedException(
            "CharactersConversationDialog opens only with its lines: Display(my, other, lines)");
    QueueGameDialog::Display(refresh);
}

// Null until a conversation is current, which the refresh methods take as nothing to draw.
const CharactersConversationDialog::ConversationModel* CharactersConversationDialog::Current() const
{
    const auto& model = CurrentModel();
    return model && model->cur ? model->cur->get() : nullptr;
}

IConversationCamera& CharactersConversationDialog::Camera()
{
    // The scene's rig is the fallback, made on first use; a camera that is already set is kept.
    if (!camera) camera = std::make_shared<RigConversationCamera>();
    return *camera;
}

void CharactersConversationDialog::OnInitialization(bool fromCreation)
{
    QueueGameDialog::OnInitialization(fromCreation);
    Engine::Ref<CharactersConversationDialog> self(this);
    // Both buttons do the same, and either may be missing from the layout. The listeners hold a
    // reference that is checked on each click, so a click after the dialog is destroyed does
    // nothing.
    for (Engine::Button* button : {parts.button.Get(), parts.bgButton.Get()})
        if (button)
            lifetime.push_back(button->AddListener([self] {
                if (CharactersConversationDialog* alive = self.Get()) alive->Tap();
            }));
}

void CharactersConversationDialog::OnDestroyInternal()
{
    QueueGameDialog::OnDestroyInternal();
    // Drops the button listeners taken in OnInitialization.
    lifetime.clear();
}

// Adds the bubble of one line at the end of the column, for a refresh as well as a tap. Null means
// that there is no pool or that it gave no view; nothing has been added then.
MessageView* CharactersConversationDialog::AddBubble(const MessageViewTypes::Model& line)
{
    MessageViewPool* pool = parts.messageViewPool.Get();
    if (!pool) return nullptr;
    MessageView* view = pool->Get().Get();
    if (!view) return nullptr;
    // A view from the pool may sit anywhere among its siblings, and the layout follows their
    // order.
    view->GetGameObject().GetTransform().SetAsLastSibling();
    Engine::Ref<CharactersConversationDialog> self(this);
    // Set before the refresh, because the refresh is what calls it.
    view->SetSpeakerStep([self](const MessageViewTypes::Model& model) {
        if (CharactersConversationDialog* alive = self.Get()) alive->SpeakerStep(model);
    });
    view->Refresh(line);
    // Must stay after the refresh: SpeakerStep runs inside it and takes the number of bubbles as
    // the index of this line. Added earlier, the first line would be taken for index 1.
    bubbles.push_back(view);
    return view;
}

void CharactersConversationDialog::InternalRefresh()
{
    QueueGameDialog::InternalRefresh();
    // The column is rebuilt from the model, so the old views go back first and the list of
    // pointers to them is emptied with them.
    if (MessageViewPool* pool = parts.messageViewPool.Get()) pool->ReleaseAll();
    bubbles.clear();
    const ConversationModel* conversation = Current();
    // The marks are dropped only when the conversation changes. A refresh of the same one makes
    // its bubbles anew without playing the animations or moving the camera a second time.
    if (conversation != steppedFor) {
        steppedFor = conversation;
        steppedLines.clear();
    }
    if (!conversation) return;
    for (const MessageViewTypes::Model& line : conversation->curMessages) AddBubble(line);
    // The last bubble alone has the colour of a new message.
    for (std::size_t i = 0; i < bubbles.size(); ++i) bubbles[i]->SetTextColor(i + 1 == bubbles.size());
    RefreshButtonText();
    RefreshOpacities();
}

// Shows the next line or, when there is none left, closes the conversation or gives the place to a
// waiting one.
void CharactersConversationDialog::Tap()
{
    if (!IsVisibleState()) return;
    const auto& model = CurrentModel();
    if (!model || !model->cur) return;
    ConversationModel& conversation = **model->cur;
    // Changes the model first, so a later refresh rebuilds the column with this line included.
    const std::optional<MessageViewTypes::Model> next = conversation.GoToNextMessage();
    if (!next) {
        // Read before the call below, which may take the waiting conversation out of the queue and
        // change the answer.
        const bool another = !model->next.empty();
        // The next conversation is shown through the plain Display, which throws without this
        // flag.
        isOpening = true;
        try {
            HideOrShowNext();
        } catch (...) {
            isOpening = false;
            throw;
        }
        isOpening = false;
        // The final hide tells in its own time; a waiting conversation that takes the place ends this one now.
        if (another) conversationEnded.Raise();
        return;
    }
    MessageView* view = AddBubble(*next);
    if (!view) return;
    // Bubbles added by a tap unfold; those rebuilt by a refresh appear at full height at once.
    view->SetTextColor(true);
    view->PlayAppearance();
    RefreshButtonText();
    // The bubble before the new one was the newest until now and gives up that colour; older ones
    // have lost it already.
    if (bubbles.size() >= 2) bubbles[bubbles.size() - 2]->SetTextColor(false);
    RefreshOpacities();
}

void CharactersConversationDialog::RefreshButtonText()
{
    Engine::Text* label = parts.buttonText.Get();
    const ConversationModel* conversation = Current();
    if (!label || !conversation) return;
    // Asks for the lines still to come, so the label turns to "ok" as soon as the last line is on
    // screen.
    TextLabelExtension::SetTextFixedTranslated(*label, conversation->nextMessages.empty() ? "ok" : "next");
}

void CharactersConversationDialog::RefreshOpacities()
{
    const int count = static_cast<int>(bubbles.size());
    // Goes over the whole column, since each new bubble makes the others one step older.
    for (int i = 0; i < count; ++i)
        bubbles[static_cast<std::size_t>(i)]->SetAlpha(CharactersConversationDialogTypes::Opacity(alphaArr, i, count));
}

// Plays the line's animation and moves the camera, once for each line of a conversation however
// often its bubble is refreshed.
void CharactersConversationDialog::SpeakerStep(const MessageViewTypes::Model& line)
{
    // A line without a talk animation ends here, and the camera step below is skipped with it.
    if (line.TalkAnimation.empty() || IsBlank(line.TalkAnimation)) return;
    // Lines have no id of their own: a bubble's place among those shown is its line's place in the conversation.
    const std::size_t index = bubbles.size();
    // Grows the marks up to this line; the new places start unmarked and the earlier ones keep
    // their value.
    if (steppedLines.size() <= index) steppedLines.resize(index + 1, false);
    if (steppedLines[index]) return;
    if (Playables::ObjectAnimations* speaker = line.SpeakerView.Get()) {
        // Marked before playing, so a speaker that is inactive or fails is not tried again at the
        // next refresh.
        steppedLines[index] = true;
        // An inactive speaker skips the animation alone; the camera still moves for the line.
        if (speaker->GetGameObject().ActiveInHierarchy()) {
            // A speaker without these animations talks without them: the line is shown all the same.
            try {
                if (!line.PostTalkAnimation.empty()) speaker->SetCustomIdle(line.PostTalkAnimation);
                speaker->Play(line.TalkAnimation);
            } catch (const std::exception& e) {
                // The shipped characters have no talk animations yet: a warning, not an error of every line.
                ConversationLogger().LogWarning(fmt::format("the speaker '{0}' could not play '{1}': {2}",
                                                            line.CharacterKind, line.TalkAnimation, e.what()));
            }
        }
    } else if (line.SpeakerView.IsAssigned()) {
        // The reference was set but its object is gone. That is logged once, and the line goes on
        // to its camera state.
        steppedLines[index] = true;
        ConversationLogger().LogError(fmt::format("is destroyed {0}={1}", "speakerView", line.CharacterKind));
    } else {
        // No speaker was ever given: neither mark nor camera move follows.
        return;
    }
    if (!line.CameraStateData) return;
    // A line that names no requester has its state applied in the name of the dialog.
    const void* requester = line.CameraStateRequester ? line.CameraStateRequester : this;
    Camera().Apply(line.CameraStateData, requester, CameraDuration);
    // Adds up over the conversations shown in a row and is taken back to zero in PostHide.
    ++pushedCameraStates;
}

void CharactersConversationDialog::PostHide()
{
    QueueGameDialog::PostHide();
    if (MessageViewPool* pool = parts.messageViewPool.Get()) pool->ReleaseAll();
    bubbles.clear();
    // Forgotten on purpose: a later conversation could be allocated at the same address and would
    // otherwise pass for one whose lines have had their steps.
    steppedFor = nullptr;
    steppedLines.clear();
    // Exactly the states this dialog applied, over every conversation shown since it opened: the camera goes
    // back through them at once but for the last step.
    const int pops = std::exchange(pushedCameraStates, 0);
    // With three states the durations are 0, 0 and CameraDuration, so the one visible move is the
    // last. With none the loop does not run.
    for (int i = 0; i < pops; ++i) Camera().Pop(this, i + 1 == pops ? CameraDuration : 0.0f);
    // Comes last, when the bubbles, marks and camera count are cleared, so a listener that opens
    // another conversation starts from a clean state.
    conversationEnded.Raise();
}

// Shows 28 speakers, mostly in pairs with and without a prefix, to compare the icons the kind
// mapping picks: "bear", for one, turns into "ch_bear". The texts are the numbers 0 to 27, and
// with both side lists empty no bubble is mirrored.
void CharactersConversationDialog::TestDisplay0()
{
    const char* kinds[] = {"ch_onyra",          "onyra",          "ch_doc",          "doc",
                           "ch_girl",           "girl",           "ch_sam",          "sam",
                           "ch_lucy",           "lucy",           "ch_father",       "father",
                           "ch_dungeon_master", "dungeon_master", "ch_crowley",      "crowley",
                           "ch_bandit",         "bandit",         "ch_police",       "police",
                           "ch_trader",         "trader",         "ch_pilot",        "pilot",
                           "un_bear",           "bear",           "en_bandit_melee", "bandit_melee"};
    std::vector<MessageData> lines;
    int number = 0;
    for (const char* kind : kinds) {
        MessageData line;
        line.CharacterKind = kind;
        line.LangKind = std::to_string(number++);
        line.TalkAnimation = "talk";
        line.OverrideCharacterKindForIcon = ICharactersConversationDialog::GetOverrideCharacterKindForIcon(kind);
        lines.push_back(std::move(line));
    }
    Display({}, {}, std::move(lines));
}

// Tries text lengths and run lengths together in 34 lines. The speakers have no scene object, so
// neither animations nor camera moves take part.
void CharactersConversationDialog::TestDisplay1()
{
    const std::string sentence = "abc 123 asd dsfk 45 dsf";
    std::vector<std::string> texts{"", "hello", sentence};
    // Adds the sentence repeated two to six times, which makes eight texts with the empty one, the
    // greeting and the single sentence.
    for (int times = 2; times <= 6; ++times) {
        std::string repeated = sentence;
        for (int i = 1; i < times; ++i) repeated += " " + sentence;
        texts.push_back(std::move(repeated));
    }
    std::vector<MessageData> lines;
    auto add = [&lines](const std::string& kind, bool mine, const std::string& text) {
        MessageData line;
        line.CharacterKind = kind;
        // The suffix tells the sides apart on screen and keeps the empty text from giving an empty
        // bubble.
        line.LangKind = text + (mine ? " (p)" : " (t)");
        line.TalkAnimation = "talk";
        lines.push_back(std::move(line));
    };
    std::size_t next = 0;
    // Hands out the texts in turn and starts over after the eighth, so the lengths fall on
    // different speakers and places in a run.
    auto text = [&texts, &next] { return texts[next++ % texts.size()]; };
    // Single lines, then runs of two and of three, each side in turn.
    for (int i = 0; i < 8; ++i)
        add(i % 4 < 2 ? (i % 2 == 0 ? "un_naga" : "un_bear") : (i % 2 == 0 ? "un_razor" : "un_boom_boom"), i % 2 == 0,
            text());
    for (int run = 0; run < 6; ++run)
        for (int i = 0; i < 2; ++i) add(run % 2 == 0 ? "un_razor" : "un_boom_boom", run % 2 == 0, text());
    for (int run = 0; run < 2; ++run)
        for (int i = 0; i < 3; ++i) add(run % 2 == 0 ? "un_naga" : "un_bear", run % 2 == 0, text());
    // Two runs of four, numbered 1 to 4, bring the places in a run up to index 3.
    for (int i = 1; i <= 4; ++i) add("un_naga", true, std::to_string(i));
    for (int i = 1; i <= 4; ++i) add("un_bear", false, std::to_string(i));
    Display({"un_naga", "un_razor"}, {"un_bear", "un_boom_boom"}, std::move(lines));
}

// A short talk with four speakers, two on each side. The two lines of "un_razor" in a row are its
// one run, with places 0 and 1; every other line starts anew and shows its icon.
void CharactersConversationDialog::TestDisplay2()
{
    const std::pair<const char*, const char*> said[] = {
        {"un_cat", "hi"}, {"en_tree", "who"},  {"un_razor", "us"},  {"un_razor", "go"},
        {"en_bat", "no"}, {"en_tree", "stay"}, {"un_cat", "never"}, {"en_bat", "then fight"}};
    std::vector<MessageData> lines;
    for (const auto& [kind, text] : said) {
        MessageData line;
        line.CharacterKind = kind;
        line.LangKind = text;
        line.TalkAnimation = "talk";
        lines.push_back(std::move(line));
    }
    Display({"un_cat", "un_razor"}, {"en_tree", "en_bat"}, std::move(lines));
}

// ---- The seam ----

SceneConversationDialog::SceneConversationDialog(CharactersConversationDialog& dialog)
    : dialog(&dialog), forward(dialog.ConversationEnded().Subscribe([this] { hided.Raise(); }))
{
}

SceneConversationDialog::~SceneConversationDialog() = default;

// Passes the conversation on to the scene's dialog; its end comes back through the subscription
// made in the constructor.
void SceneConversationDialog::Display(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                                      std::vector<MessageData> allMessages)
{
    CharactersConversationDialog* shown = dialog.Get();
    if (!shown) {
        ConversationLogger().LogError("stop because the conversation dialog is gone: the conversation ends unshown");
        // Raised at once although nothing was shown, so that whoever waits for the end of this
        // conversation goes on.
        hided.Raise();
        return;
    }
    shown->Display(std::move(myKinds), std::move(otherKinds), std::move(allMessages));
}

bool SceneConversationDialog::IsShown() const
{
    const CharactersConversationDialog* shown = dialog.Get();
    // A destroyed dialog counts as not shown.
    return shown && shown->IsShown();
}

} // namespace Game::Dialogs
