#pragma once

namespace backend {

// SDL and SDL_ttf set up (and SDL_image, once a picture was saved) for as long as one of these
// lives (counted, so a window and an offscreen picture may overlap).
class SdlLibraries {
public:
    explicit SdlLibraries(bool video);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool ok() const { return ok_; }

private:
    bool video_;
    bool ok_ = false;
};

}  // namespace backend
