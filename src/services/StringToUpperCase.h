#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

namespace Utils {

// Turns its label into capitals once, before the first frame, right for every language of
// the game. Later changes to the label stay as they are.
class StringToUpperCase : public engine::Component {
public:
    engine::Ref<ui::Label> text;

protected:
    void Start() override;
};

}  // namespace Utils
