#include "labelplacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Room left between a label and anything else: the outline drawn round text reaches one
// pixel past its block, and touching labels read as one.
constexpr int kClearance = 2;

// Where a label may go round its dot, as a point on a square about it: x = 1 is to the
// right, y = 1 below, 0 centred. The four sides and the corners first, centred below or
// above leading, then the points halfway along the sides, which fill the gaps a crowd of
// labels leaves.
struct Direction {
    double dx;
    double dy;
};

std::array<Direction, 16> Directions(bool aboveFirst) {
    const double v = aboveFirst ? -1 : 1;
    return {{{0, v},
             {0, -v},
             {1, 0},
             {-1, 0},
             {1, v},
             {-1, v},
             {1, -v},
             {-1, -v},
             {0.5, v},
             {-0.5, v},
             {0.5, -v},
             {-0.5, -v},
             {1, -0.5},
             {1, 0.5},
             {-1, -0.5},
             {-1, 0.5}}};
}

// Ever farther from the dot: right beside it, then at distances that need a leader.
constexpr std::array<int, 7> kRings = {0, 8, 18, 30, 44, 60, 80};

// Every label in full close to its dot first, then the ones left over in full farther
// out, then shortened ones anywhere: an early label taken far out would otherwise crowd
// out a later city's name that fitted beside its dot. Within a pass the user's order
// decides.
struct Pass {
    bool full;
    std::size_t firstRing;
    std::size_t endRing;
};
constexpr std::array<Pass, 3> kPasses = {
    {{true, 0, 2}, {true, 2, kRings.size()}, {false, 0, kRings.size()}}};

// The block's near edge `reach` from the dot on the side `f` points to; at 0 it is centred
// on the dot, in between it slides from one to the other.
int Along(double f, int centre, int length, int reach) {
    return centre + static_cast<int>(std::lround(f * reach + (f - 1) * length / 2.0));
}

QRect Candidate(const QPoint& dot, const QSize& size, Direction d, int reach) {
    return {Along(d.dx, dot.x(), size.width(), reach), Along(d.dy, dot.y(), size.height(), reach),
            size.width(), size.height()};
}

QRect ShownArea(const LabelScene& scene) {
    return scene.area.isEmpty() ? QRect(QPoint(0, 0), scene.map) : scene.area;
}

// Moved inward as little as possible so the whole block lies on the part that shows.
QRect KeptOnMap(QRect rect, const QRect& area) {
    rect.moveLeft(std::clamp(rect.left(), area.left(),
                             std::max(area.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::clamp(rect.top(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

class Occupancy {
public:
    Occupancy(const LabelScene& scene, std::span<const LabelRequest> cities)
        : area_(ShownArea(scene)) {
        taken_.reserve(scene.obstacles.size() + 2 * cities.size());
        taken_.insert(taken_.end(), scene.obstacles.begin(), scene.obstacles.end());
        const int r = scene.dotRadius;
        for (const LabelRequest& city : cities)
            taken_.emplace_back(city.dot - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1));
        firstLabel_ = static_cast<std::ptrdiff_t>(taken_.size());
    }

    bool IsFree(const QRect& rect) const {
        if (rect.width() > area_.width() || rect.height() > area_.height())
            return false;
        const QRect grown = rect.adjusted(-kClearance, -kClearance, kClearance, kClearance);
        return std::none_of(taken_.begin(), taken_.end(),
                            [&](const QRect& other) { return grown.intersects(other); });
    }

    // A leader line crosses no label placed before: sampled every two pixels, which no
    // label is thinner than.
    bool LeaderIsClear(const QPoint& dot, const QRect& rect) const {
        const QPoint end = LeaderEnd(rect, dot);
        const QPoint step = end - dot;
        const int samples = std::max(std::abs(step.x()), std::abs(step.y())) / 2 + 1;
        for (int i = 1; i < samples; ++i) {
            const QPoint p = dot + step * i / samples;
            const bool onLabel = std::any_of(taken_.begin() + firstLabel_, taken_.end(),
                                             [&](const QRect& label) { return label.contains(p); });
            if (onLabel)
                return false;
        }
        return true;
    }

    void Take(const QRect& rect) { taken_.push_back(rect); }

private:
    QRect area_;
    std::vector<QRect> taken_; // the obstacles, the dots, then the labels placed so far
    std::ptrdiff_t firstLabel_ = 0;
};

// The first free spot for a block of `size` round `city`'s dot, nearest rings first.
bool FindSpot(const Occupancy& occupancy, const LabelScene& scene, const LabelRequest& city,
              const QSize& size, const Pass& pass, LabelSpot& spot) {
    const int nearReach = scene.dotRadius + kClearance + 1;
    for (std::size_t r = pass.firstRing; r < pass.endRing; ++r) {
        const int ring = kRings[r];
        for (const Direction d : Directions(city.aboveFirst)) {
            const QRect rect =
                KeptOnMap(Candidate(city.dot, size, d, nearReach + ring), ShownArea(scene));
            if (occupancy.IsFree(rect) && (ring == 0 || occupancy.LeaderIsClear(city.dot, rect))) {
                spot.rect = rect;
                spot.leader = ring > 0;
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::vector<LabelSpot> PlaceLabels(const LabelScene& scene, std::span<const LabelRequest> cities) {
    Occupancy occupancy(scene, cities);
    std::vector<LabelSpot> spots(cities.size());
    for (const Pass& pass : kPasses) {
        for (std::size_t i = 0; i < cities.size(); ++i) {
            const LabelRequest& city = cities[i];
            LabelSpot& spot = spots[i];
            if (spot.shown != LabelShown::None)
                continue;
            const QSize size = pass.full ? city.full : city.nameOnly;
            if (FindSpot(occupancy, scene, city, size, pass, spot)) {
                spot.shown = pass.full ? LabelShown::Full : LabelShown::NameOnly;
                occupancy.Take(spot.rect);
            }
        }
    }
    return spots;
}

QPoint LeaderEnd(const QRect& rect, const QPoint& dot) {
    return {std::clamp(dot.x(), rect.left(), rect.right()),
            std::clamp(dot.y(), rect.top(), rect.bottom())};
}
