/*
 * Builds the exam's answer sheet and its result view. A grid holds one labelled field for the
 * identity, one for each group and one for each code group, with a combo of meanings beside it;
 * Finish sits below. A result box with a summary and a ResultTable sits under the grid. The window
 * drives the sheet in order: begin opens the typed fields, openChoices shows the meanings and
 * Finish, requestFinish emits finishRequested directly or after a confirmation, and showResult
 * swaps the fields for rows. m_choosing is true only between openChoices and close, and it gates
 * every path to finishRequested.
 */
#include "drill/examsheet.h"

#include "app/resulttable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace drill;

namespace {

constexpr QChar kRightMark = QChar(0x2713);
constexpr QChar kMissedMark = QChar(0x2717);
constexpr int kTypedSlack = 3; // characters beyond a group's length that may be typed
// Code groups are typed in fields of this length, so with the slack they take up to 6 characters.
constexpr int kCodeLength = 3;

QLineEdit* field(const QString& accessibleName, int length, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAccessibleName(accessibleName);
    // The slack lets a learner type past the group's end, and scoring can then report those
    // characters as extra instead of the field silently refusing them.
    edit->setMaxLength(length + kTypedSlack);
    QFont font = edit->font();
    // Capitalization only changes how the text is drawn: text() still returns what was typed, in
    // its own case.
    font.setCapitalization(QFont::AllUppercase); // read in capitals as they are sent
    font.setStyleHint(QFont::Monospace);
    edit->setFont(font);
    return edit;
}

} // namespace

ExamSheet::ExamSheet(QWidget* parent) : QWidget(parent)
{
    m_answers = new QGroupBox(tr("Your answers"), this);
    auto* grid = new QGridLayout(m_answers);
    int row = 0;
    // row is captured by reference and advanced on each call, so rows appear in the order they are
    // added; the buddy makes the label's & mnemonic move focus to the first widget.
    auto addRow = [&](const QString& label, QWidget* first, QWidget* second = nullptr) {
        auto* l = new QLabel(label, m_answers);
        l->setBuddy(first);
        grid->addWidget(l, row, 0);
        grid->addWidget(first, row, 1);
        if (second)
            grid->addWidget(second, row, 2);
        ++row;
    };
    m_identity = field(tr("Identity of the sending station"), exam::kIdentityLength, m_answers);
    m_identity->setObjectName(QStringLiteral("identity"));
    addRow(tr("&Identity (after DE):"), m_identity);
    for (int i = 0; i < exam::kGroups; ++i) {
        QLineEdit* g = field(tr("Group %1").arg(i + 1), exam::kGroupLength, m_answers);
        g->setObjectName(QStringLiteral("group%1").arg(i + 1));
        m_groups << g;
        addRow(tr("Group &%1:").arg(i + 1), g);
    }
    for (int i = 0; i < exam::kCodeGroups; ++i) {
        QLineEdit* c = field(tr("Code group %1").arg(i + 1), kCodeLength, m_answers);
        c->setObjectName(QStringLiteral("code%1").arg(i + 1));
        auto* meaning = new QComboBox(m_answers);
        meaning->setObjectName(QStringLiteral("meaning%1").arg(i + 1));
        meaning->setAccessibleName(tr("Meaning of code group %1").arg(i + 1));
        // The placeholder shows while no meaning is chosen (index -1), which is how begin leaves
        // each combo.
        meaning->setPlaceholderText(tr("Choose its meaning"));
        meaning->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        meaning->setMinimumContentsLength(20);
        m_codes << c;
        m_meanings << meaning;
        addRow(tr("Code group %1:").arg(i + 1), c, meaning);
    }
    // Only the meanings column takes spare width.
    grid->setColumnStretch(2, 1);
    m_finish = new QPushButton(tr("&Finish"), m_answers);
    m_finish->setObjectName(QStringLiteral("finish"));
    m_finish->setAccessibleName(tr("Finish the exam"));
    m_finish->setAutoDefault(true);
    // A click goes through requestFinish, so the check for empty fields applies to the button as
    // well.
    connect(m_finish, &QPushButton::clicked, this, &ExamSheet::requestFinish);
    grid->addWidget(m_finish, row, 2, Qt::AlignRight);

    // Enter in a typed field goes on to the next one.
    QList<QLineEdit*> typed{m_identity};
    typed << m_groups << m_codes;
    for (QLineEdit* edit : typed)
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

    m_resultBox = new QGroupBox(tr("Result"), this);
    auto* resultLayout = new QVBoxLayout(m_resultBox);
    m_summary = new QLabel(m_resultBox);
    m_summary->setObjectName(QStringLiteral("examSummary"));
    m_summary->setAccessibleName(tr("Score of the exam"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_result = new ResultTable(m_resultBox);
    m_result->setObjectName(QStringLiteral("examResult"));
    m_result->setAccessibleName(tr("Result of the exam, part by part"));
    resultLayout->addWidget(m_summary);
    resultLayout->addWidget(m_result, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_answers);
    layout->addWidget(m_resultBox, 1);
    // Until begin, the sheet shows no result, its fields are disabled and the choices and Finish
    // are hidden.
    m_resultBox->hide();
    close();
}

void ExamSheet::setTyping(bool on)
{
    m_identity->setEnabled(on);
    // m_groups + m_codes builds a temporary list of both, so one loop covers every typed field.
    for (QLineEdit* e : m_groups + m_codes)
        e->setEnabled(on);
}

void ExamSheet::showChoices(bool on)
{
    for (QComboBox* c : m_meanings) {
        c->setVisible(on);
        c->setEnabled(on);
    }
    m_finish->setVisible(on);
    m_finish->setEnabled(on);
}

void ExamSheet::begin(const exam::Plan& plan)
{
    m_identity->clear();
    for (QLineEdit* e : m_groups + m_codes)
        e->clear();
    for (qsizetype i = 0; i < m_meanings.size(); ++i) {
        m_meanings[i]->clear();
        // value(i) yields a default code group when the plan has fewer codes than combos, leaving
        // that combo empty.
        m_meanings[i]->addItems(plan.codes.value(i).choices);
        // Adding items to an empty combo selects the first one; resetting to -1 leaves no meaning
        // chosen, so emptyFields counts it and nothing is preselected.
        m_meanings[i]->setCurrentIndex(-1);
    }
    // With no rows, hasResult is false until showResult fills the table again.
    m_result->setRowCount(0);
    m_summary->clear();
    m_resultBox->hide();
    m_answers->show();
    // Choosing starts closed: the meanings and Finish stay hidden while the lamp sends and only
    // the typed fields take input.
    m_choosing = false;
    showChoices(false);
    setTyping(true);
}

void ExamSheet::openChoices()
{
    m_choosing = true;
    showChoices(true);
}

void ExamSheet::focusFirstChoice()
{
    // Relies on the sheet having at least one code group.
    m_meanings.constFirst()->setFocus();
}

void ExamSheet::close()
{
    m_choosing = false;
    setTyping(false);
    showChoices(false);
}

bool ExamSheet::hasResult() const
{
    // Rows exist only between showResult and the next begin, because begin empties the table.
    return m_result->rowCount() > 0;
}

int ExamSheet::emptyFields() const
{
    // Whitespace alone counts as empty, and code-group text fields are not counted, only their
    // meanings; e.g. a blank identity, one group of spaces and two unchosen meanings give 4.
    int empty = m_identity->text().trimmed().isEmpty() ? 1 : 0;
    for (QLineEdit* e : m_groups)
        empty += e->text().trimmed().isEmpty() ? 1 : 0;
    for (QComboBox* c : m_meanings)
        empty += c->currentIndex() < 0 ? 1 : 0;
    return empty;
}

void ExamSheet::requestFinish()
{
    // Finish counts only while choosing, so neither the button nor a direct call can finish during
    // sending or after a stop.
    if (!m_choosing)
        return;
    const int empty = emptyFields();
    if (empty == 0) {
        emit finishRequested();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, tr("Finish the exam"),
                                tr("%n of your answers are still empty, and an empty answer "
                                   "scores nothing. Finish the exam now?",
                                   nullptr, empty),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("confirmFinish"));
    // open() is not a blocking exec: the sheet stays live and the answer arrives through
    // buttonClicked; the box deletes itself once closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* finish = box->addButton(tr("&Finish now"), QMessageBox::AcceptRole);
    QPushButton* back = box->addButton(tr("&Go back to the answers"), QMessageBox::RejectRole);
    box->setDefaultButton(back); // Enter never throws answers away
    box->setEscapeButton(back);
    connect(box, &QMessageBox::buttonClicked, this, [this, finish](QAbstractButton* clicked) {
        // m_choosing is checked again because the exam may have been stopped or closed while the
        // box was open.
        if (clicked == finish && m_choosing)
            emit finishRequested();
    });
    box->open();
}

exam::Answers ExamSheet::answers() const
{
    exam::Answers a;
    a.identity = m_identity->text();
    for (QLineEdit* g : m_groups)
        a.groups << g->text();
    for (QComboBox* c : m_meanings)
        a.choices << c->currentIndex();
    return a;
}

QString ExamSheet::reading(const GroupScore& score)
{
    QStringList parts;
    // Each sent character is set against the one typed in its place; readAs may be shorter than
    // sent. E.g. sent "KQZ", readAs "KZ", sentRight [true, false, false] gives "K ✓, Q ✗ read as
    // Z, Z ✗ not typed".
    for (qsizetype i = 0; i < score.sent.size(); ++i) {
        const QChar sent = score.sent[i];
        const QChar read = i < score.readAs.size() ? score.readAs[i] : QChar();
        // Four cases: right; nothing in that place; the same character there but not counted
        // right, which reads as out of place; or another character.
        if (score.sentRight.value(i))
            parts << QString(sent) + QLatin1Char(' ') + kRightMark;
        else if (read.isNull())
            parts << tr("%1 %2 not typed").arg(sent).arg(kMissedMark);
        else if (read == sent)
            parts << tr("%1 %2 out of place").arg(sent).arg(kMissedMark);
        else
            parts << tr("%1 %2 read as %3").arg(sent).arg(kMissedMark).arg(read);
    }
    // Extra characters are reported once, after the per-character marks.
    if (score.extra > 0)
        parts << tr("%n extra character(s) typed", nullptr, score.extra);
    return parts.join(QStringLiteral(", "));
}

ResultRow ExamSheet::groupRow(const QString& asked, const GroupScore& score)
{
    // What was typed, then each character sent against the one typed in its place.
    return {asked,
            {},
            score.typed.isEmpty() ? QString() : score.typed + QLatin1Char('\n') + reading(score),
            {},
            score.sent,
            {},
            score.right == score.sent.size(),
            tr("%1 of %2").arg(score.right).arg(score.sent.size())};
}

void ExamSheet::showResult(const exam::Plan& plan, const exam::Score& score, const QString& summary)
{
    // Input closes first, but the fields keep their text, so answers() below still reads what was
    // typed.
    close();
    m_answers->hide();
    m_resultBox->show();
    QList<ResultRow> rows;
    auto typedRow = [&](const QString& part, const GroupScore& s) {
        rows.append(groupRow(part, s));
    };
    typedRow(tr("Identity"), score.identity);
    for (qsizetype i = 0; i < score.groups.size(); ++i)
        typedRow(tr("Group %1").arg(i + 1), score.groups[i]);
    const exam::Answers given = answers();
    for (qsizetype i = 0; i < plan.codes.size(); ++i) {
        const exam::CodeGroup& c = plan.codes[i];
        // value(i, -1) treats a missing choice as unchosen, and that gives an empty cell.
        const int chosen = given.choices.value(i, -1);
        const bool right = score.meaningsRight.value(i);
        rows.append(
            {tr("The meaning of code group %1").arg(i + 1),
             {},
             chosen < 0 ? QString() : c.choices.value(chosen),
             {},
             tr("%1: %2").arg(c.code, c.meaning),
             {},
             right,
             tr("%1 of %2").arg(right ? exam::kPointsPerMeaning : 0).arg(exam::kPointsPerMeaning)});
    }
    m_result->setRows(rows);
    m_summary->setText(summary);
}

void ExamSheet::keyPressEvent(QKeyEvent* event)
{
    // Enter on a chosen meaning goes on to the next field, and from the last to Finish.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QComboBox*>(focusWidget())) {
        focusNextChild();
        return;
    }
    // Other keys take QWidget's default handling, which ignores the event and so passes it on to
    // the parent.
    QWidget::keyPressEvent(event);
}
