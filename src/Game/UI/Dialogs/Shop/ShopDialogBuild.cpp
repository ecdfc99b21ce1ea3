/*
 * Builds the shop's whole object tree in code and ends with a dialog bound to it. Build creates an
 * inactive root, lays out the title, tab row, supplies panel, debug line and scrolling list from
 * top to bottom, and collects a reference to each part the dialog needs in ShopDialog::Parts. The
 * tab and item templates stand under an inactive holder and go to pools that sit on the tab row
 * and on the list's content. ShopItem finds its own widgets the same way, through the parts that
 * ItemTemplate binds to it.
 */
#include "Game/UI/Dialogs/Shop/ShopDialogBuild.h"

#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs {

namespace {

using H = Engine::HorizontalTextAlignment;
using V = Engine::VerticalTextAlignment;
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

// Used twice on the item template, for its rectangle and for its preferred height, and the two
// have to agree because the list's layout sets the height from the preference.
constexpr float itemHeight = 220.0f;
constexpr float tabWidth = 160.0f;

// A strip as wide as its parent, hung from the parent's top edge: y is negative to go down, and
// the inset is taken off both sides. Top(-140, 130, 20) covers 140 to 270 below the top and is 40
// narrower than the parent.
Place Top(float y, float height, float inset = 0.0f)
{
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {-2.0f * inset, height}};
}

Place At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size)
{
    return {anchor, anchor, anchor, position, size};
}

Engine::Ref<Engine::GameObject> Holder(Engine::GameObject& object)
{
    return Engine::Ref<Engine::GameObject>(&object);
}

Engine::Button& ButtonOn(Engine::GameObject& object, Engine::Image& face)
{
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    return *button;
}

// The purchase and hide states, a quarter of a second each on their own layers, each clip calling its finishing
// event at its end.
std::shared_ptr<Engine::AnimatorController> ItemStates()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    // The order counts: ShopItem plays the purchase state on layer 0 and the hide state on layer
    // 1.
    const std::pair<const char*, const char*> states[] = {{ShopItem::purchaseState, "Call_PurchaseFinished"},
                                                          {ShopItem::hideState, "Call_HideFinished"}};
    for (const auto& [state, finished] : states) {
        auto& layer = controller->AddLayer(state);
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetName(state);
        clip->SetLength(0.25f);
        // The event sits at the clip's full length, and its name has to match one that
        // ShopItem::OnInitialization registers. Without a match the flag would not be set, and
        // ShopItem::WaitFinished would end on the state's play time instead, with a warning in the
        // log.
        clip->AddEvent({0.25f, finished, std::nullopt});
        controller->AddState(layer, state, clip, false);
    }
    return controller;
}

// Makes the one row that the item pool copies. The default texts, the currency block, the price
// and the free label are all created here, overlapping in places; ShopItem decides at each refresh
// which of them to show.
ShopItem& ItemTemplate(Engine::GameObject& parent)
{
    Engine::GameObject& row = Child(parent, "ShopItem", Top(0, itemHeight));
    row.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(itemHeight);
    Fill(row, "#263445");
    ShopItem::Parts parts;

    Engine::GameObject& picture = Child(row, "IconButton", At({0, 0.5f}, {110, 0}, {180, 180}));
    Engine::Image& frame = Fill(picture, "#33414F", true);
    parts.iconButton = &ButtonOn(picture, frame);
    Engine::GameObject& icon = Child(picture, "Icon", UiBuild::stretch);
    auto* iconImage = icon.AddComponent<Engine::Image>();
    // The icon covers the whole button, so it must not take the pointer itself; clicks have to
    // reach the button under it.
    iconImage->SetRaycastTarget(false);
    parts.icon = iconImage;
    Engine::GameObject& rank = Child(picture, "BoosterRankPanel", At({0, 1}, {26, -24}, {48, 44}));
    Fill(rank, "#6A1B9A");
    parts.boosterRankPanel = Holder(rank);
    parts.boosterRankValueText = Label(rank, 28, "#FFFFFF");
    // Hidden until ShopItem::RefreshPicture finds a rank for the item.
    rank.SetActive(false);
    Engine::GameObject& count = Child(picture, "SupplyCount", At({1, 0}, {-30, 24}, {60, 44}));
    Fill(count, "#1B2430");
    parts.supplyCountTextContainer = Holder(count);
    parts.supplyCountText = Label(count, 30, "#FFFFFF");

    // Starts 220 from the row's left edge, past the picture, and ends 260 before the right edge:
    // in a row 1000 wide it runs from 220 to 740. The currency container further down has the same
    // rectangle, as an item shows one or the other.
    Engine::GameObject& texts = Child(row, "DefaultContainer", {{0, 0}, {1, 1}, {0, 0.5f}, {220, 0}, {-480, -20}});
    parts.defaultContainer = Holder(texts);
    parts.nameText = Label(Child(texts, "Name", Top(0, 50)), 38, "#FFE082", H::Left);
    Engine::GameObject& line = Child(texts, "DefaultLine", Top(-54, 3));
    Fill(line, "#5C6B7A");
    parts.defaultLine = Holder(line);
    parts.subtitleText = Label(Child(texts, "Subtitle", Top(-60, 40)), 28, "#9FB3C8", H::Left);
    parts.descriptionText = Label(Child(texts, "Description", Top(-100, 90)), 24, "#CFD8DC", H::Left, V::Top);
    // The fighting way beside the name, on the right of the texts.
    Engine::GameObject& way = Child(texts, "FighterWayPanel", {{1, 1}, {1, 1}, {1, 1}, {0, -4}, {180, 44}});
    parts.fighterWayPanel = Holder(way);
    auto* wayIcon = Child(way, "Icon", At({0, 0.5f}, {22, 0}, {40, 40})).AddComponent<Engine::Image>();
    wayIcon->SetRaycastTarget(false);
    parts.fighterWayIcon = wayIcon;
    parts.fighterWayText =
        Label(Child(way, "Text", {{0, 0}, {1, 1}, {0, 0.5f}, {48, 0}, {-48, 0}}), 24, "#9FB3C8", H::Left);
    way.SetActive(false);
    // Shares the subtitle's strip, since ShopItem::RefreshDefault shows either this panel or the
    // plain subtitle.
    Engine::GameObject& star = Child(texts, "StarSubtitlePanel", Top(-60, 40));
    parts.starSubtitlePanel = Holder(star);
    parts.starSubtitleText = Label(star, 28, "#FFD54F", H::Left);

    Engine::GameObject& currency = Child(row, "CurrencyContainer", {{0, 0}, {1, 1}, {0, 0.5f}, {220, 0}, {-480, -20}});
    parts.currencyContainer = Holder(currency);
    Engine::GameObject& glow = Child(currency, "CurrencyBgGlow", UiBuild::stretch);
    Fill(glow, "#4FC3F733");
    parts.currencyBgGlow = Holder(glow);
    parts.quantity = Label(Child(currency, "Quantity", Top(-20, 70)), 56, "#FFFFFF", H::Left);
    parts.currencyText = Label(Child(currency, "CurrencyText", Top(-100, 44)), 30, "#9FB3C8", H::Left);

    Engine::GameObject& buy = Child(row, "BuyButton", At({1, 0.5f}, {-130, 0}, {220, 110}));
    Engine::Image& buyFace = Fill(buy, "#2E7D32", true);
    parts.buyButton = &ButtonOn(buy, buyFace);
    // The price panel and the free label both lie on the buy button, so hiding the button hides
    // them too. ShopItem::RefreshBuyArea shows at most one of the two.
    Engine::GameObject& price = Child(buy, "PricePanel", UiBuild::stretch);
    parts.pricePanel = Holder(price);
    Engine::GameObject& priceIcon = Child(price, "PriceIcon", At({0, 0.5f}, {40, 0}, {56, 56}));
    auto* priceIconImage = priceIcon.AddComponent<Engine::Image>();
    priceIconImage->SetRaycastTarget(false);
    parts.priceIcon = priceIconImage;
    parts.priceText =
        Label(Child(price, "PriceText", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-70, 0}}), 40, "#FFFFFF");
    parts.freeText = Label(Child(buy, "FreeText"), 40, "#FFFFFF");
    Engine::GameObject& purchased = Child(row, "PurchasedText", At({1, 0.5f}, {-130, 0}, {220, 110}));
    parts.purchasedText = Label(purchased, 32, "#9FB3C8");
    purchased.SetActive(false);

    auto* animator = row.AddComponent<Engine::Animator>();
    animator->SetController(ItemStates());
    parts.animator = animator;
    auto* item = row.AddComponent<ShopItem>();
    // Bound last, once each reference is filled in. Copies of the row take these parts over in
    // ShopItem::CopyTo and then point them at their own widgets in RemapReferences.
    item->Bind(std::move(parts));
    return *item;
}

Widgets::ShopTab& TabTemplate(Engine::GameObject& parent)
{
    Engine::GameObject& object = Child(parent, "ShopTab", At({0, 0.5f}, {}, {tabWidth, 120}));
    // The row does not force its tabs to expand, so a tab keeps this width: five tabs with the
    // row's spacing of 8 take 5 * 160 + 4 * 8 = 832.
    object.AddComponent<Engine::LayoutElement>()->SetPreferredWidth(tabWidth);
    Engine::Image& face = Fill(object, "#33414F", true);
    auto* tab = object.AddComponent<Widgets::ShopTab>();
    tab->button = &ButtonOn(object, face);
    // Shown on the active tab only.
    Engine::GameObject& active = Child(object, "ActiveBg", UiBuild::stretch);
    Engine::Image& activeFace = Fill(active, "#3D6B8C");
    tab->bgImage = &activeFace;
    Engine::GameObject& icon = Child(object, "Icon", At({0.5f, 1}, {0, -40}, {64, 64}));
    auto* iconImage = icon.AddComponent<Engine::Image>();
    iconImage->SetRaycastTarget(false);
    tab->icon = iconImage;
    tab->text = Label(Child(object, "Text", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-8, 40}}), 24, "#FFFFFF");
    // The same colours as the two fills above, written as fractions: 0x33 is 51, and 51 / 255 =
    // 0.2. A change to one form needs the same change in the other.
    tab->defaultColor = Engine::Color(0.2f, 0.255f, 0.31f, 1);
    tab->activeColor = Engine::Color(0.24f, 0.42f, 0.55f, 1);
    return *tab;
}

// The pool is put on the holder and is also given the holder's transform. In both uses the holder
// carries the layout group that arranges the views, while the prototype stays elsewhere, under the
// inactive object.
template <class Pool, class View>
Pool& PoolOf(Engine::GameObject& holder, View& prototype)
{
    auto* pool = holder.AddComponent<Pool>();
    pool->Initialize(Engine::Ref<View>(&prototype), Engine::Ref<Engine::Transform>(&holder.GetTransform()));
    return *pool;
}

} // namespace

ShopDialog& ShopDialogBuild::Build(Engine::Transform& parent)
{
    Engine::GameObject& root = Child(parent.GetGameObject(), "ShopDialog");
    // Switched off before anything is added, so the dialog is not enabled while its parts are
    // still unbound.
    root.SetActive(false);
    Fill(root, "#141C26F2", true);
    ShopDialog::Parts parts;
    parts.titleText = Label(Child(root, "Title", Top(-30, 100)), 64, "#FFFFFF");

    // An inactive parent keeps the templates off the screen while their own active flags stay on,
    // so nothing has to be switched on in a template before it is copied.
    Engine::GameObject& prototypes = Child(root, "Prototypes");
    prototypes.SetActive(false);

    Engine::GameObject& tabRow = Child(root, "Tabs", Top(-140, 130, 20));
    auto* row = tabRow.AddComponent<Engine::HorizontalLayout>();
    row->SetSpacing(8);
    row->SetChildForceExpandWidth(false);
    parts.tabPool = &PoolOf<ShopTabPool>(tabRow, TabTemplate(prototypes));

    Engine::GameObject& supplies = Child(root, "SuppliesPanel", Top(-280, 60, 30));
    Fill(supplies, "#1F2A36");
    parts.suppliesPanel = Holder(supplies);
    parts.suppliesTitleText =
        Label(Child(supplies, "Title", {{0, 0}, {0.7f, 1}, {0, 0.5f}, {20, 0}, {-20, 0}}), 28, "#9FB3C8", H::Left);
    parts.suppliesTimeText =
        Label(Child(supplies, "Time", {{0.7f, 0}, {1, 1}, {1, 0.5f}, {-20, 0}, {-20, 0}}), 32, "#FFE082", H::Right);
    Engine::GameObject& waiting = Child(supplies, "LoadingBar", At({1, 0.5f}, {-60, 0}, {80, 16}));
    Fill(waiting, "#FFE082");
    parts.suppliesTimeLoadingBar = Holder(waiting);
    parts.debugText =
        Label(Child(root, "DebugText", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 30}}), 18, "#9FB3C8", H::Left);

    Engine::GameObject& list = Child(root, "Items");
    auto* listRect = list.GetComponent<Engine::RectTransform>();
    listRect->SetOffsetMin({30, 160});
    // The top offset leaves room for the fixed strips above: the title ends at 130, the tabs at
    // 270 and the supplies panel at 340, so the list begins at 350. Moving or growing a strip
    // means changing this number too.
    listRect->SetOffsetMax({-30, -350});
    Engine::GameObject& viewport = Child(list, "Viewport");
    viewport.AddComponent<Engine::RectMask>();
    // Starts with no height; the size fitter below sets it from the rows.
    Engine::GameObject& content = Child(viewport, "Content", Top(0, 0));
    auto* column = content.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(12);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(true);
    // Gives the content the height of its rows, which is what the scroll rect scrolls over: ten
    // items make 10 * 220 + 9 * 12 = 2308.
    content.AddComponent<Engine::SizeFitter>()->SetVerticalFit(Engine::SizeFitter::Fit::PreferredSize);
    auto* scroll = list.AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport.GetComponent<Engine::RectTransform>());
    scroll->SetContent(content.GetComponent<Engine::RectTransform>());
    scroll->SetHorizontal(false);
    parts.itemsScroll = scroll;
    parts.itemsScrollRectEnsureVisible = list.AddComponent<ScrollRectEnsureVisible>();
    parts.itemPool = &PoolOf<ShopItemPool>(content, ItemTemplate(prototypes));

    auto* dialog = root.AddComponent<ShopDialog>();
    // The parts are moved into the dialog, so the local copy must not be read after this line.
    dialog->Bind(std::move(parts));
    dialog->Configure({.closePanel = &ClosePanel::BuildAt(root)});
    // The singleton does not support being added on demand, so it has to be put on the scene's
    // shop here for ShopDialogOpener to have a shop to open.
    root.AddComponent<ShopDialogSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs
