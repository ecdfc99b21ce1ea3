/*
 * Drives the dialog of one skill card: its stats now and at the next level, the upgrade button,
 * and the arrows to the neighbouring cards. Display(kind) stores the kind with a factory that
 * builds the model through CreateModel, and InternalRefresh writes that model into the parts that
 * are bound. An arrow swaps kind and factory and refreshes the open dialog. The upgrade button
 * starts a coroutine that checks the card, sends the request and plays "upgrade" once it is
 * answered. The shown kind and the factory must change together, which is why DisplayKind sets
 * both.
 */
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/CardEntities/ProtoEntitiesExtensions.CardEntities.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/OnyraCardData.h"
#include "Game/UI/Dialogs/Characters/CardUpgradeRoutine.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

using StatsModel = Widgets::OnyraSkillStatsPanelTypes::Model;
using StatModel = Widgets::OnyraSkillStatsPanelTypes::StatModel;

const Logger& DialogLogger()
{
    static const Logger& instance = Logger::Create("SkillDialogScript");
    return instance;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* alive = object.Get()) alive->SetActive(active);
}

// The stats of a card at one level; the flags say which of the optional rows it has.
struct Stats {
    std::optional<int> strength;
    std::optional<int> healing;
    int charges = 0;
    int application = 0;
    int energyPerCharge = 0;
    std::optional<int> concentration;
};

// The description decides which optional rows exist: damage gives strength, healing gives healing,
// and damage or a state gives concentration. Without a description only charges, application and
// energy per charge are filled. CreateModel passes the same description for both levels, so both
// have the same rows.
Stats StatsOf(const OnyraCardData& data, const AbilityUIDescription* description)
{
    const bool hasDamage = description && description->HasDamage;
    const bool hasHealing = description && description->HasHealing;
    const bool hasState = description && description->HasState;
    Stats stats;
    if (hasDamage) stats.strength = data.Strength();
    if (hasHealing) {
        const auto& args = data.Args();
        // "health" wins when the data has both arguments. With neither, the row stays and shows 0,
        // and the error names the kind.
        if (auto health = args.TryGetInt("health")) {
            stats.healing = *health;
        } else if (auto heal = args.TryGetInt("heal")) {
            stats.healing = *heal;
        } else {
            DialogLogger().LogError(fmt::format("no healing argument (health, heal), kind={0}", data.Kind()));
            stats.healing = 0;
        }
    }
    stats.energyPerCharge = data.EnergyInCharge();
    // A configuration without energy per charge would divide by zero: the card shows no charges instead.
    if (stats.energyPerCharge == 0) {
        DialogLogger().LogError(fmt::format("the energy per charge is 0, kind={0}", data.Kind()));
        stats.charges = 0;
    } else {
        // Integer division drops a part charge: energy 250 at 100 per charge gives 2 charges.
        stats.charges = data.Energy() / stats.energyPerCharge;
    }
    stats.application = data.RequiredMana();
    if (hasDamage || hasState) stats.concentration = data.Intelligence();
    return stats;
}

// The row layout differs from NextStats: here the first field is the value itself and the second
// is 0, so a strength of 40 becomes {40, 0}. IsFullInfo tells the two layouts apart.
StatsModel CurrentStats(const Stats& stats)
{
    auto row = [](int value) { return std::optional<StatModel>(StatModel{value, 0}); };
    StatsModel model;
    model.IsFullInfo = false;
    if (stats.strength) model.Strength = row(*stats.strength);
    if (stats.healing) model.Healing = row(*stats.healing);
    model.Charges = row(stats.charges);
    model.Application = row(stats.application);
    model.EnergyPerCharge = row(stats.energyPerCharge);
    if (stats.concentration) model.Concentration = row(*stats.concentration);
    return model;
}

StatsModel NextStats(const Stats& now, const Stats& next)
{
    auto change = [](std::optional<int> current, std::optional<int> value) -> std::optional<StatModel> {
        // A row is left out when either level lacks it or when it does not change. Strength going
        // from 40 to 46 gives {6, 46}, the change and then the new value; 40 to 40 gives no row.
        if (!current || !value || *current == *value) return std::nullopt;
        return StatModel{*value - *current, *value};
    };
    StatsModel model;
    model.IsFullInfo = true;
    model.Strength = change(now.strength, next.strength);
    model.Healing = change(now.healing, next.healing);
    model.Charges = change(now.charges, next.charges);
    model.Application = change(now.application, next.application);
    model.EnergyPerCharge = change(now.energyPerCharge, next.energyPerCharge);
    model.Concentration = change(now.concentration, next.concentration);
    return model;
}

} // namespace

std::string SkillDialogTypes::Model::Description() const
{
    return SkillAdapter->GetDescription();
}

// A card the user does not own is made with level 0 in CreateModel, so it counts as locked.
bool SkillDialogTypes::Model::IsLocked() const
{
    return SkillAdapter->Card()->Level() < 1;
}

std::shared_ptr<const Elements::ResourceViewTypes::IModel> SkillDialogTypes::Model::UpgradePrice() const
{
    return SkillAdapter->UpgradeCost();
}

int SkillDialogTypes::Model::Level() const
{
    return SkillAdapter->Level();
}

// Looks the card up anew on each call, so a model built after an upgrade has the new level and
// stats. An empty kind throws.
std::shared_ptr<const SkillDialogScript::Model> SkillDialogScript::CreateModel(const std::string& kind)
{
    if (kind.empty()) throw ArgumentNullException("kind");
    Game::User* user = UserHolder::User();
    std::shared_ptr<Skill> skill = user ? user->GetSkill(kind) : nullptr;
    // With no user, or a card not owned, a new card of level 0 takes its place, so the code below
    // has a card to work on.
    if (!skill) skill = std::make_shared<Skill>(ProtoEntitiesExtensions::OnyraCard(kind, 0, 0, 0));
    auto model = std::make_shared<Model>();
    model->SkillKind = kind;
    model->SkillAdapter = std::make_shared<SkillInfoDialogAdapter>(skill);
    const AbilityUIDescription* description = model->SkillAdapter->UIDescription();

    const OnyraCardConfig& config = skill->Config();
    const OnyraCardData now(config, skill->Level());
    const Stats nowStats = StatsOf(now, description);
    model->CurStatsPanel = CurrentStats(nowStats);
    // At the highest level there is no next one to compare with: NextStatsPanel stays empty and
    // InternalRefresh hides that panel. Below it, a card of level 3 is compared with the same
    // configuration at level 4.
    if (!skill->IsMaxLevel()) {
        const OnyraCardData next(config, skill->Level() + 1);
        model->NextStatsPanel = NextStats(nowStats, StatsOf(next, description));
    }
    // The third argument tells whether enough cards are collected: true for 10 of 10 or 12 of 10,
    // false for 9 of 10.
    model->Card = Elements::SkillCardTypes::Model(skill->Cards(), skill->MaxCards(),
                                                  skill->Cards() >= skill->MaxCards(), skill->Level(), kind, skill);
    return model;
}

void SkillDialogScript::Display(const std::string& kind)
{
    // CreateModel checks this too, but throwing here comes before shownKind and the factory
    // change, so a bad call leaves the shown card as it was.
    if (kind.empty()) throw ArgumentNullException("kind");
    DisplayKind(kind, true);
}

void SkillDialogScript::DisplayKind(const std::string& kind, bool display)
{
    shownKind = kind;
    // The factory captures its own copy of the kind, so it does not depend on the caller's string
    // or on shownKind.
    modelContainer.emplace(std::function<std::shared_ptr<const Model>()>([kind] { return CreateModel(kind); }));
    // The base call is qualified because this class's own Display(bool) throws. Stepping with the
    // arrows passes false: the dialog is already up and needs only new contents.
    if (display)
        AbstractViewBase::Display(true);
    else
        Refresh();
}

// This overload and the next carry no kind, and without one there is nothing to build a model
// from, so both refuse.
void SkillDialogScript::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("SkillDialogScript shows a kind: use Display(kind)");
}

void SkillDialogScript::Display(std::shared_ptr<const Model> model)
{
    (void)model;
    throw NotSupportedException("SkillDialogScript shows a kind: use Display(kind)");
}

// The index of the shown kind among the user's skills, or -1 when there is no user or the card is
// not owned. The arrows rely on that -1.
int SkillDialogScript::CurrentPosition() const
{
    const Game::User* user = UserHolder::User();
    if (!user) return -1;
    const auto& skills = user->Skills();
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (skills[i]->Kind() == shownKind) return static_cast<int>(i);
    return -1;
}

void SkillDialogScript::RefreshForOtherSkill(int direction)
{
    if (direction != -1 && direction != 1) {
        DialogLogger().LogError(fmt::format("Unexpected direction = {0}", direction));
        throw ArgumentException(fmt::format("bad {0}={1}", "direction", direction));
    }
    const Game::User* user = UserHolder::User();
    const int count = user ? static_cast<int>(user->Skills().size()) : 0;
    const int current = CurrentPosition();
    // With 5 cards, position 1 and direction 1 give 2. Position 4 and direction 1 give 5, which is
    // out of range, so the target falls back to 4 and the same card is refreshed. From -1,
    // direction 1 gives the first card, 0.
    int target = current + direction;
    if (target < 0 || target >= count) target = current;
    // Still negative means a card that is not owned and no card to step to. This also covers a
    // missing user: the count is 0 then, so the target ends at -1 and the user is not dereferenced
    // below.
    if (target < 0) return;
    DisplayKind(user->Skills()[static_cast<std::size_t>(target)]->Kind(), false);
    PlayAnimatorState(direction < 0 ? "prev" : "next");
}

// Layer 1 is put to "empty" first, so a "prev", "next" or "upgrade" still playing does not go on
// while the dialog hides.
void SkillDialogScript::PlayHide()
{
    PlayAnimatorState("empty");
    BaseGameDialog::PlayHide();
}

void SkillDialogScript::PlayAnimatorState(const std::string& stateName)
{
    Engine::Animator* animator = parts.animator.Get();
    if (!animator) return;
    constexpr int layer = 1;
    // At speed 0 the state would start and stand still, so a speed of 0 or less is set to 1 before
    // playing.
    if (animator->Speed() <= 0.0f) {
        DialogLogger().Log(
            fmt::format("set animator.speed from {0} to 1, {1}='{2}'", animator->Speed(), "stateName", stateName));
        animator->SetSpeed(1.0f);
    }
    animator->Play(stateName, layer, 0.0f);
}

// The listeners capture a bare this, so what AddListener returns is kept in buttons and cleared in
// OnDestroyInternal. The upgrade handler is a coroutine that a click cannot await, hence Forget.
void SkillDialogScript::OnInitialization(bool fromCreation)
{
    BaseGameDialog::OnInitialization(fromCreation);
    if (auto* button = parts.closeButton.Get()) buttons.push_back(button->AddListener([this] { PlayHide(); }));
    if (auto* button = parts.upgradeButton.Get())
        buttons.push_back(button->AddListener([this] { UpgradeButton_Clicked().Forget(); }));
    if (auto* button = parts.leftArrow.Get())
        buttons.push_back(button->AddListener([this] { RefreshForOtherSkill(-1); }));
    if (auto* button = parts.rightArrow.Get())
        buttons.push_back(button->AddListener([this] { RefreshForOtherSkill(1); }));
}

void SkillDialogScript::InternalRefresh()
{
    BaseGameDialog::InternalRefresh();
    const auto& model = CurrentModel();
    // Without a model the parts keep what they showed before.
    if (!model) return;
    const bool locked = model->IsLocked();
    SetActive(parts.backgroundDecoration, !locked);
    SetActive(parts.backgroundParticles, !locked);
    if (auto* text = parts.titleText.Get()) TextLabelExtension::SetTextFixedTranslated(*text, model->SkillKind);
    if (auto* text = parts.levelText.Get()) text->SetTextFixed(std::to_string(model->Level()));
    SetActive(parts.levelPanel, !locked);
    RefreshArrows();
    RefreshUpgradeArea(*model);
    if (auto* card = parts.card.Get()) card->Refresh(model->Card);
    if (auto* panel = parts.curStatsPanel.Get()) panel->Display(model->CurStatsPanel);
    if (auto* panel = parts.nextStatsPanel.Get()) {
        if (model->NextStatsPanel)
            panel->Display(*model->NextStatsPanel);
        else
            panel->Hide();
    }
}

// With 5 cards, position 0 turns the left arrow off and position 4 the right one. With no cards
// the position is -1 and the count 0, so both are off. A disabled arrow also takes its own colour.
void SkillDialogScript::RefreshArrows()
{
    const Game::User* user = UserHolder::User();
    const int count = user ? static_cast<int>(user->Skills().size()) : 0;
    const int position = CurrentPosition();
    auto look = [this](const Engine::Ref<Engine::Button>& arrow, bool enabled) {
        Engine::Button* button = arrow.Get();
        if (!button) return;
        button->SetInteractable(enabled);
        if (auto* graphic = button->TargetGraphic())
            graphic->SetColor(enabled ? parts.enabledArrow : parts.disabledArrow);
    };
    look(parts.leftArrow, position > 0);
    // Not owned (-1): the right arrow steps to the first card.
    look(parts.rightArrow, position < count - 1);
}

// The locked and the next-level contents exclude each other. Texts are written just for the side
// about to be shown; the hidden side keeps its old ones until the card's state changes.
void SkillDialogScript::RefreshUpgradeArea(const Model& model)
{
    const bool locked = model.IsLocked();
    if (auto* text = parts.descriptionTitleText.Get()) text->SetTextFixed(model.Description());
    if (locked) {
        if (auto* text = parts.lockedDescriptionText.Get())
            TextLabelExtension::SetTextFixedTranslated(*text, "onyra_card_dialog_locked_description");
    } else {
        if (auto* text = parts.nextLevelTitleText.Get())
            TextLabelExtension::SetTextFixedTranslated(*text, "at_the_next_level");
        if (auto* text = parts.nextLevelDescriptionText.Get())
            text->SetTextFixed(model.SkillAdapter->WhatsNewDescription());
    }
    RefreshUpgradeButton(model);
    SetActive(parts.lockedIcon, locked);
    SetActive(parts.lockedContent, locked);
    SetActive(parts.nextLevelContent, !locked);
}

void SkillDialogScript::RefreshUpgradeButton(const Model& model)
{
    const BaseCard& card = *model.SkillAdapter->Card();
    const auto price = model.UpgradePrice();
    if (auto* text = parts.priceText.Get()) {
        // A custom text of the price wins over its number; a card without a price shows the word
        // "null".
        const auto custom = price ? price->CustomAmountText() : std::nullopt;
        text->SetTextFixed(price ? (custom ? *custom : std::to_string(price->GetAmount()->Value())) : "null", false);
    }
    const bool locked = model.IsLocked();
    if (auto* text = parts.upgradeButtonText.Get())
        TextLabelExtension::SetTextFixedTranslated(*text, locked ? "open" : "upgrade");
    bool enabled = false;
    // Check answers twice: enabled, set through the reference, picks the button's icon and the
    // text material, while the returned type picks the price colour. A card that cannot be
    // upgraded for a reason other than resources thus has the disabled look with a normal price
    // colour.
    const BaseCard::UpgradeResult result = CardUpgradeRoutine::Check(card, enabled);
    const std::string& iconName = enabled ? parts.defaultUpgradeButtonIconName : parts.disabledUpgradeButtonIconName;
    const std::string& material =
        enabled ? parts.defaultUpgradeButtonTextMaterial : parts.disabledUpgradeButtonTextMaterial;
    // An empty icon name leaves the current sprite in place.
    if (parts.upgradeButtonImage && !iconName.empty()) buttonSprite.Load(iconName, parts.upgradeButtonImage);
    if (auto* text = parts.upgradeButtonText.Get()) text->SetMaterial(material);
    if (auto* text = parts.priceText.Get()) text->SetMaterial(material);
    const bool missing = result.Type() == BaseCard::UpgradeResultType::Err_NotEnoughResources;
    const Engine::Color color = missing ? parts.priceDisabled : parts.priceEnabled;
    if (auto* text = parts.priceText.Get()) text->SetColor(color);
    if (auto* icon = parts.priceIcon.Get()) icon->SetColor(color);
    if (auto* button = parts.upgradeButton.Get()) button->GetGameObject().SetActive(!locked);
}

// Checks the card locally, sends the request and waits. The early exits log why they stop and send
// nothing.
Engine::Task<void> SkillDialogScript::UpgradeButton_Clicked()
{
    const std::shared_ptr<const Model> model = CurrentModel();
    if (!model || !model->SkillAdapter) {
        DialogLogger().LogWarning(fmt::format("stop because no card under upgrade, {0}", ToString()));
        co_return;
    }
    // The coroutine holds its own pointers to the model and the card, because a refresh during the
    // wait may replace the dialog's model while Send still uses the card.
    const std::shared_ptr<BaseCard> card = model->SkillAdapter->Card();
    BaseCard::UpgradeResultType type = BaseCard::UpgradeResultType::Unset;
    if (!CardUpgradeRoutine::PreCheck(*card, type)) {
        DialogLogger().LogWarning(
            fmt::format("UpgradeButton_Clicked: stop, because {0}={1}", "upgradeResultType", Game::ToString(type)));
        co_return;
    }
    Engine::Ref<SkillDialogScript> self(this);
    // The pet-kind field carries the card's own kind.
    const std::optional<std::string> petKind = model->SkillKind;
    // Made before the wait, since by the time the answer comes the dialog may be closed or show
    // another card.
    const CardUpgradeRoutine::DisplayCheck sameDisplay = CardUpgradeRoutine::SameDisplay(self);
    const bool answered = co_await CardUpgradeRoutine::Send(*card, petKind, sameDisplay, DialogLogger());
    // Without an answer there is no upgrade to celebrate, so the animation is left out.
    if (!answered) co_return;
    self->PlayAnimatorState("upgrade");
}

// Drops an icon load that RefreshUpgradeButton may have left under way.
void SkillDialogScript::StopExecutableInternal()
{
    BaseGameDialog::StopExecutableInternal();
    buttonSprite.Cancel();
}

void SkillDialogScript::OnDestroyInternal()
{
    // The listeners point at this dialog, so they go before the base class tears it down.
    buttons.clear();
    BaseGameDialog::OnDestroyInternal();
}

// Copies the parts alone; listeners, the shown kind and the model factory are not taken over, so a
// clone shows nothing until its own Display(kind).
Engine::Component* SkillDialogScript::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<SkillDialogScript>();
    copy->parts = parts;
    return copy;
}

// The copied parts still name the source's objects, and this moves them to the clone's. The loops
// go over pointers to the fields so that the assignment changes the fields themselves. A reference
// added to the parts must be added here as well, or the clone would drive the original's widget.
void SkillDialogScript::RemapReferences(const Engine::CloneMap& map)
{
    BaseGameDialog::RemapReferences(map);
    parts.animator = map.Remap(parts.animator);
    for (auto* ref : {&parts.backgroundDecoration, &parts.backgroundParticles, &parts.levelPanel,
                      &parts.nextLevelContent, &parts.lockedContent, &parts.lockedIcon})
        *ref = map.Remap(*ref);
    for (auto* ref :
         {&parts.titleText, &parts.descriptionTitleText, &parts.levelText, &parts.nextLevelTitleText,
          &parts.nextLevelDescriptionText, &parts.lockedDescriptionText, &parts.upgradeButtonText, &parts.priceText})
        *ref = map.Remap(*ref);
    for (auto* ref : {&parts.upgradeButtonImage, &parts.priceIcon}) *ref = map.Remap(*ref);
    for (auto* ref : {&parts.closeButton, &parts.leftArrow, &parts.rightArrow, &parts.upgradeButton})
        *ref = map.Remap(*ref);
    parts.card = map.Remap(parts.card);
    parts.curStatsPanel = map.Remap(parts.curStatsPanel);
    parts.nextStatsPanel = map.Remap(parts.nextStatsPanel);
}

} // namespace Game::Dialogs
