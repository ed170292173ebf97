#include "hoists/hoistswindow.h"

#include "codes/signals.h"
#include "pictures/flagart.h"
#include "printing/hoistpage.h"
#include "printing/savepdfdialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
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

// A flag of the halyard: its picture at a flag's proportions, in device-independent pixels.
constexpr QSize kFlagIconSize(64, 48);
constexpr int kFlagGap = 2; // between flags on the halyard, in pixels

// The meaning of a group that is a two-flag signal, or a single flag with a meaning of its own.
QString meaningOf(const QString& group)
{
    for (const twoflag::SignalRow* row : twoflag::distinctSignals())
        if (tableText(twoflag::signalCode(*row)) == group)
            return QCoreApplication::translate("HoistsWindow", "%1: %2")
                .arg(group, tableText(twoflag::signalText(*row)));
    if (group.size() == 1 && group.at(0).isLetter()) {
        const FlagIndex flag = flagForCodeChar(char(group.at(0).unicode()));
        // R is the one letter flag without a meaning of its own.
        if (flag >= 0 && group != QLatin1String("R"))
            return QCoreApplication::translate("HoistsWindow", "%1: %2")
                .arg(group, tableText(FlagTable.at(std::size_t(flag)).meaning));
    }
    return {};
}

QLineEdit* makeField(QWidget* parent, const char* name, const QString& accessibleName,
                     const QString& allowed)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), field));
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace

HoistsWindow::HoistsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HoistsWindow"));
    setWindowTitle(tr("Pennolo hoists"));
    setAccessibleName(tr("Hoists"));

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
    present(hoists::make(QString()));

    m_group->setFocus();
}

HoistsWindow::~HoistsWindow() = default;

void HoistsWindow::groupEdited(const QString& group)
{
    const hoists::Hoist hoist = hoists::make(group);
    m_keys->setText(hoist.ok() ? hoist.keys() : QString());
    present(hoist);
}

void HoistsWindow::keysEdited(const QString& keys)
{
    const hoists::Hoist hoist = hoists::readKeys(keys);
    m_group->setText(hoist.ok() ? hoist.group() : QString());
    present(hoist);
}

void HoistsWindow::present(const hoists::Hoist& hoist)
{
    m_hoist = hoist;
    while (m_halyardLayout->count() > 1) {
        QLayoutItem* item = m_halyardLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    int place = 0;
    for (const hoists::Step& step : hoist.steps) {
        auto* flag = new QToolButton(m_halyard);
        flag->setObjectName(QStringLiteral("flag%1").arg(place + 1));
        flag->setIcon(flagart::icon(step.flag));
        flag->setIconSize(kFlagIconSize);
        flag->setAutoRaise(true);
        const QString name = flagDescription(step.flag);
        flag->setAccessibleName(name);
        flag->setToolTip(tr("%1: show it in the main window").arg(name));
        const FlagIndex chosen = step.flag;
        connect(flag, &QToolButton::clicked, this, [this, chosen] { emit flagChosen(chosen); });

        const QString labelText =
            hoists::substituteNumber(step.flag) != 0 ? hoists::substituteLabel(step)
            : step.flag == hoists::kAnsweringPennant ? tr("Answering pennant: the decimal point")
                                                     : QString(step.stands);
        auto* label = new QLabel(labelText, m_halyard);
        label->setObjectName(QStringLiteral("label%1").arg(place + 1));
        label->setAccessibleName(labelText);
        label->setWordWrap(true);
        label->setBuddy(flag);

        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(flag);
        row->addWidget(label, 1);
        auto* holder = new QWidget(m_halyard);
        holder->setLayout(row);
        m_halyardLayout->insertWidget(place++, holder);
    }

    if (hoist.ok()) {
        m_reads->setText(tr("The hoist %1 reads %2.").arg(hoist.keys(), hoist.group()));
        m_meaning->setText(meaningOf(hoist.group()));
    } else if (hoist.problem->kind == hoists::Problem::Kind::Empty) {
        m_reads->setText(tr("Type a group, or build a hoist with the keys."));
        m_meaning->clear();
    } else {
        m_reads->setText(hoists::describe(*hoist.problem));
        m_meaning->clear();
    }
    m_reads->setAccessibleDescription(m_reads->text());
    m_meaning->setVisible(!m_meaning->text().isEmpty());
    m_print->setEnabled(hoist.ok());
    m_save->setEnabled(hoist.ok());
}

void HoistsWindow::print()
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const hoists::Hoist hoist = m_hoist;
    connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this,
            [this, hoist](QPrinter* printer) {
                if (!printing::paintHoistPage(*printer, hoist))
                    m_reads->setText(tr("The hoist could not be sent to the printer %1.")
                                         .arg(printer->printerName()));
            });
    dialog->open();
}

void HoistsWindow::saveAsPdf()
{
    QFileDialog* dialog = printing::openSavePdfDialog(this, tr("Save the Hoist as PDF"),
                                                      tr("hoist-%1.pdf").arg(m_hoist.group()));
    const QString group = m_hoist.group();
    connect(dialog, &QFileDialog::fileSelected, this, [this, group](const QString& path) {
        QString error;
        if (!printing::writeHoistPage(path, group, &error))
            m_reads->setText(error);
    });
}
