/*
 * Ends a subscription at most once, with id 0 marking none.
 */
#include "platform/locale/LanguageSubscription.h"

#include "platform/locale/Localization.h"

namespace locale {

void LanguageSubscription::End() {
    if (id_ == 0) return;
    Localization::Unsubscribe(id_);
    id_ = 0;
}

}  // namespace locale
