#include "Game/UI/Dev/UiElementsShowcase.h"

#include <cmath>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Model/Booster/BoosterCard.h"
#include "Game/UI/Elements/Boosters/BoosterCardSides.h"
#include "Game/UI/Elements/Boosters/BoosterCardToViewModelMapper.Map.h"
#include "Game/UI/Elements/Flights/FlyingObject.h"
#include "Game/UI/Elements/Progress/CharacterProgressbar.h"
#include "Game/UI/Elements/Rewards/AnimationRewards.h"
#include "Game/UI/Elements/Stats/StatItem.h"
#include "Game/UI/Framework/Skins/CharacterProgressbarsSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/UI/Elements/Boosters/BoosterChargesButton.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Elements/Images/ChangesImages.h"
#include "Game/UI/Elements/Progress/CommonProgressbarView.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Elements/Rewards/ResourceView.h"
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dev {

using Game::Elements::ChangesImages;
using Game::Elements::CommonProgressbarPanelView;
using Game::Elements::LevelProgressPanel;
using Game::Elements::ProgressbarDelimiters;
using Game::Elements::StarsProgressPanel;
using Bar = Game::Elements::SimpleProgressbarView;
using Game::Elements::BaseCardToCardViewModelMapper;
using Game::Elements::CardView;
using Game::Elements::CharacterUIType;
using Game::Elements::PetToCardViewModelMapper;
using Game::Elements::SkillToCardViewModelMapper;
using CardModel = Game::CardView::Model;
using BarModel = Game::SimpleProgressbarView::Model;

namespace {

Logger& logger = Logger::Create<UiElementsShowcase>();
// The pour's speed; SetHeld negates it to drain the bar.
constexpr float holdSpeed = 12.0f;
// The hold bar's maximum, and so the value at which an upward pour ends.
constexpr int holdMax = 20;

// A missing object and an object without a T end in the same exception, which names the path. The
// result is a reference, so callers need no null check.
template <class T>
T& Find(Engine::GameObject& root, const char* path)
{
    Engine::Transform* found = root.GetTransform().Find(path);
    T* component = found ? found->GetGameObject().GetComponent<T>() : nullptr;
    if (!component) throw KeyNotFoundException(std::string("The elements showcase has no '") + path + "'");
    return *component;
}

// The player the scene shows: the running game's, else one with a pet of each shipped kind, made from the shipped
// design tables (none when they cannot be read).
std::shared_ptr<User> MakeStandIn()
{
    // Reading the tables may throw; ShowPet catches that and leaves the pet panels empty.
    if (!GameDictionaryHolder::IsInitialized())
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(GameDictionary::Parse()));
    PUser record;
    record.mutable_userbase()->set_id("stand-in");
    record.mutable_userbase()->set_level(1);
    record.set_nickname("Stand-in");
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    auto user = std::make_shared<User>(std::move(record));
    int stars = 1;
    for (const std::string& kind : {std::string("un_dog"), std::string("un_bear")}) {
        auto pet = PetUtils::Create(0.0, kind, false);
        // A kind that yields no pet is skipped without raising stars, so the next pet takes its
        // number.
        if (!pet) continue;
        // The first pet gets 17 experience and the second 34, which makes their level bars differ.
        pet->ProtoData().set_experience(stars * 17);
        // With stars at 1 the slot holds exactly its maximum of cards, and with 2 it holds one
        // more.
        if (const auto& slot = pet->StarsSlot()) slot->SetCardsField(slot->MaxCards() + stars - 1);
        // One slot nearly openable, one openable.
        for (int id : {2, 5})
            if (const auto slot = pet->GetSlot(id)) slot->SetCardsField(id == 2 ? 1 : slot->MaxCards() + 1);
        user->AddPet(pet);
        ++stars;
    }
    const auto kinds = GameDictionaryHolder::GameDictionary()->GetAllOnyraSkillsKinds();
    // Takes two kinds at most and copes with fewer. The first card has 1 copy and 10 energy, the
    // second 2 copies and 30 energy.
    for (std::size_t i = 0; i < kinds.size() && i < 2; ++i) {
        PBaseCard card;
        card.set_type(PBaseCardType_OnyraCard);
        card.set_kind(kinds[i]);
        card.set_level(1);
        card.set_cards(static_cast<int>(i) + 1);
        card.mutable_energy()->set_value(static_cast<int>(i) * 20 + 10);
        card.mutable_energy()->set_valuemode(PRegenerableValueMode_Regen);
        user->AddSkill(std::make_shared<Skill>(std::move(card)));
    }
    return user;
}

} // namespace

void UiElementsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &UiElementsShowcase::Build);
}

void UiElementsShowcase::Build(Engine::Scene& scene)
{
    (void)scene;
    // The types must be known before the template is loaded and instantiated, since its components
    // are made from them.
    Elements::ElementTypes::Register(Engine::Runtime::Current().Types());
    // The lambda wires a front's image and label from the references in the component's settings;
    // without it InternalRefresh would have nothing to draw into.
    Engine::Runtime::Current().Types().Register<BoosterFrontView>(
        "Dev.BoosterFront", [](BoosterFrontView& front, const Engine::ComponentSettings& s) {
            front.icon = Engine::Ref<Engine::Image>(s.ComponentRef<Engine::Image>("icon"));
            front.label = Engine::Ref<Engine::Text>(s.ComponentRef<Engine::Text>("label"));
        });
    const auto layout = Engine::ObjectTemplate::Load(templatePath);
    if (!layout) throw KeyNotFoundException(std::string("There is no template '") + templatePath + "'");
    Engine::GameObject& made = layout->Instantiate();
    auto* showcase = made.AddComponent<UiElementsShowcase>();
    showcase->root = Engine::Ref<Engine::GameObject>(&made);
    Engine::Transform* button = made.GetTransform().Find("Rows/HoldBar/HoldButton");
    if (!button) throw KeyNotFoundException("The elements showcase has no hold button");
    // The button lies inside the template, so it can be given its showcase only after both exist.
    button->GetGameObject().AddComponent<HoldButton>()->showcase = Engine::Ref<UiElementsShowcase>(showcase);
    // The world the bubble hangs in: a walker in front of the camera.
    if (!Engine::Camera::Main()) {
        auto* eye = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        eye->SetMainCamera(true);
        eye->SetFieldOfView(60.0f);
    }
    Engine::GameObject& walker = *Engine::GameObject::Create("Walker");
    showcase->walker = Engine::Ref<Engine::Transform>(&walker.GetTransform());
    // Puts the walker and its marker in place before the first frame; ShowSpeech later hangs the
    // bubble on this walker.
    showcase->Walk(0.0f);
}

// Runs after Build has set root. The hold bar is displayed before SetHeld starts its pour, and the
// views get their models here, before Animate begins to change them.
void UiElementsShowcase::Start()
{
    Engine::GameObject* made = root.Get();
    if (!made) return;
    // Opened on its own the scene has no language yet: the shipped one.
    if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init("RU");
    auto max = std::make_shared<Engine::ReactiveProperty<int>>(holdMax);
    Find<Bar>(*made, "Rows/HoldBar").Display(BarModel(held, max, nullptr, ""));
    SetHeld(true);
    // The samples cover different fills: 12 of 10 lies past the maximum, 5 of 5 is just full, and
    // 3 of 12 is a quarter.
    Find<Bar>(*made, "Rows/UpgradeBar").Display(BarModel(12, 10, false, ""));
    Find<Bar>(*made, "Rows/MaxBar").Display(BarModel(7, 10, true, ""));
    Find<Bar>(*made, "Rows/PercentBar").Display(BarModel(3, 8, false, ""));
    Find<Bar>(*made, "Rows/TickedBar").Display(BarModel(6, 10, false, ""));
    Find<ProgressbarDelimiters>(*made, "Rows/TickedBar/Ticks").Display(ProgressbarDelimiters::Model{4});
    Find<CommonProgressbarPanelView>(*made, "Rows/CommonUpgrade").Display(BarModel(5, 5, false, ""));
    Find<CommonProgressbarPanelView>(*made, "Rows/CommonPartway").Display(BarModel(3, 12, false, ""));
    ShowPet();
    ShowSpeech();
    ShowBooster();
    ShowStats();
    // The bar receives the health property itself, not a number, so the values Animate sets later
    // reach it.
    Find<Elements::CharacterProgressbar>(*made, "Speech/Walker/Bar")
        .Init(Elements::CharacterProgressbar::Model(
            health, armour, 1000, 300, true, CharacterProgressbarsSettings::Singleton().PlayerHealthProgressbarSkin()));
    // Animate launches the charge when it finds it inactive, so it has to start switched off.
    Find<Elements::FlyingCharge>(*made, "Rows/FlyingCharge").GetGameObject().SetActive(false);
}

void UiElementsShowcase::ShowFronts()
{
    Engine::GameObject& made = *root.Get();
    const User* user = UserHolder::User();
    if (!user || user->Pets().empty()) return;
    // A booster opened by hand: gold, cards of the first pet's stars and of the first special card.
    std::vector<PRewardCard> rewards(3);
    rewards[0].set_type(PRewardCard::Resource);
    rewards[0].set_kind("rs_gold");
    rewards[0].set_value(250);
    rewards[1].set_type(PRewardCard::PetSlot);
    rewards[1].set_kind(user->Pets().front()->Kind());
    rewards[1].set_value(0);
    rewards[1].set_extravalue(3);
    rewards[2].set_type(PRewardCard::OnyraCard);
    // A player without special cards still gets this front, with a fixed kind in place of the
    // first skill's.
    rewards[2].set_kind(user->Skills().empty() ? std::string("oc_first_aid") : user->Skills().front()->Kind());
    rewards[2].set_value(2);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto record = std::make_shared<PBoosterCard>();
        record->set_id(static_cast<int>(i) + 1);
        record->set_kind("bc_common");
        // Set before the reward is copied into the record on the next line; later changes to
        // rewards[i] would not reach it.
        rewards[i].set_iscollected(true);
        *record->mutable_rewardcard() = rewards[i];
        const auto model = BoosterCardToViewModelMapper::Map(BoosterCard(record));
        // The index picks the object, Front0 to Front2, so the template needs one for each reward.
        const std::string path = "Rows/Fronts/Front" + std::to_string(i);
        Find<BoosterFrontView>(made, path.c_str()).Display(model.FrontSide);
    }
}

void UiElementsShowcase::ShowStats()
{
    using Value = Elements::StatItem::ValueModel;
    Find<Elements::StatItem>(*root.Get(), "Rows/Stats/Row")
        .Display(Elements::StatItem::Model(Value(1250, true), Value(830, false), Value(96, false), Value(4, true)));
}

// Runs three independent timers, for the flight, the coin burst and the folding of the stats row.
// Each adds up delta and returns to zero when it fires, so the time past the threshold is dropped
// and the intervals are slightly longer than the limits.
void UiElementsShowcase::Animate(float delta)
{
    Engine::GameObject* made = root.Get();
    if (!made) return;
    // Swings between 300 and 900, within the bar's maximum of 1000. Update has already advanced
    // walked for this frame.
    health->SetValue(600 + static_cast<int>(300.0f * std::sin(walked * 1.3f)));
    sinceFlight += delta;
    auto& charge = Find<Elements::FlyingCharge>(*made, "Rows/FlyingCharge");
    // sinceFlight counts from the last launch and keeps growing during the flight, so a flight
    // longer than 0.6 s is followed by the next one as soon as the charge is inactive.
    if (!charge.GetGameObject().ActiveSelf() && sinceFlight > 0.6f) {
        sinceFlight = 0.0f;
        // Corners 0 and 2 are opposite, so their mean is the centre: (0, 0) and (40, 20) give (20,
        // 10).
        const auto centre = [](Engine::GameObject& where) {
            const auto corners = where.GetComponent<Engine::RectTransform>()->GetWorldCorners();
            return (corners[0] + corners[2]) * 0.5f;
        };
        // The charge asks for its end points through these functions while it lives. They capture
        // references and not raw pointers, so an object that has gone gives a zero vector instead
        // of a dangling access.
        Engine::Ref<Engine::GameObject> pip(&made->GetTransform().Find("Rows/Booster/Pip0")->GetGameObject());
        Engine::Ref<Engine::GameObject> card(&made->GetTransform().Find("Rows/Fronts/Front1")->GetGameObject());
        charge.ShowAndPlayLifeCycle([pip, centre] { return pip ? centre(*pip.Get()) : Engine::Vector3{}; },
                                    [card, centre] { return card ? centre(*card.Get()) : Engine::Vector3{}; }, 0,
                                    Elements::FlyingCharge::DeathEffectsType::Turquoise);
    }
    sinceBurst += delta;
    if (sinceBurst > 2.5f) {
        sinceBurst = 0.0f;
        Find<Elements::AnimationRewards>(*made, "Rows/CoinBurst")
            .Play(Find<Engine::RectTransform>(*made, "Rows/Coins/Icon"), 1, 1, "rs_coins_icon_2.common.ui", {40, 40});
    }
    sinceFold += delta;
    if (sinceFold > 1.6f) {
        sinceFold = 0.0f;
        // Flipped before use, so the row gets the opposite request each time the timer fires.
        folded = !folded;
        Find<Elements::StatItem>(*made, "Rows/Stats/Row").RefreshScale(!folded, 0.2f, 0.3f);
    }
}

// Lets the base class refresh first, then picks a sprite and a text by the model's real type. A
// resource shows its count and a card its name; a model of another type leaves both strings empty.
void BoosterFrontView::InternalRefresh()
{
    BaseBoosterCardFrontSide::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) return;
    std::string sprite;
    std::string text;
    if (const auto* resource = dynamic_cast<const Elements::ResourceBoosterCardFrontSideTypes::Model*>(model.get())) {
        // The count's own icon wins, and the resource's general icon is used when there is none.
        sprite = resource->CountIcon.value_or(resource->Icon);
        text = resource->CountText;
    } else if (const auto* card = dynamic_cast<const Elements::BoosterCardFrontSideTypes::CardModel*>(model.get())) {
        sprite = card->Icon;
        text = card->Name;
    }
    request.Load(sprite, icon);
    if (Engine::Text* shown = label.Get()) shown->SetTextFixed(text);
}

Engine::Component* BoosterFrontView::CopyTo(Engine::GameObject& target) const
{
    // The copy shares no load request with the original; it gets the two references, which
    // RemapReferences then points at the cloned image and label.
    auto* copy = target.AddComponent<BoosterFrontView>();
    copy->icon = icon;
    copy->label = label;
    return copy;
}

void BoosterFrontView::RemapReferences(const Engine::CloneMap& map)
{
    icon = map.Remap(icon);
    label = map.Remap(label);
}

// Displays the card backs, the coins, the charges button and the pips from fixed samples; it needs
// no player, so it works even when ShowPet has given up.
void UiElementsShowcase::ShowBooster()
{
    using Elements::BoosterCardBackSide;
    Engine::GameObject& made = *root.Get();
    Find<BoosterCardBackSide>(made, "Rows/Booster/PetBack").Display(BoosterCardBackSide::Model("un_dog.avatars.ui"));
    Find<BoosterCardBackSide>(made, "Rows/Booster/GoldBack")
        .Display(BoosterCardBackSide::Model(BoosterCardBackSide::goldIcon));
    Find<BoosterCardBackSide>(made, "Rows/Booster/OnyraBack")
        .Display(BoosterCardBackSide::Model(BoosterCardBackSide::onyraIcon));
    // The coins follow the hold bar's value.
    Find<Elements::ResourceView>(made, "Rows/Coins")
        .Display(std::make_shared<Elements::ResourceViewTypes::Model>("rs_coins", held, "rs_coins_icon_2.common.ui"));
    Find<Elements::BoosterChargesButton>(made, "Rows/Booster/Charges")
        .Display(Elements::BoosterChargesButton::Model{2});
    // Three charges, two of them left.
    for (int index = 0; index < 3; ++index) {
        // Index 0 to 2 selects Pip0 to Pip2, and the 2 passed below is the number of charges left,
        // the same as on the button.
        const std::string path = "Rows/Booster/Pip" + std::to_string(index);
        Find<Elements::BoosterChargeView>(made, path.c_str())
            .Display(Elements::BoosterChargeView::CreateModel(index, 2));
    }
}

void UiElementsShowcase::ShowSpeech()
{
    Engine::GameObject& made = *root.Get();
    if (Engine::Transform* over = walker.Get())
        Elements::ObjectSpeechManager::Singleton().ShowSpeech(over, walkerHeight, "grr! mind the tiles!");
    // The end time is counted from the moment of display, so the panel starts with the whole
    // cooldown however long the game has run.
    const double finish = ModelTime::CalcNowUnixTime() + questCooldown;
    Find<Elements::CharacterQuestIconPanel>(made, "Speech/Quest")
        .Display(std::make_shared<Elements::CharacterQuestIconPanel::Model>("", UnixTimeUtils::ToDateTime(finish)));
}

// walked is the total time, which drives the sine curves, while Animate also needs the frame's own
// delta for its timers.
void UiElementsShowcase::Update()
{
    walked += Engine::Time::DeltaTime();
    Walk(walked);
    Animate(Engine::Time::DeltaTime());
}

// Moves the walker in the world and then pins its marker on the canvas to the same spot. A missing
// walker stops it at once; a missing camera or marker stops it after the move.
void UiElementsShowcase::Walk(float time)
{
    Engine::Transform* over = walker.Get();
    if (!over) return;
    // Back and forth across the right of the screen, some way in front of the camera.
    over->SetPosition({1.8f + 0.3f * std::sin(time * 0.8f), 1.2f, 10.0f});
    Engine::Camera* eye = Engine::Camera::Main();
    Engine::GameObject* made = root.Get();
    Engine::Transform* marker = made ? made->GetTransform().Find("Speech/Walker") : nullptr;
    auto* rect = marker ? marker->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (!eye || !rect) return;
    // The viewport point is a fraction of the view, so it serves directly as an anchor: (0.5, 0.5)
    // is the middle of the parent. Equal minimum and maximum anchors with a zero offset hold the
    // marker there at different screen sizes.
    const Engine::Vector3 at = eye->WorldToViewportPoint(over->Position());
    rect->SetAnchorMin({at.x, at.y});
    rect->SetAnchorMax({at.x, at.y});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void UiElementsShowcase::ShowPet()
{
    Engine::GameObject& made = *root.Get();
    User* user = UserHolder::User();
    if (!user || user->Pets().empty()) {
        try {
            // Kept in a member because user is a raw pointer into it, and the player must outlive
            // its short stay in UserHolder.
            standIn = MakeStandIn();
            user = standIn.get();
        } catch (const std::exception& error) {
            logger.LogError(std::string("no stand-in player, the pet panels stay empty: ") + error.what());
            return;
        }
    }
    std::vector<std::string> avatars;
    for (const auto& pet : user->Pets())
        avatars.push_back(GlobalUIConstants::GetCharacterAvatarName_Small(pet->Kind()));
    if (avatars.empty()) return;
    const Pet& pet = *user->Pets().front();
    // The panels read the pet through the player holder, which holds the stand-in only while they are made.
    const bool ownHolder = standIn && !UserHolder::User();
    if (ownHolder) UserHolder::ReplaceUser(standIn);
    Find<StarsProgressPanel>(made, "Rows/Pet/Stars").Display(StarsProgressPanel::Model::Create(pet));
    Find<LevelProgressPanel>(made, "Rows/Pet/Level").Display(LevelProgressPanel::Model::Create(pet));
    ShowFronts();
    if (ownHolder) UserHolder::ResetUser();
    Find<ChangesImages>(made, "Rows/Cycler").SetImages(avatars);
    ShowTiles(*user);
}

// Collects the card models first and then makes one tile for each: two per pet with different
// mapper options, one per slot of the first pet that is not a star slot, and one per skill. Two
// pets and two skills give six tiles plus the slots.
void UiElementsShowcase::ShowTiles(User& user)
{
    Engine::GameObject& made = *root.Get();
    Engine::Transform* content = made.GetTransform().Find("Rows/Tiles/Content");
    const auto tile = Engine::ObjectTemplate::Load(tileTemplatePath);
    if (!content || !tile) {
        logger.LogError("stop because the tile strip or its template is missing");
        return;
    }
    std::vector<CardModel> models;
    for (const auto& pet : user.Pets()) {
        models.push_back(PetToCardViewModelMapper::Map(pet, false));
        models.push_back(PetToCardViewModelMapper::Map(pet, true, "", std::nullopt, nullptr, std::nullopt, true));
    }
    if (!user.Pets().empty()) {
        const auto& pet = user.Pets().front();
        for (const auto& slot : pet->Slots()) {
            // The stars already have their own panel, filled in ShowPet.
            if (slot->Type() == PBaseCardType_Star) continue;
            models.push_back(BaseCardToCardViewModelMapper::Map(slot, true, CharacterUIType::Pet, pet->Kind(), false));
        }
    }
    for (const auto& skill : user.Skills())
        models.push_back(
            SkillToCardViewModelMapper::Map(skill, true, "", std::nullopt, true, nullptr, std::nullopt, true));
    for (const CardModel& model : models) {
        // Each tile is a new child of the strip, so calling ShowTiles twice would add a second
        // set.
        Engine::GameObject& shown = tile->Instantiate(content);
        shown.GetComponent<CardView>()->Display(model);
    }
}

// Starts a pour up while the button is held and down once it is released. Start calls it with
// true, so the bar fills by itself at first.
void UiElementsShowcase::SetHeld(bool isHeld)
{
    Engine::GameObject* made = root.Get();
    if (!made) return;
    auto& bar = Find<Bar>(*made, "Rows/HoldBar");
    const float speed = isHeld ? holdSpeed : -holdSpeed;
    // Each pour starts from what the bar shows now; at a limit the model takes the value and the pour ends.
    auto from = std::make_shared<Engine::ReactiveProperty<int>>(shown);
    // The callback runs on later frames, so it goes through a reference that can come back empty
    // instead of capturing this.
    Engine::Ref<UiElementsShowcase> self(this);
    bar.AnimateFilling(speed, from, true, [self, isHeld](const CurMaxProgress& progress) {
        UiElementsShowcase* alive = self.Get();
        if (!alive) return;
        alive->shown = progress.Cur();
        // The limit depends on the direction: a fresh upward pour that starts at 0 is not taken
        // for an ended downward one.
        const bool full = isHeld && progress.Cur() >= progress.Max();
        const bool empty = !isHeld && progress.Cur() <= 0;
        if (!full && !empty) return;
        // Brings an overshoot back to the limit: a reading of 21 with a maximum of 20 is stored as
        // 20. held is set before the animation stops, so the model already has the final value.
        alive->shown = full ? progress.Max() : 0;
        alive->held->SetValue(alive->shown);
        if (Engine::GameObject* made = alive->root.Get()) Find<Bar>(*made, "Rows/HoldBar").StopAnimateFilling();
    });
}

Engine::Component* UiElementsShowcase::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UiElementsShowcase>();
    copy->root = root;
    copy->walker = walker;
    return copy;
}

void HoldButton::OnPointerDown(Engine::PointerEventData& data)
{
    (void)data;
    // The reference may be empty once the showcase is gone, and the press then does nothing.
    if (UiElementsShowcase* target = showcase.Get()) target->SetHeld(true);
}

void HoldButton::OnPointerUp(Engine::PointerEventData& data)
{
    (void)data;
    // Reverses the pour from the value on display, even if the bar had not yet filled.
    if (UiElementsShowcase* target = showcase.Get()) target->SetHeld(false);
}

Engine::Component* HoldButton::CopyTo(Engine::GameObject& target) const
{
    // The copy drives the same showcase as the original, because the reference is passed on as it
    // is.
    auto* copy = target.AddComponent<HoldButton>();
    copy->showcase = showcase;
    return copy;
}

} // namespace Game::Dev
