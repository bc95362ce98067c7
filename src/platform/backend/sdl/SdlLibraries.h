#pragma once

namespace backend {

// SDL, SDL_ttf and SDL_image set up for as long as one of these lives (counted, so a
// window and an offscreen picture may overlap).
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
