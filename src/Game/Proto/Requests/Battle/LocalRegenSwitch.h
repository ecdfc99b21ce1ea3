#pragma once

#include <string>
#include <vector>

#include "Game/Proto/Events/PProtoEventArgs.h"
#include "game_proto.pb.h"

namespace Game {

class LocalAnswerContext;

// Regeneration switched on or off for the player's pets' health or skill cards' energy, as a battle start and
// abort need it: each object's value as it stands now is stored with the model time, so nothing regenerated so
// far is lost or counted twice. The objects are the player's, in the player's order; a non-empty
// `customObjects` keeps only the kinds it names.
namespace LocalRegenSwitch {

std::vector<PProtoEventArgs> Events(const LocalAnswerContext& context, PRegenerableObjectType objectType,
                                    bool useObjectsValueRegen, const std::vector<std::string>& customObjects);

} // namespace LocalRegenSwitch

} // namespace Game
