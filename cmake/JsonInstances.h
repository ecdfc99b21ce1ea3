#pragma once

// The JSON value types are instantiated once, in JsonInstances.cpp, and every unit with a precompiled set links
// that: most units use JSON, and each would otherwise generate the same members again (a third of a unit that
// reads configuration). Members that are templates themselves (get<T>, value<T>, parse) are still made where they
// are used.
#include <nlohmann/json.hpp>

extern template class nlohmann::basic_json<>;
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
