#include "progressview/confusionlist.h"

#include "codes/deck.h"
#include "practice/flagpicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPictureWidth = 42;
constexpr int kFlagHeight = 28;

QString nameOf(const QString& id)
{
    const std::optional<deck::Item> item = deck::item(id);
    return item ? deck::name(*item) : id;
}

FlagPicture* picture(const QString& id, const QString& name, const QString& accessible,
                     QWidget* parent)
{
    auto* picture = new FlagPicture(parent);
    picture->setObjectName(name);
    const std::optional<deck::Item> item = deck::item(id);
    const QList<FlagIndex> flags = item ? deck::flags(*item) : QList<FlagIndex>();
    picture->setFlags(flags);
    picture->setFixedSize(kPictureWidth, int(kFlagHeight * std::max<qsizetype>(1, flags.size())));
    picture->setAccessibleName(accessible);
    return picture;
}

} // namespace

ConfusionList::ConfusionList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("confusions"));
    setAccessibleName(tr("Flags most often mixed up"));
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(0, 0, 0, 0);
    setConfusions({});
}

QString ConfusionList::sentence(const progress::Confusion& c)
{
    if (c.count == 1)
        return tr("Asked %1, answered %2, once").arg(nameOf(c.asked), nameOf(c.answered));
    return tr("Asked %1, answered %2, %3 times")
        .arg(nameOf(c.asked), nameOf(c.answered))
        .arg(c.count);
}

void ConfusionList::setConfusions(const QList<progress::Confusion>& confusions)
{
    m_confusions = confusions;
    while (QLayoutItem* row = m_rows->takeAt(0)) {
        delete row->widget();
        delete row;
    }
    if (confusions.isEmpty()) {
        auto* none = new QLabel(tr("Nothing mixed up yet."), this);
        none->setObjectName(QStringLiteral("noConfusions"));
        m_rows->addWidget(none);
        return;
    }
    for (int i = 0; i < confusions.size(); ++i) {
        const progress::Confusion& c = confusions[i];
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("confusion%1").arg(i + 1));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(
            picture(c.asked, QStringLiteral("asked"), tr("Asked: %1").arg(nameOf(c.asked)), row));
        layout->addWidget(picture(c.answered, QStringLiteral("answered"),
                                  tr("Answered: %1").arg(nameOf(c.answered)), row));
        auto* text = new QLabel(sentence(c), row);
        text->setObjectName(QStringLiteral("text"));
        text->setWordWrap(true);
        layout->addWidget(text, 1);
        row->setAccessibleName(text->text());
        m_rows->addWidget(row);
    }
}
