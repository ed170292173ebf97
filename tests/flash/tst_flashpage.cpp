// The flash round by keys in virtual time: each picture shows for the staircase's time and is
// then masked, a key answers, the next picture's time follows the answers, and the round's
// result and every answer reach the progress file.

#include "../support/progressrows.h"
#include "../support/tempstore.h"
#include "../support/virtualtime.h"
#include "flash/flashpage.h"
#include "flash/glimpseview.h"
#include "pictures/sight.h"
#include "study/flashround.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <cmath>

namespace {

constexpr qint64 kNow = 1772409600000;
constexpr int kToldMs = 1200; // the feedback's time before the next picture, as the page says

// The display time `n` tenths of a decade from a second, to the whole ms the timer is given.
int steps(double n)
{
    return qRound(1000 * std::pow(10.0, n / 10));
}

struct Fixture
{
    TempStore temp;
    VirtualTimer* timer = new VirtualTimer;
    qint64 extraMs = 0; // a jump of the clock, to reach the round's two minutes
    FlashPage page{temp.store, std::unique_ptr<EngineTimer>(timer),
                   [this] { return kNow + timer->now() + extraMs; }, 17};

    const study::Task& asked() const { return *page.drill()->current(); }
    // The key (or two letters) that answers the picture shown, right or wrong.
    QString reply(bool right) const
    {
        const QString code = asked().item.section(':', 1).toUpper();
        if (right)
            return code;
        return code.size() == 2 ? QStringLiteral("ZZ") : code == "Q" ? QStringLiteral("R") : "Q";
    }
    // How long the picture on screen stays before the mask covers it, ms.
    qint64 shownFor()
    {
        const qint64 from = timer->now();
        const QImage picture = page.view()->image();
        if (!page.showing() || !timer->fire() || page.showing() || page.view()->image() == picture)
            return -1;
        return timer->now() - from;
    }
};

} // namespace

class TestFlashPage : public QObject
{
    Q_OBJECT
private slots:
    void staircaseByKeys_data();
    void staircaseByKeys();
    void hoistsTakeTwoLetters();
    void escapeAsksFirst();
    void setupKeepsTheLastChoices();
};

void TestFlashPage::staircaseByKeys_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QList<int>>("shownMs");
    QTest::addColumn<QString>("threshold"); // in the result; empty: did not settle

    QTest::newRow("three right shorten")
        << "+++ +++" << QList<int>{1000, 1000, 1000, steps(-1), steps(-1), steps(-1)} << QString();
    QTest::newRow("one wrong lengthens")
        << "++- -" << QList<int>{1000, 1000, 1000, steps(1)} << QString();
    // Turns at -1, 0, -1, 0, -1 and 0: the threshold is half a step below a second.
    const int down = steps(-1);
    QTest::newRow("six turns settle")
        << "+++- +++- +++- +++" << QList<int>{1000, 1000, 1000, down, 1000, 1000, 1000, down,
                                              1000, 1000, 1000, down, 1000, 1000, 1000}
        << QString::number(steps(-0.5));
}

void TestFlashPage::staircaseByKeys()
{
    QFETCH(QString, given);
    QFETCH(QList<int>, shownMs);
    QFETCH(QString, threshold);
    Fixture f;
    f.page.start(study::FlashShows::Flags, 0, QList{courses::find("letters")});
    QString answers = given;
    answers.remove(' ');
    for (int i = 0; i < answers.size(); ++i) {
        QCOMPARE(f.shownFor(), shownMs[i]);
        // The last answer comes at two minutes: the round ends with it.
        if (i == answers.size() - 1)
            f.extraMs = study::kFlashLimitMs;
        QTest::keyClicks(&f.page, f.reply(answers[i] == '+'));
        QVERIFY(!f.page.findChild<QLabel*>("feedback")->text().isEmpty());
        f.timer->runUntil(f.timer->now() + kToldMs);
    }
    QVERIFY(f.page.drill()->finished());
    const QString result = f.page.findChild<QLabel*>("thresholds")->text();
    if (threshold.isEmpty())
        QVERIFY2(result.contains("did not settle"), qPrintable(result));
    else
        QVERIFY2(result.contains(threshold + " ms"), qPrintable(result));
    // Every answer is kept with its display time; the last one with the threshold.
    const QList<QVariantList> rows = progressRows(
        f.temp.path(), "SELECT correct, figures FROM attempts WHERE kind = 'flash' ORDER BY id");
    QCOMPARE(rows.size(), answers.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i][0].toBool(), answers[i] == '+');
        const std::optional<study::FlashFigures> figures =
            study::flashFiguresFromText(rows[i][1].toString());
        QVERIFY(figures);
        QCOMPARE(qRound(figures->shownMs), shownMs[i]);
    }
    const study::FlashFigures last = *study::flashFiguresFromText(rows.last()[1].toString());
    QCOMPARE(last.threshold[0].has_value(), !threshold.isEmpty());
}

void TestFlashPage::hoistsTakeTwoLetters()
{
    Fixture f;
    f.page.start(study::FlashShows::Hoists, FlashPage::kMixed, QList{courses::find("small-boat")});
    const QString code = f.reply(true);
    QCOMPARE(code.size(), 2);
    // A key while the picture shows covers it at once.
    QVERIFY(f.page.showing());
    QTest::keyClick(&f.page, code[0].toLatin1());
    QVERIFY(!f.page.showing());
    QVERIFY(!f.timer->pending());
    QCOMPARE(f.page.drill()->round().answers().size(), 0);
    // A shortcut is no answer.
    QTest::keyClick(&f.page, code[1].toLatin1(), Qt::AltModifier);
    QCOMPARE(f.page.drill()->round().answers().size(), 0);
    // That letter taken back, a slip taken back, then the two letters.
    QTest::keyClick(&f.page, Qt::Key_Backspace);
    QTest::keyClick(&f.page, 'x');
    QTest::keyClick(&f.page, Qt::Key_Backspace);
    QTest::keyClick(&f.page, code[0].toLower().toLatin1());
    QCOMPARE(f.page.drill()->round().answers().size(), 0);
    QTest::keyClick(&f.page, code[1].toLatin1());
    QCOMPARE(f.page.drill()->round().answers().size(), 1);
    QVERIFY(f.page.drill()->round().answers().at(0).mark.right);
    // Mixed: the picture was seen one of the five ways, and the answer keeps which.
    const QString kept =
        progressRows(f.temp.path(), "SELECT figures FROM attempts")[0][0].toString();
    const QString seen = study::flashFiguresFromText(kept)->seen;
    QVERIFY2(QStringList({"flying", "mirrored", "far", "backlit", "dusk"}).contains(seen),
             qPrintable(kept));
    // Enter goes on at once: the next picture shows, for longer or shorter as the staircase says.
    QTest::keyClick(&f.page, Qt::Key_Return);
    QVERIFY(f.page.showing());
    QCOMPARE(f.shownFor(), 1000);
}

void TestFlashPage::escapeAsksFirst()
{
    Fixture f;
    // Enter on the setup starts a round.
    f.page.showSetup();
    QTest::keyClick(&f.page, Qt::Key_Return);
    QVERIFY(f.page.drill() && f.page.showing());
    QVERIFY(!f.page.leavingLoses().isEmpty());
    // Esc covers the picture and stops the clock while it asks; going on keeps the round.
    const auto ask = [&] {
        QTest::keyClick(&f.page, Qt::Key_Escape);
        return f.page.findChild<QMessageBox*>("confirmLeave");
    };
    QMessageBox* box = ask();
    QVERIFY(box && box->isVisible());
    QVERIFY(!f.page.showing());
    QVERIFY(!f.timer->pending());
    box->findChild<QPushButton*>("stay")->click();
    QTest::keyClicks(&f.page, f.reply(true));
    QCOMPARE(f.page.drill()->round().answers().size(), 1);
    // Stopping keeps the answer given and shows the setup, with nothing left to lose.
    QTRY_VERIFY(!f.page.findChild<QMessageBox*>("confirmLeave"));
    box = ask();
    QVERIFY(box);
    box->findChild<QPushButton*>("leave")->click();
    QVERIFY(f.page.leavingLoses().isEmpty());
    QVERIFY(!f.timer->pending());
    QCOMPARE(progressRows(f.temp.path(), "SELECT count(*) FROM attempts")[0][0].toInt(), 1);
}

void TestFlashPage::setupKeepsTheLastChoices()
{
    QSettings().clear();
    {
        Fixture f;
        auto* shows = f.page.findChild<QComboBox*>(QStringLiteral("shows"));
        auto* seen = f.page.findChild<QComboBox*>(QStringLiteral("seen"));
        QVERIFY(shows && seen);
        QCOMPARE(shows->currentIndex(), 0);
        QCOMPARE(seen->currentIndex(), 0);
        shows->setCurrentIndex(shows->findData(int(study::FlashShows::Hoists)));
        seen->setCurrentIndex(seen->findData(int(sight::Condition::Dusk)));
        f.page.findChild<QPushButton*>(QStringLiteral("start"))->click();
        QVERIFY(f.page.showing());
    }
    Fixture again;
    QCOMPARE(again.page.findChild<QComboBox*>(QStringLiteral("shows"))->currentData().toInt(),
             int(study::FlashShows::Hoists));
    QCOMPARE(again.page.findChild<QComboBox*>(QStringLiteral("seen"))->currentData().toInt(),
             int(sight::Condition::Dusk));
    // Mixed is kept as such; a word the program does not know leaves the first choice.
    QSettings().setValue(QStringLiteral("flash/seen"), QStringLiteral("mixed"));
    Fixture mixed;
    QCOMPARE(mixed.page.findChild<QComboBox*>(QStringLiteral("seen"))->currentData().toInt(),
             FlashPage::kMixed);
    QSettings().setValue(QStringLiteral("flash/shows"), QStringLiteral("semaphore"));
    Fixture unknown;
    QCOMPARE(unknown.page.findChild<QComboBox*>(QStringLiteral("shows"))->currentIndex(), 0);
    QSettings().clear();
}

QTEST_MAIN(TestFlashPage)
#include "tst_flashpage.moc"
