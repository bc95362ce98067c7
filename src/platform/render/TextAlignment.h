#pragma once

namespace render {

// Where text sits in its box: three horizontal and three vertical positions.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

inline int HorizontalPart(TextAlignment a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
inline int VerticalPart(TextAlignment a) {
    return static_cast<int>(a) / 3;
}  // 0 top, 1 middle, 2 bottom

// The same alignment seen in a mirror: left and right change places.
inline TextAlignment Mirrored(TextAlignment a) {
    return static_cast<TextAlignment>(VerticalPart(a) * 3 + (2 - HorizontalPart(a)));
}

}  // namespace render
