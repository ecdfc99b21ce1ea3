#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"

namespace Game {

// The items of a queue dialog: the one shown and those waiting after it.
template <class TQueueItemModel>
struct QueueGameDialogModel {
    std::deque<TQueueItemModel> next;
    std::optional<TQueueItemModel> cur;
};

// A game dialog that shows items one after another: an item given while the dialog is open waits, and the
// dialog's own close (`HideOrShowNext`) shows the next waiting one instead of hiding. Every other way of
// hiding (the back key, the close panel, closing all dialogs) hides at once; what waits stays for the next
// display.
template <class TQueueItemModel>
class QueueGameDialog : public BaseGameDialog<std::shared_ptr<QueueGameDialogModel<TQueueItemModel>>> {
public:
    using Model = QueueGameDialogModel<TQueueItemModel>;

    const Model& Queue() const { return *model; }

    // Shows the next waiting item in place, or hides when none waits.
    void HideOrShowNext()
    {
        if (model->next.empty()) {
            this->Hide();
            return;
        }
        TQueueItemModel item = std::move(model->next.front());
        model->next.pop_front();
        InternalDisplay(std::move(item), false);
    }

protected:
    bool IsDefaultModelSupported() const override { return true; }
    std::shared_ptr<Model> DefaultModel() const override { return model; }

    // Shows the item now, or queues it when asked to and the dialog is open.
    void InternalDisplay(TQueueItemModel item, bool useQueue)
    {
        if (useQueue && this->IsActiveInHierarchy()) {
            model->next.push_back(std::move(item));
            return;
        }
        model->cur = std::move(item);
        this->UnsetModel();
        if (this->IsVisibleState())
            this->Refresh();
        else
            this->Display(true);
    }

private:
    std::shared_ptr<Model> model = std::make_shared<Model>();
};

} // namespace Game
