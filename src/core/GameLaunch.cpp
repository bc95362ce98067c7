#include "core/GameLaunch.h"

#include "core/content/GameContent.h"
#include "platform/engine/Application.h"
#include "platform/locale/Localization.h"
#include "platform/render/Screen.h"
#include "platform/sdk/FrameLoopQueue.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/PushMessaging.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/ui/EventSystem.h"

void GameLaunch::Reset() {
    sdk::GameServices::Reset();       // waits for its answers still on their way
    sdk::SharedLeaderboard::Reset();  // its request on the way is cut off
    // Answers queued for the frame loop may point at the consent form, which goes below.
    sdk::FrameLoopQueue::Clear();
    sdk::PushMessaging::Reset();
    engine::Application::Reset();
    ui::EventSystem::Reset();
    render::Screen::Reset();
    locale::Localization::Reset();
    state = State{};
}
