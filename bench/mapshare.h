#pragma once

#include <cstddef>
#include <cstdint>

// The share of a screen strip's pixels that look like a drawn map, for an X image in
// 32 bits a pixel (blue, green, red, unused). A map pixel is tinted: its colour channels
// differ. The day side differs a lot; the night side is a dark navy whose channels differ
// by only some ten steps, yet still differ. What shows before the map has none: the
// window's black background, its white loading text and grey anti-aliasing, the root
// window's black and white weave, a window's grey before its first paint.
double MapShare(const std::uint8_t* bgrx, std::size_t bytes);
