/*
 * Runs the signal-lamp drill and the flashing-light exam on one page, driven by a state: Setup,
 * GroupSending, GroupAwaiting, ExamSending and ExamChoosing. In a drill, start makes a
 * drill::Session and the single-shot m_next timer calls sendCurrent after a word gap. The sender's
 * sent signal moves the page to GroupAwaiting; submit scores and records the answer and restarts
 * the timer, and finish records the whole drill. In the exam, startExam builds a plan and round
 * and sends every pattern at once, wordStarted narrates each word, and the end of sending opens
 * the sheet's choices. finishExam then scores, keeps and records the result. m_run is bumped on
 * each start, stop and finish, so late signals and confirmations from an earlier run are dropped.
 */
#include "drill/lampdrillwindow.h"

#include "app/accessibility.h"
#include "app/resulttable.h"
#include "app/signallamp.h"
#include "codes/morsetext.h"
#include "drill/examsheet.h"
#include "drill/lampsender.h"
#include "language/language.h"
#include "morse/morsesettings.h"
#include "morse/morsetiming.h"
#include "morse/waveplayer.h"
#include "progress/store.h"
#include "study/examnumber.h"
#include "study/recorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kHistoryRows = 10;
// Four groups' worth, so over-typing is kept and scored as extra without the field growing without
// limit.
constexpr int kMaxTyped = 4 * drill::kGroupLength;
constexpr int kRetryMs = 100; // a group waiting for the lamp to come free
constexpr QChar kRightMark = QChar(0x2713);
constexpr QChar kMissedMark = QChar(0x2717);

// A sent group with each character marked right or missed: "K✓ Q✓ Z✗".
QString marked(const drill::GroupScore& score)
{
    QStringList parts;
    for (qsizetype i = 0; i < score.sent.size(); ++i)
        parts << QString(score.sent[i]) + (score.sentRight.value(i) ? kRightMark : kMissedMark);
    return parts.join(QLatin1Char(' '));
}

QTreeWidget* makeTable(const QStringList& headers, QWidget* parent)
{
    auto* table = new QTreeWidget(parent);
    // A flat, non-expanding list used as a plain table of past drills.
    table->setRootIsDecorated(false);
    table->setItemsExpandable(false);
    table->setUniformRowHeights(true);
    table->setHeaderLabels(headers);
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->header()->setStretchLastSection(true);
    return table;
}

} // namespace

LampDrillWindow::LampDrillWindow(progress::Store& store, std::unique_ptr<WavePlayer> player,
                                 QWidget* parent)
    : StudyPage(parent), m_store(store), m_player(std::move(player)),
      m_sender(std::make_unique<LampSender>(*m_player))
{
    setObjectName(QStringLiteral("lampDrillWindow"));
    setWindowTitle(tr("Pennolo signal-lamp drill"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));

    // Single-shot: each group arms the timer anew, and stopping or finishing simply leaves it
    // unarmed.
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &LampDrillWindow::sendCurrent);
    // Drawn once and offered as the next exam's number whenever the number field is left empty;
    // startExam draws a fresh one after using it.
    m_drawn = study::ExamNumber::draw().value();

    auto* top = new QHBoxLayout;
    top->addWidget(buildOptions(), 0, Qt::AlignTop);
    m_lamp = new SignalLamp(SignalLamp::Size::Large, this);
    m_lamp->setObjectName(QStringLiteral("lamp"));
    m_lamp->setAccessibleName(tr("Signal lamp"));
    accessibility::setGraphic(m_lamp, tr("Flashes the groups in Morse code"));
    top->addWidget(m_lamp, 1);
    connect(m_acrossWater, &QCheckBox::toggled, m_lamp, &SignalLamp::setAcrossWater);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAccessibleName(tr("Drill status"));
    m_status->setWordWrap(true);
    QFont statusFont = m_status->font();
    statusFont.setPointSizeF(statusFont.pointSizeF() * 1.2);
    statusFont.setBold(true);
    m_status->setFont(statusFont);

    // The drill of groups reads group by group; the exam on its answer sheet.
    m_drillPage = new QWidget(this);
    auto* drillLayout = new QVBoxLayout(m_drillPage);
    drillLayout->setContentsMargins(0, 0, 0, 0);
    drillLayout->addWidget(buildReading());
    drillLayout->addWidget(buildHistory(), 1);
    m_sheet = new ExamSheet(this);
    m_sheet->setObjectName(QStringLiteral("examSheet"));
    connect(m_sheet, &ExamSheet::finishRequested, this, &LampDrillWindow::finishExam);
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_drillPage);
    m_pages->addWidget(m_sheet);
    // The page scrolls for the room its shown part needs, not the other's: a hidden part asks
    // for none.
    const auto roomForShown = [this] {
        for (QWidget* page : {m_drillPage, static_cast<QWidget*>(m_sheet)})
            page->setSizePolicy(page == m_pages->currentWidget()
                                    ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred)
                                    : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    };
    connect(m_pages, &QStackedWidget::currentChanged, this, roomForShown);
    // Applied once now, because currentChanged only fires on later switches.
    roomForShown();
    // On a small screen the page scrolls, and Tab brings each field into view.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_pages);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_status);
    layout->addWidget(scroll, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_stop);
    bottom->addStretch();
    QPushButton* home = homeButton(this, tr("Ho&me"));
    home->setObjectName(QStringLiteral("home"));
    bottom->addWidget(home);
    layout->addLayout(bottom);

    connect(m_sender.get(), &LampSender::lampChanged, m_lamp, &SignalLamp::setLit);
    connect(m_sender.get(), &LampSender::sent, this, &LampDrillWindow::groupSent);
    connect(m_sender.get(), &LampSender::wordStarted, this, &LampDrillWindow::wordStarted);

    // applyPreset fills the option widgets before setState(Setup) shows the matching rows and
    // page.
    applyPreset(Preset::Exam);
    setState(State::Setup);
    setStatus(tr("Choose the drill and press Start."));
    refreshHistory();
}

LampDrillWindow::~LampDrillWindow()
{
    // The sender is stopped before the window's members are destroyed.
    m_sender->stop();
}

QWidget* LampDrillWindow::buildOptions()
{
    auto* box = new QGroupBox(tr("Drill"), this);
    // Kept so showExamControls can retitle the box and hide form rows.
    m_optionsBox = box;
    auto* form = new QFormLayout(box);
    m_form = form;

    m_preset = new QComboBox(box);
    m_preset->setObjectName(QStringLiteral("preset"));
    m_preset->setAccessibleName(tr("Preset"));
    m_preset->addItem(tr("Flashing-light exam"));
    m_preset->addItem(tr("Practice (Morse settings)"));
    m_preset->addItem(tr("Custom"));
    // activated fires only on the user's choice, not on setCurrentIndex, so applyPreset setting
    // the combo does not call itself again.
    connect(m_preset, &QComboBox::activated, this,
            [this](int index) { applyPreset(Preset(index)); });
    form->addRow(tr("&Preset:"), m_preset);

    m_speed = new QSpinBox(box);
    m_speed->setObjectName(QStringLiteral("speed"));
    m_speed->setAccessibleName(tr("Speed in words a minute"));
    m_speed->setRange(MorseSettings::kMinWpm, MorseSettings::kMaxWpm);
    m_speed->setSuffix(tr(" words a minute"));
    // Any speed edit goes through optionEdited, which may switch the preset to Custom.
    connect(m_speed, &QSpinBox::valueChanged, this, &LampDrillWindow::optionEdited);
    form->addRow(tr("Spee&d:"), m_speed);

    m_characters = new QComboBox(box);
    m_characters->setObjectName(QStringLiteral("characters"));
    m_characters->setAccessibleName(tr("Characters"));
    // The enum value is stored as item data, so applyPreset can find a preset's characters with
    // findData.
    m_characters->addItem(tr("Letters"), int(drill::Characters::Letters));
    m_characters->addItem(tr("Numerals"), int(drill::Characters::Numerals));
    m_characters->addItem(tr("Letters and numerals"), int(drill::Characters::Both));
    connect(m_characters, &QComboBox::currentIndexChanged, this, &LampDrillWindow::optionEdited);
    form->addRow(tr("C&haracters:"), m_characters);

    m_lightOnly = new QCheckBox(tr("Light &only, no sound"), box);
    m_lightOnly->setObjectName(QStringLiteral("lightOnly"));
    m_lightOnly->setAccessibleName(tr("Light only, no sound"));
    connect(m_lightOnly, &QCheckBox::toggled, this, &LampDrillWindow::optionEdited);
    form->addRow(m_lightOnly);

    m_groups = new QSpinBox(box);
    m_groups->setObjectName(QStringLiteral("groups"));
    m_groups->setAccessibleName(tr("Groups in the drill"));
    m_groups->setRange(1, drill::kMaxGroups);
    m_groups->setValue(drill::kDefaultGroups);
    // The group count is not connected to optionEdited, so changing it keeps the chosen preset.
    form->addRow(tr("&Groups:"), m_groups);

    // How the lamp sends: by hand, far off, with letters spaced out.
    m_handSent = new QCheckBox(tr("Sent &by hand (uneven lengths)"), box);
    m_handSent->setObjectName(QStringLiteral("handSent"));
    m_handSent->setAccessibleName(tr("Sent by hand, with uneven lengths"));
    form->addRow(m_handSent);
    m_acrossWater = new QCheckBox(tr("Across the &water (a far, faint lamp)"), box);
    m_acrossWater->setObjectName(QStringLiteral("acrossWater"));
    m_acrossWater->setAccessibleName(tr("Across the water, a far and faint lamp"));
    form->addRow(m_acrossWater);
    m_letterSpacing = new QSpinBox(box);
    m_letterSpacing->setObjectName(QStringLiteral("letterSpacing"));
    m_letterSpacing->setAccessibleName(tr("Letter spacing: the overall speed in words a minute"));
    // 0 shows as "Even", meaning no extra letter spacing; a value is the overall speed that
    // spacedAs turns into the timing.
    m_letterSpacing->setRange(0, MorseSettings::kMaxWpm);
    m_letterSpacing->setSpecialValueText(tr("Even"));
    m_letterSpacing->setSuffix(tr(" words a minute overall"));
    form->addRow(tr("Letter sp&acing:"), m_letterSpacing);

    m_number = new QLineEdit(box);
    m_number->setObjectName(QStringLiteral("examNumber"));
    m_number->setAccessibleName(tr("Exam number"));
    m_number->setPlaceholderText(tr("a new one"));
    // Only digits up to the largest exam number are accepted; an empty field means a new number.
    m_number->setValidator(new QIntValidator(0, int(drill::kMaxNumber), m_number));
    m_number->setToolTip(
        tr("Leave it empty for a new drill or exam, or type the number of an earlier "
           "result to send the same again."));
    m_number->setAccessibleDescription(m_number->toolTip());
    form->addRow(tr("E&xam number:"), m_number);
    m_examLength = new QLabel(box);
    m_examLength->setObjectName(QStringLiteral("examLength"));
    m_examLength->setWordWrap(true);
    form->addRow(m_examLength);
    // The exam's length depends on speed, spacing, hand sending and number, so each of these
    // recomputes it; the characters do not, since the exam's are fixed.
    connect(m_speed, &QSpinBox::valueChanged, this, &LampDrillWindow::updateExamLength);
    connect(m_letterSpacing, &QSpinBox::valueChanged, this, &LampDrillWindow::updateExamLength);
    connect(m_handSent, &QCheckBox::toggled, this, &LampDrillWindow::updateExamLength);
    connect(m_number, &QLineEdit::textChanged, this, &LampDrillWindow::updateExamLength);

    auto* buttons = new QHBoxLayout;
    m_start = new QPushButton(tr("&Start"), box);
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setAccessibleName(tr("Start the drill"));
    m_start->setAutoDefault(true);
    connect(m_start, &QPushButton::clicked, this, &LampDrillWindow::start);
    // Stop stands below the drill, which has the page to itself while it runs.
    m_stop = new QPushButton(tr("S&top"), this);
    m_stop->setObjectName(QStringLiteral("stop"));
    m_stop->setAccessibleName(tr("Stop the drill"));
    m_stop->setAutoDefault(true);
    connect(m_stop, &QPushButton::clicked, this, &LampDrillWindow::stop);
    buttons->addWidget(m_start);
    buttons->addStretch();
    form->addRow(buttons);
    return box;
}

QWidget* LampDrillWindow::buildReading()
{
    auto* box = new QWidget(this);
    m_reading = box;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("&Your reading:"), box);
    m_answer = new QLineEdit(box);
    m_answer->setObjectName(QStringLiteral("answer"));
    m_answer->setAccessibleName(tr("Your reading of the group"));
    m_answer->setMaxLength(kMaxTyped);
    QFont largeFont = m_answer->font();
    largeFont.setPointSizeF(largeFont.pointSizeF() * 1.5);
    QFont answerFont = largeFont;
    answerFont.setCapitalization(QFont::AllUppercase); // groups read in capitals as they are sent
    m_answer->setFont(answerFont);
    label->setBuddy(m_answer);
    // Enter hands the reading to submit, which refuses it until the whole group has been sent.
    connect(m_answer, &QLineEdit::returnPressed, this, &LampDrillWindow::submit);
    row->addWidget(label);
    row->addWidget(m_answer, 1);
    layout->addLayout(row);

    m_feedback = new QLabel(box);
    m_feedback->setObjectName(QStringLiteral("feedback"));
    m_feedback->setAccessibleName(tr("Result of the last group"));
    // Plain text, so typed characters are never taken as markup.
    m_feedback->setTextFormat(Qt::PlainText);
    m_feedback->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_feedback->setFont(largeFont);
    layout->addWidget(m_feedback);
    return box;
}

QWidget* LampDrillWindow::buildHistory()
{
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* thisColumn = new QVBoxLayout;
    auto* thisLabel = new QLabel(tr("This d&rill:"), box);
    m_thisDrill = new ResultTable(box);
    m_thisDrill->setObjectName(QStringLiteral("thisDrill"));
    m_thisDrill->setAccessibleName(tr("Groups of this drill"));
    thisLabel->setBuddy(m_thisDrill);
    m_summary = new QLabel(box);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setAccessibleName(tr("Score of the drill"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    thisColumn->addWidget(thisLabel);
    thisColumn->addWidget(m_thisDrill, 1);
    thisColumn->addWidget(m_summary);

    auto* lastColumn = new QVBoxLayout;
    auto* lastLabel = new QLabel(tr("&Last drills:"), box);
    m_history = makeTable(
        {tr("Taken"), tr("Speed"), tr("Characters"), tr("Right"), tr("Most missed"), tr("Signal")},
        box);
    m_history->setObjectName(QStringLiteral("lastDrills"));
    m_history->setAccessibleName(tr("Last drills"));
    lastLabel->setBuddy(m_history);
    lastColumn->addWidget(lastLabel);
    lastColumn->addWidget(m_history, 1);

    layout->addLayout(thisColumn, 2);
    layout->addLayout(lastColumn, 3);
    return box;
}

void LampDrillWindow::applyPreset(Preset preset)
{
    // Set while the widgets are changed, so optionEdited does not turn the preset into Custom
    // along the way.
    m_applyingPreset = true;
    // The exam is sent at 4 to 8 words a minute; the other drills at any speed.
    m_speed->setMaximum(preset == Preset::Exam ? drill::exam::kMaxWpm : MorseSettings::kMaxWpm);
    // Custom keeps whatever the widgets hold: the options are read back and left unchanged.
    drill::Options options = this->options();
    if (preset == Preset::Exam)
        options = drill::examPreset();
    else if (preset == Preset::Practice)
        options = drill::practicePreset(MorseSettings::load());
    if (preset != Preset::Custom) {
        m_speed->setValue(options.wpm);
        m_characters->setCurrentIndex(m_characters->findData(int(options.characters)));
        m_lightOnly->setChecked(options.lightOnly);
    }
    // The combo is set here as well, so a preset applied from code (as prepareExam does) shows as
    // chosen.
    m_preset->setCurrentIndex(int(preset));
    m_applyingPreset = false;
    showExamControls();
}

void LampDrillWindow::optionEdited()
{
    // The exam may be sat at any of its speeds, by light alone or with sound.
    if (!m_applyingPreset && !examChosen())
        m_preset->setCurrentIndex(int(Preset::Custom));
}

bool LampDrillWindow::examChosen() const
{
    return m_preset->currentIndex() == int(Preset::Exam);
}

void LampDrillWindow::showExamControls()
{
    const bool exam = examChosen();
    m_speed->setMaximum(exam ? drill::exam::kMaxWpm : MorseSettings::kMaxWpm);
    // The exam's setup shows the exam's own options: its characters and parts are fixed, and
    // only it is sent by hand.
    m_form->setRowVisible(m_characters, !exam);
    m_form->setRowVisible(m_groups, !exam);
    m_form->setRowVisible(m_handSent, exam);
    m_form->setRowVisible(m_examLength, exam);
    m_optionsBox->setTitle(exam ? tr("Flashing-light exam") : tr("Drill"));
    // Out of a run, the exam shows its last result on the sheet if there is one; otherwise the
    // drill page shows, so switching presets moves between the two.
    if (!running()) {
        m_pages->setCurrentWidget(exam && m_sheet->hasResult() ? static_cast<QWidget*>(m_sheet)
                                                               : m_drillPage);
    }
    updateExamLength();
}

quint32 LampDrillWindow::nextExamNumber() const
{
    // A pending seed wins over the typed number, and the typed number wins over the drawn one.
    if (m_seed)
        return study::ExamNumber(*m_seed).value();
    // An empty or unparsable field falls back to the drawn number.
    const std::optional<study::ExamNumber> typed = study::ExamNumber::parse(m_number->text());
    return typed ? typed->value() : m_drawn;
}

qint64 LampDrillWindow::examLengthMs() const
{
    const quint32 number = nextExamNumber();
    // The sender is set to the exam's clamped speed and spacing so priorityLengthMs measures the
    // exam as it would be sent; startExam sets them again before sending.
    m_sender->setSpeed(std::clamp(m_speed->value(), drill::exam::kMinWpm, drill::exam::kMaxWpm));
    m_sender->setLetterSpacing(m_letterSpacing->value());
    return m_sender->priorityLengthMs(drill::exam::plan(number).sentPatterns(),
                                      m_handSent->isChecked() ? std::optional(number)
                                                              : std::nullopt);
}

void LampDrillWindow::updateExamLength()
{
    // Nothing happens before the label exists, outside the exam, or while running, because
    // measuring reconfigures the sender.
    if (!m_examLength || !examChosen() || running())
        return;
    // Rounded to the nearest second: 125,499 ms gives 125 s, "2 min 5 s"; 125,500 ms gives 126 s,
    // "2 min 6 s".
    const qint64 seconds = (examLengthMs() + 500) / 1000;
    m_examLength->setText(tr("Exam %1 takes %2 min %3 s to send.")
                              .arg(nextExamNumber())
                              .arg(seconds / 60)
                              .arg(seconds % 60));
}

void LampDrillWindow::prepareExam(int wpm, std::optional<quint32> number, bool sound)
{
    // A run under way is stopped before the form is refilled, so its answers are dropped the way
    // Stop drops them.
    if (running())
        stop();
    applyPreset(Preset::Exam);
    // The exam's own values are set under the flag, so they do not flip the preset to Custom.
    m_applyingPreset = true;
    m_speed->setValue(std::clamp(wpm, drill::exam::kMinWpm, drill::exam::kMaxWpm));
    m_lightOnly->setChecked(!sound);
    // The number is set in ExamNumber's text form; none leaves the field empty, and a new number
    // is drawn.
    m_number->setText(number ? study::ExamNumber(*number).text() : QString());
    m_applyingPreset = false;
    setStatus(tr("Press Enter to start the exam."));
    m_start->setFocus();
}

drill::Options LampDrillWindow::options() const
{
    drill::Options options;
    options.wpm = m_speed->value();
    options.characters = drill::Characters(m_characters->currentData().toInt());
    options.lightOnly = m_lightOnly->isChecked();
    options.groups = m_groups->value();
    return options;
}

void LampDrillWindow::setState(State state)
{
    m_state = state;
    // Here any state but Setup counts as running.
    const bool running = state != State::Setup;
    const bool exam = state == State::ExamSending || state == State::ExamChoosing;
    const QList<QWidget*> options{m_preset, m_speed,    m_characters,  m_lightOnly,     m_groups,
                                  m_number, m_handSent, m_acrossWater, m_letterSpacing, m_start};
    for (QWidget* option : options)
        option->setEnabled(!running);
    m_stop->setEnabled(running);
    // The reading field is open while a group is sent as well as after, so the learner can type
    // ahead; submit still waits for the end of the group.
    m_answer->setEnabled(state == State::GroupSending || state == State::GroupAwaiting);
    // While a drill or the exam runs its page shows it alone: the lamp, the reading or the
    // exam's sheet, and Stop for a drill (the exam has its own Finish; Esc asks before either
    // throws answers away).
    m_optionsBox->setVisible(!running);
    m_stop->setVisible(running && !exam);
    m_reading->setVisible(running && !exam);
    if (exam)
        m_pages->setCurrentWidget(m_sheet);
    // Back in setup, the rows and the page for the chosen preset come back.
    if (!running)
        showExamControls();
}

int LampDrillWindow::spacedAs(int wpm) const
{
    // Combines the character speed with the letter spacing field into an overall speed.
    return morsetiming::overallWpm(wpm, m_letterSpacing->value());
}

int LampDrillWindow::wordGapMs() const
{
    // During a drill this is the session's clamped speed, not whatever the spin box shows.
    const int wpm = m_session ? m_session->options().wpm : m_speed->value();
    return int(std::lround(morsetiming::standard(wpm, spacedAs(wpm)).wordGapMs));
}

void LampDrillWindow::start()
{
    if (running())
        return;
    if (examChosen()) {
        startExam();
        return;
    }
    // A new run makes any pending callback of the last one stale.
    ++m_run;
    // A pending seed is used once and then cleared; otherwise the typed or a drawn number seeds
    // the groups.
    const quint32 seed =
        m_seed ? *m_seed : study::ExamNumber::typedOrDrawn(m_number->text()).value();
    m_seed.reset();
    m_session = std::make_unique<drill::Session>(options(), seed);
    const MorseSettings settings = MorseSettings::load();
    m_sender->setSpeed(m_session->options().wpm);
    m_sender->setLightOnly(m_session->options().lightOnly);
    m_sender->setTone(settings.toneHz, settings.volume);
    m_sender->setLetterSpacing(m_letterSpacing->value());

    m_thisDrill->setRowCount(0);
    m_feedback->clear();
    m_summary->clear();
    m_answer->clear();
    // The state is set before the focus, because the reading field is enabled only in the drill
    // states.
    setState(State::GroupSending);
    m_answer->setFocus();
    const int groups = m_session->count();
    setStatus(groups == 1 ? tr("Watch the lamp: one group of three.")
                          : tr("Watch the lamp: %n groups of three.", nullptr, groups));
    // The first group waits one word gap instead of flashing at once.
    m_next.start(wordGapMs());
}

void LampDrillWindow::stop()
{
    if (!running())
        return;
    // The run is bumped before the sender is cut short, so the sent signal that cutting may bring
    // is ignored by groupSent.
    ++m_run;
    m_next.stop();
    m_sender->cutShort();
    // An exam also halts the sender; finishExam never runs, so nothing of the exam is kept.
    if (m_state == State::ExamSending || m_state == State::ExamChoosing) {
        m_sender->stop();
        m_sheet->close();
        setState(State::Setup);
        setStatus(tr("Exam stopped; it is not kept. Press Start for another."));
        m_start->setFocus();
        return;
    }
    // A stopped drill never reaches finish, so answers already recorded by submit stay but no
    // drill record is written.
    setState(State::Setup);
    setStatus(tr("Drill stopped. The groups you read stay in your progress, but the drill is not "
                 "listed among the last drills. Press Start for another."));
    m_start->setFocus();
}

void LampDrillWindow::startExam()
{
    ++m_run;
    const quint32 number = nextExamNumber();
    // Only the drawn number is used up and replaced; a typed or seeded number leaves the drawn one
    // for next time.
    if (!m_seed && number == m_drawn) // the next exam drawn is a new one
        m_drawn = study::ExamNumber::draw().value();
    m_seed.reset();
    m_plan = drill::exam::plan(number);
    study::Round::Options sitting;
    sitting.startMs = QDateTime::currentMSecsSinceEpoch();
    m_examRound.emplace(study::Mode::Exam, drill::exam::tasks(*m_plan), sitting);
    // Cleared and then filled, so conditions from an earlier exam never carry over into this
    // result.
    m_conditions = {};
    m_conditions.sending.wpm =
        std::clamp(m_speed->value(), drill::exam::kMinWpm, drill::exam::kMaxWpm);
    m_conditions.sending.letterSpacingWpm = m_letterSpacing->value();
    m_conditions.sending.handSent = m_handSent->isChecked();
    m_conditions.sending.seed = number; // the same exam is sent the same way again
    m_conditions.lightOnly = m_lightOnly->isChecked();
    m_conditions.acrossWater = m_acrossWater->isChecked();

    const MorseSettings settings = MorseSettings::load();
    m_sender->setSpeed(m_conditions.sending.wpm);
    m_sender->setLetterSpacing(m_conditions.sending.letterSpacingWpm);
    m_sender->setLightOnly(m_conditions.lightOnly);
    m_sender->setTone(settings.toneHz, settings.volume);

    m_sheet->begin(*m_plan);
    setState(State::ExamSending);
    m_sheet->identityField()->setFocus();
    setStatus(tr("Exam %1: read the lamp and type each part as it is sent; DE, AR and YU are "
                 "not typed.")
                  .arg(number));
    // Ties the end of this sending to this run, so groupSent accepts it.
    m_sendingRun = m_run;
    // The whole exam goes in one call, and wordStarted reports each word as it begins.
    m_sender->sendWithPriority(m_plan->sentPatterns(), m_conditions.sending.handSent
                                                           ? std::optional(number)
                                                           : std::nullopt);
}

void LampDrillWindow::wordStarted(int word)
{
    if (m_state != State::ExamSending)
        return;
    // The words sent: DE, the identity, each group twice, AR, YU and the code groups.
    const int groups = drill::exam::kGroups;
    // Word indices: 0 is DE, 1 the identity, then each group twice, then AR, YU and the code
    // groups. If there were 5 groups, ar = 12 and yu = 13; word 5 is group 2 sent again, and word
    // 15 is code group 2.
    const int firstGroup = 2, ar = firstGroup + 2 * groups, yu = ar + 1;
    QString text;
    if (word == 0)
        text = tr("Part one: DE; the identity of the sending station follows.");
    else if (word == 1)
        text = tr("Part one: the identity of the sending station.");
    else if (word < ar && (word - firstGroup) % 2 == 0)
        text = tr("Part one: group %1 of %2, sent the first time.")
                   .arg((word - firstGroup) / 2 + 1)
                   .arg(groups);
    else if (word < ar)
        text = tr("Part one: group %1 of %2, sent again.")
                   .arg((word - firstGroup) / 2 + 1)
                   .arg(groups);
    else if (word == ar)
        text = tr("Part one ends: AR.");
    else if (word == yu)
        text = tr("Part two: YU; the code groups follow.");
    else
        text = tr("Part two: code group %1 of %2.").arg(word - yu).arg(drill::exam::kCodeGroups);
    setStatus(text);
}

void LampDrillWindow::askToStop()
{
    const bool exam = m_state == State::ExamSending || m_state == State::ExamChoosing;
    // The run is captured, so a confirmation answered after the run has ended or another has
    // started stops nothing.
    const int run = m_run;
    QMessageBox* box = askBeforeLeaving(
        this, exam ? tr("Stop the exam") : tr("Stop the drill"),
        exam ? tr("Stop the exam? The lamp stops, and your answers are not kept.")
             : tr("Stop the drill? The lamp stops; the groups read so far stay in your progress, "
                  "but the drill is not listed among the last drills."),
        exam ? tr("&Stop the exam") : tr("&Stop the drill"),
        exam ? tr("&Go on with the exam") : tr("&Go on with the drill"), [this, run] {
            if (run == m_run)
                stop();
        });
    box->setObjectName(QStringLiteral("confirmStop"));
}

void LampDrillWindow::sendingEnded()
{
    // Only reached from the end of sending, and only once: the state then moves on.
    if (m_state != State::ExamSending)
        return;
    setState(State::ExamChoosing);
    m_sheet->openChoices();
    setStatus(tr("The lamp has finished. Choose the meaning of each code group, then press "
                 "Finish."));
    m_sheet->focusFirstChoice();
}

void LampDrillWindow::finishExam()
{
    // Guards against a finishRequested arriving after a stop or a finish.
    if (m_state != State::ExamChoosing || !m_plan || !m_examRound)
        return;
    const drill::exam::Answers answers = m_sheet->answers();
    const drill::exam::Score score = drill::exam::score(*m_plan, answers);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Each answer is kept as the other rounds' answers are; the exam's total beside them.
    study::Recorder recorder(m_store, QString::fromLatin1(drill::exam::kExamName));
    // keep returns how many answers could not be saved.
    const int lost = drill::exam::keep(*m_plan, answers, *m_examRound, recorder, now);
    // Taken now, before recordDrill can change the store's problem.
    QString problem = lost > 0 ? m_store.problem() : QString();
    // A negative id means the result was not kept.
    const qint64 id = m_store.recordDrill(drill::exam::result(*m_plan, score, m_conditions, now));
    // Bumped before leaving the exam states, so any late signal of this exam is ignored.
    ++m_run;
    m_sheet->close();
    setState(State::Setup);
    QString text =
        score.passed()
            ? tr("Exam %1 passed with %2 of %3 points: %4 of %5 for the groups, %6 of %7 for "
                 "the meanings.")
            : tr("Exam %1 not passed: %2 of %3 points, %4 of %5 for the groups and %6 of %7 for "
                 "the meanings; %8 points pass.");
    // The passed template has seven placeholders; the pass mark fills the eighth only in the other
    // template.
    text = text.arg(m_plan->number)
               .arg(score.points())
               .arg(drill::exam::kTotalPoints)
               .arg(score.plainPoints)
               .arg(drill::exam::kPlainPoints)
               .arg(score.codePoints)
               .arg(drill::exam::kCodePoints);
    if (!score.passed())
        text = text.arg(drill::exam::passMark());
    if (id < 0)
        text += QLatin1Char(' ') + tr("The result could not be kept.");
    else if (lost > 0)
        text += QLatin1Char(' ') + tr("%n of the answers could not be kept.", nullptr, lost);
    else if (!m_store.saving())
        text += QLatin1Char(' ') + tr("The result is kept only until Pennolo ends.");
    if (id < 0)
        problem = m_store.problem();
    if (!problem.isEmpty())
        text += QLatin1Char(' ') + problem;
    m_sheet->showResult(*m_plan, score, text);
    m_reading->hide();
    // Set again after setState, which may have chosen the drill page if the preset changed.
    m_pages->setCurrentWidget(m_sheet);
    setStatus(score.passed() ? tr("Exam over: passed. Press Start for another.")
                             : tr("Exam over: not passed. Press Start for another."));
    refreshHistory();
    m_start->setFocus();
}

void LampDrillWindow::sendCurrent()
{
    if (m_state != State::GroupSending || !m_session || m_session->finished())
        return;
    // Waits, polling every kRetryMs, while a cut-short group of a stopped drill finishes.
    if (m_sender->isSending()) {
        // The lamp is still finishing a group of a stopped drill.
        m_next.start(kRetryMs);
        return;
    }
    setStatus(
        tr("Group %1 of %2: watch the lamp.").arg(m_session->number()).arg(m_session->count()));
    // Returns at once; the learner may type, stop the drill or close the window meanwhile.
    m_sendingRun = m_run;
    m_sender->send(m_session->current());
}

void LampDrillWindow::groupSent(bool whole)
{
    // A signal from an earlier run, or one after stopping, is dropped.
    if (m_sendingRun != m_run || !running())
        return;
    if (m_state == State::ExamSending) {
        sendingEnded();
        return;
    }
    if (!m_session)
        return;
    if (!whole) {
        // Other Morse cut in: the group goes again from its start.
        setStatus(tr("Group %1 was interrupted by other Morse; it is sent again.")
                      .arg(m_session->number()));
        // The same group goes again: the session has not moved on, since nothing was answered.
        m_next.start(wordGapMs());
        return;
    }
    // The answer's time is measured from the end of the group's sending.
    m_sentAt = QDateTime::currentMSecsSinceEpoch();
    setState(State::GroupAwaiting);
    setStatus(tr("Group %1 of %2: type what you read and press Enter.")
                  .arg(m_session->number())
                  .arg(m_session->count()));
}

void LampDrillWindow::submit()
{
    if (!running() || !m_session)
        return;
    // Enter during sending is refused and the text is kept, not scored.
    if (m_state != State::GroupAwaiting) {
        setStatus(tr("Group %1 of %2: wait until the lamp has sent the whole group.")
                      .arg(m_session->number())
                      .arg(m_session->count()));
        return;
    }
    // Back to sending before scoring, so a second Enter is refused until the next group has been
    // sent.
    setState(State::GroupSending);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    study::Recorder recorder(m_store, QString::fromLatin1(drill::kDrillName));
    const bool kept = m_session->answer(m_answer->text(), recorder, now - m_sentAt, now);
    m_answer->clear();
    // answer has just appended this group's score.
    showGroupResult(m_session->scores().constLast());
    if (!kept) {
        // A lost answer says so at once, not only in the drill's summary.
        m_feedback->setText(m_feedback->text() + QLatin1Char('\n') +
                            tr("This answer could not be kept. %1").arg(recorder.problem()));
        accessibility::announceTextChange(m_feedback);
    }
    if (m_session->finished()) {
        finish();
        return;
    }
    setStatus(
        tr("Group %1 of %2: watch the lamp.").arg(m_session->number()).arg(m_session->count()));
    m_next.start(wordGapMs());
}

void LampDrillWindow::showGroupResult(const drill::GroupScore& score)
{
    // The count of scores is the number of the group just answered.
    const int number = int(m_session->scores().size());
    const QString typed = score.typed.isEmpty() ? tr("(nothing)") : score.typed;
    const QString right = tr("%1 of %2").arg(score.right).arg(score.sent.size());
    m_thisDrill->addRow(ExamSheet::groupRow(tr("Group %1").arg(number), score));
    m_feedback->setText(tr("Sent %1   You typed %2   %3 right").arg(marked(score), typed, right));
    m_feedback->setAccessibleDescription(
        tr("Group %1: sent %2, you typed %3, %4 right").arg(number).arg(score.sent, typed, right));
    accessibility::announceTextChange(m_feedback);
}

void LampDrillWindow::finish()
{
    progress::Drill result = m_session->result(QDateTime::currentMSecsSinceEpoch());
    // The options are unchanged while the drill runs.
    result.acrossWater = m_acrossWater->isChecked();
    const int wpm = m_session->options().wpm;
    // The spacing is stored only when it slows the overall speed below the character speed, e.g.
    // 12 wpm characters spaced as at 8 wpm store 8.
    if (spacedAs(wpm) < wpm)
        result.letterSpacingWpm = spacedAs(wpm);
    const qint64 id = m_store.recordDrill(result);
    ++m_run;
    setState(State::Setup);
    // %n takes the count of characters sent.
    QString text = tr("%1 of %n characters right at %2 words a minute.", nullptr, result.sent)
                       .arg(result.right)
                       .arg(result.wpm);
    if (!result.missed.isEmpty()) {
        // Each character missed with its Morse, so the learner sees what to listen for.
        QStringList missed;
        // The patterns may be fewer than the missed characters, so the loop is bounded by both.
        const QList<QByteArray> morse = drill::patterns(result.missed);
        for (qsizetype i = 0; i < result.missed.size() && i < morse.size(); ++i)
            missed << QStringLiteral("%1 %2")
                          .arg(result.missed[i])
                          .arg(morsetext::symbols(std::string_view(morse[i].constData(),
                                                                   std::size_t(morse[i].size()))));
        text += QLatin1Char(' ') +
                tr("Missed, most often first: %1.").arg(missed.join(QLatin1String(", ")));
    }
    text += QLatin1Char(' ') +
            tr("Exam number %1: type it in to drill the same groups again.").arg(m_session->seed());
    // The answers the round marks as unsaved.
    const int lost = m_session->round().unsavedCount();
    if (id < 0)
        text += QLatin1Char(' ') + tr("The result could not be kept.");
    else if (lost > 0)
        text += QLatin1Char(' ') + tr("%n of the answers could not be kept.", nullptr, lost);
    else if (!m_store.saving())
        text += QLatin1Char(' ') + tr("The result is kept only until Pennolo ends.");
    if (!m_store.problem().isEmpty())
        text += QLatin1Char(' ') + m_store.problem();
    m_summary->setText(text);
    accessibility::announceTextChange(m_summary);
    setStatus(tr("Drill over. Press Start for another."));
    refreshHistory();
    m_start->setFocus();
}

void LampDrillWindow::refreshHistory()
{
    m_history->clear();
    for (const progress::Drill& d : m_store.lastDrills(kHistoryRows)) {
        const QString when = language::date(QDateTime::fromMSecsSinceEpoch(d.takenAt));
        // Stored as words: "numerals", "both", and anything else reads as letters.
        const QString characters = d.characters == QLatin1String("numerals") ? tr("Numerals")
                                   : d.characters == QLatin1String("both")
                                       ? tr("Letters and numerals")
                                       : tr("Letters");
        QString signal = d.lightOnly ? tr("Light only") : tr("Light and sound");
        // Whole templates around the description so far (%1), as in the progress window.
        if (d.handSent)
            signal = tr("%1, by hand").arg(signal);
        if (d.acrossWater)
            signal = tr("%1, across the water").arg(signal);
        if (d.letterSpacingWpm > 0)
            signal = tr("%1, spaced as at %2 wpm").arg(signal).arg(d.letterSpacingWpm);
        if (d.isExam())
            new QTreeWidgetItem(m_history,
                                {when, tr("%1 wpm").arg(d.wpm), tr("Exam %1").arg(d.examNumber),
                                 tr("%1 of %2 points").arg(d.right).arg(d.sent), d.missed, signal});
        else
            new QTreeWidgetItem(m_history,
                                {when, tr("%1 wpm").arg(d.wpm), characters,
                                 tr("%1 of %2").arg(d.right).arg(d.sent), d.missed, signal});
    }
}

void LampDrillWindow::setStatus(const QString& text)
{
    m_status->setText(text);
    // Announced, so a screen reader speaks each change of status.
    accessibility::announceTextChange(m_status);
}

void LampDrillWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // A drill or exam whose answers would be lost asks first, one with none stops, and the
        // setup (or a result) goes back to the home.
        if (!leavingLoses().isEmpty())
            askToStop();
        else if (running())
            stop();
        else
            emit homeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LampDrillWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Out of a run, showing the page puts the focus on Start, so Enter begins.
    if (!running())
        m_start->setFocus();
}

QString LampDrillWindow::leavingLoses() const
{
    // An exam is lost at any point; a drill is lost only once a group has been answered, so with
    // none answered Esc stops it without asking.
    if (m_state == State::ExamSending || m_state == State::ExamChoosing)
        return tr("The flashing-light exam under way stops, and your answers are not kept.");
    if (running() && m_session && !m_session->scores().isEmpty())
        return tr(
            "The drill under way stops. The groups read so far stay in your progress, but the "
            "drill is not listed among the last drills.");
    return {};
}

void LampDrillWindow::leave()
{
    // stop does nothing outside a run, so the sender is stopped separately to halt any group still
    // being sent.
    stop();
    m_sender->stop();
}
