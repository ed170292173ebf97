#include "app/twips.h"

#include <QFontDatabase>
#include <QStringList>

namespace twips {

QString erasFamily()
{
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Quicksand-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Quicksand") : families.first();
    }();
    return family;
}

QFont font(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family == QLatin1String("Eras Bold ITC") ? erasFamily() : family);
    f.setPixelSize(fontPixels(points));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Whole-pixel glyph advances, as on the screens the layout was drawn for; with fractional
    // ones some texts need a line more than their labels hold.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace twips
