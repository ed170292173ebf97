#include "progressview/progresswindow.h"

#include "app/daychart.h"
#include "app/windows.h"
#include "codes/racesignals.h"
#include "language/language.h"
#include "practice/flagpicture.h"
#include "practice/learnerspairs.h"
#include "progress/store.h"
#include "progressview/confusionlist.h"
#include "progressview/masterymap.h"
#include "progressview/pairlist.h"
#include "progressview/sendinghistory.h"
#include "progressview/thresholdchart.h"
#include "study/startsequence.h"
#include "study/task.h"

#include <QDateTime>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

constexpr int kFlagsPerColumn = 10; // as the main window's thumbnails
constexpr int kSignalsPerRow = 8;
constexpr int kTopPairs = 3; // the pairs of a contrast round on the top pairs
constexpr QSize kStartSize(1000, 700);
constexpr int kDetailLines = 8;    // the details panel's height, in lines; longer details scroll
constexpr int kLampDrills = 5;     // the last drills listed
constexpr int kSentTexts = 50;     // the last texts sent with the key listed
constexpr int kHoistAnswers = 5;   // the last hoist answers listed
constexpr int kStartSequences = 5; // the last start drills listed
constexpr qint64 kFreshMs = 1000;  // figures read this recently are not read again on activation

QLabel* figure(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A list of lines that wrap in the tab's width, one a past drill or answer.
QListWidget* lineList(const QString& name, const QString& accessibleName, QWidget* parent = nullptr)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// The files a reset has moved the progress file to so far.
/** `content` in a frameless area that scrolls it up and down when the window is small. */
QScrollArea* scrolling(QWidget* content, const QString& name, QWidget* parent = nullptr)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

QSet<QString> resetFiles(const QString& path)
{
    const QFileInfo info(path);
    const QStringList names = info.dir().entryList({info.fileName() + QStringLiteral(".reset-*")},
                                                   QDir::Files | QDir::Hidden);
    QSet<QString> files;
    for (const QString& name : names)
        if (!name.endsWith(QLatin1String("-wal")) && !name.endsWith(QLatin1String("-shm")) &&
            !name.endsWith(QLatin1String("-journal")))
            files << info.dir().filePath(name);
    return files;
}

} // namespace

ProgressWindow::ProgressWindow(progress::Store& store, Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(store), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(tr("Pennolo progress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));

    auto* layout = new QVBoxLayout(this);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("storeProblem"));
    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problem->hide();
    layout->addWidget(m_problem);
    m_visionLabel = new QLabel(this);
    m_visionLabel->setObjectName(QStringLiteral("visionLabel"));
    m_visionLabel->setWordWrap(true);
    m_visionLabel->hide();
    layout->addWidget(m_visionLabel);

    // The maps take what room the window has; beside them the details of the cell under the
    // mouse or the focus, in a panel of fixed height, and the figures on tabs.
    auto* body = new QHBoxLayout;
    body->addWidget(buildMaps(), 3);
    auto* side = new QVBoxLayout;
    auto* detailsBox = new QGroupBox(tr("Details"), this);
    auto* detailsLayout = new QVBoxLayout(detailsBox);
    m_details = new QLabel;
    m_details->setObjectName(QStringLiteral("details"));
    m_details->setAccessibleName(tr("Details of the flag under the mouse or the focus"));
    m_details->setWordWrap(true);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_details->setText(tr("Point at a flag or move to it with the arrow keys to see its figures; "
                          "click it or press Enter to see it in the main window."));
    auto* detailsScroll = scrolling(m_details, QStringLiteral("detailsScroll"), detailsBox);
    detailsScroll->setFixedHeight(fontMetrics().lineSpacing() * kDetailLines);
    detailsLayout->addWidget(detailsScroll);
    side->addWidget(detailsBox);
    side->addWidget(buildFigures(), 1);
    body->addLayout(side, 2);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    auto* exportButton = new QPushButton(tr("&Export progress…"), this);
    exportButton->setObjectName(QStringLiteral("exportProgress"));
    exportButton->setAccessibleName(tr("Export progress as CSV files"));
    connect(exportButton, &QPushButton::clicked, this, &ProgressWindow::exportProgress);
    auto* resetButton = new QPushButton(tr("&Reset progress…"), this);
    resetButton->setObjectName(QStringLiteral("resetProgress"));
    resetButton->setAccessibleName(tr("Reset progress"));
    connect(resetButton, &QPushButton::clicked, this, &ProgressWindow::resetProgress);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(exportButton);
    buttons->addWidget(resetButton);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    connect(&m_store, &progress::Store::problemChanged, this, [this] { refresh(); });

    refresh();
    windows::setFirstSize(this, kStartSize);
}

qint64 ProgressWindow::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

QWidget* ProgressWindow::buildMaps()
{
    auto* box = new QWidget;
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    // The maps show the Code's flags and two-flag signals, and the race signals by their group.
    QList<deck::Item> flags, signalItems;
    QList<MapGroup> raceGroups;
    for (const deck::Item& item : deck::items()) {
        if (!item.isRace()) {
            (item.isFlag() ? flags : signalItems).append(item);
            continue;
        }
        const QString title = racing::groupName(item.race->group);
        auto group = std::find_if(raceGroups.begin(), raceGroups.end(),
                                  [&title](const MapGroup& g) { return g.title == title; });
        if (group == raceGroups.end())
            group = raceGroups.insert(raceGroups.end(), MapGroup{title, {}});
        group->items.append(item);
    }

    auto* flagGroup = new QGroupBox(tr("Flags"), box);
    flagGroup->setObjectName(QStringLiteral("flagGroup"));
    auto* flagLayout = new QVBoxLayout(flagGroup);
    m_flags = new MasteryMap(flags, kFlagsPerColumn, true, flagGroup);
    m_flags->setObjectName(QStringLiteral("flagMap"));
    m_flags->setAccessibleName(tr("Flags, by how ready you are for each"));
    flagLayout->addWidget(m_flags, 1);
    layout->addWidget(flagGroup, 0, 0);

    // The two-flag signals and the race signals share the room beside the flags: the race
    // signals' tab is there only while they concern the learner, and the tabs' bar with it.
    m_mapTabs = new QTabWidget(box);
    m_mapTabs->setObjectName(QStringLiteral("mapTabs"));
    m_mapTabs->setDocumentMode(true);
    m_mapTabs->setTabBarAutoHide(true);
    // Tab reaches the bar itself while it shows, and passes the hidden bar by.
    m_mapTabs->setFocusPolicy(Qt::NoFocus);

    auto* signalGroup = new QGroupBox(tr("Two-flag signals"));
    m_signalGroup = signalGroup;
    signalGroup->setObjectName(QStringLiteral("signalGroup"));
    auto* signalLayout = new QVBoxLayout(signalGroup);
    m_signals = new MasteryMap(signalItems, kSignalsPerRow, false, signalGroup);
    m_signals->setObjectName(QStringLiteral("signalMap"));
    m_signals->setAccessibleName(tr("Two-flag signals, by how ready you are for each"));
    signalLayout->addWidget(m_signals, 1);
    m_mapTabs->addTab(signalGroup, tr("Two-flag signals"));
    layout->addWidget(m_mapTabs, 0, 1);

    auto* raceGroup = new QGroupBox(tr("Race signals"), box);
    raceGroup->setObjectName(QStringLiteral("raceGroup"));
    auto* raceLayout = new QVBoxLayout(raceGroup);
    m_race = new MasteryMap(raceGroups, raceGroup);
    m_race->setObjectName(QStringLiteral("raceMap"));
    m_race->setAccessibleName(tr("Race signals by their kind, by how ready you are for each"));
    raceLayout->addWidget(m_race, 1);
    raceGroup->hide();
    m_raceGroup = raceGroup;
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(0, 1);

    // The tints show recall (the chance of answering right) or fluency (right and in time).
    auto* measure = new QHBoxLayout;
    auto* recall = new QRadioButton(tr("Recall"), box);
    recall->setObjectName(QStringLiteral("showRecall"));
    recall->setToolTip(tr("How likely you are to answer each right by the horizon."));
    recall->setChecked(true);
    auto* fluency = new QRadioButton(tr("Fluency"), box);
    fluency->setObjectName(QStringLiteral("showFluency"));
    fluency->setToolTip(tr("Whether you answered each right and in time the last three times."));
    auto* legend = new MasteryLegend(box);
    auto* fluencyLegend = new QLabel(tr("Green: fluent. Orange: practised, not yet fluent. Grey: "
                                        "not practised yet."),
                                     box);
    fluencyLegend->setObjectName(QStringLiteral("fluencyLegend"));
    fluencyLegend->setWordWrap(true);
    fluencyLegend->hide();
    connect(fluency, &QRadioButton::toggled, this, [this, legend, fluencyLegend](bool on) {
        for (MasteryMap* map : {m_flags, m_signals, m_race})
            map->setShowFluency(on);
        legend->setVisible(!on);
        fluencyLegend->setVisible(on);
    });
    auto* tintBy = new QLabel(tr("T&int by:"), box);
    tintBy->setBuddy(recall);
    measure->addWidget(tintBy);
    measure->addWidget(recall);
    measure->addWidget(fluency);
    measure->addStretch();
    layout->addLayout(measure, 1, 0, 1, 2);
    layout->addWidget(legend, 2, 0, 1, 2);
    layout->addWidget(fluencyLegend, 3, 0, 1, 2);

    for (MasteryMap* map : {m_flags, m_signals, m_race})
        connect(map, &MasteryMap::highlighted, this, &ProgressWindow::showDetails);
    connect(m_flags, &MasteryMap::chosen, this, [this](const deck::Item& item) {
        if (item.isFlag())
            emit flagChosen(item.flag);
    });
    return box;
}

QWidget* ProgressWindow::buildFigures()
{
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("figures"));

    auto* cards = new QWidget;
    auto* cardsLayout = new QVBoxLayout(cards);
    // Readiness in a sentence across the tab, then the counts; rows wrap in a narrow window.
    m_ready = figure(QStringLiteral("ready"), cards);
    m_ready->setWordWrap(true);
    cardsLayout->addWidget(m_ready);
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_dueNow = figure(QStringLiteral("dueNow"), cards);
    m_dueTomorrow = figure(QStringLiteral("dueTomorrow"), cards);
    m_dueWeek = figure(QStringLiteral("dueWeek"), cards);
    m_learnt = figure(QStringLiteral("learnt"), cards);
    form->addRow(tr("Due now:"), m_dueNow);
    form->addRow(tr("Due by the end of tomorrow:"), m_dueTomorrow);
    form->addRow(tr("Due within seven days:"), m_dueWeek);
    form->addRow(tr("Learnt:"), m_learnt);
    cardsLayout->addLayout(form);
    auto* recentTitle =
        new QLabel(tr("Right answers in the last %1 days:").arg(mastery::kRecentDays), cards);
    recentTitle->setWordWrap(true);
    cardsLayout->addWidget(recentTitle);
    m_byDirection = figure(QStringLiteral("rightByDirection"), cards);
    m_byDirection->setAccessibleName(recentTitle->text());
    m_byDirection->setWordWrap(true);
    cardsLayout->addWidget(m_byDirection);
    cardsLayout->addStretch();
    // The figures scroll in a short window rather than being squeezed onto each other.
    tabs->addTab(scrolling(cards, QStringLiteral("cardsScroll")), tr("Car&ds"));

    auto* days = new QWidget;
    auto* daysLayout = new QVBoxLayout(days);
    m_chart = new DayChart(days);
    daysLayout->addWidget(m_chart, 1);
    daysLayout->addWidget(m_chart->makeLegend(days));
    tabs->addTab(days, tr("&Answers per day"));

    auto* mixed = new QWidget;
    auto* mixedLayout = new QVBoxLayout(mixed);
    // The pairs to tell apart, each with its contrast round.
    m_pairs = new PairList;
    connect(m_pairs, &PairList::contrastRequested, this,
            [this](const study::ContrastPair& pair) { emit contrastRequested({pair}); });
    auto* pairScroll = scrolling(m_pairs, QStringLiteral("pairScroll"), mixed);
    mixedLayout->addWidget(pairScroll, 1);
    m_contrastTop = new QPushButton(tr("Contrast round on the &top pairs"), mixed);
    m_contrastTop->setObjectName(QStringLiteral("contrastTopPairs"));
    m_contrastTop->setAccessibleName(tr("A contrast round on the live pairs mixed up most"));
    connect(m_contrastTop, &QPushButton::clicked, this, [this] {
        const QList<study::ContrastPair> live = study::livePairs(m_pairs->pairs());
        if (!live.isEmpty())
            emit contrastRequested(live.first(std::min<qsizetype>(kTopPairs, live.size())));
    });
    mixedLayout->addWidget(m_contrastTop, 0, Qt::AlignLeft);
    m_confusions = new ConfusionList;
    auto* mixedScroll = scrolling(m_confusions, QStringLiteral("confusionScroll"), mixed);
    mixedLayout->addWidget(mixedScroll, 1);
    m_practise = new QPushButton(tr("&Practise these flags"), mixed);
    m_practise->setObjectName(QStringLiteral("practiseConfusions"));
    m_practise->setAccessibleName(tr("Practise the flags most often mixed up"));
    connect(m_practise, &QPushButton::clicked, this, [this] {
        const QList<deck::Card> cards = mastery::confusionCards(m_overview.confusions);
        if (!cards.isEmpty())
            emit practiseRequested(cards);
    });
    mixedLayout->addWidget(m_practise, 0, Qt::AlignLeft);
    tabs->addTab(mixed, tr("&Mixed up"));

    m_drills = lineList(QStringLiteral("lampDrills"), tr("The last signal-lamp drills"));
    tabs->addTab(m_drills, tr("&Lamp drills"));

    m_sending = new SendingHistory;
    tabs->addTab(m_sending, tr("&Sending"));

    auto* hoists = new QWidget;
    auto* hoistsLayout = new QVBoxLayout(hoists);
    m_hoistRules = new QLabel(hoists);
    m_hoistRules->setObjectName(QStringLiteral("hoistRules"));
    m_hoistRules->setAccessibleName(tr("Share right per rule of the hoist"));
    m_hoistRules->setWordWrap(true);
    m_hoistRules->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hoistsLayout->addWidget(m_hoistRules);
    m_hoistAnswers = lineList(QStringLiteral("hoistAnswers"),
                              tr("The last answers of the hoist drills"), hoists);
    hoistsLayout->addWidget(m_hoistAnswers);
    tabs->addTab(hoists, tr("&Hoist drills"));

    m_startSequences =
        lineList(QStringLiteral("startSequences"), tr("The last start-sequence drills"));
    tabs->addTab(m_startSequences, tr("Start se&quences"));
    auto* flash = new QWidget;
    auto* flashLayout = new QVBoxLayout(flash);
    m_thresholds = new ThresholdChart(flash);
    flashLayout->addWidget(m_thresholds, 1);
    flashLayout->addWidget(m_thresholds->makeLegend(flash));
    tabs->addTab(flash, tr("&Flash rounds"));
    return tabs;
}

void ProgressWindow::refresh()
{
    const QString problem = m_store.problem();
    m_problem->setVisible(!problem.isEmpty());
    m_problem->setText(problem);

    m_overview = mastery::read(m_store, now());
    m_sinceRead.start();
    m_flags->setOverview(m_overview);
    m_signals->setOverview(m_overview);
    m_race->setOverview(m_overview);
    const int raceTab = m_mapTabs->indexOf(m_raceGroup);
    if (mastery::racingShown(m_overview) && raceTab < 0) {
        m_mapTabs->addTab(m_raceGroup, tr("Race signals"));
        // A learner of the racing course sees its signals first.
        if (std::any_of(
                m_overview.items.cbegin(), m_overview.items.cend(),
                [](const mastery::ItemMastery& e) { return e.item.isRace() && e.inCourses; }))
            m_mapTabs->setCurrentWidget(m_raceGroup);
    } else if (!mastery::racingShown(m_overview) && raceTab >= 0) {
        m_mapTabs->removeTab(raceTab);
        m_raceGroup->hide();
    }
    // While the tabs show, they name the maps: the boxes need no title of their own.
    const bool tabbed = m_mapTabs->count() > 1;
    m_signalGroup->setTitle(tabbed ? QString() : tr("Two-flag signals"));
    m_raceGroup->setTitle(tabbed ? QString() : tr("Race signals"));

    const mastery::Counts& c = m_overview.counts;
    m_dueNow->setText(QString::number(c.dueNow));
    m_dueTomorrow->setText(QString::number(c.dueTomorrow));
    m_dueWeek->setText(QString::number(c.dueWeek));
    m_learnt->setText(tr("%1 of %2 cards").arg(c.learnt).arg(c.total));
    m_ready->setText(tr("Ready: %1% of your courses' cards would be answered right by %2.")
                         .arg(qRound(100 * m_overview.readiness))
                         .arg(language::date(QDateTime::fromMSecsSinceEpoch(m_overview.horizon))));

    // The cards' answers by direction, then those that asked no card (hoists and lamp
    // groups) by the kind of task.
    static const std::array<std::pair<study::Kind, const char*>, 6> kKindTitles = {{
        {study::Kind::MakeHoist, QT_TR_NOOP("Hoists made")},
        {study::Kind::ReadHoist, QT_TR_NOOP("Hoists read")},
        {study::Kind::ReadLamp, QT_TR_NOOP("Groups read from the lamp")},
        {study::Kind::TypeGroup, QT_TR_NOOP("Groups typed")},
        {study::Kind::SendGroup, QT_TR_NOOP("Texts sent with the key")},
        {study::Kind::Flash, QT_TR_NOOP("Flags and hoists named at a glance")},
    }};
    QStringList lines;
    const auto addLine = [&](const QString& title, const QString& direction, const QString& kind) {
        for (const progress::DirectionScore& s : m_overview.byDirection)
            if (s.direction == direction && s.kind == kind && s.reviews > 0)
                lines << tr("%1: %2 of %3 right (%4%)")
                             .arg(title)
                             .arg(s.right)
                             .arg(s.reviews)
                             .arg(qRound(100.0 * s.right / s.reviews));
    };
    for (deck::Direction direction : deck::kDirections)
        addLine(deck::directionTitle(direction), deck::directionWord(direction), {});
    for (const auto& [kind, title] : kKindTitles)
        addLine(tr(title), {}, study::kindWord(kind));
    if (lines.isEmpty())
        lines << tr("No answers yet.");
    m_byDirection->setText(lines.join(QLatin1Char('\n')));
    m_chart->setDays(m_overview.perDay,
                     QDateTime::fromMSecsSinceEpoch(m_overview.now).toLocalTime().date(),
                     mastery::kRecentDays);
    m_confusions->setConfusions(m_overview.confusions);
    // Pairs that look the same to the learner's own colour vision are not drilled.
    m_pairs->setPairs(learnersPairs(m_store, m_overview.now));
    m_contrastTop->setEnabled(!study::livePairs(m_pairs->pairs()).isEmpty());
    setVision(m_vision);
    m_practise->setEnabled(!m_overview.confusions.isEmpty());

    m_drills->clear();
    for (const progress::Drill& d : m_store.lastDrills(kLampDrills)) {
        const QString when = language::date(QDateTime::fromMSecsSinceEpoch(d.takenAt));
        QString line =
            d.isExam()
                ? tr("%1: flashing-light exam %2, %3 of %4 points (%5 for the groups, %6 for "
                     "the meanings) at %7 wpm, %8")
                      .arg(when)
                      .arg(d.examNumber)
                      .arg(d.right)
                      .arg(d.sent)
                      .arg(d.plainPoints)
                      .arg(d.codePoints)
                      .arg(d.wpm)
                      .arg(d.lightOnly ? tr("light only") : tr("light and sound"))
                : tr("%1: %2 of %3 right at %4 wpm, %5")
                      .arg(when)
                      .arg(d.right)
                      .arg(d.sent)
                      .arg(d.wpm)
                      .arg(d.lightOnly ? tr("light only") : tr("light and sound"));
        // Each addition is a whole template around the line so far (%1), so that a language
        // can place it where its grammar wants it.
        if (d.handSent)
            line = tr("%1, sent by hand").arg(line);
        if (d.acrossWater)
            line = tr("%1, across the water").arg(line);
        if (d.letterSpacingWpm > 0)
            line = tr("%1, letters spaced as at %2 wpm").arg(line).arg(d.letterSpacingWpm);
        if (!d.missed.isEmpty())
            line = tr("%1; most missed %2").arg(line, d.missed);
        new QListWidgetItem(line, m_drills);
    }
    if (m_drills->count() == 0)
        new QListWidgetItem(tr("No drills yet."), m_drills);
    m_sending->setTexts(m_store.lastSentTexts(kSentTexts));
    m_thresholds->setDays(study::flashDays(m_store),
                          QDateTime::fromMSecsSinceEpoch(m_overview.now).toLocalTime().date(),
                          mastery::kRecentDays);
    refreshHoists();

    m_startSequences->clear();
    for (const progress::SittingScore& s :
         m_store.lastSittings(study::start::kSource, kStartSequences))
        new QListWidgetItem(tr("%1: %2 of %3 questions right")
                                .arg(language::date(QDateTime::fromMSecsSinceEpoch(s.startedAt)))
                                .arg(s.right)
                                .arg(s.answers),
                            m_startSequences);
    if (m_startSequences->count() == 0)
        new QListWidgetItem(tr("No start sequences yet."), m_startSequences);
}

void ProgressWindow::setVision(colourvision::Deficiency vision)
{
    m_vision = vision;
    for (MasteryMap* map : {m_flags, m_signals, m_race})
        map->setVision(vision);
    for (FlagPicture* picture : findChildren<FlagPicture*>())
        picture->setVision(vision);
    static const char* const kLabels[] = {
        "",
        QT_TR_NOOP("The flags are shown as seen with protanopia (simulated)."),
        QT_TR_NOOP("The flags are shown as seen with deuteranopia (simulated)."),
        QT_TR_NOOP("The flags are shown as seen with tritanopia (simulated)."),
    };
    m_visionLabel->setText(tr(kLabels[int(vision)]));
    m_visionLabel->setVisible(vision != colourvision::Deficiency::None);
}

void ProgressWindow::refreshHoists()
{
    // One whole sentence per rule, in the order the store gives them.
    static const std::array<const char*, 4> kRuleLines = {
        QT_TR_NOOP("First substitute: %1 of %2 right (%3%)"),
        QT_TR_NOOP("Second substitute: %1 of %2 right (%3%)"),
        QT_TR_NOOP("Third substitute: %1 of %2 right (%3%)"),
        QT_TR_NOOP("Decimal point: %1 of %2 right (%3%)"),
    };
    QStringList lines;
    const QList<progress::RuleScore> scores = m_store.hoistRuleScores();
    for (int i = 0; i < scores.size() && i < int(kRuleLines.size()); ++i) {
        const progress::RuleScore& s = scores.at(i);
        if (s.answers > 0)
            lines << tr(kRuleLines.at(std::size_t(i)))
                         .arg(s.right)
                         .arg(s.answers)
                         .arg(qRound(100.0 * s.right / s.answers));
    }
    if (lines.isEmpty())
        lines << tr("No answers that needed a substitute or a decimal point yet.");
    m_hoistRules->setText(lines.join(QLatin1Char('\n')));

    m_hoistAnswers->clear();
    for (const progress::HoistAnswer& a : m_store.lastHoistAnswers(kHoistAnswers)) {
        const QString mark = a.correct ? QStringLiteral("\u2713") : QStringLiteral("\u2717");
        const QString line = a.kind == QLatin1String("make")
                                 ? tr("%1 Make the hoist of %2: %3").arg(mark, a.group, a.answer)
                                 : tr("%1 Read the hoist of %2: %3").arg(mark, a.group, a.answer);
        new QListWidgetItem(line, m_hoistAnswers);
    }
    if (m_hoistAnswers->count() == 0)
        new QListWidgetItem(tr("No hoist drills yet."), m_hoistAnswers);
}

void ProgressWindow::showDetails(MasteryCell* cell)
{
    m_details->setText(cell->details());
}

QMessageBox* ProgressWindow::message(QMessageBox::Icon icon, const QString& name,
                                     const QString& title, const QString& text)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::NoButton, this);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void ProgressWindow::exportProgress()
{
    auto* dialog = new QFileDialog(this, tr("Export progress to a folder"), QDir::homePath());
    dialog->setObjectName(QStringLiteral("exportFolder"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    connect(dialog, &QFileDialog::fileSelected, this, &ProgressWindow::exportTo);
    dialog->open();
}

void ProgressWindow::exportTo(const QString& dir)
{
    const QDir folder(dir);
    QStringList earlier;
    for (const QString& name : progress::Store::exportFiles())
        if (QFileInfo::exists(folder.filePath(name)))
            earlier << name;
    if (earlier.isEmpty()) {
        writeExport(dir);
        return;
    }
    QMessageBox* box = message(
        QMessageBox::Question, QStringLiteral("replaceExport"), tr("Replace the earlier export?"),
        tr("%1 already holds an export (%2). Replace it with the progress of now?")
            .arg(QDir::toNativeSeparators(dir), QLocale().createSeparatedList(earlier)));
    QPushButton* replace = box->addButton(tr("&Replace"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replace"));
    box->setDefaultButton(box->addButton(QMessageBox::Cancel));
    connect(box, &QMessageBox::finished, this, [this, box, replace, dir] {
        if (box->clickedButton() == replace)
            writeExport(dir);
    });
    box->open();
}

void ProgressWindow::writeExport(const QString& dir)
{
    QString error;
    if (m_store.exportCsv(dir, &error))
        message(QMessageBox::Information, QStringLiteral("exported"), tr("Progress exported"),
                tr("cards.csv and reviews.csv are in %1.").arg(QDir::toNativeSeparators(dir)))
            ->open();
    else
        message(QMessageBox::Warning, QStringLiteral("notExported"), tr("Progress not exported"),
                error)
            ->open();
}

void ProgressWindow::resetProgress()
{
    QMessageBox* box = message(
        QMessageBox::Question, QStringLiteral("confirmReset"), tr("Reset progress"),
        tr("Start afresh, as if no flag had ever been practised? The old progress file is kept "
           "beside the new one."));
    box->setStandardButtons(QMessageBox::Reset | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Cancel);
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->clickedButton() == box->button(QMessageBox::Reset))
            resetNow();
    });
    box->open();
}

void ProgressWindow::resetNow()
{
    const QSet<QString> before = resetFiles(m_store.path());
    const bool ok = m_store.resetProgress();
    const QSet<QString> moved = resetFiles(m_store.path()) - before;
    refresh();
    if (!ok) {
        message(QMessageBox::Warning, QStringLiteral("notReset"), tr("Progress not reset"),
                m_store.problem())
            ->open();
        return;
    }
    const QString text = moved.isEmpty()
                             ? tr("Progress starts afresh. There was no progress file to keep.")
                             : tr("Progress starts afresh. The old progress is kept in %1.")
                                   .arg(QDir::toNativeSeparators(*moved.cbegin()));
    message(QMessageBox::Information, QStringLiteral("reset"), tr("Progress reset"), text)->open();
}

void ProgressWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Answers given in other windows meanwhile show when the learner comes back; not when the
    // window has just read them (it is activated as it opens).
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        m_sinceRead.elapsed() > kFreshMs)
        refresh();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
