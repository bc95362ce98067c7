/*
 * Replaces the label's text with its capitals; an unset label is skipped.
 */
#include "services/StringToUpperCase.h"

#include "platform/locale/TextCase.h"

namespace Utils {

void StringToUpperCase::Start() {
    if (text) text->text = locale::TextCase::ToUpper(text->text);
}

}  // namespace Utils
