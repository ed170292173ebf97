#include "study/lampgroups.h"

#include <QRandomGenerator>

namespace drill {

QString alphabet(Characters characters)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString numerals = QStringLiteral("0123456789");
    switch (characters) {
    case Characters::Letters:
        return letters;
    case Characters::Numerals:
        return numerals;
    case Characters::Both:
        return letters + numerals;
    }
    return letters;
}

QString storedWord(Characters characters)
{
    switch (characters) {
    case Characters::Letters:
        return QStringLiteral("letters");
    case Characters::Numerals:
        return QStringLiteral("numerals");
    case Characters::Both:
        return QStringLiteral("both");
    }
    return QStringLiteral("letters");
}

QString randomGroup(Characters characters, QRandomGenerator& random, int length)
{
    const QString from = alphabet(characters);
    QString group;
    for (int i = 0; i < length; ++i)
        group += from.at(random.bounded(int(from.size())));
    return group;
}

} // namespace drill
