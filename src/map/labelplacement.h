#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>
#include <vector>

// Where each city's label goes on the map: the first free spot around its dot, taken in
// the user's order so that earlier cities keep the best spots. A label never covers
// another label, any city's dot or an obstacle (the date text, the sun), and never runs
// past the map's edge. Without a free spot a label is shortened to the city's name, and
// without one for that either it is left out; the dot stays.

// One city's label: its dot's centre, and the size of the label in full (name and time)
// and shortened (name only). A label drawn name only from the start gives the same size
// twice.
struct LabelRequest {
    QPoint dot;
    QSize full;
    QSize nameOnly;
    bool aboveFirst = false; // the label's usual place is above the dot, not below
};

enum class LabelShown { Full, NameOnly, None };

struct LabelSpot {
    LabelShown shown = LabelShown::None;
    QRect rect;          // the label's block; empty when not shown
    bool leader = false; // set apart from its dot: a line joins them
};

struct LabelScene {
    QSize map;
    QRect area;        // the part of the map that shows, which labels stay inside; empty: all of it
    int dotRadius = 2; // a dot covers its centre and this many pixels around it
    std::vector<QRect> obstacles; // what no label may cover besides labels and dots
};

// The labels' places, one per request, in the same order.
std::vector<LabelSpot> PlaceLabels(const LabelScene& scene, std::span<const LabelRequest> cities);

// The point of `rect` nearest to `dot`: where a leader line from the dot meets the label.
QPoint LeaderEnd(const QRect& rect, const QPoint& dot);
