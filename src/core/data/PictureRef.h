#pragma once

#include "platform/engine/LazyAsset.h"
#include "platform/render/Sprite.h"

// A picture named by a data record. Records name hundreds of pictures and each is built
// from its shapes, so a picture is built when it is first shown, not when its record is
// read. Null where content leaves the reference empty.
using PictureRef = engine::LazyAsset<render::Sprite>;
