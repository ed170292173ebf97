#include "practice/examwindow.h"

#include "app/answerkeys.h"
#include "codes/morsetext.h"
#include "learning/practicesettings.h"
#include "morse/morsesounder.h"
#include "morse/waveplayer.h"
#include "practice/feedbackview.h"
#include "practice/flagpicture.h"
#include "practice/questionview.h"
#include "progress/store.h"
#include "study/examnumber.h"
#include "study/hoistquestions.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The set entry of the hoist exam, which is no set of cards.
// The set whose hoists the hoist drill's window asks.
const QString kSubstitutesSet = QStringLiteral("substitutes");

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr int kTickMs = 1000;
constexpr QSize kTableIcon(36, 24);

enum Page { SetupPage, QuestionPage, ResultPage };

// The least size keeps a question and its choices whole, so the window never grows to fit one.
constexpr QSize kLeastSize(520, 460);
enum Column { QuestionColumn, GivenColumn, RightColumn, OutcomeColumn, ColumnCount };

QString minutesAndSeconds(qint64 ms)
{
    const qint64 seconds = (ms + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// What an answer is called in the result: the text of a choice, or the name of a flag or hoist.
QString answerText(deck::Direction direction, const deck::Item& item)
{
    const QString text = quiz::choiceText(direction, item);
    return text.isEmpty() ? deck::name(item) : text;
}

} // namespace

ExamWindow::ExamWindow(progress::Store& store, std::unique_ptr<WavePlayer> player, Clock clock,
                       QWidget* parent)
    : StudyPage(parent), m_store(store), m_clock(std::move(clock)), m_player(std::move(player)),
      m_sounder(std::make_unique<MorseSounder>(*m_player))
{
    setObjectName(QStringLiteral("examWindow"));
    setWindowTitle(tr("Pennolo exam"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildSetupPage());
    m_pages->addWidget(buildQuestionPage());
    m_pages->addWidget(buildResultPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);

    m_tick = new QTimer(this);
    m_tick->setInterval(kTickMs);
    connect(m_tick, &QTimer::timeout, this, &ExamWindow::checkTime);
    connect(m_sounder.get(), &MorseSounder::lampChanged, this,
            [this](bool lit) { m_view->setLampLit(lit); });
    // A result left for the home is done with: the page comes back at the choice of exams.
    connect(this, &StudyPage::homeRequested, this, [this] {
        if (m_pages->currentIndex() == ResultPage)
            showSetup();
    });
    setMinimumSize(kLeastSize);
}

ExamWindow::~ExamWindow()
{
    m_sounder->stop();
}

qint64 ExamWindow::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

QWidget* ExamWindow::buildSetupPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(tr("Exam"), page);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* intro = new QLabel(tr("Every question of the set, in a random order, with nothing told "
                                "until the end. Answers count towards your schedule."),
                             page);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    m_set = new QComboBox(page);
    m_set->setObjectName(QStringLiteral("set"));
    m_set->setAccessibleName(tr("Set of questions"));
    form->addRow(tr("S&et:"), m_set);
    m_setQuestion = new QLabel(page);
    m_setQuestion->setObjectName(QStringLiteral("setQuestion"));
    m_setQuestion->setWordWrap(true);
    form->addRow(QString(), m_setQuestion);
    m_seed = new QLineEdit(page);
    m_seed->setObjectName(QStringLiteral("seed"));
    m_seed->setAccessibleName(tr("Exam number"));
    m_seed->setPlaceholderText(tr("a new one"));
    m_seed->setValidator(new QIntValidator(0, int(study::ExamNumber::kMax), m_seed));
    form->addRow(tr("E&xam number:"), m_seed);
    auto* seedHint = new QLabel(
        tr("Leave it empty for a new exam, or type one from an earlier result to sit the same "
           "exam again."),
        page);
    seedHint->setObjectName(QStringLiteral("seedHint"));
    seedHint->setWordWrap(true);
    m_seed->setAccessibleDescription(seedHint->text());
    form->addRow(QString(), seedHint);
    m_limit = new QComboBox(page);
    m_limit->setObjectName(QStringLiteral("timeLimit"));
    m_limit->setAccessibleName(tr("Time limit"));
    for (int minutes : exam::kLimitsMinutes)
        m_limit->addItem(minutes == 0 ? tr("Off") : tr("%n minutes", nullptr, minutes), minutes);
    form->addRow(tr("&Time limit:"), m_limit);
    layout->addLayout(form);

    m_setupNote = new QLabel(page);
    m_setupNote->setObjectName(QStringLiteral("setupNote"));
    m_setupNote->setWordWrap(true);
    layout->addWidget(m_setupNote);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    m_start = new QPushButton(tr("&Start exam"), page);
    m_start->setObjectName(QStringLiteral("startExam"));
    m_start->setAccessibleName(tr("Start the exam"));
    m_start->setDefault(true);
    m_start->setAutoDefault(true);
    connect(m_start, &QPushButton::clicked, this, &ExamWindow::startFromSetup);
    connect(m_set, &QComboBox::currentIndexChanged, this, &ExamWindow::showSetChosen);
    auto* close = homeButton(page, tr("Ho&me"));
    close->setObjectName(QStringLiteral("closeExam"));
    buttons->addWidget(m_start);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    return page;
}

QWidget* ExamWindow::buildQuestionPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    m_header = new QLabel(page);
    m_header->setObjectName(QStringLiteral("examHeader"));
    m_timeLeft = new QLabel(page);
    m_timeLeft->setObjectName(QStringLiteral("timeLeft"));
    top->addWidget(m_header, 1);
    top->addWidget(m_timeLeft);
    layout->addLayout(top);
    m_unsavedNote = new QLabel(page);
    m_unsavedNote->setObjectName(QStringLiteral("examUnsaved"));
    m_unsavedNote->setWordWrap(true);
    m_unsavedNote->hide();
    layout->addWidget(m_unsavedNote);

    m_view = new QuestionView(page);
    connect(m_view, &QuestionView::choiceClicked, this, [this](int i) { answer(i); });
    connect(m_view, &QuestionView::replayRequested, this, [this] {
        if (const study::Task* task = m_exam ? m_exam->current() : nullptr)
            if (const std::optional<deck::Card> card = task->card())
                playMorse(deck::morsePattern(card->item));
    });
    layout->addWidget(m_view, 1);

    auto* bottom = new QHBoxLayout;
    auto* stop = new QPushButton(tr("&Finish now"), page);
    stop->setObjectName(QStringLiteral("finishExam"));
    stop->setAccessibleName(tr("Finish the exam now, leaving the rest unanswered"));
    stop->setAutoDefault(false);
    connect(stop, &QPushButton::clicked, this, &ExamWindow::finish);
    bottom->addStretch();
    bottom->addWidget(stop);
    layout->addLayout(bottom);
    return page;
}

QWidget* ExamWindow::buildResultPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_score = new QLabel(page);
    m_score->setObjectName(QStringLiteral("examScore"));
    QFont big = m_score->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_score->setFont(big);
    layout->addWidget(m_score);
    m_passMark = new QLabel(page);
    m_passMark->setObjectName(QStringLiteral("examPassMark"));
    m_passMark->setWordWrap(true);
    QFont bold = m_passMark->font();
    bold.setBold(true);
    m_passMark->setFont(bold);
    layout->addWidget(m_passMark);
    m_taken = new QLabel(page);
    m_taken->setObjectName(QStringLiteral("examTime"));
    layout->addWidget(m_taken);
    m_seedShown = new QLabel(page);
    m_seedShown->setObjectName(QStringLiteral("examSeed"));
    m_seedShown->setWordWrap(true);
    m_seedShown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_seedShown);
    m_saveProblem = new QLabel(page);
    m_saveProblem->setObjectName(QStringLiteral("examSaveProblem"));
    m_saveProblem->setWordWrap(true);
    m_saveProblem->hide();
    layout->addWidget(m_saveProblem);

    m_table = new QTableWidget(0, ColumnCount, page);
    m_table->setObjectName(QStringLiteral("examResults"));
    m_table->setAccessibleName(tr("Every question with your answer and the right one"));
    m_table->setHorizontalHeaderLabels(
        {tr("Question"), tr("Your answer"), tr("Right answer"), tr("Result")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setIconSize(kTableIcon);
    // Long meanings wrap inside their cells, never cut: a row takes the height of its longest
    // text at the width its column has now.
    m_table->setWordWrap(true);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(OutcomeColumn, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, m_table,
            &QTableView::resizeRowsToContents);
    layout->addWidget(m_table, 1);

    auto* buttons = new QHBoxLayout;
    m_retake = new QPushButton(tr("&Retake the missed ones"), page);
    m_retake->setObjectName(QStringLiteral("retakeMissed"));
    m_retake->setAccessibleName(tr("Retake the missed ones"));
    connect(m_retake, &QPushButton::clicked, this, &ExamWindow::retakeMissed);
    auto* again = new QPushButton(tr("&New exam"), page);
    again->setObjectName(QStringLiteral("newExam"));
    again->setAccessibleName(tr("Choose a new exam"));
    connect(again, &QPushButton::clicked, this, &ExamWindow::showSetup);
    auto* close = homeButton(page, tr("Ho&me"));
    close->setObjectName(QStringLiteral("closeResult"));
    // Enter presses the button that has the focus, which is drawn as the default.
    for (QPushButton* button : {m_retake, again, close})
        button->setAutoDefault(true);
    buttons->addWidget(m_retake);
    buttons->addWidget(again);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    return page;
}

void ExamWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pages->currentIndex() == SetupPage && !event->spontaneous()) {
        refreshSetup();
        m_set->setFocus();
    }
}

void ExamWindow::refreshSetup()
{
    const int chosen = m_set->currentIndex();
    const std::optional<progress::ExamSummary> last = m_store.lastExam();
    m_set->blockSignals(true);
    m_set->clear();
    // The chosen courses' exams first, then the fixed sets.
    for (const courses::CourseRow* course : PracticeSettings::load().chosen()) {
        const qsizetype n = courses::cards(*course).size();
        m_set->addItem(
            tr("%1: the course's exam (%2 questions)").arg(courses::title(*course)).arg(n),
            exam::courseExamName(*course));
    }
    for (exam::Set set : exam::kSets) {
        const qsizetype n = exam::setCards(set, last).size();
        m_set->addItem((n == 1 ? tr("%1 (one question)") : tr("%1 (%n questions)", nullptr, int(n)))
                           .arg(exam::setTitle(set)),
                       exam::setName(set));
    }
    m_set->addItem(
        tr("Substitutes: make and read hoists (%1 questions)").arg(hoistdrill::kExamQuestions),
        kSubstitutesSet);
    m_set->blockSignals(false);
    m_set->setCurrentIndex(std::max(0, chosen));
    showSetChosen();
}

void ExamWindow::showSetChosen()
{
    if (m_set->currentData().toString() == kSubstitutesSet) {
        m_start->setEnabled(true);
        m_setupNote->setText(tr("The hoists are asked in the hoist drill's window."));
        return;
    }
    const bool empty = cardsNamed(m_set->currentData().toString()).isEmpty();
    m_start->setEnabled(!empty);
    m_setupNote->setText(empty ? tr("Nothing was missed in the last exam.") : QString());
    // What each question asks, in a sentence.
    const QString name = m_set->currentData().toString();
    const std::optional<exam::Set> set = exam::setFromName(name);
    const courses::CourseRow* course = exam::courseFromExamName(name);
    m_setQuestion->setText(
        set      ? exam::setQuestion(*set)
        : course ? tr("Every question of the course \"%1\", each in the direction the course "
                      "asks it.")
                       .arg(courses::title(*course))
                 : QString());
}

void ExamWindow::startFromSetup()
{
    const QString name = m_set->currentData().toString();
    const quint32 seed = study::ExamNumber::typedOrDrawn(m_seed->text()).value();
    if (name == kSubstitutesSet) {
        emit substitutesRequested(seed);
        return;
    }
    start(name, cardsNamed(name), seed, m_limit->currentData().toInt());
}

QList<deck::Card> ExamWindow::cardsNamed(const QString& name)
{
    if (const courses::CourseRow* course = exam::courseFromExamName(name))
        return courses::cards(*course);
    const std::optional<exam::Set> set = exam::setFromName(name);
    if (!set)
        return {};
    return exam::setCards(*set, set == exam::Set::Missed ? m_store.lastExam() : std::nullopt);
}

bool ExamWindow::start(exam::Set set, quint32 seed, int minutes)
{
    const QList<deck::Card> cards =
        exam::setCards(set, set == exam::Set::Missed ? m_store.lastExam() : std::nullopt);
    return start(exam::setName(set), cards, seed, minutes);
}

bool ExamWindow::start(const QString& name, const QList<deck::Card>& cards, quint32 seed,
                       int minutes)
{
    if (cards.isEmpty())
        return false;
    // Whatever the last exam still sounds ends now; this one's questions sound as asked.
    m_sounder->stop();
    m_minutes = std::max(0, minutes);
    m_unsavedNote->hide();
    m_examName = name;
    m_number = study::ExamNumber(seed);
    study::Round::Options options;
    options.startMs = now();
    options.limitMs = m_minutes * kMinuteMs;
    m_exam =
        std::make_unique<study::Round>(study::Mode::Exam, exam::paper(cards, m_number), options);
    m_recorder = std::make_unique<study::Recorder>(m_store, name);
    m_pages->setCurrentIndex(QuestionPage);
    if (m_minutes > 0)
        m_tick->start();
    showQuestion();
    return true;
}

void ExamWindow::showTimeLeft()
{
    const std::optional<qint64> left = m_exam ? m_exam->remaining(now()) : std::nullopt;
    m_timeLeft->setVisible(left.has_value());
    if (left) {
        m_timeLeft->setText(tr("Time left: %1").arg(minutesAndSeconds(*left)));
        m_timeLeft->setAccessibleName(m_timeLeft->text());
    }
}

void ExamWindow::showQuestion()
{
    const std::optional<quiz::Question> question =
        m_exam && m_exam->current() ? quiz::question(*m_exam->current()) : std::nullopt;
    if (!question) {
        showResult();
        return;
    }
    const deck::Card& card = question->card;
    m_header->setText(tr("Question %1 of %2 · %3")
                          .arg(m_exam->number())
                          .arg(m_exam->firstRound())
                          .arg(deck::directionTitle(card.direction)));
    showTimeLeft();
    m_view->showQuestion(*question);
    setFocus();
    m_shownAt = now();
    if (quiz::sendsMorse(card.direction)) {
        // Played once the page is on screen; an answer given meanwhile is taken at once.
        const QString pattern = deck::morsePattern(card.item);
        const int number = m_exam->number();
        QTimer::singleShot(0, this, [this, pattern, number] {
            if (m_exam && m_exam->current() && m_exam->number() == number) {
                repaint(); // the question is on screen before its first element sounds
                playMorse(pattern);
            }
        });
    }
}

void ExamWindow::answer(int choice)
{
    if (!m_exam || m_pages->currentIndex() != QuestionPage)
        return;
    const std::optional<quiz::Question> question =
        m_exam->current() ? quiz::question(*m_exam->current()) : std::nullopt;
    if (!question || choice < 0 || choice >= question->choices.size())
        return;
    const qint64 t = now();
    const study::Answer* kept =
        m_recorder->answer(*m_exam, question->choices[choice].id, t - m_shownAt, t);
    if (!kept) {
        // The time ran out before this answer: it is not kept.
        finish();
        return;
    }
    if (m_exam->finished())
        m_exam->finish(t);
    if (!kept->saved) {
        // Said at once, on the page the learner is looking at, and again with the result.
        const int unsaved = m_exam->unsavedCount();
        m_unsavedNote->setText(
            tr("⚠ %n answer(s) of this exam could not be saved so far. %1", nullptr, unsaved)
                .arg(m_recorder->problem()));
        m_unsavedNote->setAccessibleName(m_unsavedNote->text());
        m_unsavedNote->show();
    }
    // A new question stops the Morse of the last one after its element.
    m_sounder->cutShort();
    showQuestion();
}

void ExamWindow::checkTime()
{
    if (!m_exam || m_exam->finished() || m_pages->currentIndex() != QuestionPage)
        return;
    if (m_exam->timeUp(now()))
        finish();
    else
        showTimeLeft();
}

void ExamWindow::finish()
{
    if (!m_exam || m_pages->currentIndex() != QuestionPage)
        return;
    m_exam->finish(now());
    showResult();
}

void ExamWindow::showResult()
{
    m_tick->stop();
    m_sounder->cutShort();
    m_pages->setCurrentIndex(ResultPage);
    const study::Round& e = *m_exam;
    const int count = e.firstRound();
    m_score->setText(tr("%1 of %2 right").arg(e.rightCount()).arg(count));
    m_score->setAccessibleName(m_score->text());
    const bool passed = e.passed();
    m_passMark->setText((passed ? tr("\u2713 Passed: the pass mark is %1 of %2 right (%3 %).")
                                : tr("\u2717 Not passed: the pass mark is %1 of %2 right (%3 %)."))
                            .arg(e.passMark())
                            .arg(count)
                            .arg(e.passPercent()));
    QPalette passPalette = m_passMark->palette();
    passPalette.setColor(QPalette::WindowText, FeedbackView::markColour(palette(), passed));
    m_passMark->setPalette(passPalette);
    const qint64 limitMs = m_minutes * kMinuteMs;
    const bool ranOut = limitMs > 0 && e.takenMs(now()) >= limitMs;
    m_taken->setText((ranOut ? tr("Time taken: %1 (the time ran out)") : tr("Time taken: %1"))
                         .arg(minutesAndSeconds(e.takenMs(now()))));
    const std::optional<exam::Set> set = exam::setFromName(m_examName);
    const courses::CourseRow* course = exam::courseFromExamName(m_examName);
    m_seedShown->setText(tr("%1 · exam number %2: type it in to sit the same exam again.")
                             .arg(set      ? exam::setTitle(*set)
                                  : course ? courses::title(*course)
                                           : m_examName)
                             .arg(m_number.text()));
    const int unsaved = e.unsavedCount();
    m_saveProblem->setVisible(unsaved > 0);
    m_saveProblem->setText((unsaved == 1
                                ? tr("One answer could not be saved. %1")
                                : tr("%n answers could not be saved. %1", nullptr, unsaved))
                               .arg(m_recorder->problem()));

    const qreal ratio = devicePixelRatioF();
    auto icon = [ratio](const deck::Item& item) {
        const QList<FlagIndex> flags = deck::flags(item);
        return QIcon(FlagPicture::pixmap(
            flags, QSize(kTableIcon.width(), int(kTableIcon.height() * flags.size())), ratio));
    };
    // Every question in the order asked: those answered, then those left when the exam ended.
    struct Row
    {
        deck::Card card;
        std::optional<deck::Item> given;
        bool right = false;
    };
    QList<Row> rows;
    for (const study::Answer& a : e.answers())
        rows.append({*a.task.card(), deck::item(a.mark.given), a.mark.right});
    for (const study::Task& task : e.unanswered())
        rows.append({*task.card(), std::nullopt, false});
    m_table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const Row& a = rows[row];
        const deck::Direction d = a.card.direction;
        const deck::Item& item = a.card.item;
        auto* question = new QTableWidgetItem;
        switch (d) {
        case deck::Direction::Name:
        case deck::Direction::Meaning:
        case deck::Direction::Signal:
        case deck::Direction::RaceMeaning:
        case deck::Direction::RaceSounds:
        case deck::Direction::AtRace:
        case deck::Direction::InCode:
            question->setIcon(icon(item));
            question->setText(deck::directionTitle(d));
            break;
        case deck::Direction::Picture:
            question->setText(deck::name(item));
            break;
        case deck::Direction::FromMeaning:
        case deck::Direction::Hoist:
        case deck::Direction::RaceSignal:
            question->setText(deck::meaning(item));
            break;
        case deck::Direction::Morse:
        case deck::Direction::LampLetter:
        case deck::Direction::LampMeaning:
            question->setText(morsetext::symbols(deck::morsePattern(item)));
            break;
        }
        auto* given = new QTableWidgetItem(a.given ? answerText(d, *a.given) : tr("—"));
        if (!a.given)
            given->setData(Qt::AccessibleTextRole, tr("not answered"));
        auto* right = new QTableWidgetItem(answerText(d, item));
        if (quiz::answerIsPicture(d)) {
            if (a.given)
                given->setIcon(icon(*a.given));
            right->setIcon(icon(item));
        }
        // A wrong row is marked by a symbol and the mark's colour, its answer and its outcome.
        auto* outcome = new QTableWidgetItem(a.right   ? tr("\u2713 Right")
                                             : a.given ? tr("\u2717 Wrong")
                                                       : tr("\u2717 Not answered"));
        const QBrush mark(FeedbackView::markColour(palette(), a.right));
        outcome->setForeground(mark);
        if (!a.right)
            given->setForeground(mark);
        m_table->setItem(row, QuestionColumn, question);
        m_table->setItem(row, GivenColumn, given);
        m_table->setItem(row, RightColumn, right);
        m_table->setItem(row, OutcomeColumn, outcome);
    }
    m_retake->setEnabled(e.rightCount() < count);
    (m_retake->isEnabled()
         ? m_retake
         : m_pages->widget(ResultPage)->findChild<QPushButton*>(QStringLiteral("newExam")))
        ->setFocus();
}

void ExamWindow::retakeMissed()
{
    if (!m_exam || !m_exam->finished())
        return;
    // The questions answered wrongly or not at all, in the order asked.
    QList<deck::Card> missed;
    for (const study::Task& task : examPaper())
        if (std::none_of(m_exam->answers().begin(), m_exam->answers().end(),
                         [&](const study::Answer& a) { return a.mark.right && a.task == task; }))
            missed.append(*task.card());
    start(exam::setName(exam::Set::Missed), missed, study::ExamNumber::draw().value(), m_minutes);
}

QList<study::Task> ExamWindow::examPaper() const
{
    QList<study::Task> tasks;
    if (!m_exam)
        return tasks;
    for (const study::Answer& a : m_exam->answers())
        tasks.append(a.task);
    return tasks + m_exam->unanswered();
}

void ExamWindow::playMorse(const QString& pattern)
{
    if (pattern.isEmpty())
        return;
    const QByteArray latin = pattern.toLatin1();
    m_sounder->DoMorse(std::string_view(latin.constData(), std::size_t(latin.size())));
}

void ExamWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Back a page: a running exam asks first; the choice of exams and the result go back to
        // the home.
        if (m_pages->currentIndex() == QuestionPage)
            askToStop();
        else
            emit homeRequested();
        return;
    }
    // Enter starts the exam from any field of the setup page (a plain window has no default
    // button).
    if (m_pages->currentIndex() == SetupPage &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (m_start->isEnabled())
            startFromSetup();
        return;
    }
    if (m_pages->currentIndex() == QuestionPage &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const int number = answerkeys::choiceNumber(*event, quiz::kChoiceCount);
        if (number > 0) {
            answer(number - 1);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ExamWindow::showSetup()
{
    m_pages->setCurrentIndex(SetupPage);
    refreshSetup();
    m_set->setFocus();
}

void ExamWindow::askToStop()
{
    if (!m_exam || m_exam->finished())
        return;
    if (!examAtStake()) {
        // Nothing to lose: back to the setup page rather than an empty result.
        m_tick->stop();
        m_sounder->stop();
        m_exam.reset();
        showSetup();
        return;
    }
    // One question at a time; a box answered a moment ago may still await its deletion.
    if (m_confirmStop && m_confirmStop->isVisible())
        return;
    QMessageBox* box =
        askBeforeLeaving(this, tr("End the exam?"),
                         tr("End the exam now? The questions not yet answered count as missed."),
                         tr("&End the exam"), tr("&Go on"), [this] {
                             if (m_exam && !m_exam->finished())
                                 finish();
                         });
    box->setObjectName(QStringLiteral("confirmStop"));
    box->findChild<QPushButton*>(QStringLiteral("leave"))->setObjectName(QStringLiteral("endExam"));
    box->findChild<QPushButton*>(QStringLiteral("stay"))->setObjectName(QStringLiteral("keepOn"));
    m_confirmStop = box;
}

bool ExamWindow::examAtStake() const
{
    if (!m_exam || m_exam->finished())
        return false;
    return !m_exam->answers().isEmpty() || m_minutes > 0;
}

QString ExamWindow::leavingLoses() const
{
    if (!examAtStake())
        return {};
    return tr("The exam under way ends here, without its result; the answers given so far are "
              "kept.");
}

void ExamWindow::leave()
{
    m_tick->stop();
    m_sounder->stop();
    if (m_exam && !m_exam->finished()) {
        m_exam.reset();
        showSetup();
    }
}
