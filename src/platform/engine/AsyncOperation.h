#pragma once

namespace engine {

// The progress of a scene loaded in the background. With `allowSceneActivation` false
// the scene is prepared (progress 0.9) and waits; it replaces the current scene at the
// end of the first frame in which activation is allowed.
class AsyncOperation {
public:
    bool allowSceneActivation = true;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // The scene was not registered: the operation never completes.
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine
