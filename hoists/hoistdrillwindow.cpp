#include "hoists/hoistdrillwindow.h"

#include "app/resulttable.h"
#include "pictures/flagart.h"
#include "progress/store.h"
#include "study/drillsource.h"
#include "study/recorder.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kFlagHeight = 40;    // a flag's height at the hoist, pennants' too
constexpr qreal kGroupScale = 2.5; // the group asked, to the window's font

enum class Choice { Both, Make, Read };

} // namespace

HoistDrillWindow::HoistDrillWindow(progress::Store& store, quint32 seed,
                                   std::function<qint64()> clock, QWidget* parent)
    : StudyPage(parent), m_store(store), m_random(seed), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    setObjectName(QStringLiteral("HoistDrillWindow"));
    setWindowTitle(tr("Pennolo hoist drill"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));
    setAccessibleName(tr("Hoist drill"));

    m_kinds = new QComboBox(this);
    m_kinds->setObjectName(QStringLiteral("kinds"));
    m_kinds->setAccessibleName(tr("Questions to ask"));
    m_kinds->addItem(tr("Both, taking turns"), int(Choice::Both));
    m_kinds->addItem(tr("Make the hoist"), int(Choice::Make));
    m_kinds->addItem(tr("Read the hoist"), int(Choice::Read));
    auto* form = new QFormLayout;
    form->addRow(tr("&Questions:"), m_kinds);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);

    m_group = new QLabel(this);
    m_group->setObjectName(QStringLiteral("group"));
    m_group->setAccessibleName(tr("The group"));
    QFont groupFont = m_group->font();
    groupFont.setPointSizeF(groupFont.pointSizeF() * kGroupScale);
    groupFont.setBold(true);
    m_group->setFont(groupFont);
    m_group->setAlignment(Qt::AlignCenter);

    // A long hoist scrolls rather than growing the window.
    m_halyard = new QWidget;
    m_halyard->setObjectName(QStringLiteral("halyard"));
    m_halyard->setAccessibleName(tr("The hoist, from the top"));
    m_halyardLayout = new QVBoxLayout(m_halyard);
    m_halyardLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_halyardArea = new QScrollArea(this);
    m_halyardArea->setObjectName(QStringLiteral("halyardArea"));
    m_halyardArea->setAccessibleName(tr("The hoist, from the top"));
    m_halyardArea->setWidgetResizable(true);
    m_halyardArea->setFrameShape(QFrame::NoFrame);
    m_halyardArea->setWidget(m_halyard);

    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("answer"));
    m_answer->setAccessibleName(tr("Your answer"));

    m_feedback = new QLabel(this);
    m_feedback->setObjectName(QStringLiteral("feedback"));
    m_feedback->setAccessibleName(tr("Feedback"));
    m_feedback->setWordWrap(true);
    m_feedback->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_result = new ResultTable(this);
    m_result->setObjectName(QStringLiteral("examResult"));
    m_result->hide();

    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("score"));
    m_score->setAccessibleName(tr("Score"));

    auto* buttons = new QDialogButtonBox(this);
    m_go = buttons->addButton(tr("&Check"), QDialogButtonBox::AcceptRole);
    m_go->setObjectName(QStringLiteral("go"));
    m_go->setAccessibleName(tr("Check the answer, or go on"));
    m_go->setDefault(true);
    QPushButton* home = homeButton(this, tr("Ho&me"));
    home->setObjectName(QStringLiteral("home"));
    buttons->addButton(home, QDialogButtonBox::RejectRole);
    connect(m_go, &QPushButton::clicked, this, &HoistDrillWindow::submit);
    connect(m_answer, &QLineEdit::returnPressed, this, &HoistDrillWindow::submit);
    connect(m_kinds, &QComboBox::activated, this, [this] {
        m_turn = 0;
        next();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_title);
    layout->addWidget(m_group);
    layout->addWidget(m_halyardArea, 1);
    layout->addWidget(m_result, 1);
    layout->addWidget(m_answer);
    layout->addWidget(m_feedback);
    layout->addWidget(m_score);
    layout->addWidget(buttons);

    next();
}

void HoistDrillWindow::startExam(quint32 seed)
{
    m_exam = std::make_unique<study::Round>(
        study::Mode::Exam, study::hoistExamTasks(study::ExamNumber(seed)),
        study::Round::Options{m_clock(), 0, study::kPassPercent, {}});
    m_examLost.clear();
    m_kinds->setEnabled(false);
    next();
}

void HoistDrillWindow::finishExam()
{
    const int count = m_exam->firstRound();
    const int right = m_exam->rightCount();
    const int unsaved = m_exam->unsavedCount();
    // Every question in the order asked, then those left when the exam ended.
    QList<ResultRow> rows;
    auto row = [this](const study::Task& task, const study::Mark* mark) {
        const QString keys = hoists::make(task.item).keys();
        const bool make = task.kind == study::Kind::MakeHoist;
        return ResultRow{make ? tr("Make the hoist of %1").arg(task.item)
                              : tr("Read the hoist %1").arg(keys),
                         {},
                         mark ? (make ? mark->given : mark->given.toUpper()) : QString(),
                         {},
                         make ? keys : task.item,
                         {},
                         mark && mark->right,
                         {}};
    };
    for (const study::Answer& a : m_exam->answers())
        rows.append(row(a.task, &a.mark));
    for (const study::Task& task : m_exam->unanswered())
        rows.append(row(task, nullptr));
    m_exam.reset();
    m_kinds->setEnabled(true);
    m_result->setRows(rows);
    m_result->show();
    m_title->clear();
    m_group->hide();
    m_halyardArea->hide();
    QString text = tr("Exam \"Substitutes\": %n right of %1.", nullptr, right).arg(count);
    if (!m_examLost.isEmpty())
        text += QLatin1Char('\n') + m_examLost;
    if (unsaved > 0)
        text += QLatin1Char('\n') +
                (unsaved == 1 ? tr("\u26a0 One answer of this exam could not be saved. %1")
                              : tr("\u26a0 %n answers of this exam could not be saved. %1", nullptr,
                                   unsaved))
                    .arg(m_store.problem());
    m_feedback->setText(text);
    m_feedback->setAccessibleDescription(text);
    m_answered = true; // Enter goes on with the drill
    m_go->setText(tr("&Next"));
    showScore(); // the drill's own, in place of the exam's question count
}

void HoistDrillWindow::next()
{
    if (m_exam && m_exam->finished()) {
        finishExam();
        return;
    }
    if (!m_exam) {
        // A question left unanswered (the kind changed, an exam came between) is passed over.
        m_drill.skip();
        const auto choice = Choice(m_kinds->currentData().toInt());
        const hoistdrill::Kind kind =
            choice == Choice::Make ? hoistdrill::Kind::Make
            : choice == Choice::Read
                ? hoistdrill::Kind::Read
                : (m_turn++ % 2 == 0 ? hoistdrill::Kind::Make : hoistdrill::Kind::Read);
        m_drill.append(study::hoistTask(hoistdrill::generate(m_random, kind)));
    }
    const study::Task& task = *(m_exam ? *m_exam : m_drill).current();
    const hoistdrill::Kind kind =
        task.kind == study::Kind::MakeHoist ? hoistdrill::Kind::Make : hoistdrill::Kind::Read;
    ask({kind, hoistdrill::Source::Number, task.item, hoists::make(task.item)});
}

void HoistDrillWindow::ask(const hoistdrill::Question& question)
{
    m_question = question;
    m_answered = false;
    const bool make = question.kind == hoistdrill::Kind::Make;
    m_title->setText(make ? tr("Make the hoist: type its flags with the keys, top first (, . / "
                               "substitutes, # answering pennant).")
                          : tr("Read the hoist: type the group it reads (. for the decimal "
                               "point)."));
    m_group->setText(question.group);
    m_group->setVisible(make);
    m_result->hide();
    m_halyardArea->show();
    while (QLayoutItem* item = m_halyardLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!make) {
        for (const hoists::Step& step : question.hoist.steps) {
            auto* flag = new QLabel(m_halyard);
            flag->setPixmap(flagart::onHalyard(step.flag, kFlagHeight, devicePixelRatioF()));
            flag->setAccessibleName(flagDescription(step.flag));
            m_halyardLayout->addWidget(flag);
        }
    }
    m_answer->clear();
    const QValidator* previous = m_answer->validator();
    m_answer->setValidator(new QRegularExpressionValidator(
        QRegularExpression(make ? QStringLiteral("[A-Za-z0-9,./# ]*")
                                : QStringLiteral("[A-Za-z0-9. ]*")),
        m_answer));
    delete previous;
    m_answer->setFocus();
    m_feedback->clear();
    m_go->setText(tr("&Check"));
    m_askedAt = m_clock();
    if (!m_exam)
        showScore();
    else
        m_score->setText(tr("Exam \"Substitutes\": question %1 of %2.")
                             .arg(m_exam->number())
                             .arg(m_exam->firstRound()));
}

void HoistDrillWindow::showScore()
{
    const int asked = int(m_drill.answers().size());
    const int unsaved = m_drill.unsavedCount();
    QString text = tr("%n right of %1 answered.", nullptr, m_drill.rightCount()).arg(asked);
    if (unsaved > 0)
        text += QLatin1Char(' ') + tr("%n of them could not be saved.", nullptr, unsaved);
    m_score->setText(text);
}

void HoistDrillWindow::submit()
{
    if (m_answered) {
        next();
        return;
    }
    const QString answer = m_answer->text().trimmed();
    if (answer.isEmpty())
        return;
    m_answered = true;
    const bool make = m_question.kind == hoistdrill::Kind::Make;
    const bool exam = m_exam != nullptr;
    study::Recorder recorder(m_store,
                             exam ? QString::fromLatin1(hoistdrill::kExamName) : QString());
    const qint64 now = m_clock();
    const study::Answer* given =
        recorder.answer(exam ? *m_exam : m_drill, answer, now - m_askedAt, now);
    const bool right = given && given->mark.right;
    // An answer that could not be kept says so at once, in the drill and in the exam.
    const QString lost =
        given && !given->saved
            ? tr("\u26a0 This answer could not be saved. %1").arg(recorder.problem())
            : QString();
    if (exam) {
        // Nothing is told until the end: the next question comes at once.
        if (!lost.isEmpty())
            m_examLost = lost;
        next();
        return;
    }

    QString text;
    if (right) {
        text = make ? tr("\u2713 Right: %1 is hoisted %2.").arg(m_question.group, answer.toLower())
                    : tr("\u2713 Right: the hoist reads %1.").arg(m_question.group);
    } else if (make) {
        const hoists::Hoist given = hoists::readKeys(answer);
        const QString why = given.ok() ? tr("Your hoist %1 reads %2.").arg(answer, given.group())
                                       : hoists::describe(*given.problem);
        text = tr("\u2717 Not quite. %1 The hoist of %2 is %3.")
                   .arg(why, m_question.group, m_question.hoist.keys());
        const QString hint = hoists::decimalPointHint(answer);
        if (!hint.isEmpty())
            text += QLatin1Char('\n') + hint;
    } else {
        text = tr("\u2717 Not quite: you read %1, and the hoist reads %2.")
                   .arg(answer.toUpper(), m_question.group);
    }
    for (const hoists::Step& step : m_question.hoist.steps)
        if (hoists::substituteNumber(step.flag) != 0)
            text += QLatin1Char('\n') + hoists::substituteLabel(step);
    if (!lost.isEmpty())
        text += QLatin1Char('\n') + lost;
    m_feedback->setText(text);
    m_feedback->setAccessibleDescription(text);
    m_go->setText(tr("&Next"));
    showScore();
}

QString HoistDrillWindow::leavingLoses() const
{
    if (!m_exam || m_exam->answers().isEmpty())
        return {};
    return tr("The exam \"Substitutes\" under way ends here, without its result; the answers "
              "given so far are kept.");
}

void HoistDrillWindow::leave()
{
    if (m_exam)
        finishExam();
}

void HoistDrillWindow::showEvent(QShowEvent* event)
{
    StudyPage::showEvent(event);
    // Shown again in the study window: the answer takes the keys.
    m_answer->setFocus();
}

void HoistDrillWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        StudyPage::keyPressEvent(event);
        return;
    }
    // Back: an exam under way ends with its score (its answers are kept as they are given, the
    // questions left count as missed), asking first once it has answers; the drill goes back to
    // the home.
    if (!m_exam) {
        emit homeRequested();
    } else if (m_exam->answers().isEmpty()) {
        finishExam();
    } else if (!m_confirm || !m_confirm->isVisible()) {
        m_confirm = askBeforeLeaving(
            this, tr("End the exam?"),
            tr("End the exam \"Substitutes\" now? The questions not yet answered count as "
               "missed."),
            tr("&End the exam"), tr("&Go on"), [this] {
                if (m_exam)
                    finishExam();
            });
    }
}
