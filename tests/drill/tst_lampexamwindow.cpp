// The flashing-light exam sat in the drill window by keys alone, in virtual time: opened as the
// command line opens it, started with Enter, typed while the lamp sends, the meanings chosen once
// it has finished, scored, kept and listed; a stopped exam is not kept. And the far lamp seen
// across the water stays plain to see at twice the pixel density on a dark desktop.

#include "../support/recordingplayer.h"
#include "../support/tempstore.h"
#include "../support/virtualtime.h"
#include "app/signallamp.h"
#include "drill/examsheet.h"
#include "drill/lampdrillwindow.h"
#include "drill/lampexam.h"
#include "progress/store.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class TestLampExamWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("pennolo-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_lampexamwindow"));
        QSettings().clear();
        m_clock = &useVirtualTime();
    }

    void init()
    {
        m_files = std::make_unique<TempStore>();
        m_store = &m_files->store;
        QVERIFY(m_store->saving());
        auto player = std::make_unique<RecordingPlayer>();
        m_player = player.get();
        m_window = new LampDrillWindow(*m_store, std::move(player));
        m_window->show();
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup()
    {
        delete m_window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_window);
        m_store = nullptr;
        m_files.reset();
    }

    void wholeExamByKeys_data()
    {
        QTest::addColumn<int>("rightCharacters"); // of the 29 typed
        QTest::addColumn<int>("rightMeanings");   // of the 5; the rest chosen wrongly
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("passed");
        QTest::newRow("nothing typed") << -1 << -1 << false << 0 << false;
        QTest::newRow("28 points pass") << 18 << 5 << false << 28 << true;
        QTest::newRow("27 points fail") << 19 << 4 << false << 27 << false;
        QTest::newRow("all right, with sound") << 29 << 5 << true << 39 << true;
    }

    void wholeExamByKeys()
    {
        QFETCH(int, rightCharacters);
        QFETCH(int, rightMeanings);
        QFETCH(bool, sound);
        QFETCH(int, points);
        QFETCH(bool, passed);
        const quint32 number = 4711;
        const drill::exam::Plan plan = drill::exam::plan(number);

        // As --lamp-exam --wpm 6 --seed 4711 opens it: Enter starts.
        const QSize size = m_window->size();
        m_window->prepareExam(6, number, sound);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("start"));
        key(Qt::Key_Return);
        QVERIFY(m_window->running());
        QCOMPARE(m_window->examPlan()->identity, plan.identity);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("identity"));

        // What is typed: the first `rightCharacters` of the identity and groups right, the
        // rest wrong; the code groups as sent (they are not scored).
        QStringList typed{plan.identity};
        typed << plan.groups;
        int right = rightCharacters;
        for (QString& part : typed)
            for (QChar& c : part)
                if (right-- <= 0)
                    c = QLatin1Char('#');
        for (const drill::exam::CodeGroup& c : plan.codes)
            typed << c.code;

        // Each field typed as the lamp goes on sending.
        int flashes = 0;
        const qint64 step = 8'000;
        for (const QString& part : typed) {
            m_clock->runUntil(m_clock->now() + step);
            QVERIFY(m_clock->pending()); // still sending
            QVERIFY(!m_window->examSheet()->choosing());
            if (rightCharacters >= 0)
                QTest::keyClicks(QApplication::focusWidget(), part.toLower());
            key(Qt::Key_Return); // on to the next field
        }
        runMorse();
        QVERIFY(m_window->examSheet()->choosing());
        QVERIFY(!m_window->lamp()->isLit());
        for (const morse::Word& w : plan.sentPatterns())
            for (const QByteArray& pattern : w)
                flashes += int(pattern.size());
        QCOMPARE(int(m_player->waves.size()), sound ? flashes : 0);

        // The meanings, chosen with the arrow keys; the first choice has the focus.
        for (int i = 0; i < drill::exam::kCodeGroups; ++i) {
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(QString("meaning%1").arg(i + 1)));
            if (rightMeanings >= 0) {
                const int rightChoice = plan.codes[i].rightChoice;
                const int choice = i < rightMeanings ? rightChoice : (rightChoice + 1) % 4;
                for (int k = 0; k <= choice; ++k)
                    key(Qt::Key_Down);
                QCOMPARE(child<QComboBox>(QString("meaning%1").arg(i + 1))->currentIndex(), choice);
            }
            if (i + 1 < drill::exam::kCodeGroups) {
                key(Qt::Key_Tab); // the next code group's field
                key(Qt::Key_Tab); // and its meaning
            }
        }
        // Enter on the last meaning goes on to Finish, and ends nothing.
        key(Qt::Key_Return);
        QVERIFY(m_window->running());
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("finish"));
        key(Qt::Key_Return);
        if (rightCharacters < 0) {
            // Answers left empty: Finish asks first, and Enter there goes back to the answers.
            auto* ask = m_window->findChild<QMessageBox*>("confirmFinish");
            QVERIFY(ask);
            QTRY_VERIFY(ask->isVisible());
            QVERIFY(m_window->running());
            QTest::keyClick(ask, Qt::Key_Return);
            QTRY_VERIFY(!m_window->findChild<QMessageBox*>("confirmFinish"));
            QVERIFY(m_window->running());
            QApplication::setActiveWindow(m_window); // as the window manager does
            QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>("finish"));
            key(Qt::Key_Return); // Finish again, and this time finish now
            ask = m_window->findChild<QMessageBox*>("confirmFinish");
            QVERIFY(ask);
            for (QAbstractButton* b : ask->buttons())
                if (ask->buttonRole(b) == QMessageBox::AcceptRole)
                    b->click();
        }
        QVERIFY(!m_window->running());

        const QString summary = child<QLabel>("examSummary")->text();
        QVERIFY2(summary.contains(QString("%1 of 39 points").arg(points)), qPrintable(summary));
        QVERIFY2(summary.contains(passed ? "passed" : "not passed"), qPrintable(summary));
        auto* result = child<QTableWidget>("examResult");
        QCOMPARE(result->rowCount(), 11);
        QVERIFY(result->item(6, 2)->text().contains(plan.codes[0].code));
        QVERIFY(result->item(6, 2)->text().contains(plan.codes[0].meaning));

        const QList<progress::Drill> kept = m_store->lastDrills(5);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].examNumber, int(number));
        QCOMPARE(kept[0].right, points);
        QCOMPARE(kept[0].sent, 39);
        QCOMPARE(kept[0].plainPoints, std::max(rightCharacters, 0));
        QCOMPARE(kept[0].codePoints, 2 * std::max(rightMeanings, 0));
        QCOMPARE(kept[0].wpm, 6.0);
        QCOMPARE(kept[0].lightOnly, !sound);
        QVERIFY(child<QTreeWidget>("lastDrills")->topLevelItem(0)->text(2).contains("4711"));
        // Each part and each meaning is kept as an answer of its own, seen by progress: a part
        // is right when every character of it was typed right.
        int wholeParts = 0;
        for (int left = rightCharacters;
             const QString& part : QStringList{plan.identity} + plan.groups)
            if ((left -= int(part.size())) >= 0)
                ++wholeParts;
        QCOMPARE(answersByKind(),
                 (QMap<QString, QPair<int, int>>{{"read-lamp", {6, wholeParts}},
                                                 {"choose", {5, std::max(rightMeanings, 0)}}}));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("start"));
        QCOMPARE(m_window->size(), size); // the sheet and its result fit the window as it was
    }

    void stoppedExamIsNotKept()
    {
        m_window->prepareExam(4, std::nullopt, false);
        key(Qt::Key_Return);
        QVERIFY(m_window->running());
        const quint32 drawn = m_window->examPlan()->number;
        QVERIFY(drawn <= drill::exam::kMaxNumber);
        m_clock->runUntil(m_clock->now() + 20'000);
        // Esc asks before dropping the exam; Enter there goes on with it.
        key(Qt::Key_Escape);
        auto* ask = m_window->findChild<QMessageBox*>("confirmStop");
        QVERIFY(ask);
        QTRY_VERIFY(ask->isVisible());
        QTest::keyClick(ask, Qt::Key_Return);
        QTRY_VERIFY(!m_window->findChild<QMessageBox*>("confirmStop"));
        QVERIFY(m_window->running());
        QVERIFY(m_clock->pending());
        key(Qt::Key_Escape);
        ask = m_window->findChild<QMessageBox*>("confirmStop");
        QVERIFY(ask);
        for (QAbstractButton* b : ask->buttons())
            if (ask->buttonRole(b) == QMessageBox::AcceptRole)
                b->click();
        QVERIFY(!m_window->running());
        QVERIFY(!m_clock->pending());
        QVERIFY(!m_window->lamp()->isLit());
        QVERIFY(m_store->lastDrills(5).isEmpty());
        QVERIFY(answersByKind().isEmpty());
        QVERIFY(m_window->isVisible());
    }

    // The exam's setup keeps the exam's own options and says how long it takes: at 4 words a
    // minute a dit is 300 ms, and the exam is its elements and gaps counted in dits, after a word
    // gap of darkness. At 800x600 the whole window, and so Finish, fits.
    void setupSaysHowLong()
    {
        m_window->prepareExam(4, 4711, false);
        QVERIFY(!child<QWidget>("characters")->isVisibleTo(m_window));
        QVERIFY(!child<QWidget>("groups")->isVisibleTo(m_window));
        QVERIFY(child<QWidget>("handSent")->isVisibleTo(m_window));
        qint64 dits = 7;
        bool first = true;
        for (const morse::Word& w : drill::exam::plan(4711).sentPatterns()) {
            dits += first ? 0 : 7;
            first = false;
            for (qsizetype c = 0; c < w.size(); ++c) {
                dits += c > 0 ? 3 : 0;
                for (const char e : w[c])
                    dits += (e == '0' ? 3 : 1) + 1;
                dits -= 1; // no element gap after a character's last element
            }
        }
        const qint64 seconds = (dits * 300 + 500) / 1000;
        const QString said = child<QLabel>("examLength")->text();
        QVERIFY2(said.contains(
                     QString("Exam 4711 takes %1 min %2 s").arg(seconds / 60).arg(seconds % 60)),
                 qPrintable(said));
        QCOMPARE(m_window->examLengthMs(), dits * 300);
        QVERIFY(m_window->minimumSizeHint().width() <= 800);
        QVERIFY(m_window->minimumSizeHint().height() <= 600);
        // A drill's preset shows the drill's options again.
        m_window->applyPreset(LampDrillWindow::Preset::Practice);
        QVERIFY(child<QWidget>("groups")->isVisibleTo(m_window));
        QVERIFY(!child<QWidget>("examLength")->isVisibleTo(m_window));
    }

    // Lit and dark far off, at twice the density on a dark desktop: the light stands out from
    // its dark, which is itself not black, and it is smaller than the lamp close by.
    void farLampIsPlainToSee()
    {
        SignalLamp lamp(SignalLamp::Size::Large);
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
        dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x12));
        dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
        lamp.setPalette(dark);
        lamp.resize(200, 200);
        auto shot = [&lamp](bool lit, bool far) {
            lamp.setAcrossWater(far);
            lamp.setLit(lit);
            QImage image(lamp.size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(QColor(0x20, 0x20, 0x24));
            lamp.render(&image);
            return image;
        };
        auto lightness = [](const QImage& image, QPoint at) {
            return QColor(image.pixel(at)).lightness();
        };
        const QPoint centre(200, 200);
        const QImage farLit = shot(true, true), farDark = shot(false, true);
        const QImage nearLit = shot(true, false), nearDark = shot(false, false);
        QVERIFY(lightness(farLit, centre) > lightness(farDark, centre) + 100);
        QVERIFY(lightness(farDark, centre) > lightness(nearDark, centre) + 20);
        // Halfway to the edge the near lamp is lit, the far one is not (its halo aside).
        const QPoint between(200 + 150, 200);
        QVERIFY(lightness(nearLit, between) > 150);
        QVERIFY(lightness(farLit, between) < lightness(nearLit, between) - 60);
    }

private:
    // Today's answers that asked no card, per kind: how many, and how many were right.
    QMap<QString, QPair<int, int>> answersByKind() const
    {
        QMap<QString, QPair<int, int>> kinds;
        for (const progress::DirectionScore& s :
             m_store->rightByDirection(QDateTime::currentMSecsSinceEpoch(), 1))
            kinds.insert(s.kind, {s.reviews, s.right});
        return kinds;
    }

    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    template <class T> T* child(const QString& name) { return m_window->findChild<T*>(name); }

    std::unique_ptr<TempStore> m_files;
    progress::Store* m_store = nullptr;
    RecordingPlayer* m_player = nullptr;
    VirtualTimer* m_clock = nullptr;
    QPointer<LampDrillWindow> m_window;
};

QTEST_MAIN(TestLampExamWindow)
#include "tst_lampexamwindow.moc"
