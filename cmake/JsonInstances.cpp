/*
 * Generates once the nlohmann::json members that the header declares extern.
 */
#include "JsonInstances.h"

template class nlohmann::basic_json<>;
HM_JSON_INTERNALS(, nlohmann::json)
