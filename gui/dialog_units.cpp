// Dialog units to pixels.
#include "gui/dialog_units.h"

#include <QFontMetrics>
#include <cmath>

namespace ravune {

namespace {

int scaleRounded(int value, int numerator, int denominator) {
    return static_cast<int>(std::lround(double(value) * numerator / denominator));
}

}  // namespace

QSize dialogBaseUnits(const QFont& font) {
    // Measured over all 52 letters rather than taken from the font's own average, which for
    // proportional fonts leans on a few glyphs and makes layouts drift.
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    const int letters = static_cast<int>(kLetters.size());
    return {(metrics.horizontalAdvance(kLetters) + letters / 2) / letters, metrics.height()};
}

QRect dialogUnitsToPixels(const QRect& units, QSize base) {
    return {scaleRounded(units.x(), base.width(), 4), scaleRounded(units.y(), base.height(), 8),
            scaleRounded(units.width(), base.width(), 4),
            scaleRounded(units.height(), base.height(), 8)};
}

}  // namespace ravune
