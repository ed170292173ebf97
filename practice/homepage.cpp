#include "practice/homepage.h"

#include "app/daychart.h"
#include "codes/courses.h"
#include "language/language.h"
#include "learning/home.h"
#include "learning/readiness.h"
#include "practice/flagpicture.h"
#include "practice/learnerspairs.h"
#include "progress/store.h"
#include "study/cardsource.h"
#include "study/speed.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct FeatureRow
{
    HomePage::Feature feature;
    const char* objectName;
    const char* label;
    const char* accessibleName;
};

// The feature buttons in reading order, after Practice. Windows that come later (the hoists)
// add theirs with addFeatureButton(), after these and ahead of Close.
// clang-format off
constexpr auto kFeatures = std::to_array<FeatureRow>({
    {HomePage::Feature::Exam,          "exam",          QT_TRANSLATE_NOOP("HomePage", "&Exam…"),             QT_TRANSLATE_NOOP("HomePage", "Sit an exam")},
    {HomePage::Feature::SignalLamp,    "signalLamp",    QT_TRANSLATE_NOOP("HomePage", "Signal &lamp…"),      QT_TRANSLATE_NOOP("HomePage", "Signal-lamp drill")},
    {HomePage::Feature::HoistDrill,    "hoistDrill",    QT_TRANSLATE_NOOP("HomePage", "Hoist &drill…"),      QT_TRANSLATE_NOOP("HomePage", "Hoist drill")},
    {HomePage::Feature::Progress,      "openProgress",  QT_TRANSLATE_NOOP("HomePage", "P&rogress…"),         QT_TRANSLATE_NOOP("HomePage", "Show progress")},
    {HomePage::Feature::PrintCards,    "printCards",    QT_TRANSLATE_NOOP("HomePage", "Print &flashcards…"), QT_TRANSLATE_NOOP("HomePage", "Print flashcards")},
    {HomePage::Feature::FlagBoard,     "flagBoard",     QT_TRANSLATE_NOOP("HomePage", "Flag &board"),        QT_TRANSLATE_NOOP("HomePage", "Open the flag board")},
    {HomePage::Feature::TwoFlag,       "twoFlag",       QT_TRANSLATE_NOOP("HomePage", "&Two-flag signals"),  QT_TRANSLATE_NOOP("HomePage", "Two-flag signals")},
    {HomePage::Feature::MorseSettings, "morseSettings", QT_TRANSLATE_NOOP("HomePage", "&Morse settings…"),   QT_TRANSLATE_NOOP("HomePage", "Morse settings")},
    {HomePage::Feature::Preferences,   "preferences",   QT_TRANSLATE_NOOP("HomePage", "Prefere&nces…"),      QT_TRANSLATE_NOOP("HomePage", "Preferences")},
    {HomePage::Feature::Guide,         "guide",         QT_TRANSLATE_NOOP("HomePage", "&Guide"),             QT_TRANSLATE_NOOP("HomePage", "Guide")},
});
// clang-format on
static_assert(kFeatures.size() == 10);

constexpr int kButtonColumns = 4;
constexpr int kPercent = 100;
constexpr qreal kTitleScale = 1.6;
constexpr qreal kPracticeScale = 1.3;
constexpr int kPictureMinimumHeight = 48;
constexpr int kPictureMinimumWidth = 40;
// The widths of the left column (courses, pictures) and the right one (today, the days).
constexpr int kLeftStretch = 3;
constexpr int kRightStretch = 2;
// A name under a picture wraps onto two lines at most.
constexpr int kNameLines = 2;

QFont scaled(QFont font, qreal factor, bool bold)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* wrappingLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

HomePage::HomePage(progress::Store& store, Clock clock, QWidget* parent)
    : QWidget(parent), m_store(store), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("home"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Your practice"), this);
    title->setFont(scaled(title->font(), kTitleScale, true));
    layout->addWidget(title);

    m_problem = wrappingLabel("storeProblem", this);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problem->hide();
    layout->addWidget(m_problem);
    // A failure to save shows while it lasts: the store clears it once a save succeeds.
    connect(&m_store, &progress::Store::problemChanged, this, [this](const QString& problem) {
        m_problem->setText(problem);
        m_problem->setVisible(!problem.isEmpty());
    });

    // The page's figures scroll when the window is too small for them all, rather than being
    // squeezed until titles are cut and letters lose their bottoms. The courses take the height
    // their titles need, wrapped; the pictures the rest. Two rows of their own rather than one
    // grid: a grid would ask its pictures' full height as well before anything else, and squeeze
    // every text on a small screen.
    auto* figures = new QWidget(this);
    figures->setObjectName(QStringLiteral("figures"));
    auto* rows = new QVBoxLayout(figures);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(buildCourses(), kLeftStretch);
    top->addWidget(buildToday(), kRightStretch);
    rows->addLayout(top);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildNextItems(), kLeftStretch);
    bottom->addWidget(buildDays(), kRightStretch);
    rows->addLayout(bottom, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("figuresScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(figures);
    layout->addWidget(scroll, 1);

    m_summary = wrappingLabel("startSummary", this);
    m_summary->setAccessibleName(tr("What is due"));
    layout->addWidget(m_summary);
    layout->addLayout(buildButtons());
    orderFocus();
}

namespace {

// A course's title beside its box, wrapping where a long title would not fit the page; a click on
// it ticks the box as a click on the box's own text would.
class CourseTitle : public QLabel
{
public:
    CourseTitle(const QString& text, QCheckBox* box, QWidget* parent)
        : QLabel(text, parent), m_box(box)
    {
        setWordWrap(true);
        setBuddy(box);
        // Wide, and as high as its wrapped lines need: the course list asks its height for the
        // width it gets.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (m_box->isEnabled() && rect().contains(event->position().toPoint()))
            m_box->click();
    }

private:
    QCheckBox* m_box;
};

} // namespace

QWidget* HomePage::buildCourses()
{
    auto* box = new QGroupBox(tr("Your courses"), this);
    box->setObjectName(QStringLiteral("courses"));
    auto* grid = new QGridLayout(box);
    // The rows close together, so that every course fits an 800x600 screen with the rest.
    constexpr int kRowSpacing = 1;
    grid->setVerticalSpacing(kRowSpacing);
    int row = 0;
    for (const courses::CourseRow& course : courses::kCourses) {
        CourseRow entry;
        entry.box = new QCheckBox(box);
        entry.box->setObjectName(QStringLiteral("course-") + courses::id(course));
        entry.box->setAccessibleName(courses::title(course));
        connect(entry.box, &QCheckBox::toggled, this, &HomePage::courseToggled);
        entry.bar = new QProgressBar(box);
        entry.bar->setRange(0, kPercent);
        entry.bar->setFormat(tr("%p %"));
        // The bar may narrow down to twice its figure, so that a long course title keeps its room.
        const QString full =
            entry.bar->format().replace(QLatin1String("%p"), QString::number(kPercent));
        entry.bar->setMinimumWidth(2 * entry.bar->fontMetrics().horizontalAdvance(full));
        entry.bar->setAccessibleName(tr("Readiness for %1").arg(courses::title(course)));
        entry.fluent = new QLabel(box);
        entry.fluent->setObjectName(QStringLiteral("fluent-") + courses::id(course));
        entry.verdict = new QLabel(box);
        auto* title = new CourseTitle(courses::title(course), entry.box, box);
        title->setObjectName(QStringLiteral("courseTitle-") + courses::id(course));
        grid->addWidget(entry.box, row, 0);
        grid->addWidget(title, row, 1);
        grid->addWidget(entry.bar, row, 2);
        grid->addWidget(entry.fluent, row, 3);
        grid->addWidget(entry.verdict, row, 4);
        m_courses.append(entry);
        ++row;
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    return box;
}

QWidget* HomePage::buildToday()
{
    auto* box = new QGroupBox(tr("Today"), this);
    auto* layout = new QVBoxLayout(box);
    m_examDate = wrappingLabel("examDate", box);
    m_due = wrappingLabel("due", box);
    m_newLeft = wrappingLabel("newLeft", box);
    m_nextDue = wrappingLabel("nextDue", box);
    m_streak = wrappingLabel("streak", box);
    const QFont big = scaled(m_due->font(), 1.2, false);
    for (QLabel* label : {m_examDate, m_due, m_newLeft, m_nextDue, m_streak}) {
        label->setFont(big);
        layout->addWidget(label);
    }
    layout->addStretch();
    return box;
}

namespace {

// A text that wraps within a room of a few lines, asked for outright: the row of pictures it
// stands in then gives way on a small screen, where a height asked for its width would be
// granted before the course titles above it get theirs.
class LinesLabel : public QLabel
{
public:
    LinesLabel(int lines, QWidget* parent) : QLabel(parent)
    {
        setWordWrap(true);
        setMinimumHeight(lines * fontMetrics().lineSpacing());
    }
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

QWidget* HomePage::buildNextItems()
{
    auto* box = new QGroupBox(tr("Coming next"), this);
    box->setObjectName(QStringLiteral("nextItems"));
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < home::kNextItems; ++i) {
        auto* picture = new FlagPicture(box);
        // Narrower than a flag picture elsewhere: five of them and the chart fit the page's
        // least width.
        picture->setMinimumSize(kPictureMinimumWidth, kPictureMinimumHeight);
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* name = new LinesLabel(kNameLines, box);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        grid->addWidget(picture, 0, i);
        grid->addWidget(name, 1, i);
        grid->setColumnStretch(i, 1);
        m_nextPictures.append(picture);
        m_nextNames.append(name);
    }
    // Shown in place of the pictures, in their room.
    m_nothingNew = new LinesLabel(kNameLines, box);
    m_nothingNew->setObjectName(QStringLiteral("nothingNew"));
    m_nothingNew->setText(tr("Every card of your courses has been started."));
    grid->addWidget(m_nothingNew, 2, 0, 1, home::kNextItems);
    grid->setRowStretch(0, 1);
    return box;
}

QWidget* HomePage::buildDays()
{
    auto* box = new QGroupBox(tr("Answers over the last %1 days").arg(home::kStripDays), this);
    auto* layout = new QVBoxLayout(box);
    m_days = new DayChart(box);
    m_days->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_days);
    return box;
}

QLayout* HomePage::buildButtons()
{
    auto* row = new QHBoxLayout;
    m_practice = new QPushButton(tr("&Practice"), this);
    m_practice->setObjectName(QStringLiteral("start"));
    m_practice->setAccessibleName(tr("Start practice"));
    m_practice->setToolTip(tr("Starts a session of the cards due and new ones (Enter)."));
    m_practice->setDefault(true);
    m_practice->setAutoDefault(true);
    m_practice->setFont(scaled(m_practice->font(), kPracticeScale, true));
    m_practice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(m_practice, &QPushButton::clicked, this, &HomePage::practiseRequested);
    row->addWidget(m_practice, 1);
    // Beside Practice, which then is off: the cards that fall due soonest, then new ones.
    m_practiseMore = new QPushButton(tr("Practise m&ore"), this);
    m_practiseMore->setObjectName(QStringLiteral("practiseMore"));
    m_practiseMore->setAccessibleName(tr("Practise ahead of time"));
    m_practiseMore->setAutoDefault(true);
    m_practiseMore->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_practiseMore->hide();
    connect(m_practiseMore, &QPushButton::clicked, this, &HomePage::practiseAheadRequested);
    row->addWidget(m_practiseMore);

    m_buttons = new QGridLayout;
    for (const FeatureRow& feature : kFeatures) {
        auto* button = new QPushButton(tr(feature.label), this);
        button->setObjectName(QLatin1String(feature.objectName));
        button->setAccessibleName(tr(feature.accessibleName));
        const Feature which = feature.feature;
        connect(button, &QPushButton::clicked, this,
                [this, which] { emit featureRequested(which); });
        m_featureButtons.append(button);
    }
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(tr("Close"));
    connect(close, &QPushButton::clicked, this, &HomePage::closeRequested);
    m_featureButtons.append(close);
    placeButtons();
    row->addLayout(m_buttons, 4);
    return row;
}

void HomePage::placeButtons()
{
    for (QPushButton* b : std::as_const(m_featureButtons))
        m_buttons->removeWidget(b);
    for (qsizetype i = 0; i < m_featureButtons.size(); ++i)
        m_buttons->addWidget(m_featureButtons[i], int(i / m_buttonColumns),
                             int(i % m_buttonColumns));
}

int HomePage::buttonColumnsFor(int width) const
{
    // As many columns as the page's width holds with every button's text whole, at most
    // kButtonColumns.
    const QMargins margins = layout()->contentsMargins();
    const int spacing = m_buttons->horizontalSpacing();
    for (int columns = kButtonColumns; columns > 1; --columns) {
        int needed = margins.left() + margins.right() + m_practice->minimumSizeHint().width() +
                     m_practiseMore->minimumSizeHint().width() + 2 * layout()->spacing() +
                     (columns - 1) * spacing;
        for (int column = 0; column < columns; ++column) {
            int widest = 0;
            for (qsizetype i = column; i < m_featureButtons.size(); i += columns)
                widest = std::max(widest, m_featureButtons[i]->sizeHint().width());
            needed += widest;
        }
        if (needed <= width)
            return columns;
    }
    return 1;
}

void HomePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int columns = buttonColumnsFor(width());
    if (columns != m_buttonColumns) {
        m_buttonColumns = columns;
        placeButtons();
    }
}

void HomePage::addFeatureButton(QPushButton* button)
{
    button->setParent(this);
    m_featureButtons.insert(m_featureButtons.size() - 1, button);
    placeButtons();
    button->show();
    orderFocus();
}

void HomePage::orderFocus()
{
    // The focus moves as the page reads: the courses, Practice, then the buttons row by row.
    QList<QWidget*> order;
    for (const CourseRow& course : std::as_const(m_courses))
        order.append(course.box);
    order.append(m_practice);
    order.append(m_practiseMore);
    for (QPushButton* button : std::as_const(m_featureButtons))
        order.append(button);
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void HomePage::focusFirst()
{
    if (m_practice->isEnabled())
        m_practice->setFocus();
    else if (m_practiseMore->isVisible())
        m_practiseMore->setFocus();
    else if (!m_courses.isEmpty())
        m_courses.front().box->setFocus();
}

void HomePage::keyPressEvent(QKeyEvent* event)
{
    // Enter starts practice wherever the focus is, unless a button took it for itself; with
    // nothing due, it practises ahead of time.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (m_practice->isEnabled()) {
            m_practice->click();
            return;
        }
        if (m_practiseMore->isVisibleTo(this)) {
            m_practiseMore->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void HomePage::courseToggled()
{
    PracticeSettings settings = PracticeSettings::load();
    QStringList ids;
    for (qsizetype i = 0; i < m_courses.size(); ++i)
        if (m_courses[i].box->isChecked())
            ids.append(courses::id(courses::kCourses[std::size_t(i)]));
    if (ids.isEmpty()) {
        // One course stays chosen: the box unticked last is ticked again.
        refresh();
        return;
    }
    settings.courses = ids;
    settings.save();
    refresh();
}

void HomePage::refresh()
{
    const QString problem = m_store.problem();
    m_problem->setVisible(!problem.isEmpty());
    m_problem->setText(problem);

    const qint64 now = m_clock();
    const PracticeSettings settings = PracticeSettings::load();
    const home::Figures figures = home::read(m_store, settings, now, itemsLookingTheSame());

    // Fluent: each card's last answers right and in time, whether or not they grade answers.
    const QSet<study::CardName> fluent =
        study::fluentCards(m_store, study::speedLimits(settings, m_store));
    QStringList others;
    for (qsizetype i = 0; i < m_courses.size() && i < figures.courses.size(); ++i) {
        const home::CourseReadiness& c = figures.courses[i];
        const CourseRow& row = m_courses[i];
        const QSignalBlocker blocker(row.box);
        row.box->setChecked(c.chosen);
        row.bar->setEnabled(c.chosen);
        row.bar->setValue(int(std::lround(c.readiness * kPercent)));
        const bool ready = c.chosen && c.readiness >= readiness::kExamReady;
        row.verdict->setText(ready ? tr("✓ Exam ready") : QString());
        row.bar->setAccessibleDescription(ready
                                              ? tr("%1 % ready: exam ready.").arg(row.bar->value())
                                              : tr("%1 % ready.").arg(row.bar->value()));
        const QList<deck::Card> cards = courses::cards(*c.course);
        QSet<QString> items;
        for (const deck::Card& card : cards)
            items.insert(card.item.id);
        const qsizetype known = study::fluentItems(cards, fluent).size();
        row.fluent->setEnabled(c.chosen);
        row.fluent->setText(tr("%1 of %2 fluent").arg(known).arg(items.size()));
        row.fluent->setToolTip(tr("Items whose every card was answered right and in time the "
                                  "last three times."));
        row.bar->setAccessibleDescription(
            row.bar->accessibleDescription() + QLatin1Char(' ') +
            tr("%1 of %2 items fluent.").arg(known).arg(items.size()));
        if (!c.chosen)
            others.append(courses::title(*c.course));
    }

    const QLocale locale;
    if (figures.daysLeft) {
        m_examDate->setText(*figures.daysLeft == 0
                                ? tr("The exam is today.")
                                : tr("Days left to the exam: %n", nullptr, *figures.daysLeft));
    }
    m_examDate->setVisible(figures.daysLeft.has_value());
    m_due->setText(tr("Cards due now: %n", nullptr, figures.due));
    m_newLeft->setText(tr("New cards left today: %n", nullptr, figures.newLeft));
    const QString when = figures.nextDue
                             ? language::date(QDateTime::fromMSecsSinceEpoch(*figures.nextDue))
                             : QString();
    m_nextDue->setText(figures.nextDue ? tr("The next card falls due %1.").arg(when)
                                       : tr("No card is waiting to fall due."));
    m_streak->setText(tr("Days practised in a row: %n", nullptr, figures.streak));

    const bool nothing = figures.due == 0 && figures.newLeft == 0;
    QString summary;
    if (nothing) {
        summary = figures.nextDue
                      ? tr("Nothing is due in your courses and no new card is left for today. "
                           "The next card falls due %1.")
                            .arg(when)
                      : tr("Nothing is due in your courses and no new card is left for today.");
        if (!others.isEmpty())
            summary += QLatin1Char(' ') + tr("Tick another course to practise more: %1.")
                                              .arg(locale.createSeparatedList(others));
    }
    // With nothing due, the cards that fall due soonest can be practised now.
    const int ahead = nothing ? int(study::ahead(study::known(m_store), now, settings.questions,
                                                 courses::cards(settings.chosen()))
                                        .cards.size())
                              : 0;
    if (ahead > 0) {
        const QString more = ahead == 1
                                 ? tr("Practise more: one card ahead of time.")
                                 : tr("Practise more: %n cards ahead of time.", nullptr, ahead);
        summary += QLatin1Char(' ') + more;
        m_practiseMore->setAccessibleDescription(more);
    }
    m_practiseMore->setVisible(ahead > 0);
    m_practiseMore->setDefault(ahead > 0);
    m_summary->setText(summary);
    m_summary->setVisible(nothing);
    m_practice->setEnabled(!nothing);

    for (qsizetype i = 0; i < m_nextPictures.size(); ++i) {
        const bool shown = i < figures.nextItems.size();
        m_nextPictures[i]->setVisible(shown);
        m_nextNames[i]->setVisible(shown);
        if (shown) {
            const deck::Item& item = figures.nextItems[i];
            m_nextPictures[i]->setFlags(deck::flags(item));
            m_nextNames[i]->setText(deck::name(item));
        }
    }
    m_nothingNew->setVisible(figures.nextItems.isEmpty());
    m_days->setDays(figures.days);
}

void HomePage::setPracticeEnabled(bool enabled)
{
    m_practice->setEnabled(enabled);
}
