/*
 * Creates the notice on the first call that wants it and destroys it on the first that does not;
 * the reference kept in GameLaunch::state stops repeated calls from building a second one.
 */
#include "services/SoundStatusNotice.h"

#include "core/GameLaunch.h"
#include "services/StatusBanner.h"

engine::Ref<engine::GameObject>& SoundStatusNotice::Shown() {
    return GameLaunch::state.soundStatusNotice.shown;
}

engine::GameObject* SoundStatusNotice::Current() {
    return Shown().get();
}

void SoundStatusNotice::Pump(bool wanted) {
    if (!wanted) {
        if (Shown()) engine::GameObject::Destroy(Shown().get());
        // Emptied so that a later wanted call builds again.
        Shown().reset();
        return;
    }
    if (Shown()) return;
    // Beside the not-saved banner, which may show at the same time.
    auto [root, label] = StatusBanner::Create(kObjectName, /*row=*/1);
    label.SetTextKey(kTextKey);
    root.AddComponent<SoundStatusNotice>();
    Shown() = &root;
}
