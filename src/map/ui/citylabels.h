#pragma once

#include "citydata.h"
#include "labelplacement.h"
#include "projection.h"

#include <QFont>
#include <QString>

#include <span>
#include <vector>

class QPainter;
struct FontWithColour;

// A city on a drawn map: its dot, and its label's lines where the label goes.
struct CityLabel {
    QPoint dot;
    QString name;
    QString time; // the second line; empty when times are not shown or the label is shortened
    LabelSpot spot;
};

// The labels of the cities of `cities` (up to the first free entry) laid out with `font`:
// the name over the local time at `utc` in `timePattern` (no time line when the pattern is
// empty), each in the first free spot that avoids `obstacles`. When only the part `shown`
// of the map shows, a city whose dot lies outside it is left out and the labels stay
// inside it.
std::vector<CityLabel> LayOutCityLabels(const MapGeometry& g, std::span<const TCities> cities,
                                        const QString& timePattern, TDateTime utc,
                                        const QFont& font, const std::vector<QRect>& obstacles,
                                        const QRect& shown = {});

// Every dot, then the leader lines, then the labels' lines centred in their blocks.
void DrawCityLabels(QPainter& painter, const std::vector<CityLabel>& labels, const QImage& dot,
                    const FontWithColour& font);
