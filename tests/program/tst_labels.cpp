// The labels of the five original windows: every Morse text of the forty flags shows whole on one
// line; no label breaks a line right after a hyphen; the joiners that prevent it change nothing
// else that is drawn; and each window's labels come in reading order.

#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "app/labels.h"
#include "codes/flagtable.h"
#include "flagboard/mmflags.h"
#include "info/icshelp.h"
#include "info/tarnwicklegals.h"
#include "info/tarnwicksoft.h"
#include "twoflag/ics2.h"
#include "wiring/windows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace {

// The lines Qt makes of a text wrapped at a width, with the label's font and alignment.
QStringList wrappedLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

QString withoutJoiners(QString text)
{
    return text.remove(QChar(0x2060)).remove(QChar(0x200D));
}

// The Morse of a pattern as the sounder spells it: "dah"/"dit" for the last element, "dah-"/"di-"
// before it ("0" dah, "1" dit; " " has none).
QString spelled(std::string_view pattern)
{
    if (pattern == " ")
        return {};
    QString text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool last = i + 1 == pattern.size();
        if (pattern[i] == '0')
            text += last ? QStringLiteral("dah") : QStringLiteral("dah-");
        else
            text += last ? QStringLiteral("dit") : QStringLiteral("di-");
    }
    return text;
}

// The windows whose labels are checked; the main window is given each flag in turn elsewhere.
QList<QWidget*> openInfoAndTwoFlag(Windows& windows)
{
    return {windows.openTwoFlag(), windows.openHelp(), windows.openAbout(), windows.openLegals()};
}

QString what(const QLabel* label)
{
    return label->window()->metaObject()->className() + QStringLiteral(" ") + label->objectName() +
           QStringLiteral(": ") + label->text();
}

// A line of any label that ends right after a hyphen, or an empty text when there is none.
QString breakAfterHyphen(const QLabel* label, bool joined)
{
    const QString text = joined ? labels::shownText(label->text(), label->font()) : label->text();
    const QStringList lines = wrappedLines(text, label->font(), label->contentsRect().width());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (withoutJoiners(lines[i]).endsWith(u'-'))
            return what(label) + QStringLiteral(" | ") + withoutJoiners(lines[i]);
    return {};
}

QImage drawn(const QString& text, const QFont& font)
{
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 40, 2 * QFontMetrics(font).height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void morseShowsWholeOnOneLine_data();
    void morseShowsWholeOnOneLine();
    void noLineBreaksAfterAHyphen();
    void joinersChangeNothingElse();
    void labelDrawsAsQLabel();
    void readingOrder();

private:
    std::unique_ptr<MMFlags> m_main;
    Windows m_windows;
};

void TestLabels::init()
{
    // The Morse of a presentation runs in virtual time, to its end at once.
    useVirtualTime();
    m_main = std::make_unique<MMFlags>(std::make_unique<RecordingPlayer>());
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestLabels::cleanup()
{
    m_main.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLabels::morseShowsWholeOnOneLine_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < kFlagCount; ++i)
        QTest::addRow("%s", qPrintable(flagDescription(FlagIndex(i)))) << i;
}

void TestLabels::morseShowsWholeOnOneLine()
{
    QFETCH(int, index);
    m_main->ShowFlag(FlagIndex(index));
    runMorse();
    auto* morse = m_main->findChild<QLabel*>(QStringLiteral("Morse"));
    QVERIFY(morse);
    const QString text = spelled(FlagTable[std::size_t(index)].pattern);
    QCOMPARE(morse->text(), text);
    // The name, meaning and Morse of every flag fit their labels, broken only at spaces.
    for (const QLabel* label : m_main->findChildren<QLabel*>()) {
        const QString found = breakAfterHyphen(label, true);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QVERIFY2(labels::textFits(label), qPrintable(what(label)));
    }
    if (text.isEmpty())
        return;

    const QFontMetrics metrics(morse->font());
    const QString shown = labels::shownText(text, morse->font());
    const QRect box = morse->contentsRect();
    QCOMPARE(wrappedLines(shown, morse->font(), box.width()).size(), 1);
    QVERIFY2(metrics.height() <= box.height(), qPrintable(text));
    // Every letter's ink inside the label, the slant of the last one included.
    const QRect ink = metrics.tightBoundingRect(shown);
    QVERIFY2(ink.left() >= 0 && ink.right() < box.width(),
             qPrintable(QStringLiteral("%1: ink %2..%3 in %4 px")
                            .arg(text)
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(box.width())));

    // And on the screen: the text's pixels all lie in the label's first line.
    const QImage shot = m_main->grab(morse->geometry()).toImage();
    const QColor background = m_main->palette().color(QPalette::Window);
    int lowest = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) != background)
                lowest = y;
    QVERIFY2(lowest >= 0, qPrintable(text));
    QVERIFY2(lowest < metrics.height(), qPrintable(QString::number(lowest)));
}

void TestLabels::noLineBreaksAfterAHyphen()
{
    // The main window's changing texts are checked with each flag above.
    QList<QLabel*> all;
    for (QWidget* window : openInfoAndTwoFlag(m_windows))
        all += window->findChildren<QLabel*>();
    // Qt itself breaks lines after hyphens: without the joiners some label would do so here.
    const bool checkHasWork = std::any_of(all.begin(), all.end(), [](const QLabel* label) {
        return !breakAfterHyphen(label, false).isEmpty();
    });
    QVERIFY(checkHasWork);
    for (const QLabel* label : all) {
        const QString found = breakAfterHyphen(label, true);
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
}

void TestLabels::joinersChangeNothingElse()
{
    // Every hyphenated text of the windows, drawn on one line with and without its joiners:
    // the same pixels, so the joiners add no width, no ink and no line height.
    QList<QLabel*> all = m_main->findChildren<QLabel*>();
    for (QWidget* window : openInfoAndTwoFlag(m_windows))
        all += window->findChildren<QLabel*>();
    int hyphenated = 0;
    for (const QLabel* label : all) {
        const QString shown = labels::shownText(label->text(), label->font());
        if (shown == label->text())
            continue;
        ++hyphenated;
        QCOMPARE(withoutJoiners(shown), label->text());
        QVERIFY2(drawn(shown, label->font()) == drawn(label->text(), label->font()),
                 qPrintable(what(label)));
    }
    QVERIFY(hyphenated > 0);
    // The Morse texts, in the Morse label's font.
    const QFont font = m_main->findChild<QLabel*>(QStringLiteral("Morse"))->font();
    for (const FlagRow& row : FlagTable) {
        const QString text = spelled(row.pattern);
        QVERIFY2(drawn(labels::shownText(text, font), font) == drawn(text, font), qPrintable(text));
    }
}

void TestLabels::labelDrawsAsQLabel()
{
    // A table label without hyphens looks exactly as a QLabel set up the same way.
    QWidget window;
    window.resize(300, 200);
    const labels::Style style{.bold = true, .colour = Qt::darkRed, .background = Qt::yellow};
    const QString text = QStringLiteral("No liability is accepted for either errors or for the "
                                        "misuse of this product.");
    QLabel* ours = labels::make(&window, text, 0, 0, 2412, 972, style);
    auto* plain = new QLabel(text, &window);
    plain->setGeometry(ours->geometry());
    plain->setFont(ours->font());
    plain->setPalette(ours->palette());
    plain->setAutoFillBackground(true);
    plain->setWordWrap(true);
    plain->setAlignment(ours->alignment());
    plain->setTextFormat(Qt::PlainText);
    plain->setContentsMargins(0, 0, 0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(ours->grab().toImage(), plain->grab().toImage());
}

void TestLabels::readingOrder()
{
    // The order in which screen readers and tests meet a window's labels is their order on
    // the screen: top to bottom, and left to right within a row.
    QList<QWidget*> all = openInfoAndTwoFlag(m_windows);
    all << m_main.get();
    for (QWidget* window : all) {
        const QList<QLabel*> created = window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QList<QLabel*> read = created;
        std::stable_sort(read.begin(), read.end(), [](const QLabel* a, const QLabel* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        QVERIFY2(read == created, window->metaObject()->className());
    }
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
