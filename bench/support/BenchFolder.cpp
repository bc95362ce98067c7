/*
 * Makes a scratch directory on disk; an empty path_ marks failed creation and skips removal.
 */
#include "support/BenchFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace benchsupport {

BenchFolder::BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gassy-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern is copied only afterwards.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

BenchFolder::~BenchFolder() {
    std::error_code ignored;
    if (ok()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace benchsupport
