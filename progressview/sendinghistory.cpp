#include "progressview/sendinghistory.h"

#include "codes/signtext.h"
#include "keying/keyreading.h"
#include "language/language.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>

namespace {

constexpr QChar kRight(0x2713);
constexpr QChar kWrong(0x2717);

QString number(double value)
{
    return QLocale().toString(value, 'f', 1);
}

} // namespace

SendingHistory::SendingHistory(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("sendingHistory"));
    setAccessibleName(tr("The last texts sent with the key, with the figures of the keying"));
    setRootIsDecorated(false);
    setHeaderLabels({tr("When"), tr("Asked"), tr("Read"), tr("Words a minute"), tr("Dah to dit"),
                     tr("Letter spacing (dits)"), tr("Dits vary (%)"), tr("Dahs vary (%)")});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void SendingHistory::setTexts(const QList<progress::SentText>& texts)
{
    clear();
    for (const progress::SentText& t : texts) {
        const keying::KeyingFigures f =
            keying::figuresFromText(t.figures).value_or(keying::KeyingFigures{});
        auto* row = new QTreeWidgetItem(this);
        row->setText(0, language::date(QDateTime::fromMSecsSinceEpoch(t.answeredAt)));
        row->setText(1, signtext::shownText(t.item));
        row->setText(2, QStringLiteral("%1 %2").arg(t.correct ? kRight : kWrong,
                                                    signtext::shownText(t.given)));
        row->setText(3, number(f.wpm));
        row->setText(4, f.dahDitRatio > 0 ? number(f.dahDitRatio) : QString());
        row->setText(5, f.letterSpacingDits > 0 ? number(f.letterSpacingDits) : QString());
        row->setText(6, number(f.ditSpreadPercent));
        row->setText(7, number(f.dahSpreadPercent));
    }
    if (texts.isEmpty())
        new QTreeWidgetItem(this, {tr("Nothing sent yet.")});
}
