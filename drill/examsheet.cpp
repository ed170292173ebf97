#include "drill/examsheet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace drill;

namespace {

constexpr QChar kRightMark = QChar(0x2713);
constexpr QChar kMissedMark = QChar(0x2717);
constexpr int kTypedSlack = 3; // characters beyond a group's length that may be typed

QLineEdit* field(const QString& accessibleName, int length, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAccessibleName(accessibleName);
    edit->setMaxLength(length + kTypedSlack);
    QFont font = edit->font();
    font.setCapitalization(QFont::AllUppercase); // read in capitals as they are sent
    font.setStyleHint(QFont::Monospace);
    edit->setFont(font);
    return edit;
}

QString marked(const GroupScore& score)
{
    QString out;
    for (qsizetype i = 0; i < score.sent.size(); ++i)
        out += QString(score.sent[i]) + (score.sentRight.value(i) ? kRightMark : kMissedMark);
    return out;
}

} // namespace

ExamSheet::ExamSheet(QWidget* parent) : QWidget(parent)
{
    auto* answers = new QGroupBox(tr("Your answers"), this);
    auto* grid = new QGridLayout(answers);
    int row = 0;
    auto addRow = [&](const QString& label, QWidget* first, QWidget* second = nullptr) {
        auto* l = new QLabel(label, answers);
        l->setBuddy(first);
        grid->addWidget(l, row, 0);
        grid->addWidget(first, row, 1, 1, second ? 1 : 2);
        if (second)
            grid->addWidget(second, row, 2);
        ++row;
    };
    m_identity = field(tr("Identity of the sending station"), exam::kIdentityLength, answers);
    m_identity->setObjectName(QStringLiteral("identity"));
    addRow(tr("&Identity (after DE):"), m_identity);
    for (int i = 0; i < exam::kGroups; ++i) {
        QLineEdit* g = field(tr("Group %1").arg(i + 1), exam::kGroupLength, answers);
        g->setObjectName(QStringLiteral("group%1").arg(i + 1));
        m_groups << g;
        addRow(tr("Group &%1:").arg(i + 1), g);
    }
    for (int i = 0; i < exam::kCodeGroups; ++i) {
        QLineEdit* c = field(tr("Code group %1").arg(i + 1), 3, answers);
        c->setObjectName(QStringLiteral("code%1").arg(i + 1));
        auto* meaning = new QComboBox(answers);
        meaning->setObjectName(QStringLiteral("meaning%1").arg(i + 1));
        meaning->setAccessibleName(tr("Meaning of code group %1").arg(i + 1));
        meaning->setPlaceholderText(tr("Choose its meaning once the lamp has finished"));
        meaning->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        meaning->setMinimumContentsLength(24);
        m_codes << c;
        m_meanings << meaning;
        addRow(tr("Code group %1:").arg(i + 1), c, meaning);
    }
    grid->setColumnStretch(2, 1);
    m_finish = new QPushButton(tr("&Finish"), answers);
    m_finish->setObjectName(QStringLiteral("finish"));
    m_finish->setAccessibleName(tr("Finish the exam"));
    m_finish->setAutoDefault(true);
    m_finish->setDefault(true);
    connect(m_finish, &QPushButton::clicked, this, &ExamSheet::finishRequested);
    grid->addWidget(m_finish, row, 2, Qt::AlignRight);

    // Enter in a typed field goes on to the next one.
    QList<QLineEdit*> typed{m_identity};
    typed << m_groups << m_codes;
    for (QLineEdit* edit : typed)
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

    auto* result = new QGroupBox(tr("Result"), this);
    auto* resultLayout = new QVBoxLayout(result);
    m_result = new QTreeWidget(result);
    m_result->setObjectName(QStringLiteral("examResult"));
    m_result->setAccessibleName(tr("Result of the exam, part by part"));
    m_result->setRootIsDecorated(false);
    m_result->setUniformRowHeights(true);
    m_result->setHeaderLabels({tr("Part"), tr("Sent"), tr("Your answer"), tr("Right")});
    m_result->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_summary = new QLabel(result);
    m_summary->setObjectName(QStringLiteral("examSummary"));
    m_summary->setAccessibleName(tr("Score of the exam"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultLayout->addWidget(m_result, 1);
    resultLayout->addWidget(m_summary);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(answers, 2);
    layout->addWidget(result, 3);
    close();
}

void ExamSheet::setTyping(bool on)
{
    m_identity->setEnabled(on);
    for (QLineEdit* e : m_groups + m_codes)
        e->setEnabled(on);
}

void ExamSheet::begin(const exam::Plan& plan)
{
    m_identity->clear();
    for (QLineEdit* e : m_groups + m_codes)
        e->clear();
    for (qsizetype i = 0; i < m_meanings.size(); ++i) {
        m_meanings[i]->clear();
        m_meanings[i]->addItems(plan.codes.value(i).choices);
        m_meanings[i]->setCurrentIndex(-1);
        m_meanings[i]->setEnabled(false);
    }
    m_result->clear();
    m_summary->clear();
    m_choosing = false;
    m_finish->setEnabled(false);
    setTyping(true);
}

void ExamSheet::openChoices()
{
    m_choosing = true;
    for (QComboBox* c : m_meanings)
        c->setEnabled(true);
    m_finish->setEnabled(true);
}

void ExamSheet::focusFirstChoice()
{
    m_meanings.constFirst()->setFocus();
}

void ExamSheet::close()
{
    m_choosing = false;
    setTyping(false);
    for (QComboBox* c : m_meanings)
        c->setEnabled(false);
    m_finish->setEnabled(false);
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

void ExamSheet::showResult(const exam::Plan& plan, const exam::Score& score, const QString& summary)
{
    close();
    m_result->clear();
    const QString nothing = tr("(nothing)");
    auto typedRow = [&](const QString& part, const GroupScore& s) {
        new QTreeWidgetItem(m_result, {part, marked(s), s.typed.isEmpty() ? nothing : s.typed,
                                       tr("%1 of %2").arg(s.right).arg(s.sent.size())});
    };
    typedRow(tr("Identity"), score.identity);
    for (qsizetype i = 0; i < score.groups.size(); ++i)
        typedRow(tr("Group %1").arg(i + 1), score.groups[i]);
    const exam::Answers given = answers();
    for (qsizetype i = 0; i < plan.codes.size(); ++i) {
        const exam::CodeGroup& c = plan.codes[i];
        const int chosen = given.choices.value(i, -1);
        const QString answer = chosen >= 0 ? c.choices.value(chosen) : nothing;
        const QChar mark = score.meaningsRight.value(i) ? kRightMark : kMissedMark;
        auto* item = new QTreeWidgetItem(m_result, {tr("Code group %1").arg(i + 1), c.code,
                                                    answer + QLatin1Char(' ') + mark, c.meaning});
        item->setToolTip(2, answer);
        item->setToolTip(3, c.meaning);
    }
    m_summary->setText(summary);
}

void ExamSheet::keyPressEvent(QKeyEvent* event)
{
    // Enter on a chosen meaning finishes, as the default button does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_choosing && qobject_cast<QComboBox*>(focusWidget())) {
        emit finishRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}
