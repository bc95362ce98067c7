/*
 * Makes the folder with mkdtemp, which replaces the X's in the pattern in place, so the string
 * then holds the real path.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gassy-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload reports a failure without throwing, as a destructor should.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
