/*
 * The first call only records the reference; every later call compares each axis with it.
 */
#include "movementtest.h"

#include <cstdlib>

bool MovementTest::Ends(int x, int y) {
    if (!recorded_) {
        recorded_ = true;
        firstX_ = x;
        firstY_ = y;
        return false;
    }
    return std::abs(x - firstX_) > kToleratedPixels || std::abs(y - firstY_) > kToleratedPixels;
}
