// The progress window over a small progress file with known answers at known times: each flag's
// recall and tint, the due and learnt counts, the right answers per direction and per day, the
// confusions with their pictures and the practice they lead to, the details of a cell, the
// race signals' map and when it is shown, and the keyboard. The expected figures are worked by hand
// from the scheduler's published formulas.

#include "../support/cardanswers.h"
#include "../support/layoutfit.h"
#include "app/daychart.h"
#include "codes/courses.h"
#include "codes/deck.h"
#include "learning/practicesettings.h"
#include "practice/flagpicture.h"
#include "progress/store.h"
#include "progressview/confusionlist.h"
#include "progressview/masterymap.h"
#include "progressview/pairlist.h"
#include "progressview/progresswindow.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {

constexpr qint64 kDay = 24LL * 60 * 60 * 1000;
constexpr qint64 kMinute = 60LL * 1000;
// 2026-03-10 12:00 UTC: answers are given in the next minutes (and one a day before); the
// window looks two whole days after the last of them.
constexpr qint64 kT0 = 1'773'144'000'000;
constexpr qint64 kNow = kT0 + 2 * kDay + 5 * kMinute;

struct Given
{
    const char* item;
    const char* direction;
    fsrs::Rating rating;
    const char* answer; // the item given
    qint64 at;
};

// Recall after whole days at a stability, from FSRS-6's forgetting curve with the default
// decay 0.1542, worked out separately: R = (1 + f t / S)^-0.1542, f = 0.9^(-1/0.1542) - 1.
//   Good first (S 2.3065), 2 days:  0.9095     Again first (S 0.212), 2 days: 0.6985
//   Easy first (S 8.2956), 2 days:  0.9678     Again first, 3 days:            0.6595
const Given kAnswers[] = {
    {"flag:b", "name", fsrs::Rating::Good, "flag:b", kT0},
    {"flag:b", "picture", fsrs::Rating::Again, "flag:d", kT0 + kMinute},
    {"flag:c", "name", fsrs::Rating::Easy, "flag:c", kT0 + 2 * kMinute},
    {"flag:h", "name", fsrs::Rating::Again, "flag:k", kT0 + 3 * kMinute},
    {"flag:h", "picture", fsrs::Rating::Again, "flag:k", kT0 + 4 * kMinute},
    {"flag:e", "name", fsrs::Rating::Again, "flag:i", kT0 - kDay},
};

// The one message box of that name on screen; the window goes on meanwhile.
QMessageBox* shownBox(QWidget* window, const QString& name)
{
    QMessageBox* shown = nullptr;
    for (QMessageBox* box : window->findChildren<QMessageBox*>(name))
        if (box->isVisible()) {
            if (shown)
                return nullptr;
            shown = box;
        }
    return shown;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FlagIndex flagOf(char letter)
{
    return flagForCodeChar(letter);
}

// Whether a cell shows `recall` to four places; negative: none.
bool recallIs(const MasteryCell* cell, double recall)
{
    if (recall < 0)
        return !cell->recall();
    return cell->recall() && std::abs(*cell->recall() - recall) < 0.0005;
}

// The learner's one chosen course, as the window reads it.
void chooseCourse(const QString& id)
{
    PracticeSettings settings = PracticeSettings::load();
    settings.courses = {id};
    settings.save();
}

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { QSettings().clear(); }
    void init();
    void cleanup();
    void recallAndTint_data();
    void recallAndTint();
    void counts_data();
    void counts();
    void recentAnswers();
    void confusionsAndTheirPractice();
    void cellDetails();
    void raceCells_data();
    void raceCells();
    void chooseFlagByMouseAndKeys();
    void fluencyTint();
    void emptyStore();
    void lastLampDrills();
    void exportAsksBeforeReplacing();
    void resetAsksFirst();
    void hoistDrills();
    void startSequences();
    void layoutHolds_data();
    void layoutHolds();
    void chartReadsInAnyPalette_data();
    void chartReadsInAnyPalette();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<progress::Store> m_store;
    std::unique_ptr<ProgressWindow> m_window;
};

void TestProgressWindow::initTestCase()
{
    // The map measures the letters course, from a settings file of the test's own.
    QCoreApplication::setOrganizationName(QStringLiteral("pennolo-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_progresswindow"));
    QSettings().clear();
    PracticeSettings settings;
    settings.courses = {QStringLiteral("letters")};
    settings.save();
    // Local calendar days are UTC days here, so that the day counts do not depend on the machine.
    qputenv("TZ", "UTC");
    tzset();
}

void TestProgressWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<progress::Store>(m_dir->filePath(QStringLiteral("progress.sqlite")));
    QVERIFY(m_store->saving());
    // Answers go in in time order, as a learner gives them.
    QList<Given> answers(std::begin(kAnswers), std::end(kAnswers));
    std::stable_sort(answers.begin(), answers.end(),
                     [](const Given& a, const Given& b) { return a.at < b.at; });
    for (const Given& g : answers) {
        const bool right = QLatin1String(g.item) == QLatin1String(g.answer);
        QVERIFY(answerCard(*m_store, QLatin1String(g.item), QLatin1String(g.direction), g.rating,
                           right, QLatin1String(g.answer), 3000, g.at)
                    .saved);
    }
    m_window = std::make_unique<ProgressWindow>(*m_store, [] { return kNow; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestProgressWindow::cleanup()
{
    chooseCourse(QStringLiteral("letters"));
    m_window.reset();
    m_store.reset();
    m_dir.reset();
}

void TestProgressWindow::recallAndTint_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("recall"); // negative: never practised, or not in the courses
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("spoken");
    // The letters course asks name and picture; readiness looks one day ahead, three days after
    // the answers. C (picture answered Good too, S 2.3065) is as ready as its weaker direction.
    QTest::newRow("weakest of the course's directions")
        << "flag:c" << 0.8809 << 3 << "Flag C, Charlie: 88% ready";
    QTest::newRow("last answer wrong counts nothing")
        << "flag:b" << 0.0 << 0 << "Flag B, Bravo: 0%";
    QTest::newRow("wrong twice") << "flag:h" << 0.0 << 0 << "Flag H, Hotel: 0%";
    QTest::newRow("wrong three days ago") << "flag:e" << 0.0 << 0 << "Flag E, Echo: 0%";
    QTest::newRow("only given, never asked") << "flag:k" << -1.0 << -1 << "not practised yet";
    QTest::newRow("numeral, not in the course") << "flag:7" << -1.0 << -1 << "not in your courses";
    QTest::newRow("signal, not in the course")
        << "signal:NC" << -1.0 << -1 << "not in your courses";
}

void TestProgressWindow::recallAndTint()
{
    QFETCH(QString, item);
    QFETCH(double, recall);
    QFETCH(int, band);
    QFETCH(QString, spoken);
    // Worked by hand from the forgetting curve: (1 + f t / S)^-0.1542 with t 3.0021 days is
    // 0.8809 at S 2.3065 (Good first) and 0.9543 at S 8.2956 (Easy first).
    QVERIFY(answerCard(*m_store, QStringLiteral("flag:c"), QStringLiteral("picture"),
                       fsrs::Rating::Good, true, QStringLiteral("flag:c"), 3000, kT0 + 2 * kMinute)
                .saved);
    m_window->refresh();
    MasteryCell* cell = m_window->flagMap()->cell(item);
    if (!cell)
        cell = m_window->signalMap()->cell(item);
    QVERIFY(cell);
    QVERIFY2(recallIs(cell, recall), qPrintable(QString::number(cell->recall().value_or(-1))));
    QCOMPARE(tint::band(cell->recall()), band);
    QVERIFY2(cell->accessibleName().contains(spoken), qPrintable(cell->accessibleName()));

    // The cell is painted in its band's colour, or grey.
    const QImage image = cell->grab().toImage();
    const QColor corner = image.pixelColor(image.width() / 8 + 2, 3);
    QCOMPARE(corner.rgb(), tint::colour(cell->recall()).rgb());
}

void TestProgressWindow::counts_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QList<int>>("counts"); // due now, by tomorrow, within the week, learnt
    QTest::addColumn<QString>("learnt");
    // Due now: b name (10 min), b picture, h name, h picture, e name (1 min each); c is due in
    // 8 days, within the week but not by the end of tomorrow. Only c is in review.
    QTest::newRow("letters: 26 flags both ways")
        << "letters" << QList<int>{5, 5, 6, 1} << "1 of 52 cards";
    // None of those cards is in the course of meanings: the counts are that course's.
    QTest::newRow("meanings: none of them")
        << "meanings" << QList<int>{0, 0, 0, 0} << "0 of 50 cards";
}

void TestProgressWindow::counts()
{
    QFETCH(QString, course);
    QFETCH(QList<int>, counts);
    QFETCH(QString, learnt);
    PracticeSettings settings = PracticeSettings::load();
    settings.courses = {course};
    settings.save();
    m_window->refresh();
    settings.courses = {QStringLiteral("letters")};
    settings.save();
    const mastery::Counts& c = m_window->overview().counts;
    QCOMPARE((QList<int>{c.dueNow, c.dueTomorrow, c.dueWeek, c.learnt}), counts);
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("dueNow"))->text(),
             QString::number(counts[0]));
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("dueWeek"))->text(),
             QString::number(counts[2]));
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("learnt"))->text(), learnt);
}

void TestProgressWindow::recentAnswers()
{
    const QString text = m_window->findChild<QLabel*>(QStringLiteral("rightByDirection"))->text();
    QCOMPARE(text, QStringLiteral("Flag to name: 2 of 4 right (50%)\nName to flag: 0 of 2 right "
                                  "(0%)"));
    const QList<progress::DayCount>& days =
        m_window->findChild<DayChart*>(QStringLiteral("dayChart"))->days();
    QCOMPARE(days.size(), 30);
    QCOMPARE(days.last().day, QDate(2026, 3, 12));
    QCOMPARE(days[27].day, QDate(2026, 3, 10));
    QCOMPARE(days[27].reviews, 5);
    QCOMPARE(days[27].right, 2);
    QCOMPARE(days[26].reviews, 1);
    int total = 0;
    for (const progress::DayCount& d : days)
        total += d.reviews;
    QCOMPARE(total, 6);
}

void TestProgressWindow::confusionsAndTheirPractice()
{
    auto* list = m_window->findChild<ConfusionList*>(QStringLiteral("confusions"));
    QVERIFY(list);
    QCOMPARE(list->confusions().size(), 3);
    QWidget* first = list->findChild<QWidget*>(QStringLiteral("confusion1"));
    QVERIFY(first);
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("text"))->text(),
             QStringLiteral("Asked H Hotel, answered K Kilo, 2 times"));
    const QList<FlagPicture*> pictures = first->findChildren<FlagPicture*>();
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[0]->flags(), QList<FlagIndex>{flagOf('H')});
    QCOMPARE(pictures[1]->flags(), QList<FlagIndex>{flagOf('K')});
    QCOMPARE(list->findChild<QWidget*>(QStringLiteral("confusion2"))
                 ->findChild<QLabel*>(QStringLiteral("text"))
                 ->text(),
             QStringLiteral("Asked B Bravo, answered D Delta, once"));
    QCOMPARE(list->findChild<QWidget*>(QStringLiteral("confusion3"))
                 ->findChild<QLabel*>(QStringLiteral("text"))
                 ->text(),
             QStringLiteral("Asked E Echo, answered I India, once"));

    // The practice asked for holds every card of the six flags, and nothing else.
    QList<deck::Card> asked;
    connect(m_window.get(), &ProgressWindow::practiseRequested, this,
            [&](const QList<deck::Card>& cards) { asked = cards; });
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("practiseConfusions")),
                      Qt::LeftButton);
    QSet<QString> items;
    QSet<QString> cards;
    for (const deck::Card& card : asked) {
        items << card.item.id;
        cards << card.item.id + deck::directionWord(card.direction);
        QVERIFY(deck::applies(card.item, card.direction));
    }
    QCOMPARE(items, (QSet<QString>{"flag:h", "flag:k", "flag:b", "flag:d", "flag:e", "flag:i"}));
    QCOMPARE(cards.size(), asked.size());
    int expected = 0;
    for (char letter : {'H', 'K', 'B', 'D', 'E', 'I'})
        for (deck::Direction d : deck::kDirections)
            expected += deck::applies(deck::flagItem(flagOf(letter)), d);
    QCOMPARE(asked.size(), expected);

    // H and K, given for each other twice, are a pair to tell apart; the others, once, are not.
    auto* pairs = m_window->findChild<PairList*>(QStringLiteral("contrastPairs"));
    QVERIFY(pairs);
    QCOMPARE(pairs->pairs().size(), 1);
    QWidget* pair = pairs->findChild<QWidget*>(QStringLiteral("pair1"));
    QCOMPARE(pair->findChild<QLabel*>(QStringLiteral("text"))->text(),
             QStringLiteral("H Hotel and K Kilo: mixed up 2 times in the last 30 days; 0 contrast "
                            "rounds; live."));
    QList<study::ContrastPair> contrasted;
    connect(m_window.get(), &ProgressWindow::contrastRequested, this,
            [&](const QList<study::ContrastPair>& p) { contrasted = p; });
    QTest::mouseClick(pair->findChild<QPushButton*>(QStringLiteral("practisePair")),
                      Qt::LeftButton);
    QCOMPARE(contrasted.size(), 1);
    QCOMPARE(contrasted.first().first, flagOf('H'));
    QCOMPARE(contrasted.first().second, flagOf('K'));
    contrasted.clear();
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("contrastTopPairs")),
                      Qt::LeftButton);
    QCOMPARE(contrasted, pairs->pairs());

    // Seen as a protan sees them, the pictures change and the window says so; back to true
    // colours, both go.
    auto* hotel = pair->findChildren<FlagPicture*>().first();
    const QImage trueColours = hotel->grab().toImage();
    auto* label = m_window->findChild<QLabel*>(QStringLiteral("visionLabel"));
    QVERIFY(label->isHidden());
    m_window->setVision(colourvision::Deficiency::Protan);
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(),
             QStringLiteral("The flags are shown as seen with protanopia (simulated)."));
    QVERIFY(hotel->grab().toImage() != trueColours);
    m_window->refresh(); // kept over a refresh, which makes the list anew
    QVERIFY(m_window->findChild<PairList*>(QStringLiteral("contrastPairs"))
                ->findChildren<FlagPicture*>()
                .first()
                ->grab()
                .toImage() != trueColours);
    m_window->setVision(colourvision::Deficiency::None);
    QVERIFY(label->isHidden());
}

void TestProgressWindow::cellDetails()
{
    MasteryCell* b = m_window->flagMap()->cell(QStringLiteral("flag:b"));
    const QStringList lines = b->toolTip().split(QLatin1Char('\n'));
    // Heading, then every direction that applies to B, in order.
    QVERIFY(lines.size() >= 3);
    // Per direction: answers, right answers, the last one and when, stability, next due.
    QVERIFY2(lines[1].startsWith(QStringLiteral("Flag to name: 1 answer, 1 right. The last was "
                                                "right, ")),
             qPrintable(lines[1]));
    QVERIFY2(lines[1].contains(QStringLiteral("Stability 2.3 days. Next due ")),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("Name to flag: 1 answer, 0 right. The last was "
                                                "wrong, ")),
             qPrintable(lines[2]));
    QVERIFY(lines.contains(QStringLiteral("Morse to flag: not in your courses.")));

    // Focus shows the same in the details label.
    b->setFocus();
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("details"))->text(), b->details());
}

void TestProgressWindow::raceCells_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<bool>("answered"); // every racing card of N answered right, as C's were
    QTest::addColumn<bool>("shown");
    QTest::addColumn<double>("recall"); // N's; negative: none
    QTest::addColumn<QString>("spoken");
    QTest::newRow("another course, no race answers")
        << "letters" << false << false << -1.0 << "not in your courses";
    QTest::newRow("another course, race cards answered")
        << "letters" << true << true << -1.0 << "not in your courses";
    QTest::newRow("racing chosen, nothing answered")
        << "racing" << false << true << -1.0 << "not practised yet";
    // As C's name: Good first (S 2.3065), 3.0021 days to the horizon.
    QTest::newRow("racing chosen and answered")
        << "racing" << true << true << 0.8809 << "88% ready";
}

void TestProgressWindow::raceCells()
{
    QFETCH(QString, course);
    QFETCH(bool, answered);
    QFETCH(bool, shown);
    QFETCH(double, recall);
    QFETCH(QString, spoken);
    chooseCourse(course);
    const courses::CourseRow* racing = courses::find(QStringLiteral("racing"));
    QVERIFY(racing);
    int cards = 0;
    for (const deck::Card& card : courses::cards(*racing))
        if (answered && card.item.id == QLatin1String("race:N")) {
            QVERIFY(answerCard(*m_store, card.item.id, deck::directionWord(card.direction),
                               fsrs::Rating::Good, true, card.item.id, 3000, kT0 + 2 * kMinute)
                        .saved);
            ++cards;
        }
    QCOMPARE(cards > 0, answered);
    m_window->refresh();
    // Beside the two-flag signals, in a tab of its own; first when the course is chosen.
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("mapTabs"));
    auto* group = m_window->findChild<QWidget*>(QStringLiteral("raceGroup"));
    QCOMPARE(tabs->indexOf(group) >= 0, shown);
    QCOMPARE(tabs->tabBar()->isVisibleTo(m_window.get()), shown);
    QCOMPARE(tabs->currentWidget() == group, course == QLatin1String("racing"));

    MasteryCell* n = m_window->raceMap()->cell(QStringLiteral("race:N"));
    QVERIFY(n);
    QVERIFY2(recallIs(n, recall), qPrintable(QString::number(n->recall().value_or(-1))));
    QVERIFY2(n->accessibleName().startsWith(QStringLiteral("Race signal N: ")) &&
                 n->accessibleName().contains(spoken),
             qPrintable(n->accessibleName()));
    // The tooltip gives the signal's meaning at a race.
    QVERIFY2(n->toolTip().contains(QStringLiteral("in progress are abandoned")),
             qPrintable(n->toolTip()));
    if (!shown)
        return;

    // One kind of signal a row: the postponements side by side, the abandonments apart from
    // them, the class flag with the preparatory signals, the ends of the lines together.
    tabs->setCurrentWidget(group);
    m_window->layout()->activate();
    const auto top = [this](const char* id) {
        return m_window->raceMap()->cell(QLatin1String(id))->geometry().top();
    };
    QCOMPARE(top("race:AP/1-9"), top("race:AP"));
    QVERIFY(top("race:N") != top("race:AP"));
    QCOMPARE(top("race:N/A"), top("race:N"));
    QCOMPARE(top("race:class"), top("race:P"));
    QVERIFY(top("race:X") != top("race:P"));
    QCOMPARE(top("race:blue"), top("race:orange"));
    // Tinted as the other cells are.
    const QImage image = n->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 8 + 2, 3).rgb(), tint::colour(n->recall()).rgb());
}

void TestProgressWindow::fluencyTint()
{
    // Y answered right in every direction the course asks, three times each and in time; B's
    // answers took 3 s, in time for a name but with a wrong one among them.
    const courses::CourseRow* letters = courses::find(QStringLiteral("letters"));
    QVERIFY(letters);
    qint64 t = kNow - 3 * 24 * 3600 * 1000ll;
    for (int i = 0; i < 3; ++i)
        for (const deck::Card& card : courses::cards(*letters))
            if (card.item.id == QLatin1String("flag:y"))
                QVERIFY(answerCard(*m_store, card.item.id, deck::directionWord(card.direction),
                                   fsrs::Rating::Good, true, card.item.id, 1200, t += 60000)
                            .saved);
    m_window->refresh();
    MasteryCell* y = m_window->flagMap()->cell(QStringLiteral("flag:y"));
    MasteryCell* b = m_window->flagMap()->cell(QStringLiteral("flag:b"));
    QCOMPARE(y->fluent(), std::optional<bool>(true));
    QCOMPARE(b->fluent(), std::optional<bool>(false));
    QVERIFY2(y->toolTip().contains(QStringLiteral("Fluent: the last answers took 1.2 s, 1.2 s, "
                                                  "1.2 s.")),
             qPrintable(y->toolTip()));
    QVERIFY2(b->toolTip().contains(QStringLiteral("The last answers took 3.0 s.")),
             qPrintable(b->toolTip()));
    // The switch tints by fluency: Y in the top band's colour, B apart from it.
    auto* fluency = m_window->findChild<QAbstractButton*>(QStringLiteral("showFluency"));
    QVERIFY(fluency);
    fluency->click();
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("fluencyLegend"))->isVisible());
    const auto middle = [](MasteryCell* cell) {
        return cell->grab().toImage().pixelColor(cell->width() / 2, 3);
    };
    QCOMPARE(middle(y), tint::colour(1.0));
    QVERIFY(middle(b) != tint::colour(1.0));
}

void TestProgressWindow::chooseFlagByMouseAndKeys()
{
    QList<FlagIndex> chosen;
    connect(m_window.get(), &ProgressWindow::flagChosen, this, [&](FlagIndex f) { chosen << f; });
    MasteryMap* map = m_window->flagMap();
    QTest::mouseClick(map->cell(QStringLiteral("flag:b")), Qt::LeftButton);
    QCOMPARE(chosen, QList<FlagIndex>{flagOf('B')});

    // Ten to a column as in the main window: down from B is C, right of B is L.
    map->cell(QStringLiteral("flag:b"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), map->cell(QStringLiteral("flag:c")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), map->cell(QStringLiteral("flag:m")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(chosen, (QList<FlagIndex>{flagOf('B'), flagOf('M'), flagOf('M')}));
    // At the edge the focus stays.
    map->cell(QStringLiteral("flag:0"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), map->cell(QStringLiteral("flag:0")));

    // Tab leaves the map from the cell last focused, not through every cell.
    m_window->flagMap()->cell(QStringLiteral("flag:m"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!map->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(map->cell(QStringLiteral("flag:m"))->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(map->cell(QStringLiteral("flag:b"))->focusPolicy(), Qt::ClickFocus);
}

void TestProgressWindow::emptyStore()
{
    m_window.reset();
    QVERIFY(m_store->resetProgress());
    ProgressWindow window(*m_store, [] { return kNow; });
    const mastery::Overview& o = window.overview();
    QCOMPARE(o.counts.dueNow, 0);
    QCOMPARE(o.counts.learnt, 0);
    for (const mastery::ItemMastery& item : o.items)
        QVERIFY(!item.recall);
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("practiseConfusions"))->isEnabled());
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("noConfusions")));
}

void TestProgressWindow::lastLampDrills()
{
    auto* list = m_window->findChild<QListWidget*>(QStringLiteral("lampDrills"));
    QVERIFY(list);
    QCOMPARE(list->count(), 1); // the line that says there are none
    // Seven drills a minute apart, the right answers counting up: the newest five are listed.
    for (int i = 0; i < 7; ++i) {
        const progress::Drill drill{
            -1,     kNow - (7 - i) * 60'000, 4,   QStringLiteral("letters"), 30,
            20 + i, QStringLiteral("QZ"),    true};
        QVERIFY(m_store->recordDrill(drill) >= 0);
    }
    m_window->refresh();
    QCOMPARE(list->count(), 5);
    for (int row = 0; row < 5; ++row) {
        const QString text = list->item(row)->text();
        QVERIFY2(text.contains(QStringLiteral("%1 of 30").arg(26 - row)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("QZ")), qPrintable(text));
    }
    // An exam beside the drills, with its number, its parts and how the lamp sent.
    progress::Drill exam{-1, kNow, 6, QStringLiteral("both"), 39, 31, QStringLiteral("K")};
    exam.examNumber = 4711;
    exam.plainPoints = 23;
    exam.codePoints = 8;
    exam.handSent = true;
    QVERIFY(m_store->recordDrill(exam) >= 0);
    m_window->refresh();
    const QString text = list->item(0)->text();
    for (const char* part : {"4711", "31 of 39", "23", "8", "by hand"})
        QVERIFY2(text.contains(QLatin1String(part)), qPrintable(text));
}

void TestProgressWindow::exportAsksBeforeReplacing()
{
    const QString out = m_dir->filePath(QStringLiteral("export"));
    auto chooseFolder = [this, &out] {
        // Each step returns at once, its dialog still open.
        m_window->exportProgress();
        auto* dialog = m_window->findChild<QFileDialog*>(QStringLiteral("exportFolder"));
        QVERIFY(dialog);
        emit dialog->fileSelected(out);
        dialog->close();
    };
    auto clickIn = [this](const QString& box, const QString& button) {
        QMessageBox* shown = shownBox(m_window.get(), box);
        QVERIFY2(shown, qPrintable(box));
        QAbstractButton* chosen =
            button == QLatin1String("cancel") ? shown->button(QMessageBox::Cancel)
            : button == QLatin1String("ok")   ? shown->button(QMessageBox::Ok)
                                              : shown->findChild<QPushButton*>(button);
        QVERIFY(chosen);
        chosen->click();
        QTRY_VERIFY(!shownBox(m_window.get(), box));
    };

    // A new folder is written without a question.
    chooseFolder();
    clickIn(QStringLiteral("exported"), QStringLiteral("ok"));
    const QByteArray first = contents(out + QStringLiteral("/reviews.csv"));
    QCOMPARE(first.count("\r\n"), 1 + int(std::size(kAnswers)));

    // An earlier export is kept unless the learner says to replace it.
    QVERIFY(
        answerCard(*m_store, "flag:z", "name", fsrs::Rating::Good, true, "flag:z", 0, kNow).saved);
    chooseFolder();
    QVERIFY(shownBox(m_window.get(), QStringLiteral("replaceExport")));
    QCOMPARE(contents(out + QStringLiteral("/reviews.csv")), first);
    clickIn(QStringLiteral("replaceExport"), QStringLiteral("cancel"));
    QCOMPARE(contents(out + QStringLiteral("/reviews.csv")), first);

    chooseFolder();
    clickIn(QStringLiteral("replaceExport"), QStringLiteral("replace"));
    QCOMPARE(contents(out + QStringLiteral("/reviews.csv")).count("\r\n"),
             2 + int(std::size(kAnswers)));
    QVERIFY(shownBox(m_window.get(), QStringLiteral("exported")));
}

void TestProgressWindow::resetAsksFirst()
{
    m_window->resetProgress();
    QMessageBox* confirm = shownBox(m_window.get(), QStringLiteral("confirmReset"));
    QVERIFY(confirm);
    QCOMPARE(confirm->defaultButton(), confirm->button(QMessageBox::Cancel));
    confirm->button(QMessageBox::Cancel)->click();
    QCOMPARE(m_store->cards().size(), qsizetype(std::size(kAnswers)));

    m_window->resetProgress();
    shownBox(m_window.get(), QStringLiteral("confirmReset"))->button(QMessageBox::Reset)->click();
    QCOMPARE(m_store->cards().size(), 0);
    QMessageBox* done = shownBox(m_window.get(), QStringLiteral("reset"));
    QVERIFY(done);
    QVERIFY2(done->text().contains(QStringLiteral("progress.sqlite.reset-")),
             qPrintable(done->text()));
    QCOMPARE(m_window->overview().counts.learnt, 0);
}

void TestProgressWindow::hoistDrills()
{
    auto* rules = m_window->findChild<QLabel*>(QStringLiteral("hoistRules"));
    auto* list = m_window->findChild<QListWidget*>(QStringLiteral("hoistAnswers"));
    QVERIFY(rules && list);
    QVERIFY(!rules->text().contains(QLatin1Char('%')));
    // Three answers that needed the first substitute, two right; one decimal point, wrong.
    const progress::HoistAnswer answers[] = {
        {-1, kNow - 4000, "make", "VV", "v,", true, true, false, false, false, {}},
        {-1, kNow - 3000, "read", "AABA", "ABBA", false, true, true, false, false, {}},
        {-1, kNow - 2000, "make", "1.1", "1#,", true, true, false, false, true, {}},
        {-1, kNow - 1000, "make", "1.2", "1.2", false, false, false, false, true, {}},
    };
    for (const progress::HoistAnswer& answer : answers)
        QVERIFY(m_store->recordHoistAnswer(answer) > 0);
    m_window->refresh();
    const QStringList lines = rules->text().split(QLatin1Char('\n'));
    QCOMPARE(lines, QStringList({QStringLiteral("First substitute: 2 of 3 right (67%)"),
                                 QStringLiteral("Second substitute: 0 of 1 right (0%)"),
                                 QStringLiteral("Decimal point: 1 of 2 right (50%)")}));
    QCOMPARE(list->count(), 4);
    QVERIFY2(list->item(0)->text().contains(QLatin1String("1.2")),
             qPrintable(list->item(0)->text()));
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("\u2717")));
    QVERIFY(list->item(3)->text().startsWith(QStringLiteral("\u2713")));
    // The right answers of the last days name the hoists beside the cards.
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("rightByDirection"))->text(),
             QStringLiteral("Flag to name: 2 of 4 right (50%)\nName to flag: 0 of 2 right (0%)\n"
                            "Hoists made: 2 of 3 right (67%)\nHoists read: 0 of 1 right (0%)"));
}

void TestProgressWindow::startSequences()
{
    auto* list = m_window->findChild<QListWidget*>(QStringLiteral("startSequences"));
    QVERIFY(list);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("No start sequences yet."));
    // Two sequences a day apart, each answer an attempt of its sitting. An answer of another
    // drill counts for neither.
    const auto keep = [this](qint64 sitting, bool right, qint64 at, const QString& source) {
        progress::Attempt a;
        a.kind = QStringLiteral("choose");
        a.mode = QStringLiteral("drill");
        a.source = source;
        a.sitting = sitting;
        a.item = a.expected = QStringLiteral("warning");
        a.given = right ? a.item : QStringLiteral("start");
        a.correct = right;
        a.answeredAt = at;
        return m_store->record(a).reviewId;
    };
    const QString start = QStringLiteral("start-sequence");
    for (const bool right : {true, true, false})
        QVERIFY(keep(kT0, right, kT0 + kMinute, start) > 0);
    QVERIFY(keep(kT0 + kDay, true, kT0 + kDay + kMinute, start) > 0);
    QVERIFY(keep(kT0 + kDay, false, kT0 + kDay + kMinute, start) > 0);
    QVERIFY(keep(kT0 + kDay, true, kT0 + kDay + kMinute, QStringLiteral("contrast")) > 0);
    m_window->refresh();
    QCOMPARE(list->count(), 2);
    QVERIFY2(list->item(0)->text().endsWith(QStringLiteral(": 1 of 2 questions right")),
             qPrintable(list->item(0)->text()));
    QVERIFY2(list->item(1)->text().endsWith(QStringLiteral(": 2 of 3 questions right")),
             qPrintable(list->item(1)->text()));
    QVERIFY(list->item(0)->text().contains(QStringLiteral("2026")));
}

void TestProgressWindow::layoutHolds_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<bool>("racing"); // the race signals' map shown too
    QTest::newRow("its first size, on the 800x600 screen") << QSize() << true << false;
    QTest::newRow("800x600") << QSize(784, 552) << true << false;
    QTest::newRow("800x600 with the race signals") << QSize(784, 552) << true << true;
    QTest::newRow("full screen") << QSize(1600, 1000) << false << false;
}

void TestProgressWindow::layoutHolds()
{
    QFETCH(QSize, size);
    QFETCH(bool, onScreen);
    QFETCH(bool, racing);
    if (racing) {
        chooseCourse(QStringLiteral("racing"));
        m_window->refresh();
    }
    const int least = m_window->flagMap()->cells().front()->minimumSizeHint().width();
    if (size.isValid())
        m_window->resize(size);
    m_window->layout()->activate();
    // Every tab of figures, and the details of the longest cell, with nothing cut.
    MasteryCell* longest = m_window->signalMap()->cells().front();
    for (MasteryCell* cell : m_window->signalMap()->cells())
        if (cell->details().size() > longest->details().size())
            longest = cell;
    longest->setFocus();
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("figures"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        m_window->layout()->activate();
        QCoreApplication::sendPostedEvents();
        const QStringList clipped = clippedTexts(m_window.get(), onScreen);
        QVERIFY2(clipped.isEmpty(), qPrintable(tabs->tabText(i) + QLatin1String(": ") +
                                               clipped.join(QLatin1Char('\n'))));
    }
    // The map takes the room there is: its cells grow with the window.
    const int width = m_window->flagMap()->cells().front()->width();
    QVERIFY2(width >= least, qPrintable(QString::number(width)));
    if (!onScreen)
        QVERIFY2(width >= 3 * least / 2, qPrintable(QString::number(width)));
}

void TestProgressWindow::chartReadsInAnyPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("light") << QColor(239, 239, 239) << QColor(Qt::black) << QColor(48, 140, 198);
    QTest::newRow("dark") << QColor(49, 54, 59) << QColor(239, 240, 241) << QColor(61, 174, 233);
}

void TestProgressWindow::chartReadsInAnyPalette()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Highlight, highlight);
    DayChart chart;
    chart.setPalette(palette);
    // Both kinds of bar stand apart from the window and from each other, as painted over it.
    auto over = [&window](const QColor& c) {
        const qreal a = c.alphaF();
        return QColor::fromRgbF(c.redF() * a + window.redF() * (1 - a),
                                c.greenF() * a + window.greenF() * (1 - a),
                                c.blueF() * a + window.blueF() * (1 - a));
    };
    const int all = over(chart.allColour()).lightness();
    const int right = over(chart.rightColour()).lightness();
    QVERIFY2(std::abs(all - window.lightness()) >= 60, qPrintable(QString::number(all)));
    QVERIFY2(std::abs(right - window.lightness()) >= 40, qPrintable(QString::number(right)));
    QVERIFY(over(chart.allColour()) != over(chart.rightColour()));
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
