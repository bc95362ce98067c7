#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/profile/LimitsData.h"
#include "core/profile/MainData.h"
#include "core/profile/PlayerData.h"
#include "core/profile/TimersData.h"

namespace profile {

// One member of a stored record that could not be read and starts from its default.
struct ReadProblem {
    std::string member;    // path such as "characters[2].selectedFartType"; "" for the whole text
    std::string expected;  // what was expected and what was found
};

template <class Record>
struct ReadResult {
    Record record;
    std::vector<ReadProblem> problems;
    // Readable references that name nothing any more (a chapter asset that was renamed):
    // the reference is left empty, nothing is lost.
    std::vector<std::string> staleReferences;
};

// The stored JSON text of the four profile records: members under their field names in
// declaration order, enumerations as numbers, the current chapter as its asset name.
class ProfileJson {
public:
    static std::string Write(const MainData& record);
    static std::string Write(const PlayerData& record);
    static std::string Write(const LimitsData& record);
    static std::string Write(const TimersData& record);

    // Reads what it can: every member that reads correctly is kept, every other one keeps
    // the default of a new record and is reported. Missing members are not problems.
    template <class Record>
    static ReadResult<Record> Read(std::string_view text);
};

}  // namespace profile
