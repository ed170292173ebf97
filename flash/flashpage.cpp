#include "flash/flashpage.h"

#include "app/resulttable.h"
#include "codes/deck.h"
#include "flash/glimpseview.h"
#include "learning/practicesettings.h"
#include "morse/enginetimer.h"
#include "pictures/flagart.h"
#include "pictures/sight.h"
#include "progress/store.h"
#include "study/recorder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kToldMs = 1200; // the feedback shows this long before the next picture
// The sky the pictures are drawn on: a pale daylight blue.
const QColor kSky = QColor::fromRgb(sight::kDaySky);

// The setup's last choices, kept for the next round: what it shows ("flags", "hoists", "both")
// and how the flags are seen (a way of seeing's key, or "mixed").
constexpr auto kShowsSetting = "flash/shows";
constexpr auto kSeenSetting = "flash/seen";
constexpr auto kMixedKey = "mixed";

// The conditions offered, in the order listed (the clear drawing first).
struct Seen
{
    sight::Condition condition;
    const char* title;
};
constexpr auto kSeen = std::to_array<Seen>({
    {sight::Condition::Clear, QT_TRANSLATE_NOOP("FlashPage", "Clear")},
    {sight::Condition::Flying, QT_TRANSLATE_NOOP("FlashPage", "Flying in the wind")},
    {sight::Condition::Mirrored, QT_TRANSLATE_NOOP("FlashPage", "Seen from the other side")},
    {sight::Condition::Far, QT_TRANSLATE_NOOP("FlashPage", "Small and far away")},
    {sight::Condition::AgainstLight, QT_TRANSLATE_NOOP("FlashPage", "Against the light")},
    {sight::Condition::Dusk, QT_TRANSLATE_NOOP("FlashPage", "At dusk")},
});
static_assert(kSeen.size() == sight::kConditions.size() + 1);

// What a round shows, in the order listed.
struct Shows
{
    study::FlashShows shows;
    const char* key; // as the settings keep the last choice
    const char* title;
};
constexpr auto kShows = std::to_array<Shows>({
    {study::FlashShows::Flags, "flags", QT_TRANSLATE_NOOP("FlashPage", "Single flags")},
    {study::FlashShows::Hoists, "hoists", QT_TRANSLATE_NOOP("FlashPage", "Two-flag hoists")},
    {study::FlashShows::Both, "both",
     QT_TRANSLATE_NOOP("FlashPage", "Both, each timed on its own")},
});

QString seenTitle(sight::Condition condition)
{
    for (const Seen& s : kSeen)
        if (s.condition == condition)
            return QCoreApplication::translate("FlashPage", s.title);
    return {};
}

QLabel* wrappedLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    return label;
}

QString milliseconds(double ms)
{
    return QString::number(qRound(ms));
}

/** The item's flag, or its hoist, seen in `condition`, `size` pixels on the sky. */
QImage picture(const deck::Item& item, sight::Condition condition, quint32 seed, QSize size)
{
    QList<int> flags;
    for (FlagIndex f : deck::flags(item))
        flags << f;
    return item.isSignal() ? sight::renderHoist(flags, condition, seed, size, kSky)
                           : sight::render(flags.value(0), condition, seed, size, kSky);
}

} // namespace

FlashPage::FlashPage(progress::Store& store, std::unique_ptr<EngineTimer> timer, Clock clock,
                     quint32 seed, QWidget* parent)
    : StudyPage(parent), m_store(store), m_timer(timer ? std::move(timer) : makeQtEngineTimer()),
      m_clock(std::move(clock)), m_random(seed)
{
    setObjectName(QStringLiteral("flashPage"));
    setWindowTitle(tr("Pennolo flash round"));
    setFocusPolicy(Qt::StrongFocus);
    m_stages = new QStackedWidget(this);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_stages);
    m_stages->addWidget(buildSetup());
    m_stages->addWidget(buildRun());
    m_stages->addWidget(buildResult());
}

FlashPage::~FlashPage() = default;

QWidget* FlashPage::buildSetup()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* about = wrappedLabel(QStringLiteral("about"), page);
    about->setText(
        tr("Each flag or hoist is shown for a moment and then covered. Type its key, or the "
           "signal's two letters, as soon as you know it. After three right answers in a row "
           "the next picture shows for less time, after a wrong one for longer, until the round "
           "finds the shortest glimpse at which you still know four in five. A round takes sixty "
           "pictures or two minutes."));
    layout->addWidget(about);
    auto* form = new QFormLayout;
    m_shows = new QComboBox(page);
    m_shows->setObjectName(QStringLiteral("shows"));
    for (const Shows& s : kShows)
        m_shows->addItem(tr(s.title), int(s.shows));
    const QSettings settings;
    const QString lastShows = settings.value(QLatin1String(kShowsSetting)).toString();
    for (int i = 0; i < int(kShows.size()); ++i)
        if (lastShows == QLatin1String(kShows[i].key))
            m_shows->setCurrentIndex(i);
    m_shows->setAccessibleName(tr("What the round shows"));
    form->addRow(tr("S&how:"), m_shows);
    m_seen = new QComboBox(page);
    m_seen->setObjectName(QStringLiteral("seen"));
    for (const Seen& s : kSeen)
        m_seen->addItem(tr(s.title), int(s.condition));
    m_seen->addItem(tr("Mixed: a different way for each picture"), kMixed);
    const QString lastSeen = settings.value(QLatin1String(kSeenSetting)).toString();
    if (lastSeen == QLatin1String(kMixedKey))
        m_seen->setCurrentIndex(m_seen->findData(kMixed));
    else if (!lastSeen.isEmpty())
        m_seen->setCurrentIndex(std::max(0, m_seen->findData(int(sight::fromKey(lastSeen)))));
    m_seen->setAccessibleName(tr("How the flags are seen"));
    form->addRow(tr("S&een:"), m_seen);
    layout->addLayout(form);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(homeButton(page, tr("Ho&me")));
    buttons->addStretch();
    m_start = new QPushButton(tr("&Start"), page);
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setAccessibleName(tr("Start the flash round"));
    m_start->setDefault(true);
    m_start->setAutoDefault(true);
    connect(m_start, &QPushButton::clicked, this, [this] {
        const int seen = m_seen->currentData().toInt();
        QSettings settings;
        settings.setValue(QLatin1String(kShowsSetting),
                          QLatin1String(kShows[std::size_t(m_shows->currentIndex())].key));
        settings.setValue(
            QLatin1String(kSeenSetting),
            QLatin1String(seen == kMixed ? kMixedKey : sight::keyOf(sight::Condition(seen))));
        start(study::FlashShows(m_shows->currentData().toInt()), seen);
    });
    buttons->addWidget(m_start);
    layout->addLayout(buttons);
    return page;
}

QWidget* FlashPage::buildRun()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_header = wrappedLabel(QStringLiteral("header"), page);
    layout->addWidget(m_header);
    m_view = new GlimpseView(page);
    m_view->setObjectName(QStringLiteral("glimpse"));
    m_view->setAccessibleName(tr("The picture, shown for a moment and then covered"));
    layout->addWidget(m_view, 1);
    m_prompt = wrappedLabel(QStringLiteral("prompt"), page);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_prompt->setFont(big);
    layout->addWidget(m_prompt);
    m_typedLabel = wrappedLabel(QStringLiteral("typed"), page);
    m_typedLabel->setFont(big);
    layout->addWidget(m_typedLabel);
    m_feedback = wrappedLabel(QStringLiteral("feedback"), page);
    layout->addWidget(m_feedback);
    auto* buttons = new QHBoxLayout;
    auto* stop = new QPushButton(tr("S&top"), page);
    stop->setObjectName(QStringLiteral("stop"));
    stop->setAccessibleName(tr("Stop the round"));
    // Keys typed during the round answer; they never press a button.
    stop->setFocusPolicy(Qt::NoFocus);
    connect(stop, &QPushButton::clicked, this, &FlashPage::askToStop);
    buttons->addWidget(stop);
    buttons->addStretch();
    layout->addLayout(buttons);
    return page;
}

QWidget* FlashPage::buildResult()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_thresholds = wrappedLabel(QStringLiteral("thresholds"), page);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    m_thresholds->setFont(big);
    layout->addWidget(m_thresholds);
    m_table = new ResultTable(page);
    m_table->setObjectName(QStringLiteral("results"));
    m_table->setAccessibleName(tr("Your answers, each with the time its picture was shown"));
    layout->addWidget(m_table, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(homeButton(page, tr("Ho&me")));
    buttons->addStretch();
    m_again = new QPushButton(tr("&Again"), page);
    m_again->setObjectName(QStringLiteral("again"));
    m_again->setAccessibleName(tr("Another flash round"));
    m_again->setDefault(true);
    m_again->setAutoDefault(true);
    connect(m_again, &QPushButton::clicked, this, [this] { showSetup(); });
    buttons->addWidget(m_again);
    layout->addLayout(buttons);
    return page;
}

qint64 FlashPage::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

double FlashPage::frameMs() const
{
    const QScreen* shown = screen();
    const qreal rate = shown ? shown->refreshRate() : 0;
    return rate > 1 ? 1000.0 / rate : study::kDefaultFrameMs;
}

void FlashPage::showSetup()
{
    m_timer->stop();
    m_state = State::Setup;
    m_stages->setCurrentIndex(0);
    m_start->setFocus();
}

void FlashPage::start(study::FlashShows shows, int condition,
                      std::optional<QList<const courses::CourseRow*>> courses)
{
    const QList<const courses::CourseRow*> chosen =
        courses ? *courses : PracticeSettings::load().chosen();
    m_condition = condition;
    m_shownAsOf.clear();
    study::FlashDrill::Options options;
    options.startMs = now();
    options.frameMs = frameMs();
    m_drill = std::make_unique<study::FlashDrill>(
        study::flashTasks(study::flashItems(chosen, shows), m_random), options);
    m_recorder = std::make_unique<study::Recorder>(m_store, study::kFlashSource);
    m_stages->setCurrentIndex(1);
    setFocus();
    present();
}

void FlashPage::present()
{
    const study::Task* task = m_drill ? m_drill->current() : nullptr;
    if (!task) {
        showResult();
        return;
    }
    const bool hoist = study::glimpseOf(*task) == study::Glimpse::Hoist;
    const sight::Condition condition =
        m_condition == kMixed ? sight::kConditions[m_random.bounded(int(sight::kConditions.size()))]
                              : sight::Condition(m_condition);
    m_shownAs = int(condition);
    m_view->setImage(
        picture(*deck::item(task->item), condition, m_random.generate(), m_view->pixelSize()));
    m_header->setText(
        tr("Picture %1 of %2").arg(m_drill->round().number()).arg(study::kFlashItems));
    m_prompt->setText(hoist ? tr("Type the signal's two letters.") : tr("Type the flag's key."));
    m_typed.clear();
    m_typedLabel->clear();
    m_feedback->clear();
    m_state = State::Showing;
    m_shownAt = m_timer->now();
    m_timer->start(qRound(m_drill->displayMs()), [this] { cover(); });
}

void FlashPage::cover()
{
    if (m_state != State::Showing)
        return;
    m_timer->stop();
    m_view->setImage(GlimpseView::mask(m_view->pixelSize(), m_random.generate()));
    m_state = State::Covered;
}

void FlashPage::type(const QString& text)
{
    const study::Task* task = m_drill ? m_drill->current() : nullptr;
    if (!task || text.size() != 1 || !text.front().isPrint() || text.front().isSpace())
        return;
    // A key typed while the picture shows covers it: the answer is given.
    cover();
    m_typed += text.toUpper();
    m_typedLabel->setText(m_typed);
    const int keys = study::glimpseOf(*task) == study::Glimpse::Hoist ? 2 : 1;
    if (m_typed.size() >= keys)
        answer();
}

void FlashPage::answer()
{
    const study::Task* task = m_drill->current();
    const deck::Item asked = *deck::item(task->item);
    const double shownMs = m_drill->displayMs();
    const sight::Condition seen = sight::Condition(m_shownAs);
    const study::Answer* given = m_drill->answer(
        *m_recorder, m_typed, m_timer->now() - m_shownAt, now(),
        seen == sight::Condition::Clear ? QString() : QString::fromLatin1(sight::keyOf(seen)));
    if (!given)
        return;
    m_shownAsOf << m_shownAs;
    const QString shown = tr("Shown for %1 ms.").arg(milliseconds(shownMs));
    QString text = given->mark.right
                       ? tr("\u2713 Right: %1. %2").arg(deck::name(asked), shown)
                       : tr("\u2717 It was %1, not %2. %3").arg(deck::name(asked), m_typed, shown);
    if (!given->saved)
        text +=
            QLatin1Char(' ') + tr("This answer could not be saved: %1").arg(m_recorder->problem());
    m_feedback->setText(text);
    m_feedback->setAccessibleName(text);
    // The answer is told beside the clear picture of what was shown.
    m_view->setImage(picture(asked, sight::Condition::Clear, 0, m_view->pixelSize()));
    m_state = State::Told;
    m_timer->start(kToldMs, [this] { next(); });
}

void FlashPage::next()
{
    m_timer->stop();
    if (!m_drill || m_drill->finished())
        showResult();
    else
        present();
}

QString FlashPage::thresholdText(study::Glimpse glimpse) const
{
    const bool flags = glimpse == study::Glimpse::Flag;
    const std::optional<double> threshold = m_drill->staircase(glimpse).thresholdMs();
    if (!threshold)
        return flags ? tr("Single flags: the display time did not settle (it turned fewer than six "
                          "times between shorter and longer).")
                     : tr("Two-flag hoists: the display time did not settle (it turned fewer than "
                          "six times between shorter and longer).");
    return flags ? tr("Single flags: you know four in five at a glimpse of %1 ms.")
                       .arg(milliseconds(*threshold))
                 : tr("Two-flag hoists: you know four in five at a glimpse of %1 ms.")
                       .arg(milliseconds(*threshold));
}

void FlashPage::showResult()
{
    m_timer->stop();
    m_state = State::Result;
    QStringList lines;
    for (study::Glimpse glimpse : {study::Glimpse::Flag, study::Glimpse::Hoist})
        if (m_drill && m_drill->shows(glimpse))
            lines << thresholdText(glimpse);
    m_thresholds->setText(lines.join(QLatin1Char('\n')));
    m_thresholds->setAccessibleName(lines.join(QLatin1Char(' ')));
    QList<ResultRow> rows;
    if (m_drill)
        for (qsizetype i = 0; i < m_drill->round().answers().size(); ++i) {
            const study::Answer& a = m_drill->round().answers()[i];
            const deck::Item item = *deck::item(a.task.item);
            ResultRow row;
            const QString shown = milliseconds(m_drill->shownMs().value(i));
            const sight::Condition seen = sight::Condition(m_shownAsOf.value(i));
            row.asked =
                seen == sight::Condition::Clear
                    ? tr("%1, shown for %2 ms").arg(deck::name(item), shown)
                    : tr("%1 (%2), shown for %3 ms").arg(deck::name(item), seenTitle(seen), shown);
            if (item.isFlag())
                row.askedIcon = flagart::icon(item.flag);
            const std::optional<deck::Item> given = deck::item(a.mark.given);
            row.given = given ? deck::name(*given) : a.mark.given;
            row.expected = deck::name(item);
            row.right = a.mark.right;
            rows << row;
        }
    m_table->setRows(rows);
    m_stages->setCurrentIndex(2);
    m_again->setFocus();
}

void FlashPage::askToStop()
{
    // Nothing moves on while the learner is asked: the picture is covered, the feedback stays.
    cover();
    m_timer->stop();
    askBeforeLeaving(this, windowTitle(), leavingLoses(), tr("&Stop the round"), tr("&Go on"),
                     [this] { showSetup(); });
}

QString FlashPage::leavingLoses() const
{
    if (m_state == State::Setup || m_state == State::Result)
        return {};
    return tr("The flash round under way stops without its threshold; the answers given so far "
              "stay in your progress.");
}

void FlashPage::leave()
{
    showSetup();
}

void FlashPage::keyPressEvent(QKeyEvent* event)
{
    switch (m_state) {
    case State::Setup:
    case State::Result:
        if (event->key() == Qt::Key_Escape) {
            emit homeRequested();
            return;
        }
        // Enter from anywhere on the page (a list chosen from, say) reaches its default button.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            (m_state == State::Setup ? m_start : m_again)->click();
            return;
        }
        break;
    case State::Showing:
    case State::Covered:
    case State::Told:
        if (event->key() == Qt::Key_Escape) {
            askToStop();
            return;
        }
        if (m_state == State::Told) {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                event->key() == Qt::Key_Space)
                next();
            return;
        }
        if (event->key() == Qt::Key_Backspace) {
            m_typed.chop(1);
            m_typedLabel->setText(m_typed);
            return;
        }
        // A key with Ctrl, Alt or Meta is a shortcut, never an answer.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        type(event->text());
        return;
    }
    StudyPage::keyPressEvent(event);
}
