#include "settings/preferencesdialog.h"

#include "language/language.h"
#include "sending/sendingplan.h"
#include "settings/dialogparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using dialogparts::named;

constexpr int kPercent = 100;
constexpr int kCourseColumns = 2;

// A course's title beside its box, which a click on it toggles as a click on the box does: on
// one line where the dialog has room, wrapped where it has not (a narrow screen, a long title).
class CourseTitle : public QLabel
{
public:
    CourseTitle(QCheckBox* box, QWidget* parent) : QLabel(box->accessibleName(), parent), m_box(box)
    {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins();
        const int line = fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right();
        return {line, heightForWidth(line)};
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_box->click();
        QLabel::mouseReleaseEvent(event);
    }

private:
    QCheckBox* m_box;
};

} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(tr("Preferences"));
    setAccessibleName(tr("Preferences"));

    // The courses in two columns, read row by row, their titles wrapped where the screen is
    // narrow, so that the dialog fits a small screen.
    auto* coursesBox = new QGroupBox(tr("Courses"), this);
    auto* coursesLayout = new QGridLayout(coursesBox);
    for (const courses::CourseRow& course : courses::kCourses) {
        auto* box = named(new QCheckBox(coursesBox),
                          qPrintable(QStringLiteral("course-") + courses::id(course)),
                          courses::title(course));
        connect(box, &QCheckBox::toggled, this, &PreferencesDialog::apply);
        const int i = int(m_courses.size());
        const int column = 2 * (i % kCourseColumns);
        coursesLayout->addWidget(box, i / kCourseColumns, column, Qt::AlignTop);
        auto* title = new CourseTitle(box, coursesBox);
        title->setObjectName(QStringLiteral("title-") + courses::id(course));
        coursesLayout->addWidget(title, i / kCourseColumns, column + 1);
        coursesLayout->setColumnStretch(column + 1, 1);
        m_courses.append(box);
    }

    m_hasExamDate = named(new QCheckBox(tr("I have an e&xam on"), this), "hasExamDate",
                          tr("I have an exam date"));
    m_examDate = named(new QDateEdit(this), "examDate", tr("Exam date"));
    m_examDate->setCalendarPopup(true);
    m_examDate->setDisplayFormat(language::dateFormat());
    auto* examRow = new QHBoxLayout;
    examRow->addWidget(m_hasExamDate);
    examRow->addWidget(m_examDate, 1);

    m_questions = named(new QSpinBox(this), "questions", tr("Questions per session"));
    m_questions->setRange(PracticeSettings::kMinQuestions, PracticeSettings::kMaxQuestions);
    m_newPerDay = named(new QSpinBox(this), "newPerDay", tr("New cards per day"));
    m_newPerDay->setRange(PracticeSettings::kMinNewPerDay, PracticeSettings::kMaxNewPerDay);
    m_retention = named(new QSpinBox(this), "retention", tr("Desired retention"));
    m_retention->setRange(int(std::lround(PracticeSettings::kMinRetention * kPercent)),
                          int(std::lround(PracticeSettings::kMaxRetention * kPercent)));
    m_retention->setSuffix(tr(" %"));
    auto* tradeOff = new QLabel(tr("The share of cards you should still know when they come back. "
                                   "Higher means fewer cards forgotten, at the price of more "
                                   "reviews."),
                                this);
    tradeOff->setObjectName(QStringLiteral("retentionNote"));
    tradeOff->setWordWrap(true);

    m_gradeBySpeed = named(new QCheckBox(tr("Count right but slow answers as &hard"), this),
                           "gradeBySpeed", tr("Count right but slow answers as hard"));
    auto* speedNote = new QLabel(
        tr("A slow answer is slower than the limit for its kind of question: 3 seconds for a "
           "flag's name, 6 for a meaning. The limits grow to your own pace as you answer, and "
           "grading by time is off while a screen reader is in use."),
        this);
    speedNote->setObjectName(QStringLiteral("speedNote"));
    speedNote->setWordWrap(true);

    m_seenConditions = named(new QCheckBox(tr("Show flags as they are really s&een"), this),
                             "seenConditions", tr("Show flags as they are really seen"));
    auto* seenNote = new QLabel(
        tr("In practice, a flag asked about is then shown flying in the wind, from the other "
           "side, far away, against the light or at dusk, as a signaller sees it."),
        this);
    seenNote->setObjectName(QStringLiteral("seenNote"));
    seenNote->setWordWrap(true);

    m_language = named(new QComboBox(this), "language", tr("Language"));
    m_language->addItem(tr("System default"), QString());
    for (const QString& code : language::codes())
        m_language->addItem(language::autonym(code), code);
    auto* languageNote =
        new QLabel(tr("A new language takes effect the next time Pennolo starts."), this);
    languageNote->setObjectName(QStringLiteral("languageNote"));
    languageNote->setWordWrap(true);

    // Colour vision: the learner's own, and the one the flags of the progress window, the
    // flashcards and the guide are shown as (practice always shows the true colours).
    m_myVision = named(new QComboBox(this), "myVision", tr("My colour vision"));
    m_myVision->addItem(tr("Typical"), QString());
    m_myVision->addItem(tr("Red-weak or red-blind (protan)"), QStringLiteral("protan"));
    m_myVision->addItem(tr("Green-weak or green-blind (deutan)"), QStringLiteral("deutan"));
    m_myVision->addItem(tr("Blue-weak or blue-blind (tritan)"), QStringLiteral("tritan"));
    m_seeAs = named(new QComboBox(this), "seeAs", tr("See the flags as others see them"));
    m_seeAs->addItem(tr("True colours"), QString());
    m_seeAs->addItem(tr("As with protanopia (simulated)"), QStringLiteral("protan"));
    m_seeAs->addItem(tr("As with deuteranopia (simulated)"), QStringLiteral("deutan"));
    m_seeAs->addItem(tr("As with tritanopia (simulated)"), QStringLiteral("tritan"));
    auto* visionNote = new QLabel(tr("Pairs of flags that look the same to you are not drilled. "
                                     "Seeing as others see changes the pictures of the progress "
                                     "window, the printed flashcards and the guide; practice "
                                     "always shows the true colours."),
                                  this);
    visionNote->setObjectName(QStringLiteral("visionNote"));
    visionNote->setWordWrap(true);
    const VisionSettings vision = VisionSettings::load();
    m_myVision->setCurrentIndex(std::max(0, m_myVision->findData(vision.mine)));
    m_seeAs->setCurrentIndex(std::max(0, m_seeAs->findData(vision.seeAs)));
    for (QComboBox* box : {m_myVision, m_seeAs})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            const VisionSettings chosen{m_myVision->currentData().toString(),
                                        m_seeAs->currentData().toString()};
            chosen.save();
            emit visionChanged(chosen);
        });

    auto* morse =
        named(new QPushButton(tr("&Morse settings…"), this), "morseSettings", tr("Morse settings"));
    morse->setAutoDefault(false);
    connect(morse, &QPushButton::clicked, this, &PreferencesDialog::morseSettingsRequested);

    // The key that keys Morse on the sending page besides the space bar: one key, kept at once.
    m_sendingKey = new QKeySequenceEdit(this);
    m_sendingKey->setObjectName(QStringLiteral("sendingKey"));
    m_sendingKey->setAccessibleName(tr("Key for sending Morse, besides the space bar"));
    m_sendingKey->setClearButtonEnabled(true);
    connect(m_sendingKey, &QKeySequenceEdit::editingFinished, this, [this] {
        const QKeySequence typed = m_sendingKey->keySequence();
        const QKeySequence one = typed.isEmpty() ? QKeySequence() : QKeySequence(typed[0]);
        if (one != typed)
            m_sendingKey->setKeySequence(one);
        QSettings().setValue(QLatin1String(sending::kKeySetting),
                             one.toString(QKeySequence::PortableText));
    });
    auto* sendingNote = new QLabel(
        tr("Sending Morse, this key keys as the space bar and the left mouse button on the lamp "
           "do (a hand key wired as a keyboard, for one)."),
        this);
    sendingNote->setWordWrap(true);
    auto* sync = named(new QPushButton(tr("Keep progress in step through a &folder…"), this),
                       "syncSettings", tr("Keep progress in step through a folder"));
    sync->setAutoDefault(false);
    connect(sync, &QPushButton::clicked, this, &PreferencesDialog::syncRequested);

    m_form = new QFormLayout;
    m_form->addRow(tr("Exam date:"), examRow);
    m_form->addRow(tr("&Questions per session:"), m_questions);
    m_form->addRow(tr("&New cards per day:"), m_newPerDay);
    m_form->addRow(tr("Desired &retention:"), m_retention);
    m_form->addRow(QString(), tradeOff);
    m_form->addRow(tr("Speed:"), m_gradeBySpeed);
    m_form->addRow(QString(), speedNote);
    m_form->addRow(tr("Pictures:"), m_seenConditions);
    m_form->addRow(QString(), seenNote);
    m_form->addRow(tr("&Language:"), m_language);
    m_form->addRow(QString(), languageNote);
    m_form->addRow(tr("My colour &vision:"), m_myVision);
    m_form->addRow(tr("See flags a&s:"), m_seeAs);
    m_form->addRow(QString(), visionNote);
    m_form->addRow(tr("Morse code:"), morse);
    m_form->addRow(tr("Sending &key:"), m_sendingKey);
    m_form->addRow(QString(), sendingNote);
    m_form->addRow(tr("Other computers:"), sync);

    QDialogButtonBox* buttons = dialogparts::closeButtons(this);

    // The choices scroll on a small screen; Close stays in view.
    auto* choices = new QWidget;
    auto* choicesLayout = new QVBoxLayout(choices);
    choicesLayout->setContentsMargins(0, 0, 0, 0);
    choicesLayout->addWidget(coursesBox);
    choicesLayout->addLayout(m_form);
    choicesLayout->addStretch();
    coursesBox->setParent(choices);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("choices"));
    scroll->setAccessibleName(tr("Preferences"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(choices);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);

    connect(m_hasExamDate, &QCheckBox::toggled, this, [this](bool on) {
        m_examDate->setEnabled(on);
        apply();
    });
    connect(m_examDate, &QDateEdit::dateChanged, this, &PreferencesDialog::apply);
    connect(m_questions, &QSpinBox::valueChanged, this, &PreferencesDialog::apply);
    connect(m_newPerDay, &QSpinBox::valueChanged, this, &PreferencesDialog::apply);
    connect(m_retention, &QSpinBox::valueChanged, this, &PreferencesDialog::apply);
    connect(m_gradeBySpeed, &QCheckBox::toggled, this, &PreferencesDialog::apply);
    connect(m_seenConditions, &QCheckBox::toggled, this, &PreferencesDialog::apply);
    connect(m_language, &QComboBox::currentIndexChanged, this, &PreferencesDialog::applyLanguage);
    reload();

    // The first size gives the notes the lines they need at the dialog's width, within the
    // screen: the window's own first guess leaves them too few on a small one.
    // The choices at their own width, with room for the scroll bar, above the Close button.
    const QMargins margins = layout->contentsMargins();
    const int width = choices->sizeHint().width() + margins.left() + margins.right() +
                      scroll->verticalScrollBar()->sizeHint().width();
    const int height = choicesLayout->totalHeightForWidth(choices->sizeHint().width()) +
                       layout->spacing() + buttons->sizeHint().height() + margins.top() +
                       margins.bottom();
    const QSize first(width, height);
    resize(dialogparts::withinScreen(*this, first));
}

void PreferencesDialog::showEvent(QShowEvent* event)
{
    reload();
    QDialog::showEvent(event);
}

void PreferencesDialog::reload()
{
    showSettings(PracticeSettings::load());
}

void PreferencesDialog::showSettings(const PracticeSettings& settings)
{
    m_showing = true;
    const QList<const courses::CourseRow*> chosen = settings.chosen();
    for (qsizetype i = 0; i < m_courses.size(); ++i)
        m_courses[i]->setChecked(chosen.contains(&courses::kCourses[std::size_t(i)]));
    m_hasExamDate->setChecked(settings.examDate.has_value());
    m_examDate->setEnabled(settings.examDate.has_value());
    m_examDate->setDate(settings.examDate.value_or(QDate::currentDate().addMonths(1)));
    m_questions->setValue(settings.questions);
    m_newPerDay->setValue(settings.newPerDay);
    m_retention->setValue(int(std::lround(settings.retention * kPercent)));
    m_gradeBySpeed->setChecked(settings.gradeBySpeed);
    m_seenConditions->setChecked(settings.seenConditions);
    m_language->setCurrentIndex(std::max(0, m_language->findData(language::chosen(QSettings()))));
    m_sendingKey->setKeySequence(
        QKeySequence::fromString(QSettings().value(QLatin1String(sending::kKeySetting)).toString(),
                                 QKeySequence::PortableText));
    m_showing = false;
}

PracticeSettings PreferencesDialog::settings() const
{
    // What the dialog does not show (the limits of a slow answer) stays as it is.
    PracticeSettings s = PracticeSettings::load();
    s.examDate.reset();
    s.courses.clear();
    for (qsizetype i = 0; i < m_courses.size(); ++i)
        if (m_courses[i]->isChecked())
            s.courses.append(courses::id(courses::kCourses[std::size_t(i)]));
    if (m_hasExamDate->isChecked())
        s.examDate = m_examDate->date();
    s.questions = m_questions->value();
    s.newPerDay = m_newPerDay->value();
    s.retention = m_retention->value() / double(kPercent);
    s.gradeBySpeed = m_gradeBySpeed->isChecked();
    s.seenConditions = m_seenConditions->isChecked();
    return s.clamped();
}

void PreferencesDialog::applyLanguage()
{
    if (m_showing)
        return;
    QSettings settings;
    language::choose(settings, m_language->currentData().toString());
}

void PreferencesDialog::apply()
{
    if (m_showing)
        return;
    const PracticeSettings s = settings();
    s.save();
    // With no course ticked, every card's course is chosen: the boxes say so.
    showSettings(s);
    emit settingsChanged(s);
}
