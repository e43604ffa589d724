// The hands and centre caps of the eighteen analog themes, in canvas pixels (see hands.h):
// hour hands reach 60-66 pixels from the pivot, minute hands 98-104 and second hands
// 108-116, so that on the face they end short of the numerals, on the minute track and
// just inside it.
#pragma once

#include "hands.h"

#include <optional>

struct HandSet {
    HandDesign hour, minute, second;
    std::optional<HandDesign> cap; // drawn unscaled over the hands, in face pixels
};

HandSet blueSteel1Hands();
HandSet blueSteel2Hands();
HandSet retroGreenHands();
HandSet retroRedHands();
HandSet freshHands();
HandSet stylishRedHands();
HandSet simpleBlueHands();
HandSet vibrantHands();
HandSet blueGrayHands();
HandSet blackGrayHands();
HandSet grayHands();
HandSet grayOrangeHands();
HandSet deepPinkHands();
HandSet forestGreenHands();
HandSet orangeHands();
HandSet violetHands();
HandSet classicHands();
HandSet woodenHands();
