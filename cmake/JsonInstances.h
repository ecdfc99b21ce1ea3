#pragma once

// The JSON value types are instantiated once, in JsonInstances.cpp, and every unit with a precompiled set links
// that: most units use JSON, and each would otherwise generate the same members again (a third of a unit that
// reads configuration). Members that are templates themselves (get<T>, value<T>, parse) are still made where they
// are used.
#include <nlohmann/json.hpp>

extern template class nlohmann::basic_json<>;
extern template class nlohmann::basic_json<nlohmann::ordered_map>;

// The classes behind a value's text form, its parse from a string and its constant iteration: a unit that
// dumps, parses or walks a value generated their members too (the parser alone some 50 KB of code a unit), since
// the value type's own members name them. The compiler still reads their definitions in each unit; it no longer
// generates their code there. A mutable iterator stays out: it cannot be instantiated whole.
#define HM_JSON_INTERNALS(prefix, Json)                                                                                \
    prefix template class nlohmann::detail::iter_impl<const Json>;                                                     \
    prefix template class nlohmann::detail::serializer<Json>;                                                          \
    prefix template class nlohmann::detail::lexer<Json, nlohmann::detail::iterator_input_adapter<const char*>>;        \
    prefix template class nlohmann::detail::parser<Json, nlohmann::detail::iterator_input_adapter<const char*>>;       \
    prefix template class nlohmann::detail::json_sax_dom_parser<Json>;                                                 \
    prefix template class nlohmann::detail::json_sax_dom_callback_parser<Json>;

HM_JSON_INTERNALS(extern, nlohmann::json)
HM_JSON_INTERNALS(extern, nlohmann::ordered_json)
