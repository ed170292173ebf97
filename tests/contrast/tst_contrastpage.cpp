// The contrast round by keys: the pair side by side with the difference outlined, then every
// question answered, each answer timed and kept as an answer of a contrast round.

#include "contrast/contrastpage.h"
#include "pictures/flagart.h"
#include "progress/store.h"
#include "study/contrastsource.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr FlagIndex J = 19, P = 25, S = 28;

QImage plain(FlagIndex flag, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    flagart::paintPicture(p, flag, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

int changedPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

class TestContrastPage : public QObject
{
    Q_OBJECT
private slots:
    void differenceOutlined();
    void roundByKeys();
};

void TestContrastPage::differenceOutlined()
{
    const QSize size(241, 201);
    // A flag against itself: nothing to outline.
    QCOMPARE(changedPixels(ContrastPage::outlined(P, P, size), plain(P, size)), 0);
    // J (bands) against P (a square): the outline stays off the parts both share, the middle of
    // the white and the blue above it, and runs in black and white where the white band leaves
    // the square.
    const QImage j = ContrastPage::outlined(J, P, size);
    const QImage plainJ = plain(J, size);
    QVERIFY(changedPixels(j, plainJ) > 100);
    const QPoint centre(size.width() / 2, size.height() / 2);
    QCOMPARE(j.pixel(centre), plainJ.pixel(centre));
    QCOMPARE(j.pixel(centre.x(), size.height() / 5), plainJ.pixel(centre.x(), size.height() / 5));
    for (int y = 0; y < j.height(); ++y)
        for (int x = 0; x < j.width(); ++x)
            if (j.pixel(x, y) != plainJ.pixel(x, y))
                QVERIFY(j.pixel(x, y) == qRgb(0, 0, 0) || j.pixel(x, y) == qRgb(255, 255, 255));
}

void TestContrastPage::roundByKeys()
{
    QTemporaryDir dir;
    progress::Store store(dir.filePath(QStringLiteral("progress.sqlite")));
    qint64 now = 1772409600000;
    ContrastPage page(store, 11, [&now] { return now; });
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    page.start({study::ContrastPair{P, S}});

    // Side by side, named and described in words, then on to the questions with Enter.
    auto text = [&page](const char* name) {
        return page.findChild<QLabel*>(QLatin1String(name))->text();
    };
    QCOMPARE(text("pairName1"), QStringLiteral("P Papa"));
    QCOMPARE(text("pairName2"), QStringLiteral("S Sierra"));
    QVERIFY(text("pairLayout1").contains(QStringLiteral("dark field")));
    QVERIFY(text("pairLayout2").contains(QStringLiteral("white field")));
    QTRY_VERIFY(page.findChild<QPushButton*>(QStringLiteral("onward"))->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(page.round());

    // Every question by its number key, the first wrong and the rest right, 1.5 s each.
    int asked = 0;
    while (!page.round()->finished()) {
        const study::Task task = *page.round()->current();
        QVERIFY(task.choices.size() == 2 || task.choices.size() == 3);
        const int right = int(task.choices.indexOf(task.item));
        const int key = asked == 0 ? (right + 1) % 2 : right;
        now += 1500;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + key));
        QVERIFY(text("feedback").startsWith(asked == 0 ? QChar(0x2717) : QChar(0x2713)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ++asked;
    }
    QCOMPARE(asked, study::kContrastQuestionsPerPair);
    QCOMPARE(text("score"), QStringLiteral("%1 of %2 told apart right.").arg(asked - 1).arg(asked));

    // Kept as answers of one contrast round, each with its time.
    const QList<progress::Attempt> answers = store.flagCardAnswers();
    QCOMPARE(answers.size(), asked);
    for (const progress::Attempt& a : answers) {
        QCOMPARE(a.source, study::kContrastSource);
        QCOMPARE(a.elapsedMs, 1500);
    }
    const QList<study::ContrastPair> pairs = study::contrastPairs(answers, now, {{P, S}});
    QCOMPARE(pairs.size(), 1);
    QCOMPARE(pairs.first().rounds, 1);
}

QTEST_MAIN(TestContrastPage)
#include "tst_contrastpage.moc"
