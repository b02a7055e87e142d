// Dialog units to pixels.
#include "platform/dialog/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace {

// value * numerator / denominator rounded to the nearest integer, halves away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

}  // namespace

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font) {
    // The width is measured over all 52 letters rather than taken from the font's own average,
    // which for proportional fonts leans on a few glyphs and makes layouts drift.
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    const int letters = static_cast<int>(kLetters.size());
    return {(metrics.horizontalAdvance(kLetters) + letters / 2) / letters, metrics.height()};
}

QRect DialogUnitsToPixels(const DialogUnitRect& units, DialogBaseUnits base) {
    return QRect(ScaleRounded(units.x, base.x, 4), ScaleRounded(units.y, base.y, 8),
                 ScaleRounded(units.width, base.x, 4), ScaleRounded(units.height, base.y, 8));
}
