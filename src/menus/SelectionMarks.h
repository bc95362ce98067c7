#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The marks of one row of choices (chapter tabs, hero cards, customisation tabs): only the
// mark of the chosen one shows; an index outside the row shows none.
struct SelectionMarks {
    std::vector<engine::Ref<engine::GameObject>> marks;

    void Show(int chosen) const {
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i]) marks[i]->SetActive(static_cast<int>(i) == chosen);
    }
};
