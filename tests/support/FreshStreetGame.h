#pragma once

#include "street/StreetGame.h"
#include "support/FreshGame.h"

namespace testsupport {

// A fresh launch of the game with no street game left over: FreshGame and the street's
// state at its launch values.
class FreshStreetGame : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        StreetGame::Reset();
    }
    void TearDown() override {
        FreshGame::TearDown();
        StreetGame::Reset();
    }
};

}  // namespace testsupport
