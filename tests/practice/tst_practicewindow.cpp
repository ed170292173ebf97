// The practice window driven by keys over a real progress file: the right ratings for right and
// wrong answers, new items introduced before they are asked, feedback setting the answer given
// beside the right one, typed answers once a card is learnt, Ctrl+Z sending a card to the
// end where it counts at most Hard, the missed ones coming back, a summary in each question's
// terms, Enter and Escape, a window whose size and texts hold through a session while the progress
// map's measure follows it, answers that could not be saved said as such, and a home that follows
// the answers and the clock.

#include "../support/cardanswers.h"
#include "../support/layoutfit.h"
#include "../support/progressrows.h"
#include "../support/recordingplayer.h"
#include "app/resulttable.h"
#include "codes/courses.h"
#include "codes/deck.h"
#include "learning/practicesettings.h"
#include "learning/readiness.h"
#include "practice/feedbackview.h"
#include "practice/flagpicture.h"
#include "practice/homepage.h"
#include "practice/practicewindow.h"
#include "progress/store.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 kStart = 1'780'000'000'000; // a fixed moment, UTC ms
constexpr qint64 kDay = 24LL * 60 * 60 * 1000;

struct Review
{
    QString item, direction, answer;
    int rating = 0;
    bool correct = false, undone = false;
};

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ratingsAndFeedback_data();
    void ratingsAndFeedback();
    void choicesAreDistinct();
    void typedAnswerOnceLearnt();
    void undoTakesBack();
    void missedComeBackAtTheEnd();
    void escapeEndsSession();
    void introducesNewItemsOnce();
    void shortSession_data();
    void shortSession();
    void summaryInTheQuestionsTerms();
    void enterAndEscapeGoBack();
    void marksReadInAnyPalette_data();
    void marksReadInAnyPalette();
    void addedButtonsTakeTheFocusInReadingOrder();
    void failedSaveIsShown();
    void startAlwaysHasCards_data();
    void startAlwaysHasCards();
    void sessionFollowsCourses_data();
    void sessionFollowsCourses();
    void homeFollowsCourses();
    void homeFollowsAnswersAndTheClock();
    void pictureChoicesTakeTheRoom_data();
    void pictureChoicesTakeTheRoom();
    void homeWholeOnASmallScreen();
    void flagsAsTheyAreSeen_data();
    void flagsAsTheyAreSeen();

private:
    QList<Review> reviews();
    void runSql(const QString& sql);
    PracticeWindow* window() { return m_window.get(); }
    void press(int key, const QString& text = {});
    QString choiceKey(bool right);
    /** Goes past the introduction of a new item, if one shows, to its question. */
    void toQuestion();
    QWidget* visibleChild(const char* name);
    /** The card's readiness, as the progress window's map measures it, now. */
    double readinessOf(const deck::Card& card)
    {
        return readiness::Snapshot::read(*m_store, readiness::horizon(m_now, std::nullopt))
            .card(card);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<progress::Store> m_store;
    std::unique_ptr<PracticeWindow> m_window;
    qint64 m_now = kStart;
};

void TestPracticeWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestPracticeWindow::init()
{
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_now = kStart;
    m_store = std::make_unique<progress::Store>(m_dir->filePath(QStringLiteral("progress.sqlite")));
    QVERIFY(m_store->saving());
    m_window = std::make_unique<PracticeWindow>(*m_store, std::make_unique<RecordingPlayer>(),
                                                [this] { return m_now; });
    m_window->setSeed(42);
    m_window->show();
    // Shortcuts (Ctrl+Z) reach an active window only.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestPracticeWindow::cleanup()
{
    m_window.reset();
    m_store.reset();
    m_dir.reset();
}

QList<Review> TestPracticeWindow::reviews()
{
    QList<Review> list;
    for (const QVariantList& r : progressRows(
             m_dir->filePath(QStringLiteral("progress.sqlite")),
             QStringLiteral("SELECT c.item, c.direction, r.answer, r.rating, r.correct, r.undone "
                            "FROM reviews r JOIN cards c ON c.id = r.card_id ORDER BY r.id")))
        list.append({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toInt(), r[4].toBool(),
                     r[5].toBool()});
    return list;
}

void TestPracticeWindow::runSql(const QString& sql)
{
    progressRows(m_dir->filePath(QStringLiteral("progress.sqlite")), sql);
}

void TestPracticeWindow::press(int key, const QString& text)
{
    QTest::keyClick(window(), Qt::Key(key), Qt::NoModifier);
    Q_UNUSED(text);
}

void TestPracticeWindow::toQuestion()
{
    auto* view = window()->findChild<QWidget*>(QStringLiteral("feedback"));
    for (int i = 0; i < 3 && !window()->question() && view->isVisible(); ++i)
        QTest::keyClick(window(), Qt::Key_Return);
}

QWidget* TestPracticeWindow::visibleChild(const char* name)
{
    auto* child = window()->findChild<QWidget*>(QLatin1String(name));
    return child && child->isVisible() ? child : nullptr;
}

QString TestPracticeWindow::choiceKey(bool right)
{
    toQuestion();
    const quiz::Question& q = *m_window->question();
    const int index = right ? q.correctIndex : (q.correctIndex + 1) % int(q.choices.size());
    return QString::number(index + 1);
}

void TestPracticeWindow::ratingsAndFeedback_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<qint64>("thinkMs"); // on the test's clock, from the question to the key
    QTest::addColumn<bool>("gradeBySpeed");
    QTest::addColumn<int>("rating");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("right answer rates Good") << true << 1000ll << true << 3 << "✓ Right!";
    QTest::newRow("wrong answer rates Again")
        << false << 1000ll << true << 1 << "✗ Not quite: compare the two.";
    // Slower than the limit of any kind of question.
    QTest::newRow("right but slow rates Hard")
        << true << 10000ll << true << 2 << "✓ Right, but slow: 10.0 s";
    QTest::newRow("slow and wrong rates Again")
        << false << 10000ll << true << 1 << "✗ Not quite: compare the two.";
    QTest::newRow("grading by time off: slow rates Good")
        << true << 10000ll << false << 3 << "✓ Right!";
}

void TestPracticeWindow::ratingsAndFeedback()
{
    QFETCH(bool, right);
    QFETCH(qint64, thinkMs);
    QFETCH(bool, gradeBySpeed);
    QFETCH(int, rating);
    QFETCH(QString, verdict);
    PracticeSettings settings = PracticeSettings::load();
    settings.gradeBySpeed = gradeBySpeed;
    settings.save();
    window()->startSession();
    toQuestion();
    QVERIFY(window()->question());
    const quiz::Question q = *window()->question();
    QCOMPARE(q.mode, quiz::AnswerMode::Choices);
    const QString key = choiceKey(right);
    m_now += thinkMs;
    QTest::keyClicks(window(), key);

    const QList<Review> stored = reviews();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].item, q.card.item.id);
    QCOMPARE(stored[0].direction, deck::directionWord(q.card.direction));
    QCOMPARE(stored[0].rating, rating);
    QCOMPARE(stored[0].correct, right);
    QCOMPARE(stored[0].answer, q.choices[key.toInt() - 1].id);

    auto* shown = window()->findChild<QLabel*>(QStringLiteral("verdict"));
    auto* answer = window()->findChild<QLabel*>(QStringLiteral("rightAnswerName"));
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), verdict);
    QVERIFY(answer->text().contains(deck::name(q.card.item)));
    // Another key while the feedback shows answers nothing more.
    QTest::keyClicks(window(), key);
    QCOMPARE(reviews().size(), 1);
    // Enter goes on to the next question.
    QTest::keyClick(window(), Qt::Key_Return);
    toQuestion();
    QVERIFY(!shown->isVisible());
    QCOMPARE(window()->currentSession()->number(), 2);
    QCOMPARE(window()->currentSession()->count(), right ? 10 : 11);
}

void TestPracticeWindow::choicesAreDistinct()
{
    window()->startSession();
    for (int n = 0; n < 10; ++n) {
        toQuestion();
        QStringList shown;
        for (int i = 1; i <= quiz::kChoiceCount; ++i) {
            auto* button = window()->findChild<QPushButton*>(QStringLiteral("choice%1").arg(i));
            QVERIFY(button && button->isVisible());
            const QString label = button->accessibleName() + button->text() +
                                  QString::number(button->icon().cacheKey());
            QVERIFY(!shown.contains(label));
            shown << label;
        }
        QTest::keyClicks(window(), choiceKey(true));
        QTest::keyClick(window(), Qt::Key_Space);
    }
    QCOMPARE(reviews().size(), 10);
}

void TestPracticeWindow::typedAnswerOnceLearnt()
{
    // Bravo's Morse, answered right on several days, reaches the review state.
    const QString item = QStringLiteral("flag:b");
    for (int day = 0; day < 4; ++day)
        answerCard(*m_store, item, QStringLiteral("morse"), fsrs::Rating::Good, true, item, 900,
                   kStart - (4 - day) * kDay);
    QCOMPARE(m_store->card(item, QStringLiteral("morse"))->card.state, fsrs::State::Review);
    const int before = int(reviews().size());

    window()->startSession({{*deck::item(item), deck::Direction::Morse}});
    QCOMPARE(window()->question()->mode, quiz::AnswerMode::Typed);
    // Keys outside the key map are ignored.
    QTest::keyClick(window(), Qt::Key_Exclam, Qt::ShiftModifier);
    QTest::keyClick(window(), Qt::Key_Space);
    QCOMPARE(int(reviews().size()), before);
    // Caps Lock: an upper-case letter counts as its flag.
    QTest::keyClick(window(), Qt::Key_B, Qt::ShiftModifier);
    const QList<Review> stored = reviews();
    QCOMPARE(int(stored.size()), before + 1);
    QCOMPARE(stored.last().answer, item);
    QVERIFY(stored.last().correct);
}

void TestPracticeWindow::undoTakesBack()
{
    const QList<deck::Card>& order = deck::cardsInTeachingOrder();
    window()->startSession({order[0], order[1]});
    toQuestion();
    const quiz::Question q = *window()->question();
    const QString word = deck::directionWord(q.card.direction);
    QTest::keyClicks(window(), choiceKey(false));
    QCOMPARE(m_store->card(q.card.item.id, word)->card.state, fsrs::State::Learning);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    // The review is marked undone, never deleted; the card is new again.
    QList<Review> stored = reviews();
    QCOMPARE(stored.size(), 1);
    QVERIFY(stored[0].undone);
    const std::optional<progress::CardRow> card = m_store->card(q.card.item.id, word);
    QVERIFY(!card || card->card.state == fsrs::State::New);
    // Its answer has been seen: the next card is asked first, and the one taken back comes at
    // the end, not introduced again, where a right answer counts as Hard.
    toQuestion();
    QCOMPARE(window()->question()->card, order[1]);
    QCOMPARE(window()->currentSession()->number(), 1);
    QCOMPARE(window()->currentSession()->count(), 2);
    QTest::keyClicks(window(), choiceKey(true));
    QTest::keyClick(window(), Qt::Key_Return);
    QVERIFY(window()->question());
    QCOMPARE(window()->question()->card, q.card);
    QVERIFY(window()->currentSession()->isRepeat());
    QTest::keyClicks(window(), choiceKey(true));
    stored = reviews();
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.last().item, q.card.item.id);
    QVERIFY(stored.last().correct);
    QCOMPARE(stored.last().rating, int(fsrs::Rating::Hard));
    QTest::keyClick(window(), Qt::Key_Return);
    QCOMPARE(window()->findChild<QLabel*>(QStringLiteral("score"))->text(),
             QStringLiteral("2 of 2 right"));
}

void TestPracticeWindow::missedComeBackAtTheEnd()
{
    const QList<deck::Card>& order = deck::cardsInTeachingOrder();
    window()->startSession({order[0], order[1]});
    QTest::keyClicks(window(), choiceKey(false));
    QTest::keyClick(window(), Qt::Key_Return);
    QTest::keyClicks(window(), choiceKey(true));
    QTest::keyClick(window(), Qt::Key_Return);
    toQuestion();
    QCOMPARE(window()->question()->card, order[0]);
    QVERIFY(window()->currentSession()->isRepeat());
    QTest::keyClicks(window(), choiceKey(true));
    QTest::keyClick(window(), Qt::Key_Return);

    auto* score = window()->findChild<QLabel*>(QStringLiteral("score"));
    QVERIFY(score->isVisible());
    QCOMPARE(score->text(), QStringLiteral("2 of 3 right"));
    auto* again = window()->findChild<QPushButton*>(QStringLiteral("again"));
    QVERIFY(again->isEnabled());
    again->click();
    toQuestion();
    QCOMPARE(window()->question()->card, order[0]);
    QCOMPARE(window()->currentSession()->count(), 1);
}

void TestPracticeWindow::escapeEndsSession()
{
    window()->startSession();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClicks(window(), choiceKey(true));
        QTest::keyClick(window(), Qt::Key_Return);
    }
    QTest::keyClick(window(), Qt::Key_Escape);
    auto* score = window()->findChild<QLabel*>(QStringLiteral("score"));
    QVERIFY(score->isVisible());
    QCOMPARE(score->text(), QStringLiteral("3 of 3 right"));
    QCOMPARE(reviews().size(), 3);
}

void TestPracticeWindow::introducesNewItemsOnce()
{
    const deck::Item bravo = *deck::item(QStringLiteral("flag:b"));
    const deck::Item charlie = *deck::item(QStringLiteral("flag:c"));
    answerCard(*m_store, charlie.id, QStringLiteral("name"), fsrs::Rating::Good, true, charlie.id,
               900, kStart - kDay);
    window()->startSession({{bravo, deck::Direction::Name},
                            {bravo, deck::Direction::Morse},
                            {charlie, deck::Direction::Picture}});
    // Bravo has never been asked: it is shown first, with its name and meaning, and no question.
    QVERIFY(!window()->question());
    auto* name = qobject_cast<QLabel*>(visibleChild("rightAnswerName"));
    QVERIFY(name);
    QVERIFY(name->text().contains(QStringLiteral("Bravo")));
    auto* details = qobject_cast<QLabel*>(visibleChild("rightAnswerDetails"));
    QVERIFY(details && details->text().contains(deck::meaning(bravo)));
    // And its layout in words that need no hues.
    auto* layout = qobject_cast<QLabel*>(visibleChild("rightAnswerLayout"));
    QVERIFY(layout && layout->text().startsWith(QStringLiteral("Swallow-tailed and plain dark")));
    QVERIFY(!visibleChild("givenAnswer"));
    QTest::keyClick(window(), Qt::Key_Return);
    QVERIFY(window()->question());
    QCOMPARE(window()->question()->card.direction, deck::Direction::Name);
    // Its second question, and Charlie, answered before, come without an introduction.
    for (deck::Direction direction : {deck::Direction::Morse, deck::Direction::Picture}) {
        QTest::keyClicks(window(), QStringLiteral("1"));
        QTest::keyClick(window(), Qt::Key_Return);
        QVERIFY(window()->question());
        QCOMPARE(window()->question()->card.direction, direction);
    }
}

void TestPracticeWindow::shortSession_data()
{
    // Steps: r answers right, w wrong, u takes the last answer back; then the header shows.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("header");
    QTest::newRow("all right") << "rr"
                               << "Question 3 of 3";
    QTest::newRow("a miss waits at the end") << "w"
                                             << "Question 2 of 3 \u00b7 1 to repeat";
    QTest::newRow("the miss comes back") << "wrr"
                                         << "Question 4 \u00b7 1 to repeat";
    QTest::newRow("a miss taken back waits at the end") << "wur"
                                                        << "Question 2 of 3 \u00b7 1 to repeat";
    QTest::newRow("a right answer taken back comes after the rest")
        << "rurw"
        << "Question 3 \u00b7 2 to repeat";
}

void TestPracticeWindow::shortSession()
{
    QFETCH(QString, steps);
    QFETCH(QString, header);
    const QList<deck::Card>& order = deck::cardsInTeachingOrder();
    const QSize size = window()->size();
    window()->startSession({order[0], order[1], order[2]});
    std::optional<quiz::Question> last;
    for (QChar step : steps) {
        if (step == QLatin1Char('u')) {
            QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
            toQuestion();
            QVERIFY(window()->question());
            QVERIFY(!(window()->question()->card == last->card));
            // Taken back: the card counts as never answered.
            QCOMPARE(readinessOf(last->card), 0.0);
            continue;
        }
        const bool right = step == QLatin1Char('r');
        const QString key = choiceKey(right);
        last = *window()->question();
        const deck::Item given = last->choices[key.toInt() - 1];
        QTest::keyClicks(window(), key);
        // The map's measure: a wrong answer counts nothing; a right one, the day after, nearly
        // all (a first Good answer is kept for over two days).
        const double measure = readinessOf(last->card);
        if (right)
            QVERIFY2(measure > 0.85 && measure < 1, qPrintable(QString::number(measure)));
        else
            QCOMPARE(measure, 0.0);
        // The answer given stands beside the right one only when it is wrong.
        auto* rightName = qobject_cast<QLabel*>(visibleChild("rightAnswerName"));
        QVERIFY(rightName);
        QCOMPARE(rightName->text(), deck::name(last->card.item));
        auto* givenName = qobject_cast<QLabel*>(visibleChild("givenAnswerName"));
        QCOMPARE(givenName != nullptr, !right);
        if (givenName)
            QCOMPARE(givenName->text(), deck::name(given));
        auto* verdict = qobject_cast<QLabel*>(visibleChild("verdict"));
        QVERIFY(verdict->text().startsWith(right ? QChar(0x2713) : QChar(0x2717)));
        QVERIFY(visibleChild("undoHint"));
        const QStringList clipped = clippedTexts(window());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QCOMPARE(window()->size(), size);
        QTest::keyClick(window(), Qt::Key_Return);
    }
    toQuestion();
    auto* headerLabel = qobject_cast<QLabel*>(visibleChild("header"));
    QVERIFY(headerLabel);
    QCOMPARE(headerLabel->text(), header);
    QCOMPARE(window()->size(), size);
}

void TestPracticeWindow::summaryInTheQuestionsTerms()
{
    const deck::Item bravo = *deck::item(QStringLiteral("flag:b"));
    window()->startSession({{bravo, deck::Direction::Meaning}});
    const QString key = choiceKey(false);
    const deck::Item given = window()->question()->choices[key.toInt() - 1];
    QTest::keyClicks(window(), key);
    QTest::keyClick(window(), Qt::Key_Escape);
    auto* answers = qobject_cast<QTableWidget*>(visibleChild("answers"));
    QVERIFY(answers);
    QCOMPARE(answers->rowCount(), 1);
    QVERIFY(!visibleChild("nothingMissed"));
    // A meaning question names the flag it showed, and lists meanings, each whole in its cell.
    QCOMPARE(answers->item(0, 0)->text(), QStringLiteral("Flag to meaning: Flag B, Bravo"));
    QCOMPARE(answers->item(0, 1)->text(), deck::meaning(given));
    QCOMPARE(answers->item(0, 2)->text(), deck::meaning(bravo));
    QVERIFY(answers->item(0, 3)->text().contains(QStringLiteral("Wrong")));
}

void TestPracticeWindow::enterAndEscapeGoBack()
{
    const deck::Item bravo = *deck::item(QStringLiteral("flag:b"));
    // Escape before any answer: back to the start page, no empty summary.
    window()->startSession({{bravo, deck::Direction::Name}});
    toQuestion();
    QTest::keyClick(window(), Qt::Key_Escape);
    QVERIFY(visibleChild("start"));
    QVERIFY(!visibleChild("score"));
    // Enter on the summary presses "Done", which has the focus.
    window()->startSession({{bravo, deck::Direction::Name}});
    QTest::keyClicks(window(), choiceKey(true));
    QTest::keyClick(window(), Qt::Key_Return);
    QVERIFY(visibleChild("score"));
    // Nothing missed: said in words above the answer given.
    QVERIFY(visibleChild("nothingMissed"));
    QCOMPARE(qobject_cast<QTableWidget*>(visibleChild("answers"))->rowCount(), 1);
    QCOMPARE(window()->focusWidget(), visibleChild("done"));
    QTest::keyClick(window(), Qt::Key_Return);
    QVERIFY(visibleChild("start"));
    // Escape on a summary goes back to the home too, and on the home it does nothing: the
    // window stays open.
    window()->startSession({{bravo, deck::Direction::Name}});
    QTest::keyClicks(window(), choiceKey(true));
    QTest::keyClick(window(), Qt::Key_Return);
    QVERIFY(visibleChild("score"));
    QTest::keyClick(window(), Qt::Key_Escape);
    QVERIFY(visibleChild("start"));
    QTest::keyClick(window(), Qt::Key_Escape);
    QVERIFY(window()->isVisible());
    QVERIFY(visibleChild("start"));
}

void TestPracticeWindow::marksReadInAnyPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("light") << QColor(239, 239, 239);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("dark") << QColor(49, 54, 59);
    QTest::newRow("black") << QColor(Qt::black);
}

void TestPracticeWindow::marksReadInAnyPalette()
{
    QFETCH(QColor, window);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    const QColor right = markColour(palette, true);
    const QColor wrong = markColour(palette, false);
    // Readable as text on the window, and told apart by more than the red-green difference.
    for (const QColor& mark : {right, wrong})
        QVERIFY2(std::abs(mark.lightness() - window.lightness()) >= 70,
                 qPrintable(mark.name() + QLatin1Char(' ') + window.name()));
    QVERIFY(std::abs(right.blue() - wrong.blue()) >= 100);
}

void TestPracticeWindow::addedButtonsTakeTheFocusInReadingOrder()
{
    // Buttons added to the home sit after the feature buttons and before "Close", and Tab visits
    // the home's buttons as they read, row by row.
    auto* first = new QPushButton(QStringLiteral("First"));
    auto* second = new QPushButton(QStringLiteral("Second"));
    window()->addStartButton(first);
    window()->addStartButton(second);
    QTRY_VERIFY(first->isVisible() && second->isVisible());
    window()->home()->layout()->activate();
    QList<QWidget*> row;
    for (const char* name :
         {"start", "exam", "signalLamp", "hoistDrill", "openProgress", "printCards", "flagBoard",
          "twoFlag", "morseSettings", "preferences", "guide"})
        row.append(window()->findChild<QPushButton*>(QLatin1String(name)));
    row << first << second << window()->findChild<QPushButton*>(QStringLiteral("close"));
    for (qsizetype i = 0; i + 1 < row.size(); ++i) {
        QVERIFY(row[i] && row[i]->isVisible());
        const QPoint a = row[i]->mapTo(window(), QPoint());
        const QPoint b = row[i + 1]->mapTo(window(), QPoint());
        QVERIFY2(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()),
                 qPrintable(row[i + 1]->objectName()));
        QWidget* next = row[i]->nextInFocusChain();
        // Tab passes over what is hidden ("Practise more" while something is due).
        while (next->focusPolicy() == Qt::NoFocus || !next->isVisible())
            next = next->nextInFocusChain();
        QCOMPARE(next, row[i + 1]);
    }
}

void TestPracticeWindow::failedSaveIsShown()
{
    window()->startSession();
    // Another program's trigger refuses every answer, as a full disk or an I/O error would.
    runSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempts BEGIN "
                          "SELECT RAISE(ABORT, 'disk I/O error'); END"));
    QTest::keyClicks(window(), choiceKey(true));
    auto* problem = window()->findChild<QLabel*>(QStringLiteral("saveProblem"));
    QVERIFY(problem && problem->isVisible());
    QVERIFY2(problem->text().contains(QStringLiteral("could not be saved")),
             qPrintable(problem->text()));
    QVERIFY2(problem->text().contains(QStringLiteral("disk I/O error")),
             qPrintable(problem->text()));
    QVERIFY(reviews().isEmpty());
    QCOMPARE(window()->currentSession()->answers().last().attemptId, -1);

    // Once the file takes answers again, the feedback says nothing of saving.
    QTest::keyClick(window(), Qt::Key_Return);
    runSql(QStringLiteral("DROP TRIGGER refuse"));
    QTest::keyClicks(window(), choiceKey(true));
    QVERIFY(!problem->isVisible());
    QCOMPARE(reviews().size(), 1);

    // The summary counts both answers and says which one was lost; the home no longer reports
    // a failure that is over.
    QTest::keyClick(window(), Qt::Key_Escape);
    QCOMPARE(window()->findChild<QLabel*>(QStringLiteral("score"))->text(),
             QStringLiteral("2 of 2 right"));
    auto* unsaved = qobject_cast<QLabel*>(visibleChild("unsavedAnswers"));
    QVERIFY(unsaved);
    QVERIFY2(unsaved->text().contains(QStringLiteral("One of these answers could not be saved")),
             qPrintable(unsaved->text()));
    QTest::keyClick(window(), Qt::Key_Escape);
    QVERIFY(visibleChild("start"));
    QVERIFY(!visibleChild("storeProblem"));
}

void TestPracticeWindow::startAlwaysHasCards_data()
{
    QTest::addColumn<QString>("extra"); // rows added to a file where every card was started
    QTest::addColumn<int>("questions"); // 0: Start is off, and "Practise more" on
    QTest::newRow("every card started, none due") << QString() << 0;
    QTest::newRow("only rows the deck does not ask are due")
        << "('flag:a', 'sideways', 2, 0, 0, 1.0, 5.0, 1, 0, NULL), "
           "('flag:nothing', 'name', 2, 0, 0, 1.0, 5.0, 1, 0, NULL)"
        << 0;
    QTest::newRow("one card due") << QString() << 1;
}

void TestPracticeWindow::startAlwaysHasCards()
{
    QFETCH(QString, extra);
    QFETCH(int, questions);
    // Every card of the deck answered before, due in a week, or one of them due now.
    QStringList rows;
    for (const deck::Card& card : deck::cardsInTeachingOrder())
        rows << QStringLiteral("('%1', '%2', 2, 0, %3, 10.0, 5.0, 1, 0, %4)")
                    .arg(card.item.id, deck::directionWord(card.direction))
                    .arg(rows.isEmpty() && questions > 0 ? m_now - kDay : m_now + 7 * kDay)
                    .arg(m_now - kDay);
    if (!extra.isEmpty())
        rows << extra;
    runSql(QStringLiteral("INSERT INTO cards(item, direction, state, learning_steps, due, "
                          "stability, difficulty, reps, lapses, last_review) VALUES %1")
               .arg(rows.join(QStringLiteral(", "))));
    QVERIFY(m_store->cards().size() >= deck::cardsInTeachingOrder().size());
    window()->hide();
    window()->show();

    auto* start = window()->findChild<QPushButton*>(QStringLiteral("start"));
    auto* summary = window()->findChild<QLabel*>(QStringLiteral("startSummary"));
    auto* due = window()->findChild<QLabel*>(QStringLiteral("due"));
    QVERIFY(start && summary && due);
    QCOMPARE(start->isEnabled(), questions > 0);
    QCOMPARE(visibleChild("practiseMore") != nullptr, questions == 0);
    if (questions == 0) {
        QVERIFY2(summary->text().startsWith(QStringLiteral("Nothing is due in your courses")),
                 qPrintable(summary->text()));
        // The learner may go on ahead of time: Enter starts a round of as many cards as a
        // session asks, which are rescheduled as any early review.
        QVERIFY2(summary->text().endsWith(QStringLiteral("Practise more: 20 cards ahead of time.")),
                 qPrintable(summary->text()));
        QCOMPARE(window()->focusWidget(), visibleChild("practiseMore"));
        // Enter wherever the focus is on the home, a course's box here.
        QTest::keyClick(window()->home()->findChild<QCheckBox*>(), Qt::Key_Return);
        QVERIFY(window()->currentSession());
        QCOMPARE(window()->currentSession()->count(), 20);
        toQuestion();
        const deck::Card card = window()->question()->card;
        const QString word = deck::directionWord(card.direction);
        const fsrs::Card before = m_store->card(card.item.id, word)->card;
        if (window()->question()->mode == quiz::AnswerMode::Typed) {
            for (char c = ' '; c < 127; ++c)
                if (deck::flagForTypedKey(QString(QLatin1Char(c))) == card.item.flag) {
                    QTest::keyClicks(window(), QString(QLatin1Char(c)));
                    break;
                }
        } else {
            QTest::keyClicks(window(), choiceKey(true));
        }
        const fsrs::Card after = m_store->card(card.item.id, word)->card;
        QCOMPARE(reviews().last().rating, int(fsrs::Rating::Good));
        QCOMPARE(after.reps, before.reps + 1);
        QVERIFY(after.due > m_now && after.due != before.due);
        return;
    }
    QCOMPARE(due->text(), QStringLiteral("Cards due now: 1"));
    start->click();
    QVERIFY(window()->currentSession());
    QCOMPARE(window()->currentSession()->count(), questions);
}

void TestPracticeWindow::sessionFollowsCourses_data()
{
    QTest::addColumn<QStringList>("courses");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("directions");
    QTest::newRow("small-boat") << QStringList{"small-boat"}
                                << QStringList{"flag:a", "flag:b", "flag:c",    "flag:d",
                                               "flag:h", "flag:n", "signal:NC", "signal:RY"}
                                << QStringList{"name",         "picture", "meaning",
                                               "from-meaning", "signal",  "hoist"};
    QStringList others;
    for (char c : std::string_view("0123456789,./#"))
        others << QStringLiteral("flag:") + QLatin1Char(c);
    QStringList letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters << QStringLiteral("flag:") + QLatin1Char(c);
    QTest::newRow("letters, numerals")
        << QStringList{"letters", "numerals"} << letters + others << QStringList{"name", "picture"};
}

void TestPracticeWindow::sessionFollowsCourses()
{
    // Sessions on two days, the questions answered right and wrong in turn: every card asked
    // belongs to the chosen courses, those answered on the first day coming due on the second.
    QFETCH(QStringList, courses);
    QFETCH(QStringList, items);
    QFETCH(QStringList, directions);
    QSettings().setValue(QStringLiteral("practice/courses"), courses);
    QSettings().setValue(QStringLiteral("practice/newPerDay"), 40);
    QSettings().setValue(QStringLiteral("practice/questions"), 8);
    QSet<QString> askedItems;
    bool right = false;
    for (int day : {0, 20}) {
        m_now = kStart + day * kDay;
        window()->startSession();
        toQuestion();
        for (int n = 0; window()->question() && n < 200; ++n) {
            const deck::Card card = window()->question()->card;
            QVERIFY2(items.contains(card.item.id), qPrintable(card.item.id));
            QVERIFY2(directions.contains(deck::directionWord(card.direction)),
                     qPrintable(deck::directionWord(card.direction)));
            askedItems << card.item.id;
            right = !right;
            if (window()->question()->mode == quiz::AnswerMode::Choices)
                QTest::keyClicks(window(), choiceKey(right));
            else
                QTest::keyClicks(window(), QStringLiteral("!"));
            if (window()->currentSession() && !window()->currentSession()->finished()) {
                QTest::keyClick(window(), Qt::Key_Return);
                toQuestion();
            } else {
                break;
            }
        }
        QTest::keyClick(window(), Qt::Key_Escape);
    }
    QVERIFY(askedItems.size() >= 2);
}

void TestPracticeWindow::homeFollowsCourses()
{
    auto* summary = window()->findChild<QLabel*>(QStringLiteral("startSummary"));
    auto* due = window()->findChild<QLabel*>(QStringLiteral("due"));
    auto* start = window()->findChild<QPushButton*>(QStringLiteral("start"));
    auto* emergency = window()->findChild<QCheckBox*>(QStringLiteral("course-emergency"));
    auto* all = window()->findChild<QCheckBox*>(QStringLiteral("course-all"));
    QVERIFY(summary && due && start && emergency && all);
    QVERIFY(all->isChecked());
    QVERIFY(!summary->isVisible());

    // Every emergency card answered right today: nothing due, no new card in that course.
    QVERIFY(emergency->isEnabled());
    emergency->click();
    all->click();
    QCOMPARE(QSettings().value(QStringLiteral("practice/courses")).toStringList(),
             QStringList{QStringLiteral("emergency")});
    for (const deck::Card& card : courses::cards(*courses::find(QStringLiteral("emergency"))))
        answerCard(*m_store, card.item.id, deck::directionWord(card.direction), fsrs::Rating::Good,
                   true, card.item.id, 1000, m_now);
    m_now += 60 * 1000;
    window()->home()->refresh();
    QVERIFY(summary->isVisible());
    QVERIFY(summary->text().contains(QStringLiteral("Nothing is due in your courses")));
    QVERIFY(summary->text().contains(QStringLiteral("The alphabet flags")));
    QVERIFY(!start->isEnabled());
    QCOMPARE(due->text(), QStringLiteral("Cards due now: 0"));

    // The last ticked course stays ticked.
    emergency->click();
    QVERIFY(emergency->isChecked());

    // The cards come due again in a fortnight, all of them.
    m_now += 14 * kDay;
    window()->home()->refresh();
    QVERIFY(start->isEnabled());
    QCOMPARE(due->text(),
             QStringLiteral("Cards due now: %1")
                 .arg(courses::cards(*courses::find(QStringLiteral("emergency"))).size()));
    // Enter from a course box starts practice.
    emergency->setFocus();
    QTest::keyClick(emergency, Qt::Key_Return);
    QVERIFY(window()->question());
    QVERIFY(deck::isEmergency(window()->question()->card.item));
}

void TestPracticeWindow::homeFollowsAnswersAndTheClock()
{
    // One course, whose every card may be new today.
    const QList<deck::Card> cards = courses::cards(*courses::find(QStringLiteral("emergency")));
    QSettings().setValue(QStringLiteral("practice/courses"), QStringList{"emergency"});
    QSettings().setValue(QStringLiteral("practice/newPerDay"), int(cards.size()));
    window()->hide();
    window()->show();
    auto* start = window()->findChild<QPushButton*>(QStringLiteral("start"));
    auto* due = window()->findChild<QLabel*>(QStringLiteral("due"));
    QVERIFY(start->isEnabled());

    // Every card answered elsewhere (an exam, another window): the home follows without being
    // shown again, and Practice is off until the first card falls due.
    for (const deck::Card& card : cards)
        answerCard(*m_store, card.item.id, deck::directionWord(card.direction), fsrs::Rating::Good,
                   true, card.item.id, 1000, m_now);
    const qint64 firstDue = *m_store->nextDue(m_now);
    m_now = firstDue - 300;
    QTRY_VERIFY(!start->isEnabled());
    QCOMPARE(due->text(), QStringLiteral("Cards due now: 0"));

    // The clock reaches the first due time: the home reads its figures again by itself.
    m_now = firstDue;
    QTRY_VERIFY(start->isEnabled());
    QVERIFY2(due->text() != QStringLiteral("Cards due now: 0"), qPrintable(due->text()));
}

void TestPracticeWindow::pictureChoicesTakeTheRoom_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("pictures"); // whether the choices are pictures
    QTest::newRow("name to flag") << "picture" << true;
    QTest::newRow("meaning to flag") << "from-meaning" << true;
    QTest::newRow("flag to name") << "name" << false;
    // The lamp flashes the letter, which is read as words.
    QTest::newRow("lamp to letter") << "lamp-letter" << false;
    QTest::newRow("lamp to meaning") << "lamp-meaning" << false;
}

void TestPracticeWindow::pictureChoicesTakeTheRoom()
{
    // At 800x600, the room under a question goes to what there is to see: choices that are
    // pictures grow with it, and a picture asked about keeps it when the choices are words.
    QFETCH(QString, direction);
    QFETCH(bool, pictures);
    window()->resize(760, 540);
    const deck::Item hotel = *deck::item(QStringLiteral("flag:h"));
    window()->startSession({{hotel, *deck::directionFromWord(direction)}});
    toQuestion();
    QVERIFY(window()->question());
    QCoreApplication::sendPostedEvents();
    window()->layout()->activate();
    auto* choice = qobject_cast<QPushButton*>(visibleChild("choice1"));
    auto* ask = qobject_cast<QLabel*>(visibleChild("ask"));
    QVERIFY(choice && ask);
    // The two rows of choices against the height under the question's words.
    const int under = window()->height() - ask->mapTo(window(), QPoint(0, ask->height())).y();
    const int rows = 2 * choice->height();
    if (pictures) {
        QVERIFY2(rows > under / 2, qPrintable(QStringLiteral("%1 of %2").arg(rows).arg(under)));
        // The flags fill their buttons, larger than a thumbnail.
        QVERIFY2(choice->iconSize().height() > 2 * 48,
                 qPrintable(QStringLiteral("%1 px").arg(choice->iconSize().height())));
        QVERIFY(choice->iconSize().height() < choice->height());
    } else {
        QVERIFY2(rows < under / 2, qPrintable(QStringLiteral("%1 of %2").arg(rows).arg(under)));
    }
    // A lamp question shows the lamp and no flag, and offers the letter or meaning in words.
    const deck::Direction asked = *deck::directionFromWord(direction);
    const bool lamp = asked == deck::Direction::LampLetter || asked == deck::Direction::LampMeaning;
    QCOMPARE(visibleChild("lamp") != nullptr, lamp);
    if (lamp) {
        QVERIFY(!visibleChild("promptPicture"));
        const QString right =
            asked == deck::Direction::LampLetter ? deck::name(hotel) : deck::meaning(hotel);
        QStringList offered;
        for (int i = 1; i <= quiz::kChoiceCount; ++i)
            offered
                << visibleChild(qPrintable(QStringLiteral("choice%1").arg(i)))->accessibleName();
        QVERIFY2(offered.filter(right).size() == 1, qPrintable(offered.join('\n')));
    }
}

void TestPracticeWindow::homeWholeOnASmallScreen()
{
    // At the size the window takes on an 800x600 screen, the home shows every title whole, the
    // long course titles wrapped on lines of their own.
    PracticeWindow fresh(*m_store, std::make_unique<RecordingPlayer>(), [this] { return m_now; });
    fresh.resize(784, 552);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCoreApplication::sendPostedEvents();
    fresh.layout()->activate();
    const QStringList clipped = clippedTexts(&fresh);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestPracticeWindow::flagsAsTheyAreSeen_data()
{
    QTest::addColumn<bool>("seen");
    QTest::newRow("off, as by default") << false;
    QTest::newRow("on") << true;
}

void TestPracticeWindow::flagsAsTheyAreSeen()
{
    QFETCH(bool, seen);
    QVERIFY(!PracticeSettings::load().seenConditions);
    PracticeSettings settings = PracticeSettings::load();
    settings.seenConditions = seen;
    settings.save();
    QList<deck::Card> cards;
    for (const char* id : {"flag:a", "flag:b", "flag:h", "flag:n", "flag:1", "flag:z"})
        cards.append({*deck::item(QLatin1String(id)), deck::Direction::Name});
    auto* picture = window()->findChild<FlagPicture*>(QStringLiteral("promptPicture"));
    QVERIFY(picture);

    // Each question's picture in its own condition, the same ones again from the same seed.
    auto session = [&](QList<sight::Condition>& shown) {
        window()->startSession(cards);
        for (int i = 0; i < cards.size(); ++i) {
            toQuestion();
            QVERIFY2(window()->question(), "a question");
            shown.append(picture->condition());
            if (i == 0) {
                const QImage drawn = picture->grab().toImage();
                picture->setSight(sight::Condition::Clear, 0);
                QCOMPARE(picture->grab().toImage() != drawn, seen);
                picture->setSight(shown.front(), 1);
            }
            QTest::keyClicks(window(), choiceKey(true));
            QTest::keyClick(window(), Qt::Key_Return);
        }
    };
    window()->setSeed(7);
    QList<sight::Condition> first;
    session(first);
    QCOMPARE(first.size(), cards.size());
    QCOMPARE(first.count(sight::Condition::Clear), seen ? 0 : cards.size());
    if (seen) {
        for (qsizetype i = 1; i < first.size(); ++i)
            QVERIFY(first[i] != first[i - 1]);
        window()->setSeed(7);
        QList<sight::Condition> again;
        session(again);
        QCOMPARE(again, first);
    }
}

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
