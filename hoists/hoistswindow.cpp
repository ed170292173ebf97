/*
 * Shows a hoist in two ways and keeps the two fields in step. Typing a group builds its hoist and
 * fills the keys field; typing keys reads them back and fills the group field. Both paths end in
 * present(), which rebuilds the halyard from the hoist's steps, frames the flag at fault, and sets
 * the reading, the meaning and the Print and Save buttons. The hoist on screen is kept in m_hoist,
 * so Print and Save work from it through dialogs that finish after the click.
 */
#include "hoists/hoistswindow.h"

#include "codes/deck.h"
#include "codes/signals.h"
#include "pictures/flagart.h"
#include "printing/hoistpage.h"
#include "printing/savepdfdialog.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A flag of the halyard: its height at the hoist, in device-independent pixels.
constexpr int kFlagHeight = 40;
constexpr int kFlagGap = 2;   // between flags on the halyard, in pixels
constexpr int kFaultLine = 2; // the frame around the flag at fault and its gap, in pixels

// The meaning of a group that is a two-flag signal, or a single flag with a meaning of its own.
QString meaningOf(const QString& group)
{
    // The loop does not stop at a match, so the last matching signal row wins.
    QString meaning;
    for (const twoflag::SignalRow* row : twoflag::distinctSignals())
        if (tableText(twoflag::signalCode(*row)) == group)
            meaning = twoflag::signalMeaning(*row);
    // A one-letter group such as "A" takes the flag's own meaning from the deck, replacing any
    // signal row matched above; digits and the decimal point keep whatever the loop found.
    if (group.size() == 1 && group.at(0).isLetter())
        meaning = deck::meaning(deck::flagItem(flagForCodeChar(char(group.at(0).unicode()))));
    // An empty meaning returns an empty string, which present() uses to hide the meaning label;
    // otherwise the text is the group, a colon and the meaning.
    return meaning.isEmpty()
               ? QString()
               : QCoreApplication::translate("HoistsWindow", "%1: %2").arg(group, meaning);
}

QLineEdit* makeField(QWidget* parent, const char* name, const QString& accessibleName,
                     const QString& allowed)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    // The validator is parented to the field, so it is deleted with it; since the pattern must
    // match the whole text, keystrokes outside the allowed characters are refused.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), field));
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace

HoistsWindow::HoistsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HoistsWindow"));
    setWindowTitle(tr("Pennolo hoists"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));
    setAccessibleName(tr("Hoists"));

    // The group field takes only letters, digits and the decimal point; the keys field also takes
    // the three substitute keys and # for the answering pennant.
    m_group = makeField(this, "group", tr("Group to hoist"), QStringLiteral("[A-Za-z0-9.]*"));
    m_group->setPlaceholderText(tr("Letters, digits and . for the decimal point"));
    m_keys = makeField(this, "keys", tr("Hoist built with the keys"),
                       QStringLiteral("[A-Za-z0-9,./#]*"));
    m_keys->setPlaceholderText(tr(", . / substitutes, # answering pennant"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Group:"), m_group);
    form->addRow(tr("&Hoist by keys:"), m_keys);

    m_reads = new QLabel(this);
    m_reads->setObjectName(QStringLiteral("reads"));
    m_reads->setAccessibleName(tr("What the hoist reads"));
    m_reads->setWordWrap(true);
    m_reads->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_halyard = new QWidget;
    m_halyard->setObjectName(QStringLiteral("halyard"));
    m_halyard->setAccessibleName(tr("The hoist, from the top"));
    m_halyardLayout = new QVBoxLayout(m_halyard);
    m_halyardLayout->setSpacing(kFlagGap);
    // The stretch is always the halyard's last item: present() removes everything before it and
    // addFlag() inserts rows ahead of it, so the flags stay packed at the top of the scroll area.
    m_halyardLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("halyardArea"));
    scroll->setAccessibleName(tr("The hoist, from the top"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_halyard);

    m_meaning = new QLabel(this);
    m_meaning->setObjectName(QStringLiteral("meaning"));
    m_meaning->setAccessibleName(tr("Meaning"));
    m_meaning->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    m_print = buttons->addButton(tr("&Print…"), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("print"));
    m_print->setAccessibleName(tr("Print the hoist"));
    m_save = buttons->addButton(tr("&Save as PDF…"), QDialogButtonBox::ActionRole);
    m_save->setObjectName(QStringLiteral("savePdf"));
    m_save->setAccessibleName(tr("Save the hoist as PDF"));
    auto* drill = buttons->addButton(tr("&Drill…"), QDialogButtonBox::ActionRole);
    drill->setObjectName(QStringLiteral("drill"));
    drill->setAccessibleName(tr("Drill making and reading hoists"));
    // The drill is not opened here; the click is only passed on as a signal for whatever is
    // connected to it.
    connect(drill, &QPushButton::clicked, this, &HoistsWindow::drillRequested);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(m_print, &QPushButton::clicked, this, &HoistsWindow::print);
    connect(m_save, &QPushButton::clicked, this, &HoistsWindow::saveAsPdf);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_reads);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_meaning);
    layout->addWidget(buttons);

    connect(m_group, &QLineEdit::textEdited, this, &HoistsWindow::groupEdited);
    connect(m_keys, &QLineEdit::textEdited, this, &HoistsWindow::keysEdited);
    // Running present() once here sets the reading text and the Print and Save buttons before the
    // window is first shown.
    present(hoists::make(QString()));

    m_group->setFocus();
}

HoistsWindow::~HoistsWindow() = default;

void HoistsWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Esc closes the window; Esc with a modifier and every other key go to the base
    // class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HoistsWindow::groupEdited(const QString& group)
{
    // textEdited fires only for the learner's own edits, not for setText(), so filling the keys
    // field here does not call keysEdited() and the two fields cannot bounce edits back and forth.
    // A hoist that is not ok clears the keys field.
    const hoists::Hoist hoist = hoists::make(group);
    m_keys->setText(hoist.ok() ? hoist.keys() : QString());
    present(hoist);
}

void HoistsWindow::keysEdited(const QString& keys)
{
    // Keys that do not read as a valid hoist clear the group field, and the decimal-point hint for
    // these keys is shown after the reading.
    const hoists::Hoist hoist = hoists::readKeys(keys);
    m_group->setText(hoist.ok() ? hoist.group() : QString());
    present(hoist, hoists::decimalPointHint(keys));
}

void HoistsWindow::addFlag(int place, const hoists::Step& step, const QString& labelText,
                           bool atFault)
{
    auto* flag = new QToolButton(m_halyard);
    flag->setObjectName(QStringLiteral("flag%1").arg(place));
    // The picture is drawn at the screen's device pixel ratio, while the icon size is given in
    // device-independent pixels, so the flag keeps its on-screen height on any display.
    const QPixmap picture = flagart::onHalyard(step.flag, kFlagHeight, devicePixelRatioF());
    flag->setIcon(QIcon(picture));
    flag->setIconSize(picture.deviceIndependentSize().toSize());
    flag->setAutoRaise(true);
    const QString name = flagDescription(step.flag);
    flag->setAccessibleName(name);
    flag->setToolTip(tr("%1: show it in the main window").arg(name));
    // The flag is copied for the lambda because `step` can be a temporary, as with the flag at
    // fault that present() adds after the last step.
    const FlagIndex chosen = step.flag;
    connect(flag, &QToolButton::clicked, this, [this, chosen] { emit flagChosen(chosen); });

    auto* label = new QLabel(labelText, m_halyard);
    label->setObjectName(QStringLiteral("label%1").arg(place));
    label->setAccessibleName(labelText);
    label->setWordWrap(true);
    label->setBuddy(flag);

    // The flag at fault stands in a frame, its label marked with a cross.
    auto* holder = new QFrame(m_halyard);
    if (atFault) {
        holder->setObjectName(QStringLiteral("fault"));
        holder->setStyleSheet(QStringLiteral("QFrame#fault { border: %1px solid %2; }")
                                  .arg(kFaultLine)
                                  .arg(QColor(Qt::red).name()));
    }
    // Every row keeps the frame's room, so that the flags line up along the halyard.
    auto* row = new QHBoxLayout(holder);
    // A framed row's border of kFaultLine plus a margin of kFaultLine equals a plain row's margin
    // of 2 × kFaultLine (2 + 2 = 4), so every flag starts at the same inset.
    const int margin = atFault ? kFaultLine : 2 * kFaultLine;
    row->setContentsMargins(margin, margin, margin, margin);
    row->addWidget(flag);
    row->addWidget(label, 1);
    // Place 1 goes to index 0; rows are added in order of place, so each one lands just above the
    // stretch.
    m_halyardLayout->insertWidget(place - 1, holder);
}

void HoistsWindow::present(const hoists::Hoist& hoist, const QString& hint)
{
    m_hoist = hoist;
    // Deleting a row's holder also deletes its flag and label, which are its children; the layout
    // item is deleted separately because takeAt() hands it over to the caller.
    while (m_halyardLayout->count() > 1) {
        QLayoutItem* item = m_halyardLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    // The flag that breaks a rule: one already on the halyard (a misplaced answering pennant),
    // or the one that would go up next.
    const int faultPlace = hoist.problem && hoist.problem->flag >= 0 ? hoist.problem->place : 0;
    const auto faultLabel = [](FlagIndex flag) {
        return tr("\u2717 %1: the flag at fault").arg(hoists::spokenName(flag));
    };
    // Places count from 1, so a faultPlace of 0 marks no row; that happens when there is no
    // problem or the problem names no flag (flag < 0).
    int place = 0;
    for (const hoists::Step& step : hoist.steps) {
        ++place;
        // The fault label takes priority, then a substitute's label of what it repeats, then the
        // answering pennant as the decimal point; any other flag shows the character it stands
        // for.
        const QString labelText =
            place == faultPlace                        ? faultLabel(step.flag)
            : hoists::substituteNumber(step.flag) != 0 ? hoists::substituteLabel(step)
            : step.flag == hoists::kAnsweringPennant   ? tr("Answering pennant: the decimal point")
                                                       : QString(step.stands);
        addFlag(place, step, labelText, place == faultPlace);
    }
    // A fault past the last step is the flag that would go up next: with three flags up and a
    // fault at place 4, a fourth framed row is added below them.
    if (faultPlace > place)
        addFlag(faultPlace, hoists::Step{hoist.problem->flag, {}}, faultLabel(hoist.problem->flag),
                true);

    // The branches below read problem, so a hoist that is not ok must carry one.
    if (hoist.ok()) {
        m_reads->setText(
            tr("From the top: %1. The hoist reads %2.").arg(hoists::inWords(hoist), hoist.group()));
        m_meaning->setText(meaningOf(hoist.group()));
    } else if (hoist.problem->kind == hoists::Problem::Kind::Empty) {
        m_reads->setText(tr("Type a group, or build a hoist with the keys."));
        m_meaning->clear();
    } else {
        m_reads->setText(hoists::describe(*hoist.problem));
        m_meaning->clear();
    }
    // The hint is added to whichever text was set, so it also shows beside a broken rule.
    if (!hint.isEmpty())
        m_reads->setText(m_reads->text() + QLatin1Char(' ') + hint);
    // The accessible description repeats the text, so screen readers announce the whole reading.
    m_reads->setAccessibleDescription(m_reads->text());
    m_meaning->setVisible(!m_meaning->text().isEmpty());
    m_print->setEnabled(hoist.ok());
    m_save->setEnabled(hoist.ok());
}

void HoistsWindow::print()
{
    // The window holds the printer because the dialog opens asynchronously and uses it after
    // print() returns; each call replaces the previous printer.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The hoist is copied into the lambda, so edits made while the dialog is open do not change
    // what is printed.
    const hoists::Hoist hoist = m_hoist;
    connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this,
            [this, hoist](QPrinter* printer) {
                // A page that cannot be painted is reported in the reading label, naming the
                // chosen printer.
                if (!printing::paintHoistPage(*printer, hoist))
                    m_reads->setText(tr("The hoist could not be sent to the printer %1.")
                                         .arg(printer->printerName()));
            });
    dialog->open();
}

void HoistsWindow::saveAsPdf()
{
    // The suggested file name carries the group: a group of "AB" suggests hoist-AB.pdf.
    QFileDialog* dialog = printing::openSavePdfDialog(this, tr("Save the Hoist as PDF"),
                                                      tr("hoist-%1.pdf").arg(m_hoist.group()));
    // The group is captured at the click, so the file matches what was on screen then; if the
    // write fails, its error text replaces the reading.
    const QString group = m_hoist.group();
    connect(dialog, &QFileDialog::fileSelected, this, [this, group](const QString& path) {
        QString error;
        if (!printing::writeHoistPage(path, group, &error))
            m_reads->setText(error);
    });
}
