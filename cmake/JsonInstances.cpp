#include "JsonInstances.h"

template class nlohmann::basic_json<>;
