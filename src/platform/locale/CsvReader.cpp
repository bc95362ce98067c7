/*
 * Splits the text into rows in one pass, with a flag for being inside quotes, where commas and
 * line ends are plain text.
 */
#include "platform/locale/CsvReader.h"

namespace locale {

namespace {
// An empty line gives one empty cell; a line with a single comma gives two and is kept.
bool Blank(const CsvReader::Row& row) {
    return row.size() == 1 && row[0].empty();
}
}  // namespace

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool quoted = false;
    auto endRow = [&] {
        row.push_back(std::move(cell));
        // A moved-from string has no guaranteed content, so it is emptied before reuse.
        cell.clear();
        if (!Blank(row)) rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so "a""b" reads as a"b.
            if (c != '"')
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else
                quoted = false;
            continue;
        }
        switch (c) {
            case '"':
                quoted = true;
                break;
            case ',':
                row.push_back(std::move(cell));
                cell.clear();
                break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                endRow();
                break;
            case '\n':
                endRow();
                break;
            default:
                cell += c;
        }
    }
    // Adds a last row without a line end; the row test keeps the empty last cell of "a,".
    if (!cell.empty() || !row.empty()) endRow();
    return rows;
}

}  // namespace locale
