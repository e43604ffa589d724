#pragma once

#include <array>

// The opacity choices of both clock menus: a constant alpha for the whole window.
struct OpacityChoice {
    const char* caption;
    int alpha;
};
inline constexpr std::array<OpacityChoice, 5> kOpacityChoices{{
    {"20%", 51},
    {"40%", 102},
    {"60%", 153},
    {"80%", 204},
    {"100%", 255},
}};
