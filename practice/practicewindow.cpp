#include "practice/practicewindow.h"

#include "app/accessibility.h"
#include "app/answerkeys.h"
#include "codes/flagtable.h"
#include "codes/morsetext.h"
#include "learning/practicesettings.h"
#include "morse/morsesounder.h"
#include "morse/waveplayer.h"
#include "practice/flagpicture.h"
#include "practice/homepage.h"
#include "practice/questionview.h"
#include "progress/calendar.h"
#include "progress/store.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr QSize kFirstSize(1000, 720);
constexpr qreal kScreenShare = 0.9;

} // namespace

PracticeWindow::PracticeWindow(progress::Store& store, std::unique_ptr<WavePlayer> player,
                               Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(store), m_clock(std::move(clock)),
      m_player(std::move(player)), m_sounder(std::make_unique<MorseSounder>(*m_player)),
      m_random(QRandomGenerator::global()->generate())
{
    setObjectName(QStringLiteral("practiceWindow"));
    setWindowTitle(tr("Pennolo practice"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));

    m_pages = new QStackedWidget(this);
    m_home = new HomePage(m_store, [this] { return now(); });
    connect(m_home, &HomePage::practiseRequested, this, [this] { startSession(); });
    connect(m_home, &HomePage::closeRequested, this, &QWidget::close);
    m_pages->addWidget(m_home);
    m_pages->addWidget(buildQuestionPage());
    m_pages->addWidget(buildSummaryPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);

    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &PracticeWindow::undo);
    connect(m_sounder.get(), &MorseSounder::lampChanged, this,
            [this](bool lit) { m_view->setLampLit(lit); });
    // Room for the home's courses, figures and buttons, within the screen's available area.
    const QSize available = screen()->availableGeometry().size() * kScreenShare;
    resize(kFirstSize.boundedTo(available));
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

    m_feedback = new QWidget(page);
    m_feedback->setObjectName(QStringLiteral("feedback"));
    auto* feedback = new QHBoxLayout(m_feedback);
    m_rightPicture = new FlagPicture(m_feedback);
    m_rightPicture->setObjectName(QStringLiteral("rightPicture"));
    m_rightPicture->setMinimumSize(90, 60);
    m_rightPicture->setMaximumWidth(150);
    auto* texts = new QVBoxLayout;
    m_verdict = new QLabel(m_feedback);
    m_verdict->setObjectName(QStringLiteral("verdict"));
    QFont verdictFont = m_verdict->font();
    verdictFont.setPointSizeF(verdictFont.pointSizeF() * 1.3);
    verdictFont.setBold(true);
    m_verdict->setFont(verdictFont);
    m_rightText = new QLabel(m_feedback);
    m_rightText->setObjectName(QStringLiteral("rightAnswer"));
    m_rightText->setWordWrap(true);
    m_rightText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_next = new QPushButton(tr("&Next"), m_feedback);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setAccessibleName(tr("Next question"));
    m_next->setDefault(true);
    connect(m_next, &QPushButton::clicked, this, &PracticeWindow::next);
    m_saveProblem = new QLabel(m_feedback);
    m_saveProblem->setObjectName(QStringLiteral("saveProblem"));
    m_saveProblem->setWordWrap(true);
    m_saveProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_saveProblem->hide();
    texts->addWidget(m_verdict);
    texts->addWidget(m_saveProblem);
    texts->addWidget(m_rightText);
    texts->addWidget(m_next, 0, Qt::AlignRight);
    feedback->addWidget(m_rightPicture);
    feedback->addLayout(texts, 1);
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
    auto* missedLabel = new QLabel(tr("&Missed:"), page);
    layout->addWidget(missedLabel);
    m_missed = new QListWidget(page);
    m_missed->setObjectName(QStringLiteral("missed"));
    m_missed->setAccessibleName(tr("Missed questions and their right answers"));
    missedLabel->setBuddy(m_missed);
    layout->addWidget(m_missed, 1);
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
            for (const session::Session::Answer& a : m_session->missed())
                cards.append(a.card);
        startSession(cards);
    });
    auto* progress = new QPushButton(tr("P&rogress…"), page);
    progress->setObjectName(QStringLiteral("showProgress"));
    progress->setAccessibleName(tr("Show progress"));
    connect(progress, &QPushButton::clicked, this, &PracticeWindow::progressRequested);
    auto* done = new QPushButton(tr("&Done"), page);
    done->setObjectName(QStringLiteral("done"));
    done->setAccessibleName(tr("Back to the start page"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, [this] {
        m_pages->setCurrentIndex(0);
        refreshStartPage();
        m_home->focusFirst();
    });
    buttons->addWidget(m_again);
    buttons->addWidget(progress);
    buttons->addStretch();
    buttons->addWidget(done);
    layout->addLayout(buttons);
    return page;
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
    m_home->setPracticeEnabled(!session::available(knownCards(), t, newCardsLeft(t),
                                                   courses::cards(PracticeSettings::load().chosen()))
                                    .cards.isEmpty());
}

bool PracticeWindow::learnt(const deck::Card& card) const
{
    const std::optional<progress::CardRow> row =
        m_store.card(card.item.id, deck::directionWord(card.direction));
    return row &&
           (row->card.state == fsrs::State::Review || row->card.state == fsrs::State::Relearning);
}

QList<session::Known> PracticeWindow::knownCards() const
{
    QList<session::Known> known;
    for (const progress::CardRow& row : m_store.cards()) {
        const std::optional<deck::Item> item = deck::item(row.item);
        const std::optional<deck::Direction> direction = deck::directionFromWord(row.direction);
        // A card the deck does not ask (a file written by hand or by another program) is left
        // out rather than asked wrongly.
        if (!item || !direction || !deck::applies(*item, *direction))
            continue;
        known.append({{*item, *direction}, row.card.state == fsrs::State::New, row.card.due});
    }
    return known;
}

int PracticeWindow::newCardsLeft(qint64 t) const
{
    return std::max(0, PracticeSettings::load().newPerDay - m_store.newCardsToday(t));
}

void PracticeWindow::startSession()
{
    const qint64 t = now();
    const PracticeSettings settings = PracticeSettings::load();
    startSession(session::plan(knownCards(), t, settings.questions, newCardsLeft(t),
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
    m_session = std::make_unique<session::Session>(cards);
    m_pages->setCurrentIndex(1);
    showQuestion();
}

void PracticeWindow::showQuestion()
{
    quietMorse();
    if (!m_session || m_session->finished()) {
        endSession();
        return;
    }
    const deck::Card card = *m_session->current();
    m_question = quiz::makeQuestion(card, learnt(card), m_random);
    m_answered = false;

    // A card asked again after a wrong answer says so in its header.
    m_header->setText((m_session->isRepeat() ? tr("Question %1 of %2 · %3 · again")
                                             : tr("Question %1 of %2 · %3"))
                          .arg(m_session->number())
                          .arg(m_session->count())
                          .arg(deck::directionTitle(card.direction)));
    m_view->showQuestion(*m_question);
    m_feedback->hide();
    setFocus();
    m_shown.start();
    if (card.direction == deck::Direction::Morse) {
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
    if (event->key() == Qt::Key_Escape) {
        if (m_pages->currentIndex() == 1)
            endSession();
        else
            close();
        return;
    }
    if (m_pages->currentIndex() != 1 || !m_question) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_answered) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space) {
            next();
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
    m_answered = true;
    const bool right = quiz::isRight(*m_question, given);
    const deck::Card card = m_question->card;
    // Stored, and committed, before the learner sees the outcome.
    const progress::AnswerResult stored =
        m_store.answer(card.item.id, deck::directionWord(card.direction),
                       right ? fsrs::Rating::Good : fsrs::Rating::Again, right, given.id,
                       m_shown.elapsed(), now());
    m_session->answer(right, describe(given), stored.reviewId);
    showFeedback(right, given);
    // The learner hears at once that this answer is lost, not at the next session.
    m_saveProblem->setVisible(!stored.saved);
    if (!stored.saved) {
        m_saveProblem->setText(tr("⚠ This answer could not be saved, and its card keeps its "
                                  "schedule. %1")
                                   .arg(m_store.problem()));
        m_saveProblem->setAccessibleName(m_saveProblem->text());
    }
}

QString PracticeWindow::describe(const deck::Item& item) const
{
    if (item.isFlag())
        return deck::name(item);
    return tr("%1: %2", "a signal's code and its meaning")
        .arg(deck::name(item), deck::meaning(item));
}

void PracticeWindow::showFeedback(bool right, const deck::Item& given)
{
    const deck::Item& item = m_question->card.item;
    m_view->markAnswer(*m_question, given);
    m_verdict->setText(right ? tr("Right!") : tr("Not quite."));
    m_verdict->setAccessibleName(m_verdict->text());
    QStringList lines;
    if (!right)
        lines << tr("You answered: %1").arg(describe(given));
    lines << tr("The answer: %1").arg(deck::name(item));
    const QString meaning = deck::meaning(item);
    if (!meaning.isEmpty())
        lines << meaning;
    const QString pattern = deck::morsePattern(item);
    if (!pattern.isEmpty())
        lines << QStringLiteral("%1   %2").arg(morsetext::symbols(pattern),
                                               morsetext::spelled(pattern));
    m_rightText->setText(lines.join(QLatin1Char('\n')));
    m_rightText->setAccessibleName(lines.join(QLatin1String(". ")));
    m_rightPicture->setFlags(deck::flags(item));
    m_rightPicture->setAccessibleName(tr("The right answer: %1").arg(deck::name(item)));
    m_feedback->show();
    m_next->setFocus();
    if (!pattern.isEmpty())
        playMorse(pattern);
}

void PracticeWindow::next()
{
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
    const auto& answers = m_session->answers();
    if (answers.isEmpty())
        return;
    if (answers.last().reviewId >= 0 && !m_store.undo(answers.last().reviewId))
        return;
    m_session->undo();
    m_question.reset();
    showQuestion();
}

void PracticeWindow::endSession()
{
    quietMorse();
    m_question.reset();
    m_pages->setCurrentIndex(2);
    const int answered = m_session ? int(m_session->answers().size()) : 0;
    const int right = m_session ? m_session->rightCount() : 0;
    m_score->setText(tr("%1 of %2 right").arg(right).arg(answered));
    m_score->setAccessibleName(m_score->text());
    m_missed->clear();
    const QList<session::Session::Answer> missed =
        m_session ? m_session->missed() : QList<session::Session::Answer>();
    for (const session::Session::Answer& a : missed) {
        const QString rightAnswer =
            a.card.item.isFlag() ? deck::name(a.card.item)
                                 : tr("%1: %2", "a signal's code and its meaning")
                                       .arg(deck::name(a.card.item), deck::meaning(a.card.item));
        auto* entry = new QListWidgetItem(
            tr("%1 — %2 (you answered %3)")
                .arg(deck::directionTitle(a.card.direction), rightAnswer, a.given),
            m_missed);
        entry->setIcon(FlagPicture::pixmap(deck::flags(a.card.item),
                                           QSize(36, int(24 * deck::flags(a.card.item).size())),
                                           devicePixelRatioF()));
    }
    if (missed.isEmpty())
        new QListWidgetItem(tr("Nothing missed."), m_missed);
    m_again->setEnabled(!missed.isEmpty());

    const int dueTomorrow = m_store.dueCount(progress::calendar::endOfTomorrow(now()));
    m_tomorrow->setText(tr("Cards due by the end of tomorrow: %1").arg(dueTomorrow));
    (missed.isEmpty() ? static_cast<QWidget*>(m_pages) : m_again)->setFocus();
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

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    m_sounder->stop();
    event->accept();
}
