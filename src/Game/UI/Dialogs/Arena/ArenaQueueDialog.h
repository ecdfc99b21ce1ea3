#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Game/UI/Framework/Dialogs/QueueGameDialog.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

// A queued arena dialog: it shows only the items handed to it (the plain displays are refused), and its OK runs
// the shown item's pre-hide task, then hides or shows the next item, then runs its post-hide task.
template <class TItem>
class ArenaQueueDialog : public QueueGameDialog<TItem> {
    using Base = QueueGameDialog<TItem>;

public:
    using Base::Display;

    void Display(bool refresh) override
    {
        if (!itemDisplay)
            throw NotSupportedException(fmt::format("{0} shows only the items handed to it", this->ToString()));
        Base::Display(refresh);
    }

    // The shown item's tasks around the hide. A tap while they run is dropped, so a second tap cannot hide the
    // next item unseen; a pre-hide task that fails keeps the item shown for another OK and its error is logged.
    void OkButton_Clicked() { RunOkSequence(Engine::Ref<ArenaQueueDialog>(this)).Forget(); }
    bool IsOkPending() const { return okPending; }
    const TItem* ShownItem() const { return this->Queue().cur ? &*this->Queue().cur : nullptr; }

protected:
    virtual const Logger& DialogLogger() const = 0;

    void ShowItem(TItem item, bool useQueue)
    {
        ItemDisplayScope scope(*this);
        this->InternalDisplay(std::move(item), useQueue);
    }

    void ShowNextItem()
    {
        ItemDisplayScope scope(*this);
        this->HideOrShowNext();
    }

private:
    class ItemDisplayScope {
    public:
        explicit ItemDisplayScope(ArenaQueueDialog& dialog) : dialog(dialog), previous(dialog.itemDisplay)
        {
            dialog.itemDisplay = true;
        }
        ~ItemDisplayScope() { dialog.itemDisplay = previous; }
        ItemDisplayScope(const ItemDisplayScope&) = delete;
        ItemDisplayScope& operator=(const ItemDisplayScope&) = delete;

    private:
        ArenaQueueDialog& dialog;
        bool previous;
    };

    static Engine::Task<void> RunOkSequence(Engine::Ref<ArenaQueueDialog> dialog)
    {
        ArenaQueueDialog* shown = dialog.Get();
        if (!shown || !shown->Queue().cur) co_return;
        const Logger& logger = shown->DialogLogger();
        if (shown->okPending) {
            logger.LogWarning(fmt::format("stop because {0}={1}", "okPending", "True"));
            co_return;
        }
        shown->okPending = true;
        const TItem item = *shown->Queue().cur;
        std::exception_ptr failure;
        try {
            co_await item.OnOkClickedPreHideTask();
        } catch (...) {
            failure = std::current_exception();
        }
        ArenaQueueDialog* alive = dialog.Get();
        if (alive) alive->okPending = false;
        if (failure) {
            logger.LogException(failure);
            co_return;
        }
        if (!alive) co_return;
        alive->ShowNextItem();
        try {
            co_await item.OnOkClickedPostHideTask();
        } catch (...) {
            logger.LogException(std::current_exception());
        }
    }

    bool itemDisplay = false;
    bool okPending = false;
};

} // namespace Game::Dialogs
