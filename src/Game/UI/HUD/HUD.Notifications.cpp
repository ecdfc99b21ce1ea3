/*
 * Runs the notification part of the HUD: the curtain with its cards for the elixir, the daily
 * chest and the supplies, and the panel with the patrol progress. BindNotifications wires the
 * buttons and cards, and RefreshTimer subscribes to the clock and two end times. Each tick then
 * goes through TimerTick, which writes the countdowns and notes what has run out, into
 * IsZeroTimer, which decides what is shown and how high it is. The flags isElixirZero and
 * isDailyChestZero carry the result from one to the other, and clicks on the cards clear them.
 */
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Runtime/BatchFrame.h"
#include "Engine/UI/Image.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/HUD/HudLook.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Logger.h"

namespace Game::HUD {

using HudLook::IsActive;
using HudLook::Show;

namespace {

void SetHeight(const Engine::Ref<Engine::RectTransform>& rect, float height)
{
    // The width is read back and kept, so only the height changes.
    if (Engine::RectTransform* alive = rect.Get()) alive->SetSizeDelta({alive->SizeDelta().x, height});
}

void SetTime(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (Engine::Text* alive = label.Get()) alive->SetTextFixed(text);
}

} // namespace

void HUD::BindNotifications()
{
    // The handlers keep this Ref and ask it again at each call, so a click that arrives after the
    // HUD is gone does nothing.
    Engine::Ref<HUD> self(this);
    // The action is a plain function pointer, so the lambdas given to it can't capture; they reach
    // everything through the HUD they are handed.
    const auto click = [&](const Engine::Ref<Engine::Button>& button, void (*action)(HUD&)) {
        if (Engine::Button* alive = button.Get()) {
            wiring.Add(alive->AddListener([self, action] {
                if (HUD* hud = self.Get()) action(*hud);
            }));
        }
    };
    // `view` is generic because the cards are Refs to different types that convert to NotifScript.
    // A null handler leaves its event unwired, as the patrol card does for closing.
    const auto card = [&](const auto& view, void (*onClicked)(HUD&), void (*onClosed)(HUD&)) {
        NotifScript* alive = view.Get();
        if (!alive) return;
        if (onClicked) {
            wiring.Add(alive->Clicked().Subscribe([self, onClicked](NotifScript&, const NotifScript::EventArgs&) {
                if (HUD* hud = self.Get()) onClicked(*hud);
            }));
        }
        if (onClosed) {
            wiring.Add(alive->Closed().Subscribe([self, onClosed](NotifScript&, const NotifScript::EventArgs&) {
                if (HUD* hud = self.Get()) onClosed(*hud);
            }));
        }
    };
    const auto open = [](HUD& hud) {
        hud.IsShowCurtain(true, true);
        // The supply card is displayed here because the timer pass doesn't do it: CloseCard
        // deactivates the card, while TimerTick and IsZeroTimer only deal with its text and
        // container.
        if (NotifScript* supply = hud.notif.supplyTimer.Get()) supply->Display();
    };
    click(notif.notifButton, open);
    click(notif.patrolProgressButton, open);
    click(notif.hideCurtainButton, [](HUD& hud) { hud.IsShowCurtain(false, true); });
    click(notif.bottomHideButton, [](HUD& hud) { hud.IsShowCurtain(false, true); });
    // The buy buttons close the curtain through IsShowCurtain, without animation, which also
    // resets isCurtainOpen and the buttons around it. The cards below use OpenFromCurtain instead,
    // which itself only hides the curtain.
    click(notif.buyCoinsButton, [](HUD& hud) {
        hud.IsShowCurtain(false, false);
        MainUIServices::ShopDialog().Display(PShopTabType_Credits, false);
    });
    click(notif.buyCrystalsButton, [](HUD& hud) {
        hud.IsShowCurtain(false, false);
        MainUIServices::ShopDialog().Display(PShopTabType_Crystals, false);
    });
    click(notif.buyKeysButton, [](HUD& hud) {
        hud.IsShowCurtain(false, false);
        MainUIServices::ShopDialog().Display(PShopTabType_Consumables, false);
    });
    const auto elixirClicked = [](HUD& hud) {
        hud.OpenFromCurtain([] { HudServices::Dialogs().DisplayBattleCards(); });
        // Holds until the next TimerTick with a user, which works the flag out again from the time
        // left.
        hud.isElixirZero = false;
    };
    const auto containerClicked = [](HUD& hud) {
        hud.OpenFromCurtain([] { MainUIServices::ShopDialog().Display(PShopTabType_Supplies, false); });
        // TimerTick sets this flag but doesn't clear it, so it is dropped here. If the chest's end
        // time still lies in the past, the next tick sets it again.
        hud.isDailyChestZero = false;
    };
    const auto closeElixirTimer = [](HUD& hud) {
        hud.CloseCard(hud.notif.elixirTimer, hud.notif.elixirContainer, false, false);
    };
    const auto closeElixirReady = [](HUD& hud) {
        hud.CloseCard(hud.notif.elixirReady, hud.notif.elixirContainer, false, true);
    };
    const auto closeContainerTimer = [](HUD& hud) {
        hud.CloseCard(hud.notif.containerTimer, hud.notif.containerContainer, false, false);
    };
    // The ready cards pass true last, so closing one runs IsZeroTimer at once, while a closed
    // timer card leaves the layout to the next pass. This card is also the one put away with its
    // own Hide instead of a plain deactivation.
    const auto closeContainerReady = [](HUD& hud) {
        hud.CloseCard(hud.notif.containerReady, hud.notif.containerContainer, true, true);
    };
    const auto closeSupply = [](HUD& hud) {
        hud.CloseCard(hud.notif.supplyTimer, hud.notif.supplyContainer, false, false);
    };
    card(notif.elixirTimer, elixirClicked, closeElixirTimer);
    card(notif.elixirReady, elixirClicked, closeElixirReady);
    card(notif.containerTimer, containerClicked, closeContainerTimer);
    card(notif.containerReady, containerClicked, closeContainerReady);
    card(
        notif.supplyTimer,
        [](HUD& hud) {
            hud.OpenFromCurtain([] { MainUIServices::ShopDialog().Display(PShopTabType_Supplies, false); });
        },
        closeSupply);
    card(
        notif.patrolNotif,
        [](HUD& hud) {
            hud.IsShowCurtain(false, false);
            GameControllers::MapLevels().SelectPoint("patrol", true);
        },
        nullptr);
    // The close buttons share the handlers of the cards' Closed events, so both ways of closing
    // end alike.
    click(notif.closeElixirTimerButton, closeElixirTimer);
    click(notif.closeElixirReadyButton, closeElixirReady);
    click(notif.closeContainerTimerButton, closeContainerTimer);
    click(notif.closeContainerReadyButton, closeContainerReady);
    click(notif.closeSupplyTimerButton, closeSupply);
}

void HUD::OpenFromCurtain(const std::function<void()>& open)
{
    // Only the curtain goes; the dialog the click opens closes the rest (a displayed dialog closes the curtain).
    if (NotificationCurtain* curtain = notif.notifCurtain.Get()) curtain->Hide(false);
    open();
}

void HUD::CloseCard(const Engine::Ref<NotifScript>& card, const Engine::Ref<Engine::RectTransform>& holder,
                    bool viewHide, bool pass)
{
    if (NotifScript* alive = card.Get()) {
        if (viewHide) {
            alive->Hide();
        } else {
            alive->GetGameObject().SetActive(false);
        }
    }
    // The holder is hidden even when the card itself is already gone.
    Show(holder, false);
    if (pass) IsZeroTimer();
}

void HUD::IsShowCurtain(bool isShow, bool withAnim)
{
    isCurtainOpen = isShow;
    Show(notif.hideCurtainButton, isShow);
    Show(notif.bottomSlider, isShow);
    Show(notif.notifButton, !isShow);
    if (Engine::RectTransform* panel = notif.notifPanel.Get()) {
        // Only the vertical offset moves, to -165 when open and back to -64 when closed.
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, isShow ? -165.0f : -64.0f});
    }
    RefreshDailyTasksButton(isShow);
    Show(parts.hudQuestInfo, !isShow);
    NotificationCurtain* curtain = notif.notifCurtain.Get();
    if (isShow) {
        if (curtain) curtain->Display(GameControllers::Rooms().CurrentMap());
        // The patrol progress gives way to the open curtain; on closing, RefreshPatrolProgress
        // settles it anew.
        if (HudPatrolProgress* progress = parts.hudPatrolProgress.Get()) progress->Hide();
    } else {
        if (curtain) curtain->Hide(withAnim);
        RefreshPatrolProgress();
    }
}

void HUD::EnableNotifyButtons(bool enable)
{
    SetEnableNotifyButton(notif.buyCoinsButton.Get(), enable);
    SetEnableNotifyButton(notif.buyCrystalsButton.Get(), enable);
    SetEnableNotifyButton(notif.buyKeysButton.Get(), enable);
}

void HUD::SetEnableNotifyButton(Engine::Button* button, bool enable)
{
    if (!button) return;
    if (Engine::Graphic* image = button->TargetGraphic())
        image->SetMaterial(enable ? std::string() : notif.disableMaterial);
    button->SetInteractable(enable);
    Engine::Text* label = button->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    if (!label) return;
    // Colour components run from 0 to 1, so the byte values are divided by 255: 83 becomes about
    // 0.325.
    label->SetColor(enable ? Engine::Color{26.0f / 255, 83.0f / 255, 2.0f / 255, 1.0f}
                           : Engine::Color{35.0f / 255, 35.0f / 255, 35.0f / 255, 1.0f});
    label->SetFontMaterial(enable ? "Font/days_outline_2" : "Font/Days Atlas Card");
}

void HUD::RefreshTimer()
{
    // Disposed before the user is looked up, so a repeated call doesn't leave two timers running,
    // and without a user none runs.
    timerDisposable.Dispose();
    const User* user = UserHolder::User();
    if (!user) return;
    // Merge needs sources of one type, and the values themselves don't matter here, since
    // TimerTick reads the current ones.
    const auto unit = [](const Engine::IObservable<double>& source) {
        return Engine::Select(source, [](double) { return Engine::Unit{}; });
    };
    Engine::Ref<HUD> self(this);
    timerDisposable =
        Engine::BatchFrame(Engine::Merge(unit(ModelTime::Singleton().Now()), unit(user->ShopSuppliesEndTimeRP()),
                                         unit(user->DailyChestEndTimeRP())))
            .Subscribe([self](Engine::Unit) {
                if (HUD* alive = self.Get()) alive->TimerTick();
            });
}

void HUD::TimerTick()
{
    const User* user = UserHolder::User();
    if (!user) {
        // Still called without a user, because IsZeroTimer is what reports the absence.
        IsZeroTimer();
        return;
    }
    const double now = ModelTime::Singleton().Now().Value();
    const std::optional<double> end = user->GetBottleRecoveryEndTimeRP(PBottleType_Elixir).Value();
    // No recovery running reads as none left (0), shown as "NULL".
    const bool recovering = end.has_value();
    // With an end of 1000 and a clock of 940, 60 are left; from 1000 on the result is zero or less
    // and counts as run out below. Without a recovery the 0 takes that same branch and sets
    // isElixirZero.
    const double elixir = recovering ? *end - now : 0.0;
    SetTime(notif.elixirTimerText, recovering ? GlobalUIConstants::GetFormattedTime1(elixir) : std::string("NULL"));
    const double chest = user->DailyChestEndTimeRP().Value() - now;
    SetTime(notif.containerTimerText, GlobalUIConstants::GetFormattedTime1(chest));
    const double supply = user->ShopSuppliesEndTimeRP().Value() - now;
    SetTime(notif.supplyTimerText, GlobalUIConstants::GetFormattedTime1(supply));
    if (elixir <= 0.0) {
        Show(notif.elixirContainer, true);
        isElixirZero = true;
    } else {
        isElixirZero = false;
    }
    // The supplies have no flag of their own: the container's visibility is the state that
    // IsZeroTimer reads afterwards.
    if (supply <= 0.0) Show(notif.supplyContainer, true);
    if (chest <= 0.0) {
        Show(notif.containerContainer, true);
        isDailyChestZero = true;
    }
    IsZeroTimer();
}

void HUD::IsZeroTimer()
{
    const User* user = UserHolder::User();
    if (!user) {
        // Once per absence, the pass skipped and the look kept: the pass runs every second.
        if (!userMissingReported) HudLogger().LogError("user is null in updatenotification timer");
        userMissingReported = true;
        return;
    }
    userMissingReported = false;
    const int stage = user->Stage();
    const double now = ModelTime::Singleton().Now().Value();
    const bool elixirRuns = !isElixirZero && stage > 299;
    const std::optional<double> end = user->GetBottleRecoveryEndTimeRP(PBottleType_Elixir).Value();
    // The recovery is scheduled only on the change from run out to running, so this must read
    // prevElixirZero before the next line overwrites it. Below stage 300 that value is held at
    // true, so the first pass from 300 on with a recovery running counts as such a change.
    if (prevElixirZero && elixirRuns && end) HudServices::World().ScheduleRecoverEnergy(*end - now);
    prevElixirZero = stage >= 300 ? isElixirZero : true;

    Show(notif.elixirReady, false);
    Show(notif.elixirTimer, elixirRuns);
    // The container is set from its cards, so both have to be settled first.
    Show(notif.elixirContainer, IsActive(notif.elixirTimer) || IsActive(notif.elixirReady));
    const bool elixirShown = IsActive(notif.elixirContainer);

    const PDailyChest* dailyChest = user->DailyChest();
    // From stage 580 on, the chest is ready when its time has run out or when the user holds one
    // not yet taken. A user without a daily chest gets there by the timer alone.
    const bool chestReady = stage >= 580 && (isDailyChestZero || (dailyChest && !dailyChest->istaken()));
    if (chestReady) {
        // Display is called only while the card is inactive; otherwise every pass would display it
        // afresh. The timer card below is treated the same way.
        if (NotificationDailyChest* ready = notif.containerReady.Get(); ready && !ready->GetGameObject().ActiveSelf()) {
            ready->Display();
        }
        if (NotificationDailyChest* timer = notif.containerTimer.Get()) timer->Hide();
    } else {
        if (NotificationDailyChest* ready = notif.containerReady.Get()) ready->Hide();
        NotificationDailyChest* timer = notif.containerTimer.Get();
        if (timer && stage < 580) timer->Hide();
        if (timer && stage >= 580 && !timer->GetGameObject().ActiveSelf()) timer->Display();
    }
    Show(notif.containerContainer, IsActive(notif.containerReady) || IsActive(notif.containerTimer));
    // TimerTick may have just shown this container without looking at the stage; below 580 it is
    // hidden again within the same tick.
    if (stage <= 579) Show(notif.supplyContainer, false);
    const bool chestShown = IsActive(notif.containerContainer);
    const bool supplyShown = IsActive(notif.supplyContainer);

    const float elixirHeight = elixirShown ? 247.0f : 0.0f;
    const float chestHeight = chestShown ? (chestReady ? 295.0f : 247.0f) : 0.0f;
    const float supplyHeight = supplyShown ? 247.0f : 0.0f;
    SetHeight(notif.elixirContainer, elixirHeight);
    SetHeight(notif.containerContainer, chestHeight);
    SetHeight(notif.supplyContainer, supplyHeight);
    // A hidden card adds 0. With the elixir shown, a ready chest and no supplies this is 247 + 295
    // + 0 + 30 = 572, and the curtain becomes 572 plus AddHeight(). With nothing shown the
    // viewport is still 30, but the curtain takes AddHeightShort() instead.
    const float viewport = elixirHeight + chestHeight + supplyHeight + 30.0f;
    SetHeight(notif.viewportHeight, viewport);
    const bool none = !elixirShown && !chestShown && !supplyShown;
    if (NotificationCurtain* curtain = notif.notifCurtain.Get()) {
        curtain->SetSizeDelta(
            {curtain->SizeDelta().x, none ? curtain->AddHeightShort() : viewport + curtain->AddHeight()});
    }
    Show(notif.noNotifsText, none);

    const PPatrol* patrol = user->CurrentPatrol();
    const bool patrolRuns =
        patrol && !GameControllers::Rooms().IsRoomMapActive() && !GameControllers::Patrols().IsWinPatrol(*patrol);
    // The panel has two causes: a ready chest keeps it up even when no patrol runs, while the
    // progress panel follows the patrol alone.
    Show(notif.notifPanel, chestReady || patrolRuns);
    if (Engine::GameObject* panel = notif.patrolProgressPanel.Get()) panel->SetActive(patrolRuns);
    if (patrolRuns) {
        const CurMaxProgress progress = GameControllers::Patrols().GetProgress();
        if (Elements::SimpleProgressbarView* bar = notif.patrolProgress.Get()) {
            bar->Display(Elements::SimpleProgressbarView::Model(progress, false, std::string()));
        }
        if (Engine::Text* label = notif.patrolProgressLabel.Get()) {
            // A progress of 3 out of 10 reads 3/10, with only the 3 inside the white colour tag.
            label->SetText(fmt::format("<color=white>{0}</color>/{1}", progress.Cur(), progress.Max()));
        }
    }
    Show(notif.elixirIcon, false);
    NotifyIcon* icon = notif.containerIcon.Get();
    if (chestReady) {
        // The icon is displayed and moved to its place among its siblings only when it was
        // inactive, so repeated passes with a ready chest don't reorder it. isNotif, in contrast,
        // is written on each pass that has a user.
        if (icon && !icon->GetGameObject().ActiveSelf()) {
            icon->Display();
            icon->GetTransform().SetSiblingIndex(2);
        }
        isNotif = true;
    } else {
        if (icon) icon->Hide();
        isNotif = false;
    }
}

} // namespace Game::HUD
