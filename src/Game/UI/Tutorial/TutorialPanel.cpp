/*
 * Presents a tutorial step from the current model: a message box, an arrow, and either a block
 * over the screen or a dark frame round a target. InternalRefresh applies the text first, then the
 * arrow, then the blocks. The message box is first placed against the screen edge and, when a
 * target is framed, placed again against the hole. ForceHide and ReturnLastModel put a step aside
 * and bring it back, as a comic does while it plays.
 */
#include "Game/UI/Tutorial/TutorialPanel.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Game::Tutorial {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (Engine::GameObject* alive = object.Get()) alive->SetActive(active);
}

// These are the kinds TutorialBlackoutTarget::SetTarget can frame; a new kind of frame has to be
// added in both places.
bool IsSelection(TutorialTypeBlock kind)
{
    return kind == TutorialTypeBlock::Selection || kind == TutorialTypeBlock::Selection3D ||
           kind == TutorialTypeBlock::SelectionInWorldCanvas;
}

} // namespace

TutorialPanel* TutorialPanel::Find()
{
    // Disabled panels count too, since a hidden one must still be found to bring its step back.
    auto found = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<TutorialPanel>();
    return found.empty() ? nullptr : found.front();
}

void TutorialPanel::BlockTouches()
{
    // The empty message hides the text box, and no target is needed because All does not use the
    // frame.
    Display(Model("", false, TypeBlock::All, nullptr, AlignMessage::Top, 200.0f, 45.0f, true));
}

void TutorialPanel::Show3DArrow(Engine::Ref<Engine::Transform> gameObjectTarget, bool isBlockedTouches, std::string msg)
{
    Display(Model(std::move(msg), false, TypeBlock::Selection3D, std::move(gameObjectTarget), AlignMessage::Top, 200.0f,
                  45.0f, isBlockedTouches));
}

bool TutorialPanel::IsActive() const
{
    return GetGameObject().ActiveInHierarchy() && Engine::Component::Enabled();
}

void TutorialPanel::ForceHide()
{
    // Returning early leaves lastModel alone, so a second call while hidden does not lose the step
    // stored by the first.
    if (!IsActive()) return;
    // Taken before Hide, after which the current model may no longer be there.
    lastModel = CurrentModel();
    Hide();
}

void TutorialPanel::ReturnLastModel()
{
    if (!lastModel) return;
    // The stored model is taken out before it is displayed, so it comes back only once and
    // whatever Display sets off finds nothing stored.
    TutorialPanelModelPtr model = std::move(lastModel);
    lastModel.reset();
    Display(std::move(model));
}

Engine::Button* TutorialPanel::AllScreenBt() const
{
    return allScreenButton.Get();
}

void TutorialPanel::OnInitialization(bool fromCreation)
{
    AbstractView<TutorialPanelModelPtr>::OnInitialization(fromCreation);
    SetCheckerLogsEnabled(false);
}

void TutorialPanel::InternalRefresh()
{
    AbstractView<TutorialPanelModelPtr>::InternalRefresh();
    const TutorialPanelModelPtr& model = CurrentModel();
    if (!model) return;
    // Must run before RefreshBlocks: it switches the text box on or off, and RefreshPositionText
    // skips a box that is off.
    ShowMessage(model->Message);
    SetActiveArrow(model->NeedArrow);
    RefreshBlocks();
}

void TutorialPanel::ShowMessage(const std::string& text)
{
    if (Engine::RectTransform* box = textTransform.Get()) box->GetGameObject().SetActive(!text.empty());
    if (Engine::Text* label = message.Get()) label->SetText(text);
    RefreshPositionText();
}

void TutorialPanel::SetActiveArrow(bool isActive)
{
    SetActive(arrowAnimation, isActive);
}

float TutorialPanel::DefaultOffsetY()
{
    // Read once and kept, so later moves of the box do not change it. Without a box, 0 is kept.
    if (!defaultOffestY) {
        const Engine::RectTransform* box = textTransform.Get();
        defaultOffestY = box ? box->GetTransform().LocalPosition().y : 0.0f;
    }
    return *defaultOffestY;
}

// Places the box above or below the hole, or at the screen edge when no hole is given, then
// corrects a place that would leave the screen. Without a model it uses Top with no offset.
void TutorialPanel::RefreshPositionText(const Engine::RectTransform* targetRect)
{
    Engine::RectTransform* box = textTransform.Get();
    if (!box || !box->GetGameObject().ActiveSelf()) return;
    const TutorialPanelModelPtr& model = CurrentModel();
    const TutorialAlignMessage align = model ? model->AlignMessage : TutorialAlignMessage::Top;
    const float d = model ? model->OffsetY.value_or(0.0f) : 0.0f;
    const float x = box->AnchoredPosition().x;
    // h: the height of the anchors and the pivot (0 the bottom edge, 1 the top edge); y: the anchored position.
    struct Placement {
        float h = 0.0f;
        float y = 0.0f;
    };
    // Call only with a target. With a hole from 200 to 300 and d = 20, the box's lower edge is put
    // at 20 + 100 + 200 = 320, which is 20 above the hole.
    const auto above = [&] { return Placement{0.0f, d + targetRect->GetRect().height + targetRect->OffsetMin().y}; };
    // Counts down from the top edge. On a screen 600 high the same hole has a top offset of -300,
    // so y = -300 - 20 - 100 = -420: the box's top edge is at 180, 20 below the hole.
    const auto below = [&] { return Placement{1.0f, targetRect->OffsetMax().y - d - targetRect->GetRect().height}; };
    Placement placement;
    switch (align) {
    case TutorialAlignMessage::Top:
        // Without a hole the box hangs d below the top edge; Bottom puts it d above the lower
        // edge.
        placement = targetRect ? above() : Placement{1.0f, -d};
        break;
    case TutorialAlignMessage::Bottom:
        placement = targetRect ? below() : Placement{0.0f, d};
        break;
    default:
        throw std::out_of_range(fmt::format("Unknown aligment : {0}", static_cast<int>(align)));
    }

    // A hole near an edge leaves no room on its side for the box, and an edge offset can be taller than the
    // screen: the box would stand off the screen and the player would never read the step. It goes to the other
    // side of the hole when it fits there, else it is held inside the screen.
    const float screen = box->ParentRect().height;
    const float boxHeight = box->SizeDelta().y;
    // Brings both anchorings to one measure, the height of the box's lower edge above the screen's
    // bottom. For y = -420, a screen of 600 and a box of 150 that is 30. Comparing h exactly is
    // sound because it is only ever set to 0 or 1.
    const auto lowerEdge = [&](Placement p) { return p.h == 0.0f ? p.y : screen + p.y - boxHeight; };
    const auto fits = [&](Placement p) {
        const float lower = lowerEdge(p);
        return lower >= 0.0f && lower + boxHeight <= screen;
    };
    // A parent without height gives nothing to measure against, so the placement is then left as
    // computed.
    if (screen > 0.0f && targetRect && !fits(placement)) {
        const Placement other = align == TutorialAlignMessage::Top ? below() : above();
        if (fits(other)) placement = other;
    }
    if (screen > 0.0f && !fits(placement)) {
        // Taller than the screen, the box keeps its top edge on it: the text begins there.
        const float lower = std::min(std::max(lowerEdge(placement), 0.0f), screen - boxHeight);
        // The reverse of lowerEdge. A box of 150 that would start at 500 on a screen of 600 is
        // held at 450, which for a top anchor gives y = 450 + 150 - 600 = 0.
        placement.y = placement.h == 0.0f ? lower : lower + boxHeight - screen;
    }
    // Pivot and anchors share the height h, so y is the distance from that screen edge to the same
    // edge of the box. The box spans the full width, with x as read before the anchors changed.
    box->SetPivot({box->Pivot().x, placement.h});
    box->SetAnchorMin({0.0f, placement.h});
    box->SetAnchorMax({1.0f, placement.h});
    box->SetAnchoredPosition({x, placement.y});
}

void TutorialPanel::RefreshBlocks()
{
    const TutorialPanelModelPtr& model = CurrentModel();
    const TutorialTypeBlock kind = model ? model->TypeBlock : TutorialTypeBlock::None;
    // Both blocks and the frame are set on every refresh, so those of the previous step go off.
    SetActive(HudBlock, kind == TutorialTypeBlock::Hud);
    SetActive(AllBlock, kind == TutorialTypeBlock::All);
    TutorialBlackoutTarget* blackout = blackoutTarget.Get();
    if (blackout) blackout->GetGameObject().SetActive(IsSelection(kind));
    // The box then keeps the place ShowMessage gave it.
    if (!blackout || !IsSelection(kind)) return;
    try {
        blackout->SetTarget(model->Target, model->ArrowAngle, kind, model->IsBlockedTouches);
    } catch (const std::invalid_argument& e) {
        // A target the kind cannot frame: better no dark frame and free touches than a screen the player cannot use.
        ViewLogger().LogError(e.what());
        blackout->GetGameObject().SetActive(false);
        // With the frame off, the box is placed by the screen edge again.
        RefreshPositionText();
        return;
    }
    RefreshPositionText(blackout->TargetRect());
}

// The stored step and the kept offset belong to the running panel and are not copied.
Engine::Component* TutorialPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TutorialPanel>();
    copy->message = message;
    copy->textTransform = textTransform;
    copy->arrowAnimation = arrowAnimation;
    copy->allScreenButton = allScreenButton;
    copy->HudBlock = HudBlock;
    copy->AllBlock = AllBlock;
    copy->blackoutTarget = blackoutTarget;
    return copy;
}

// Each reference copied above still names the source's part until it is remapped here, so the two
// lists must stay in step.
void TutorialPanel::RemapReferences(const Engine::CloneMap& map)
{
    message = map.Remap(message);
    textTransform = map.Remap(textTransform);
    arrowAnimation = map.Remap(arrowAnimation);
    allScreenButton = map.Remap(allScreenButton);
    HudBlock = map.Remap(HudBlock);
    AllBlock = map.Remap(AllBlock);
    blackoutTarget = map.Remap(blackoutTarget);
}

} // namespace Game::Tutorial
