#pragma once

#include <string_view>
#include <tuple>

namespace engine {

// One member of a record as a file names it. A record's table of these is the one place
// that names its members, for reading and for writing.
template <class Record, class Value>
struct Field {
    std::string_view name;
    Value Record::*member;
};

template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

// Calls visit(entry) for each entry of a table (a tuple), in order.
template <class... Entries, class Visit>
constexpr void ForEachField(const std::tuple<Entries...>& table, Visit&& visit) {
    std::apply([&](const auto&... entry) { (visit(entry), ...); }, table);
}

// Sets each listed member of `record` to read(name, current value): a reader gives the
// current value back for a member its file leaves out, so the record's defaults stay.
template <class Record, class... Entries, class Read>
void ReadFields(Record& record, const std::tuple<Entries...>& table, Read&& read) {
    ForEachField(table, [&](const auto& field) {
        record.*field.member = read(field.name, record.*field.member);
    });
}

}  // namespace engine
