#include "JsonInstances.h"

// A unit of its own: each of the two types takes as long to generate as the heaviest units of the tree.
template class nlohmann::basic_json<nlohmann::ordered_map>;
HM_JSON_INTERNALS(, nlohmann::ordered_json)
