/*
 * Builds the object trees of the two patrol supply dialogs in code and hands their pieces over
 * through Bind. BuildParts makes the tree both share; each Build then adds what is its own,
 * attaches the dialog component, binds it and configures its close panel. The object is inactive
 * before anything is put on it and is still inactive when Build returns, so showing it is left to
 * the dialog.
 */
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialogBuild.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Battle/BattleDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/PetDialogsBuild.h"
#include "Game/UI/Dialogs/Patrol/OLDPatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialog.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

// Both anchors are the same point, so w and h are the real size and x, y place the centre relative
// to that point. The title, At(0, -110, 900, 90) from the top edge, therefore spans 65 to 155
// below it.
Place At(float x, float y, float w, float h, Engine::Vector2 anchor = {0.5f, 0.5f})
{
    return {anchor, anchor, {0.5f, 0.5f}, {x, y}, {w, h}};
}

Engine::ScrollRect& MakeScroll(Engine::GameObject& parent, const char* name)
{
    return *Child(parent, name).AddComponent<Engine::ScrollRect>();
}

} // namespace

// Fills an object the caller has already made. Without the apply button, Parts::button stays an
// empty reference, so code that uses it has to test it first.
PatrolApplySupplyDialog::Parts PatrolApplySupplyDialogBuild::BuildParts(Engine::GameObject& object,
                                                                        bool withApplyButton)
{
    Fill(object, "#16202B", true);
    PatrolApplySupplyDialog::Parts p;
    p.titleText = Label(Child(object, "Title", At(0, -110, 900, 90, {0.5f, 1.0f})), 60, "#FFFFFF");
    if (Engine::Text* title = p.titleText.Get()) title->SetTextFixed("Supply", false);

    Engine::GameObject& petRow = Child(object, "PetMembers", At(0, -340, 1000, 290, {0.5f, 1.0f}));
    p.petMembersContainer = &petRow.GetTransform();
    p.petMembers = BattleDialogsBuild::MakeMembers(petRow, Game::User::MaxPetMembersCount);
    // Has the same rectangle as the pets' row, 195 to 485 below the top edge, so only one of the
    // two may be active at a time.
    Engine::GameObject& skillRow = Child(object, "SkillMembers", At(0, -340, 1000, 290, {0.5f, 1.0f}));
    p.skillMembersContainer = &skillRow.GetTransform();
    skillRow.SetActive(false);

    // The lists under the member row; on the special cards' side the container may reach up over the row.
    Engine::GameObject& candidates = Child(object, "Candidates", {{0, 0}, {1, 1}, {0.5f, 1.0f}, {}, {}});
    auto* rect = candidates.GetComponent<Engine::RectTransform>();
    // The anchors stretch over the whole parent, so the offsets act as margins: 30 at the sides,
    // 420 at the bottom and 520 at the top. That leaves 35 below the member row and 20 above the
    // bottle, which spans 200 to 400 from the bottom edge. Moving either of them means changing
    // these numbers too.
    rect->SetOffsetMin({30, 420});
    rect->SetOffsetMax({-30, -520});
    p.candidatesContainer = rect;
    Engine::ScrollRect& petScroll = MakeScroll(candidates, "PetsScroll");
    p.petScrollRect = &petScroll;
    p.petCardViewPool = &PetDialogsBuild::MakeCardPool(petScroll.GetGameObject(), "PetsPool", true);
    Engine::ScrollRect& skillScroll = MakeScroll(candidates, "SkillsScroll");
    p.skillScrollRect = &skillScroll;
    p.skillCardViewPool = &PetDialogsBuild::MakeCardPool(skillScroll.GetGameObject(), "SkillsPool", true);

    Engine::GameObject& bottle = Child(object, "Bottle", At(0, 300, 1000, 200, {0.5f, 0.0f}));
    Fill(bottle, "#1F2D3A");
    auto* picture = Child(bottle, "BootleImage", At(-400, 0, 140, 140)).AddComponent<Engine::Image>();
    // The picture is decoration and must not catch presses.
    picture->SetRaycastTarget(false);
    p.bootleImage = picture;
    p.labelBootleKind = Label(Child(bottle, "Kind", At(-80, 40, 420, 60)), 34, "#B0BEC5");
    p.labelBottleValue = Label(Child(bottle, "Value", At(-80, -40, 420, 70)), 52, "#FFFFFF");
    if (withApplyButton) {
        Engine::GameObject& apply = Child(bottle, "ApplyButton", At(330, 0, 280, 140));
        Engine::Image& face = Fill(apply, "#3D8C5A", true);
        auto* button = apply.AddComponent<Engine::Button>();
        button->SetTargetGraphic(&face);
        p.button = button;
        Label(Child(apply, "Text"), 40, "#FFFFFF")->SetTextFixed("OK", false);
    }
    // One entry for each side the dialog can open on; Bind passes them to the bottle, so a further
    // side would need its own entry here.
    p.tabDependentSettings = {{PatrolApplySupplyDialog::TabType::Pets, "ic_elixir.common.ui", "elixir"},
                              {PatrolApplySupplyDialog::TabType::Skills, "ic_energy.common.ui", "energy"}};
    return p;
}

PatrolApplySupplyDialog& PatrolApplySupplyDialogBuild::Build(Engine::Transform& dialogs)
{
    Engine::GameObject& object = Child(dialogs.GetGameObject(), "PatrolApplySupplyDialog");
    object.SetActive(false);
    PatrolApplySupplyDialog::Parts p = BuildParts(object, true);
    auto* dialog = object.AddComponent<PatrolApplySupplyDialog>();
    dialog->Bind(std::move(p));
    dialog->Configure({.closePanel = &ClosePanel::BuildAt(object)});
    // This is how ScenePatrolSupplyDialog finds the dialog; without it the room views could not
    // open it.
    object.AddComponent<PatrolApplySupplyDialogSingleton>();
    return *dialog;
}

// No singleton component is added here, so the returned reference is the caller's direct way to
// this dialog.
OLDPatrolApplySupplyDialog& OLDPatrolApplySupplyDialogBuild::Build(Engine::Transform& dialogs)
{
    Engine::GameObject& object = Child(dialogs.GetGameObject(), "OLDPatrolApplySupplyDialog");
    object.SetActive(false);
    OLDPatrolApplySupplyDialog::Parts p;
    p.supply = PatrolApplySupplyDialogBuild::BuildParts(object, false);
    // The special cards have a member row of their own here, where the pets' row stands.
    if (auto* skillRow = p.supply.skillMembersContainer.Get())
        p.skillMembers = BattleDialogsBuild::MakeMembers(skillRow->GetGameObject(), Game::User::MaxSkillMembersCount);
    p.subTitle = Label(Child(object, "SubTitle", At(0, -175, 900, 50, {0.5f, 1.0f})), 34, "#B0BEC5");
    // Replaces the title BuildParts has set, so it has to come after that call.
    if (Engine::Text* title = p.supply.titleText.Get()) title->SetTextFixed("Supply (older)", false);
    auto* dialog = object.AddComponent<OLDPatrolApplySupplyDialog>();
    dialog->Bind(std::move(p));
    dialog->Configure({.closePanel = &ClosePanel::BuildAt(object)});
    return *dialog;
}

} // namespace Game::Dialogs
