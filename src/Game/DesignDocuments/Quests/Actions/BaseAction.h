#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Game::Quests::Actions {

enum class TypeAction : std::int32_t { GetItem = 0, ShowConversation = 1 };

// When the client performs an action. The protocol's enumeration has the same numbers. A file may give any
// number; it is kept as read and refused where it becomes a message.
enum class TriggerAction : std::int32_t { OnStartQuest = 0, OnFinishQuest = 1, OnStartDungeonClient = 2 };

// A client action attached to a quest. The client acts on the converted messages, so the definitions only carry
// data.
class BaseAction {
public:
    BaseAction(TypeAction type, Actions::TriggerAction trigger) : typeAction(type), triggerAction(trigger) {}
    virtual ~BaseAction() = default;

    TypeAction Type() const { return typeAction; }
    Actions::TriggerAction TriggerAction() const { return triggerAction; }

    virtual std::unique_ptr<BaseAction> Clone() const = 0;
    virtual std::string ToString() const = 0;

protected:
    BaseAction(const BaseAction&) = default;
    BaseAction& operator=(const BaseAction&) = default;

private:
    TypeAction typeAction;
    Actions::TriggerAction triggerAction;
};

class GetItemAction final : public BaseAction {
public:
    GetItemAction(Actions::TriggerAction trigger, std::optional<std::string> itemKind, std::int32_t count)
        : BaseAction(TypeAction::GetItem, trigger), ItemKind(std::move(itemKind)), Count(count)
    {
    }
    std::unique_ptr<BaseAction> Clone() const override { return std::make_unique<GetItemAction>(*this); }
    std::string ToString() const override;

    std::optional<std::string> ItemKind;
    std::int32_t Count;
};

class ShowConversationAction final : public BaseAction {
public:
    ShowConversationAction(Actions::TriggerAction trigger, std::optional<std::string> conversationFile,
                           std::optional<std::string> conversationName)
        : BaseAction(TypeAction::ShowConversation, trigger), ConversationFile(std::move(conversationFile)),
          ConversationName(std::move(conversationName))
    {
    }
    std::unique_ptr<BaseAction> Clone() const override { return std::make_unique<ShowConversationAction>(*this); }
    std::string ToString() const override;

    std::optional<std::string> ConversationFile;
    std::optional<std::string> ConversationName;
};

// An action of the type GetItem that opens a location. The reader never makes one and the protocol has no case
// for it, so a quest that holds one does not convert.
class OpenLocationAction final : public BaseAction {
public:
    OpenLocationAction(Actions::TriggerAction trigger, std::optional<std::string> location)
        : BaseAction(TypeAction::GetItem, trigger), Location(std::move(location))
    {
    }
    std::unique_ptr<BaseAction> Clone() const override { return std::make_unique<OpenLocationAction>(*this); }
    std::string ToString() const override;

    std::optional<std::string> Location;
};

} // namespace Game::Quests::Actions
