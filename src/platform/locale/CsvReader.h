#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace locale {

// Comma-separated rows as spreadsheets write them: quoted cells may hold commas, line
// breaks and doubled quotes. A byte-order mark at the start is skipped; \r\n and \n both end
// a row; blank rows are dropped.
class CsvReader {
public:
    using Row = std::vector<std::string>;
    static std::vector<Row> Parse(std::string_view text);
};

}  // namespace locale
