#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/SequenceState.h"

namespace tween {

// Advances the sequences of its object once per frame; added by Sequence::Play.
class TweenRunner : public engine::Component {
public:
    void Add(std::shared_ptr<Sequence::State> sequence) {
        sequences_.push_back(std::move(sequence));
    }
    std::size_t activeCount() const { return sequences_.size(); }

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<Sequence::State>> sequences_;
};

}  // namespace tween
