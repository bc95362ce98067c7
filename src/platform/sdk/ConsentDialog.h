#pragma once

#include "platform/engine/Component.h"

namespace sdk {

class ConsentForm;

// The consent form as a dialog: personalised ads or not. The choice closes the form; Back
// (Esc) declines.
class ConsentDialog : public engine::Component {
public:
    static constexpr const char* kObjectName = "ConsentDialog";
    static void Open(ConsentForm& form);
};

}  // namespace sdk
