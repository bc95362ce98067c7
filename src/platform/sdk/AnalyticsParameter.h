/*
 * Pairs an event parameter's name with a value whose type, text or integer, is fixed by the
 * constructor chosen.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace sdk {

// One name/value pair of an analytics event; the value is text or a signed 64-bit integer.
struct AnalyticsParameter {
    AnalyticsParameter(std::string n, std::string text)
        : name(std::move(n)), value(std::move(text)) {}
    // The text must not be null, since a std::string is built from it.
    AnalyticsParameter(std::string n, const char* text)
        : name(std::move(n)), value(std::string(text)) {}
    AnalyticsParameter(std::string n, std::int64_t number) : name(std::move(n)), value(number) {}
    // An exact match for int: without it a literal 0 would be ambiguous between a null pointer and
    // the 64-bit integer.
    AnalyticsParameter(std::string n, int number)
        : name(std::move(n)), value(static_cast<std::int64_t>(number)) {}

    std::string name;
    std::variant<std::string, std::int64_t> value;

    bool IsText() const { return std::holds_alternative<std::string>(value); }
    // Text and Number throw std::bad_variant_access when the other type is held, so test IsText
    // first.
    const std::string& Text() const { return std::get<std::string>(value); }
    std::int64_t Number() const { return std::get<std::int64_t>(value); }
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace sdk
