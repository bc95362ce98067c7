#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A banner (StatusBanner's row 0) above every scene's interface while the player's progress is not
// reaching the profile file (writes held while the file is locked or the disk full, or a profile
// kept in memory for the run). It goes once the file takes the writes again. Its text is the
// localisation key kTextKey in the player's language.
class SaveStatusIndicator final : public engine::Component {
public:
    static constexpr const char* kObjectName = "SaveStatusIndicator";
    static constexpr const char* kTextKey = "Profile.NotSaving";

    // Once per frame, on the frame loop: puts the banner into the running scene when it is
    // needed and not there yet.
    static void Pump();
    // The banner of the running scene, when it shows.
    static engine::GameObject* Current();

protected:
    void Update() override;

private:
    static engine::Ref<engine::GameObject>& Shown();
};
