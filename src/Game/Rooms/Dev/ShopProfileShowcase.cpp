/*
 * Builds a scene around the shop, profile, patrol supply and conversation dialogs and drives them
 * from the keyboard. The builder sets up the shared services and a scripted user first, then
 * builds the dialogs under one canvas and leaves references to them in the showcase component.
 * From then on Update opens the shop once and turns key presses into display calls on those
 * references. Requests of the shop and the profile end in a local function that answers with an
 * empty response.
 */
#include "Game/Rooms/Dev/ShopProfileShowcase.h"

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialogBuild.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dev/TeamDialogsShowcase.h"
#include "Game/UI/Dialogs/Patrol/OLDPatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialogBuild.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialog.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialogBuild.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Dialogs/Shop/ShopDialogBuild.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Settings/UserSettingsManager.h"

namespace Game::Rooms::Dev {

namespace {

// Ignores the request and returns a task made from a default response, so a dialog that awaits its
// answer needs no server.
Engine::Task<PResponse> Answer(std::shared_ptr<IRequest>)
{
    return Engine::Task<PResponse>::FromResult(PResponse{});
}

} // namespace

// A friend of the showcase, so it can fill the private references and the player that Update and
// the getters read.
class ShopProfileShowcaseBuilder {
public:
    static void Build(Engine::Scene& scene)
    {
        // A language that is already set stays; Russian is the choice when none was picked before
        // this scene.
        if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
        // The shipped card tile is made of the elements' types.
        Elements::ElementTypes::Register(Engine::Runtime::Current().Types());
        UiBuild::EventSystem(scene);
        TickableManagerSingleton::Component();
        Engine::GameObject& root = UiBuild::RootCanvas(scene, "ShopProfileShowcase");
        UiBuild::Fill(root, "#10161D");
        auto* showcase = root.AddComponent<ShopProfileShowcase>();
        showcase->player = ShopProfileShowcase::MakePlayer();
        // Without a scripted player the user already held stays in place.
        if (showcase->player) UserHolder::ReplaceUser(showcase->player);
        // The services and the user are put in place before the dialogs below are built, so
        // whatever a dialog looks up while it is built is already there.
        MainUIServices::SetShopDialog(std::make_shared<Dialogs::ShopDialogOpener>());
        MainUIServices::SetUserSettingsManager(std::make_shared<HeldUserPurchaseSettings>());
        Engine::Transform& dialogs = UiBuild::Child(root, "Dialogs").GetTransform();
        Dialogs::ShopDialog& shop = Dialogs::ShopDialogBuild::Build(dialogs);
        shop.SetRequestSender(&Answer);
        showcase->shop = Engine::Ref<Dialogs::ShopDialog>(&shop);
        Dialogs::UserInfoDialog& profile = Dialogs::UserInfoDialogBuild::Build(dialogs);
        profile.SetRequestSender(&Answer);
        // The profile's items come from this fixed list of one entry instead of the user.
        profile.SetItemsSource([] { return std::vector<std::pair<std::string, int>>{{"qi_bone_big", 3}}; });
        showcase->profile = Engine::Ref<Dialogs::UserInfoDialog>(&profile);
        showcase->supply =
            Engine::Ref<Dialogs::PatrolApplySupplyDialog>(&Dialogs::PatrolApplySupplyDialogBuild::Build(dialogs));
        showcase->oldSupply =
            Engine::Ref<Dialogs::OLDPatrolApplySupplyDialog>(&Dialogs::OLDPatrolApplySupplyDialogBuild::Build(dialogs));
        showcase->conversation = Engine::Ref<Dialogs::CharactersConversationDialog>(
            &Dialogs::CharactersConversationDialogBuild::Build(dialogs.GetGameObject()));
    }
};

// Starts from the team dialogs' player and lays the shop's needs over it: stage, name, daily chest
// and supplies. A null player is passed on as null, which Build checks for.
std::shared_ptr<User> ShopProfileShowcase::MakePlayer()
{
    std::shared_ptr<User> user = Game::Dev::TeamDialogsShowcase::MakePlayer();
    if (!user) return user;
    user->SetStage(PStage_FinishOnyraCardTutorial);
    user->SetNickname("Shop & profile");
    PDailyChest chest;
    chest.mutable_info()->set_kind("cb_daily");
    chest.mutable_info()->set_level(1);
    user->SetNewDailyChest(chest);
    std::vector<PSupply> supplies;
    const char* prices[] = {"20G", "40G", "15G"};
    // Counts the supplies made so far; it picks the price and, by its parity, the last part of the
    // kind and the count.
    int index = 0;
    for (const auto& pet : user->Pets()) {
        // Keeps the index inside the three prices. A player with fewer pets gets fewer supplies,
        // and one with no pets an empty list.
        if (index >= 3) break;
        PSupply supply;
        // The first pet gives a kind ending in ":0", count 1 and price "20G"; the second ":1",
        // count 2 and "40G"; the third ":0", count 1 and "15G".
        supply.set_kind("card:pet:" + pet->Kind() + ":" + std::to_string(index % 2));
        supply.set_count(1 + index % 2);
        supply.set_price(prices[index]);
        supplies.push_back(std::move(supply));
        ++index;
    }
    user->SetNewSupplies(std::move(supplies));
    return user;
}

Dialogs::ShopDialog* ShopProfileShowcase::Shop() const
{
    return shop.Get();
}

Dialogs::UserInfoDialog* ShopProfileShowcase::Profile() const
{
    return profile.Get();
}

Dialogs::PatrolApplySupplyDialog* ShopProfileShowcase::Supply() const
{
    return supply.Get();
}

Dialogs::OLDPatrolApplySupplyDialog* ShopProfileShowcase::OldSupply() const
{
    return oldSupply.Get();
}

Dialogs::CharactersConversationDialog* ShopProfileShowcase::Conversation() const
{
    return conversation.Get();
}

void ShopProfileShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &ShopProfileShowcase::Build);
}

void ShopProfileShowcase::Build(Engine::Scene& scene)
{
    ShopProfileShowcaseBuilder::Build(scene);
}

// Polls the keys every frame. The shop must be alive for any of them to work, since a missing shop
// ends the method before the other dialogs are looked at.
void ShopProfileShowcase::Update()
{
    Dialogs::ShopDialog* shown = shop.Get();
    if (!shown) return;
    // The flag makes this a single opening: a shop closed later stays closed until one of the
    // number keys is pressed.
    if (!opened && Engine::Time::SinceStart() >= 0.1) {
        opened = true;
        shown->Display(PShopTabType_Supplies, false);
    }
    const std::pair<Engine::Key, PShopTabType> tabs[] = {
        {Engine::Key::Alpha1, PShopTabType_Supplies}, {Engine::Key::Alpha2, PShopTabType_Containers},
        {Engine::Key::Alpha3, PShopTabType_Pets},     {Engine::Key::Alpha4, PShopTabType_Consumables},
        {Engine::Key::Alpha5, PShopTabType_Credits},  {Engine::Key::Alpha6, PShopTabType_Crystals}};
    for (const auto& [key, tab] : tabs)
        if (Engine::Input::GetKeyDown(key)) shown->Display(tab, false);
    if (Engine::Input::GetKeyDown(Engine::Key::P))
        if (Dialogs::UserInfoDialog* dialog = profile.Get()) dialog->Display(true);
    // One row ties a key to the supply it shows and to the dialog that shows it, so a new
    // combination needs just another row in the list below.
    struct SupplyKey {
        Engine::Key key;
        PPatrolSupplyKind kind;
        bool older;
    };
    for (const SupplyKey& press : {SupplyKey{Engine::Key::S, PPatrolSupplyKind_Elixir, false},
                                   SupplyKey{Engine::Key::E, PPatrolSupplyKind_Energy, false},
                                   SupplyKey{Engine::Key::O, PPatrolSupplyKind_Elixir, true},
                                   SupplyKey{Engine::Key::L, PPatrolSupplyKind_Energy, true}}) {
        if (!Engine::Input::GetKeyDown(press.key)) continue;
        // A new supply is made for the pressed key, always with the value 30; the kind is what
        // differs between the keys.
        PPatrolSupply bottle;
        bottle.set_kind(press.kind);
        bottle.set_value(30);
        // The two conditions exclude each other through `older`, so a press reaches one dialog at
        // most, and none when that dialog is gone.
        if (Dialogs::OLDPatrolApplySupplyDialog* dialog = oldSupply.Get(); dialog && press.older)
            dialog->Display(bottle);
        if (Dialogs::PatrolApplySupplyDialog* dialog = supply.Get(); dialog && !press.older) dialog->Display(bottle);
    }
    if (Engine::Input::GetKeyDown(Engine::Key::C))
        if (Dialogs::CharactersConversationDialog* dialog = conversation.Get()) dialog->TestDisplay1();
}

// The copy gets none of the references, the player or the `opened` flag. Its Update therefore
// stops at the missing shop and does nothing until a shop is assigned.
Engine::Component* ShopProfileShowcase::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<ShopProfileShowcase>();
}

} // namespace Game::Rooms::Dev
