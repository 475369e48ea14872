#pragma once

/// Makes a type a record for `JsonUtil`. Write it in the public part of the type; the listed fields, private ones
/// too, are written and read under their own names, in this order.
///
///     struct Reply {
///         int code = 0;
///         std::optional<std::string> msg;  // null when absent
///         JSON_FIELDS(code, msg)
///     };
///
/// A field is a text, number, boolean, enumeration, record or `Json` value, or an optional, vector or text-keyed map
/// of those.
#define JSON_FIELDS(...)                          \
    template <class Visitor>                      \
    void VisitJsonFields(Visitor&& visit) {       \
        visit(#__VA_ARGS__, __VA_ARGS__);         \
    }                                             \
    template <class Visitor>                      \
    void VisitJsonFields(Visitor&& visit) const { \
        visit(#__VA_ARGS__, __VA_ARGS__);         \
    }
