/*
 * Runs a sending round as a state machine over five stacked pages, whose order matches State
 * because setState picks the page by the enum's value. start builds a study::Round and a Recorder,
 * and askCurrent shows each task in turn, or the result once none is left. For a keying task,
 * presses collect in m_key through an application-wide event filter; finishText reads them at the
 * asked speed's dit length and records the mark, and in a drill the feedback page waits for next.
 * Choose tasks are answered by four buttons or the keys 1 to 4. The filter is installed only while
 * the page is shown.
 */
#include "sending/sendingpage.h"

#include "app/accessibility.h"
#include "app/signallamp.h"
#include "codes/deck.h"
#include "codes/flagtable.h"
#include "codes/signtext.h"
#include "drill/lampsender.h"
#include "morse/morsesettings.h"
#include "morse/sidetone.h"
#include "morse/waveplayer.h"
#include "sending/feedbacktext.h"
#include "sending/keytimeline.h"
#include "study/examnumber.h"
#include "study/recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Wall-clock time for the round and its answers; key timings come from the events' own timestamps
// instead.
qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Every text label on the page is made here, so each one wraps, can be selected with the mouse and
// goes through accessibility::announceTextChange.
QLabel* wrapped(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    accessibility::announceTextChange(label);
    return label;
}

} // namespace

// m_echo is built from *m_player, which is already moved in because m_player is declared before
// m_echo. The lamp's event filter lets eventFilter see mouse presses on it.
SendingPage::SendingPage(progress::Store& store, std::unique_ptr<WavePlayer> player,
                         std::unique_ptr<SideTone> tone, QWidget* parent)
    : StudyPage(parent), m_store(store), m_player(std::move(player)), m_tone(std::move(tone)),
      m_echo(std::make_unique<LampSender>(*m_player))
{
    setObjectName(QStringLiteral("sendingPage"));
    setWindowTitle(tr("Pennolo sending"));
    m_title = new QLabel(this);
    QFont big = m_title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_title->setFont(big);
    m_title->setWordWrap(true);
    m_title->setAccessibleName(tr("What to send"));
    m_status = wrapped(this);
    m_status->setAccessibleName(tr("Status"));
    m_lamp = new SignalLamp(SignalLamp::Size::Large, this);
    m_lamp->setAccessibleName(tr("Signal lamp: hold the left mouse button on it to key"));
    m_lamp->setToolTip(m_lamp->accessibleName());
    m_lamp->installEventFilter(this);
    connect(m_echo.get(), &LampSender::lampChanged, m_lamp, &SignalLamp::setLit);
    // When the echo ends, its button comes back only if the page is still on the feedback page.
    connect(m_echo.get(), &LampSender::sent, this, [this] {
        if (m_state == State::Feedback)
            m_echoButton->setEnabled(true);
    });

    // Pages are added in the order of State, because setState uses int(state) as the page index.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildSetup());
    m_pages->addWidget(buildKeying());
    m_pages->addWidget(buildFeedback());
    m_pages->addWidget(buildChoosing());
    m_pages->addWidget(buildResult());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_lamp, 1, Qt::AlignHCenter);
    layout->addWidget(m_status);
    layout->addWidget(m_pages, 2);
    setState(State::Setup);
}

SendingPage::~SendingPage()
{
    // Removes the application filter in case the page is destroyed while still shown, then
    // silences the side tone.
    qApp->removeEventFilter(this);
    m_tone->stop();
}

QKeySequence SendingPage::chosenKey()
{
    // An unset setting gives an empty sequence, which isKeyingKey treats as no extra key.
    return QKeySequence::fromString(
        QSettings().value(QLatin1String(sending::kKeySetting)).toString(),
        QKeySequence::PortableText);
}

QWidget* SendingPage::buildSetup()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_set = new QComboBox(page);
    // Each item carries its SendSet as int data, which start reads back with currentData and
    // prepare finds with findData.
    m_set->addItem(tr("Single letters and figures"), int(sending::SendSet::Characters));
    m_set->addItem(tr("Groups of five characters"), int(sending::SendSet::Groups));
    m_set->addItem(tr("Procedure signals"), int(sending::SendSet::Procedure));
    m_set->addItem(tr("Sending test"), int(sending::SendSet::Test));
    m_set->setAccessibleName(tr("What to send"));
    form->addRow(tr("&What to send:"), m_set);
    m_speed = new QSpinBox(page);
    m_speed->setRange(sending::kMinWpm, sending::kMaxWpm);
    m_speed->setValue(sending::kDefaultWpm);
    m_speed->setSuffix(tr(" words a minute"));
    m_speed->setAccessibleName(tr("Speed asked for"));
    form->addRow(tr("S&peed:"), m_speed);
    auto* buttons = new QHBoxLayout;
    m_start = new QPushButton(tr("&Start"), page);
    m_start->setDefault(true);
    m_start->setAccessibleName(tr("Start sending"));
    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    buttons->addWidget(homeButton(page, tr("Ho&me")));
    buttons->addStretch();
    buttons->addWidget(m_start);
    form->addRow(buttons);
    return page;
}

QWidget* SendingPage::buildKeying()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    m_done = new QPushButton(tr("&Done"), page);
    m_done->setDefault(true);
    m_done->setAccessibleName(tr("Done: read what was keyed"));
    connect(m_done, &QPushButton::clicked, this, &SendingPage::finishText);
    layout->addStretch();
    layout->addWidget(m_done);
    return page;
}

QWidget* SendingPage::buildFeedback()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_read = wrapped(page);
    m_read->setAccessibleName(tr("What was read"));
    m_timeline = new KeyTimeline(page);
    m_figuresLabel = wrapped(page);
    m_figuresLabel->setAccessibleName(tr("Figures of your keying"));
    auto* buttons = new QHBoxLayout;
    m_echoButton = new QPushButton(tr("Show it sent &right"), page);
    m_echoButton->setAccessibleName(tr("Show the text sent right on the lamp at your speed"));
    connect(m_echoButton, &QPushButton::clicked, this, &SendingPage::echo);
    m_next = new QPushButton(tr("&Next"), page);
    m_next->setDefault(true);
    m_next->setAccessibleName(tr("Next text"));
    connect(m_next, &QPushButton::clicked, this, &SendingPage::next);
    buttons->addWidget(m_echoButton);
    buttons->addStretch();
    buttons->addWidget(m_next);
    layout->addWidget(m_read);
    layout->addWidget(m_timeline);
    layout->addWidget(m_figuresLabel);
    layout->addLayout(buttons);
    return page;
}

QWidget* SendingPage::buildChoosing()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_question = wrapped(page);
    layout->addWidget(m_question);
    // Four choice buttons, each calling choose with its index 0 to 3; askCurrent hides any whose
    // choice has no item.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(page);
        button->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        layout->addWidget(button);
        m_choices << button;
    }
    return page;
}

QWidget* SendingPage::buildResult()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // The result sits in a scroll area, because it grows by one line for each group sent.
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    m_result = wrapped(scroll);
    m_result->setAccessibleName(tr("Result"));
    m_result->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(m_result);
    auto* buttons = new QHBoxLayout;
    auto* again = new QPushButton(tr("&Again"), page);
    again->setAccessibleName(tr("Choose what to send again"));
    connect(again, &QPushButton::clicked, this, [this] { setState(State::Setup); });
    buttons->addWidget(homeButton(page, tr("Ho&me")));
    buttons->addStretch();
    buttons->addWidget(again);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
    return page;
}

void SendingPage::prepare(sending::SendSet set, int wpm)
{
    // Ends any round under way before the options are changed.
    leave();
    m_set->setCurrentIndex(m_set->findData(int(set)));
    m_speed->setValue(wpm);
    setState(State::Setup);
    m_start->setFocus();
}

void SendingPage::start(std::optional<quint32> seed)
{
    const auto set = sending::SendSet(m_set->currentData().toInt());
    m_wpm = m_speed->value();
    m_test = set == sending::SendSet::Test;
    // A given seed makes the draw repeatable; without one the global generator supplies it. In a
    // test the draw picks an exam number from 0 to ExamNumber::kMax inclusive.
    QRandomGenerator random(seed.value_or(QRandomGenerator::global()->generate()));
    if (m_test) {
        m_round.emplace(study::Mode::Exam,
                        sending::testTasks(random.generate() % (study::ExamNumber::kMax + 1)),
                        study::Round::Options{nowMs(), 0, sending::kPassPercent, {}});
    } else {
        m_round.emplace(study::Mode::Drill, sending::drillTasks(set, random));
    }
    // A new Recorder for each round, named after the test or the drill.
    m_recorder = std::make_unique<study::Recorder>(
        m_store, QLatin1String(m_test ? sending::kTestName : sending::kDrillName));
    m_figures.clear();
    // Read once per round, so a key changed in Preferences takes effect at the next start.
    m_chosenKey = chosenKey();
    const MorseSettings settings = MorseSettings::load().clamped();
    // The side tone is started once here and stopped by showResult or leave; keyDown and keyUp
    // only switch it with setKeyDown.
    m_tone->start(settings.toneHz, settings.volume);
    m_echo->setTone(settings.toneHz, settings.volume);
    m_echo->setLightOnly(false);
    askCurrent();
}

void SendingPage::askCurrent()
{
    // Each task starts from an empty key record and a dark lamp. With no round or no task left,
    // the result is shown.
    m_key.clear();
    m_lamp->setLit(false);
    const study::Task* task = m_round ? m_round->current() : nullptr;
    if (!task) {
        showResult();
        return;
    }
    const QString progress = tr("Text %1 of %2").arg(m_round->number()).arg(m_round->count());
    if (task->kind == study::Kind::Choose) {
        // The card is taken from a fresh Choose task; with no card the flag is -1 and the title
        // falls back to the raw item.
        const std::optional<deck::Card> card =
            study::Task{study::Kind::Choose, task->item, task->direction}.card();
        const FlagIndex flag = card ? card->item.flag : FlagIndex(-1);
        m_title->setText(
            tr("What does the signal %1 mean?")
                .arg(flag >= 0 ? tableText(flagCell(FlagColumn::DisplayName, flag)) : task->item));
        // A choice with no deck item is hidden, so fewer than four meanings leave buttons out.
        for (qsizetype i = 0; i < m_choices.size(); ++i) {
            const std::optional<deck::Item> item = deck::item(task->choices.value(i));
            const QString meaning = item ? flagMeaning(item->flag) : QString();
            m_choices[i]->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(meaning));
            m_choices[i]->setAccessibleName(meaning);
            m_choices[i]->setVisible(item.has_value());
        }
        setState(State::Choosing);
        return;
    }
    m_title->setText(tr("Send: %1").arg(signtext::shownText(task->item)));
    setStatus(tr("%1. Key it with the space bar or the left mouse button on the lamp, then press "
                 "Enter.")
                  .arg(progress));
    setState(State::Keying);
}

void SendingPage::choose(int index)
{
    // Guards against a click or key 1 to 4 that arrives when no question is shown.
    if (m_state != State::Choosing || !m_round || !m_round->current())
        return;
    const study::Task task = *m_round->current();
    const study::Answer* answer =
        m_recorder->answer(*m_round, task.choices.value(index), 0, nowMs());
    const std::optional<deck::Item> item = deck::item(task.item);
    // In a test no verdict is shown. A drill's verdict stays in the status line while the next
    // Choose question is shown, because that path of askCurrent sets no status.
    if (answer && !m_test)
        setStatus(
            answer->mark.right
                ? tr("%1 Right.").arg(kRight)
                : tr("%1 It means: %2").arg(kWrong, item ? flagMeaning(item->flag) : QString()));
    askCurrent();
}

double SendingPage::expectedDitMs() const
{
    // Dit length by the standard word of 50 dits: at 20 words a minute, 1200 / 20 = 60 ms.
    return 1200.0 / m_wpm;
}

void SendingPage::finishText()
{
    if (m_state != State::Keying || !m_round || !m_round->current())
        return;
    // Refuses while the key is still down or nothing was keyed, leaving the text open for more
    // presses.
    if (m_key.isDown() || m_key.presses().isEmpty()) {
        setStatus(tr("Key the text first, then press Enter."));
        return;
    }
    const study::Task task = *m_round->current();
    m_reading = keying::read(m_key.presses(), expectedDitMs());
    study::Mark mark = study::mark(task, m_reading.text, m_key.keyedMs());
    // The figures are kept three ways: as text in the mark, in m_figures for the round's average,
    // and in m_reading for the feedback page.
    mark.figures = keying::figuresText(m_reading.figures);
    m_figures << m_reading.figures;
    m_echoText = task.item;
    const study::Answer* answer = m_recorder->record(*m_round, mark, nowMs());
    // A test gives no feedback until the end, and an answer the recorder did not return has none
    // to show, so both go straight on.
    if (m_test || !answer) {
        askCurrent();
        return;
    }
    showFeedback(*answer);
}

// Relies on m_reading from the finishText that recorded answer; calling it at any other time would
// draw another text's timeline.
void SendingPage::showFeedback(const study::Answer& answer)
{
    m_title->setText(answer.mark.right ? tr("%1 Read right").arg(kRight)
                                       : tr("%1 Not read as asked").arg(kWrong));
    m_read->setText(SendingFeedback::comparison(answer));
    m_timeline->setReading(m_reading);
    m_figuresLabel->setText(SendingFeedback::figures(m_reading.figures, m_wpm));
    setStatus(tr("Press Enter for the next text."));
    setState(State::Feedback);
}

void SendingPage::next()
{
    if (m_state == State::Feedback) {
        m_echo->stop();
        askCurrent();
    }
}

void SendingPage::echo()
{
    // Nothing to echo before a text has been read at a measurable speed.
    if (m_echoText.isEmpty() || m_reading.figures.wpm <= 0)
        return;
    m_echo->stop();
    // The echo runs at the learner's own measured speed, kept within MorseSettings' range: 23.6
    // becomes 24. The button is disabled while sending, and the sent handler enables it again.
    m_echo->setSpeed(
        std::clamp(qRound(m_reading.figures.wpm), MorseSettings::kMinWpm, MorseSettings::kMaxWpm));
    if (m_echo->sendWithPriority(sending::words(m_echoText), std::nullopt))
        m_echoButton->setEnabled(false);
}

void SendingPage::showResult()
{
    m_tone->stop();
    const study::Round& round = *m_round;
    // Pass or fail comes from sending::testPassed over the round's points and its total.
    if (m_test)
        m_title->setText(sending::testPassed(round.points(), round.outOf())
                             ? tr("%1 Sending test passed").arg(kRight)
                             : tr("%1 Sending test not passed").arg(kWrong));
    else
        m_title->setText(tr("Sending drill done"));
    m_result->setText(SendingFeedback::result(round, m_test, m_figures, m_wpm));
    setStatus(QString());
    setState(State::Result);
}

void SendingPage::setState(State state)
{
    m_state = state;
    // Focus goes where Enter should act: Start, Done, Next or the first choice; the result page
    // takes none.
    m_pages->setCurrentIndex(int(state));
    if (state == State::Setup) {
        m_title->setText(tr("Sending Morse by light"));
        setStatus(tr("Choose what to send and the speed, then press Enter to start."));
        m_start->setFocus();
    } else if (state == State::Keying) {
        m_done->setFocus();
    } else if (state == State::Feedback) {
        m_echoButton->setEnabled(true);
        m_next->setFocus();
    } else if (state == State::Choosing) {
        m_choices.first()->setFocus();
    }
}

void SendingPage::setStatus(const QString& text)
{
    m_status->setText(text);
}

bool SendingPage::isKeyingKey(const QKeyEvent& event) const
{
    if (event.key() == Qt::Key_Space)
        return true;
    // Only the first key of the chosen sequence counts and its modifiers are not compared, so with
    // Ctrl+K set a plain K keys too.
    return !m_chosenKey.isEmpty() && m_chosenKey[0].key() == Qt::Key(event.key());
}

void SendingPage::keyDown(qint64 ms)
{
    // Lamp and tone follow only the presses and releases m_key accepts; one it refuses leaves them
    // as they are.
    if (m_key.press(ms)) {
        m_lamp->setLit(true);
        m_tone->setKeyDown(true);
    }
}

void SendingPage::keyUp(qint64 ms)
{
    if (m_key.release(ms)) {
        m_lamp->setLit(false);
        m_tone->setKeyDown(false);
    }
}

void SendingPage::cancelPress()
{
    m_key.cancel();
    m_lamp->setLit(false);
    m_tone->setKeyDown(false);
}

bool SendingPage::eventFilter(QObject* watched, QEvent* event)
{
    // Checked before the state test, so losing the window drops a held press in any state.
    if (event->type() == QEvent::WindowDeactivate && watched == window())
        cancelPress();
    // Outside keying the filter leaves every event to its normal path.
    if (m_state != State::Keying)
        return StudyPage::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (watched == m_lamp &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Other mouse buttons go through to the lamp untouched.
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (type == QEvent::MouseButtonPress)
            keyDown(qint64(mouse->timestamp()));
        else
            keyUp(qint64(mouse->timestamp()));
        return true;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Keys in other windows, such as dialogs, pass through; only this page's window keys.
    if (!widget || widget->window() != window())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isKeyingKey(*key)) {
        // The key keys and nothing else: no button under focus is pressed by it.
        if (type == QEvent::ShortcutOverride || key->isAutoRepeat())
            return true;
        if (type == QEvent::KeyPress)
            keyDown(qint64(key->timestamp()));
        else
            keyUp(qint64(key->timestamp()));
        return true;
    }
    // Enter ends the text here, before the focused button could take it.
    if (type == QEvent::KeyPress && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        finishText();
        return true;
    }
    return false;
}

void SendingPage::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter here acts only outside keying; while keying the application filter has already taken
    // it.
    if (enter && m_state == State::Setup) {
        start();
        return;
    }
    if (enter && m_state == State::Feedback) {
        next();
        return;
    }
    // The answer keys 1 to 4 choose a meaning, as in every other round.
    if (m_state == State::Choosing && event->key() >= Qt::Key_1 &&
        event->key() < Qt::Key_1 + int(m_choices.size())) {
        choose(event->key() - Qt::Key_1);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // A test under way asks before stopping. The home page is reached only from setup or the
        // result; anywhere else Escape returns to setup.
        if (!leavingLoses().isEmpty()) {
            askBeforeLeaving(this, windowTitle(), leavingLoses(), tr("&Stop the test"),
                             tr("&Go on"), [this] {
                                 leave();
                                 setState(State::Setup);
                             });
        } else if (m_state == State::Setup || m_state == State::Result) {
            emit homeRequested();
        } else {
            leave();
            setState(State::Setup);
        }
        return;
    }
    StudyPage::keyPressEvent(event);
}

void SendingPage::showEvent(QShowEvent* event)
{
    StudyPage::showEvent(event);
    // The filter is application-wide so that the keying key is caught whichever widget has focus.
    qApp->installEventFilter(this);
}

void SendingPage::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    // A release after hiding would never arrive, so the press under way is dropped.
    cancelPress();
    StudyPage::hideEvent(event);
}

QString SendingPage::leavingLoses() const
{
    // A non-empty text marks leaving as a loss, and Escape then asks first; only a test being
    // keyed or chosen qualifies.
    if (m_test && (m_state == State::Keying || m_state == State::Choosing))
        return tr("The sending test under way stops without its result; the texts sent so far "
                  "stay in your progress.");
    return {};
}

void SendingPage::leave()
{
    m_echo->stop();
    m_tone->stop();
    m_key.clear();
    m_lamp->setLit(false);
    // The round is dropped here, which also makes askCurrent show no further task.
    m_round.reset();
    // setState runs only when the state changes, and prepare calls it again itself.
    if (m_state != State::Setup)
        setState(State::Setup);
}
