#include "learning/visionsettings.h"

#include <QSettings>
#include <QStringList>

namespace {

const QString kMine = QStringLiteral("vision/mine");
const QString kSeeAs = QStringLiteral("vision/see-as");

} // namespace

QString VisionSettings::valid(const QString& key)
{
    static const QStringList kVisions{QStringLiteral("protan"), QStringLiteral("deutan"),
                                      QStringLiteral("tritan")};
    return kVisions.contains(key) ? key : QString();
}

VisionSettings VisionSettings::load()
{
    const QSettings settings;
    return {valid(settings.value(kMine).toString()), valid(settings.value(kSeeAs).toString())};
}

void VisionSettings::save() const
{
    QSettings settings;
    settings.setValue(kMine, valid(mine));
    settings.setValue(kSeeAs, valid(seeAs));
}
