#pragma once

#include <optional>
#include <utility>

#include "Game/Battle/BattleLogic/IStateConfig.h"

namespace Game::BattleLogic {

// A state kind's configuration held by value: what the design data gives and what a battle dump records.
class StateConfig final : public IStateConfig {
public:
    // Absent params stand for the shared empty bag.
    StateConfig(StateKind kind, StateType type, StateMerge merge, BattleCommon::Tags tags,
                std::optional<BattleCommon::VariadicArgs> params)
        : kind(kind), type(type), merge(merge), tags(std::move(tags)),
          params(params ? std::move(*params) : BattleCommon::VariadicArgs::Empty())
    {
    }

    // A copy of the five values of any configuration.
    explicit StateConfig(const IStateConfig& other)
        : kind(other.Kind()), type(other.Type()), merge(other.Merge()), tags(other.Tags()), params(other.Params())
    {
    }

    StateKind Kind() const override { return kind; }
    StateType Type() const override { return type; }
    const BattleCommon::Tags& Tags() const override { return tags; }
    StateMerge Merge() const override { return merge; }
    const BattleCommon::VariadicArgs& Params() const override { return params; }

private:
    StateKind kind;
    StateType type;
    StateMerge merge;
    BattleCommon::Tags tags;
    BattleCommon::VariadicArgs params;
};

} // namespace Game::BattleLogic
