#pragma once

// The screen saver's end by the mouse. The first position a move reports is the
// reference; a later one more than two pixels from it along either axis ends the saver.
// Jitter of a pixel or two never ends it, and since the reference stays the first
// position, a slow drift ends it once it adds up to three pixels.
class MovementTest {
public:
    static constexpr int kToleratedPixels = 2;

    // True when a pointer at (x, y) ends the screen saver.
    bool Ends(int x, int y);
    bool Recorded() const { return recorded_; }

private:
    bool recorded_ = false;
    int firstX_ = 0;
    int firstY_ = 0;
};
