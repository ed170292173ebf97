#include "practice/practicewindow.h"

#include "app/accessibility.h"
#include "app/answerkeys.h"
#include "codes/flagtable.h"
#include "codes/morsetext.h"
#include "learning/practicesettings.h"
#include "learning/visionsettings.h"
#include "morse/morsesounder.h"
#include "morse/waveplayer.h"
#include "pictures/alikeflags.h"
#include "practice/cardresult.h"
#include "practice/feedbackview.h"
#include "practice/flagpicture.h"
#include "practice/homepage.h"
#include "practice/learnerspairs.h"
#include "practice/questionview.h"
#include "progress/calendar.h"
#include "progress/store.h"
#include "study/cardsource.h"
#include "study/contrastpairs.h"
#include "study/rules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The page never gets smaller than the least size at which a question, its feedback and the
// buttons still fit.
constexpr QSize kLeastSize(520, 480);
// The home reads its figures again at least this often while it shows (a clock set forward, a
// computer woken from sleep).
constexpr qint64 kLongestHomeWait = 60LL * 60 * 1000;

} // namespace

PracticeWindow::PracticeWindow(progress::Store& store, std::unique_ptr<WavePlayer> player,
                               Clock clock, QWidget* parent)
    : StudyPage(parent), m_store(store), m_clock(std::move(clock)), m_player(std::move(player)),
      m_sounder(std::make_unique<MorseSounder>(*m_player)),
      m_random(QRandomGenerator::global()->generate()), m_recorder(store)
{
    setObjectName(QStringLiteral("practiceWindow"));
    setWindowTitle(tr("Pennolo practice"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));

    m_pages = new QStackedWidget(this);
    m_home = new HomePage(m_store, [this] { return now(); });
    connect(m_home, &HomePage::practiseRequested, this, [this] { startSession(); });
    connect(m_home, &HomePage::practiseAheadRequested, this, &PracticeWindow::startAhead);
    connect(m_home, &HomePage::closeRequested, this, [this] { window()->close(); });
    // The home follows every answer kept, here or in another window, and turns Practice on when
    // the next card falls due.
    m_homeRefresh = new QTimer(this);
    m_homeRefresh->setObjectName(QStringLiteral("homeRefresh"));
    m_homeRefresh->setSingleShot(true);
    connect(m_homeRefresh, &QTimer::timeout, this, [this] {
        if (m_pages->currentIndex() == 0 && isVisible())
            refreshStartPage();
    });
    connect(&m_store, &progress::Store::answersChanged, this, [this] {
        if (m_pages->currentIndex() == 0)
            m_homeRefresh->start(0);
    });
    m_pages->addWidget(m_home);
    m_pages->addWidget(buildQuestionPage());
    m_pages->addWidget(buildSummaryPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    // A least size of its own: the window keeps the size it has whatever a question needs.
    setMinimumSize(kLeastSize);

    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &PracticeWindow::undo);
    // A question sent in Morse can be answered once its sound has ended: its time starts then.
    connect(m_sounder.get(), &MorseSounder::finished, this, [this] {
        if (m_question && !m_answered && quiz::sendsMorse(m_question->card.direction))
            m_shownAt = now();
    });
    connect(m_sounder.get(), &MorseSounder::lampChanged, this,
            [this](bool lit) { m_view->setLampLit(lit); });
}

PracticeWindow::~PracticeWindow()
{
    m_sounder->stop();
}

qint64 PracticeWindow::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

void PracticeWindow::addStartButton(QPushButton* button)
{
    m_home->addFeatureButton(button);
}

QWidget* PracticeWindow::buildQuestionPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_header = new QLabel(page);
    m_header->setObjectName(QStringLiteral("header"));
    layout->addWidget(m_header);

    m_view = new QuestionView(page);
    accessibility::setGraphic(m_view->lamp(), tr("Lights while the Morse code sounds"));
    connect(m_view, &QuestionView::choiceClicked, this, [this](int i) {
        if (m_question && !m_answered && i < m_question->choices.size())
            answer(m_question->choices[i]);
    });
    connect(m_view, &QuestionView::replayRequested, this, [this] {
        if (m_question && !m_answered)
            playMorse(deck::morsePattern(m_question->card.item));
    });
    layout->addWidget(m_view, 1);

    m_feedback = new FeedbackView(page);
    connect(m_feedback, &FeedbackView::nextRequested, this, &PracticeWindow::next);
    m_feedback->hide();
    layout->addWidget(m_feedback);
    return page;
}

QWidget* PracticeWindow::buildSummaryPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_score = new QLabel(page);
    m_score->setObjectName(QStringLiteral("score"));
    QFont big = m_score->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_score->setFont(big);
    layout->addWidget(m_score);
    m_unsaved = new QLabel(page);
    m_unsaved->setObjectName(QStringLiteral("unsavedAnswers"));
    m_unsaved->setWordWrap(true);
    m_unsaved->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_unsaved);
    m_nothingMissed = new QLabel(tr("Nothing missed."), page);
    m_nothingMissed->setObjectName(QStringLiteral("nothingMissed"));
    layout->addWidget(m_nothingMissed);
    m_answersTitle = new QLabel(tr("Your &answers:"), page);
    m_answersTitle->setObjectName(QStringLiteral("answersTitle"));
    layout->addWidget(m_answersTitle);
    // The table of answers is made with the first summary: an empty table stands before a screen
    // reader as nameless panes.
    m_tomorrow = new QLabel(page);
    m_tomorrow->setObjectName(QStringLiteral("dueTomorrow"));
    layout->addWidget(m_tomorrow);

    auto* buttons = new QHBoxLayout;
    m_again = new QPushButton(tr("&Practise the missed ones again"), page);
    m_again->setObjectName(QStringLiteral("again"));
    m_again->setAccessibleName(tr("Practise the missed ones again"));
    connect(m_again, &QPushButton::clicked, this, [this] {
        QList<deck::Card> cards;
        if (m_session)
            for (const study::Answer& a : m_session->missed())
                cards.append(*a.task.card());
        startSession(cards);
    });
    auto* progress = new QPushButton(tr("P&rogress…"), page);
    progress->setObjectName(QStringLiteral("showProgress"));
    progress->setAccessibleName(tr("Show progress"));
    connect(progress, &QPushButton::clicked, this, &PracticeWindow::progressRequested);
    auto* done = new QPushButton(tr("&Done"), page);
    m_done = done;
    done->setObjectName(QStringLiteral("done"));
    done->setAccessibleName(tr("Back to the start page"));
    done->setDefault(true);
    done->setAutoDefault(true);
    m_again->setAutoDefault(false);
    progress->setAutoDefault(false);
    connect(done, &QPushButton::clicked, this, &PracticeWindow::showStartPage);
    buttons->addWidget(m_again);
    buttons->addWidget(progress);
    buttons->addStretch();
    buttons->addWidget(done);
    layout->addLayout(buttons);
    return page;
}

void PracticeWindow::showStartPage()
{
    quietMorse();
    m_question.reset();
    m_pages->setCurrentIndex(0);
    refreshStartPage();
    m_home->focusFirst();
}

void PracticeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pages->currentIndex() == 0) {
        refreshStartPage();
        m_home->focusFirst();
    }
}

void PracticeWindow::refreshStartPage()
{
    m_home->refresh();
    // Start is on only when the function that plans a session finds cards to ask.
    const qint64 t = now();
    m_home->setPracticeEnabled(!study::available(study::known(m_store), t, newCardsLeft(t),
                                                 courses::cards(PracticeSettings::load().chosen()))
                                    .cards.isEmpty());
    scheduleHomeRefresh(t);
}

void PracticeWindow::scheduleHomeRefresh(qint64 t)
{
    // The next card falling due turns Practice on, and a new day brings new cards.
    qint64 next = QDateTime::fromMSecsSinceEpoch(t)
                      .toLocalTime()
                      .date()
                      .addDays(1)
                      .startOfDay()
                      .toMSecsSinceEpoch();
    if (const std::optional<qint64> due = m_store.nextDue(t))
        next = std::min(next, *due);
    m_homeRefresh->start(int(std::clamp<qint64>(next - t, 0, kLongestHomeWait)));
}

bool PracticeWindow::learnt(const deck::Card& card) const
{
    const std::optional<progress::CardRow> row =
        m_store.card(card.item.id, deck::directionWord(card.direction));
    return row && study::learnt(row->card.state);
}

int PracticeWindow::newCardsLeft(qint64 t) const
{
    return std::max(0, PracticeSettings::load().newPerDay - m_store.newCardsToday(t));
}

void PracticeWindow::startSession()
{
    const qint64 t = now();
    const PracticeSettings settings = PracticeSettings::load();
    startSession(study::plan(study::known(m_store), t, settings.questions, newCardsLeft(t),
                             courses::cards(settings.chosen()))
                     .cards);
}

void PracticeWindow::startAhead()
{
    // Answers given early are scheduled as any early review.
    const PracticeSettings settings = PracticeSettings::load();
    startSession(study::ahead(study::known(m_store), now(), settings.questions,
                              courses::cards(settings.chosen()))
                     .cards);
}

void PracticeWindow::startSession(const QList<deck::Card>& cards)
{
    if (cards.isEmpty()) {
        m_pages->setCurrentIndex(0);
        refreshStartPage();
        return;
    }
    // Each card's question is drawn as the round starts: typed once the card is learnt, else
    // four choices.
    // A card of a pair the learner mixes up offers the other flag of the pair among its choices.
    const QList<study::ContrastPair> pairs = study::livePairs(learnersPairs(m_store, now()));
    QList<study::Task> tasks;
    for (const deck::Card& card : cards) {
        QList<deck::Item> partners;
        for (const QString& id : study::partnersOf(pairs, card.item.id))
            partners << *deck::item(id);
        tasks.append(quiz::task(quiz::makeQuestion(card, learnt(card), m_random, partners)));
    }
    study::Round::Options options;
    options.startMs = now();
    options.startedItems = study::startedItems(study::known(m_store));
    options.speed = quiz::gradingLimits(m_store);
    m_seen = PracticeSettings::load().seenConditions;
    if (m_seen)
        m_lastSight = m_random.bounded(quint32(sight::kConditions.size()));
    m_session = std::make_unique<study::Round>(study::Mode::Practice, tasks, options);
    m_pages->setCurrentIndex(1);
    showQuestion();
}

QString PracticeWindow::header() const
{
    const int number = m_session->number();
    if (m_session->isRepeat())
        return tr("Question %1 · %n to repeat", nullptr, m_session->repeatsLeft()).arg(number);
    if (m_session->repeatsLeft() > 0)
        return tr("Question %1 of %2 · %n to repeat", nullptr, m_session->repeatsLeft())
            .arg(number)
            .arg(m_session->firstRound());
    return tr("Question %1 of %2").arg(number).arg(m_session->firstRound());
}

bool PracticeWindow::introduce()
{
    // An item never met is introduced once, before the first question about it in any
    // direction.
    if (!m_session->needsIntroduction())
        return false;
    m_session->introduced();
    const deck::Item item = m_session->current()->card()->item;
    m_view->hide();
    m_feedback->showIntroduction(item);
    m_feedback->show();
    m_feedback->nextButton()->setFocus();
    playMorse(deck::morsePattern(item));
    return true;
}

void PracticeWindow::showQuestion()
{
    quietMorse();
    if (!m_session || m_session->finished()) {
        endSession();
        return;
    }
    m_question.reset();
    m_header->setText(header());
    if (introduce())
        return;
    askQuestion();
}

void PracticeWindow::askQuestion()
{
    m_question = quiz::question(*m_session->current());
    if (!m_question) {
        // Practice asks cards only; anything else is passed over.
        m_session->skip();
        showQuestion();
        return;
    }
    // A question asked again, after a wrong answer or taken back, has its choices in new places.
    if (m_session->isRepeat() && m_question->mode == quiz::AnswerMode::Choices) {
        std::shuffle(m_question->choices.begin(), m_question->choices.end(), m_random);
        m_question->correctIndex = int(m_question->choices.indexOf(m_question->card.item));
    }
    const deck::Card card = m_question->card;
    m_answered = false;

    if (m_seen) {
        // Each question its own way of seeing the flags, never the last question's, and its own
        // wave, distance or light.
        const quint32 seed = m_random.generate();
        const std::size_t others = sight::kConditions.size() - 1;
        m_lastSight = (m_lastSight + 1 + seed % others) % sight::kConditions.size();
        m_view->setSight(sight::kConditions[m_lastSight], seed);
    } else {
        m_view->setSight(sight::Condition::Clear, 0);
    }
    m_view->showQuestion(*m_question);
    m_view->show();
    m_feedback->hide();
    setFocus();
    m_shownAt = now();
    if (quiz::sendsMorse(card.direction)) {
        // Played once the page is on screen; the engine never waits, so an answer typed
        // meanwhile is taken at once.
        const QString pattern = deck::morsePattern(card.item);
        QTimer::singleShot(0, this, [this, pattern, card] {
            if (m_question && !m_answered && m_question->card == card) {
                repaint(); // the question is on screen before its first element sounds
                playMorse(pattern);
            }
        });
    }
}

void PracticeWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        // A session ends with its summary, and the summary goes back to the home; a session with
        // nothing answered goes straight back. On the home Escape does nothing: Close closes.
        if (m_pages->currentIndex() == 1 && m_session && !m_session->answers().isEmpty())
            endSession();
        else if (m_pages->currentIndex() != 0)
            showStartPage();
        return;
    }
    if (m_pages->currentIndex() == 2 && enter) {
        // The page's default button, wherever the focus is.
        m_done->click();
        return;
    }
    if (m_pages->currentIndex() != 1 || (!m_question && !m_feedback->introducing())) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_feedback->isVisible()) {
        if (enter || event->key() == Qt::Key_Space) {
            m_feedback->nextButton()->click();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_question->mode == quiz::AnswerMode::Choices) {
        const int number = answerkeys::choiceNumber(*event, int(m_question->choices.size()));
        if (number > 0) {
            answer(m_question->choices[number - 1]);
            return;
        }
    } else {
        // One key answers; keys outside the main window's key map are ignored.
        const FlagIndex flag = deck::flagForTypedKey(event->text());
        if (flag >= 0) {
            answer(deck::flagItem(flag));
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void PracticeWindow::answer(const deck::Item& given)
{
    if (!m_question || m_answered || !m_session)
        return;
    // Stored, and committed, before the learner sees the outcome.
    const qint64 t = now();
    const study::Answer* kept = m_recorder.answer(*m_session, given.id, t - m_shownAt, t);
    if (!kept)
        return;
    m_answered = true;
    showFeedback(given);
    // The learner hears at once that this answer is lost, not at the next session.
    m_feedback->setSaveProblem(
        kept->saved ? QString()
                    : tr("⚠ This answer could not be saved, and its card keeps its schedule. %1")
                          .arg(m_recorder.problem()));
}

void PracticeWindow::showFeedback(const deck::Item& given)
{
    const deck::Item& item = m_question->card.item;
    m_view->markAnswer(*m_question, given);
    const study::Answer& last = m_session->answers().constLast();
    m_feedback->showOutcome(item, given, last.mark.slow ? last.mark.elapsedMs : 0);
    m_feedback->show();
    m_feedback->nextButton()->setFocus();
    playMorse(deck::morsePattern(item));
}

void PracticeWindow::next()
{
    if (m_feedback->introducing()) {
        m_feedback->hide();
        quietMorse();
        askQuestion();
        return;
    }
    if (!m_answered)
        return;
    // Whatever still sounds stops after its element.
    quietMorse();
    m_question.reset();
    showQuestion();
}

void PracticeWindow::undo()
{
    if (!m_session || m_pages->currentIndex() != 1)
        return;
    // The answer goes, in the store and in the round; its card is asked afresh at the end.
    if (!m_recorder.undo(*m_session))
        return;
    m_question.reset();
    showQuestion();
}

void PracticeWindow::endSession()
{
    quietMorse();
    m_question.reset();
    if (m_session)
        m_session->finish(now());
    m_pages->setCurrentIndex(2);
    const int answered = m_session ? int(m_session->answers().size()) : 0;
    const int right = m_session ? m_session->rightCount() : 0;
    m_score->setText(tr("%1 of %n right", nullptr, answered).arg(right));
    m_score->setAccessibleName(m_score->text());
    // Answers the store could not keep are counted above, and said apart.
    const int unsaved = m_session ? m_session->unsavedCount() : 0;
    m_unsaved->setText((unsaved == 1 ? tr("\u26a0 One of these answers could not be saved: its "
                                          "card keeps its schedule. %1")
                                     : tr("\u26a0 %n of these answers could not be saved: their "
                                          "cards keep their schedules. %1",
                                          nullptr, unsaved))
                           .arg(m_store.problem()));
    m_unsaved->setVisible(unsaved > 0);
    // Every answer in the order given, a missed one marked; a card asked again after a wrong
    // answer has a row for each time.
    QList<ResultRow> rows;
    if (m_session)
        for (const study::Answer& a : m_session->answers())
            rows.append(cardResultRow(a, devicePixelRatioF()));
    if (!m_answers) {
        m_answers = new ResultTable(m_answersTitle->parentWidget());
        m_answers->setObjectName(QStringLiteral("answers"));
        m_answersTitle->setBuddy(m_answers);
        // Under its title.
        auto* place = static_cast<QVBoxLayout*>(m_answersTitle->parentWidget()->layout());
        place->insertWidget(place->indexOf(m_answersTitle) + 1, m_answers, 1);
        m_answers->show();
    }
    m_answers->setRows(rows);
    const QList<study::Answer> missed = m_session ? m_session->missed() : QList<study::Answer>();
    m_nothingMissed->setVisible(missed.isEmpty());
    m_again->setEnabled(!missed.isEmpty());

    const int dueTomorrow = m_store.dueCount(progress::calendar::endOfTomorrow(now()));
    m_tomorrow->setText(tr("Cards due by the end of tomorrow: %1").arg(dueTomorrow));
    m_done->setFocus();
}

void PracticeWindow::playMorse(const QString& pattern)
{
    if (pattern.isEmpty())
        return;
    const QByteArray latin = pattern.toLatin1();
    m_sounder->DoMorse(std::string_view(latin.constData(), std::size_t(latin.size())));
}

void PracticeWindow::quietMorse()
{
    // Whatever sounds stops after its element.
    m_sounder->cutShort();
}

void PracticeWindow::leave()
{
    m_sounder->stop();
}
