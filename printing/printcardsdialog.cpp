/*
 * Builds the flashcard dialog's choices and buttons, then hands the chosen deck, paper and cards a
 * page to printing::writeCards for a PDF or printing::printCards for a printer. Both paths open a
 * further window with open(), so the work runs in slots once the user picks a file or printer. On
 * success the dialog accepts and closes; on failure it stays open and shows the message in
 * m_problem. The colour vision set by setVision is passed on to every write or print.
 */
#include "printing/printcardsdialog.h"

#include "printing/savepdfdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using printing::Deck;

namespace {

// Gives the combo box an object name so findChild can reach it, and an accessible name for screen
// readers, since a form label alone is not its name.
QComboBox* makeChoice(QWidget* parent, const char* objectName, const QString& accessibleName)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAccessibleName(accessibleName);
    return box;
}

// When the value is absent, findData gives -1 and the first item added stays selected; for
// example, a locale paper other than A4 or Letter leaves A4.
void selectData(QComboBox* box, const QVariant& value)
{
    const int at = box->findData(value);
    if (at >= 0)
        box->setCurrentIndex(at);
}

} // namespace

PrintCardsDialog::PrintCardsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintCardsDialog"));
    setWindowTitle(tr("Print Flashcards"));
    setAccessibleName(tr("Print flashcards"));

    m_deck = makeChoice(this, "deck", tr("Cards to print"));
    m_deck->addItem(tr("The forty flags and pennants"), int(Deck::Flags));
    // The count comes from building the Signals deck itself, so the label always matches the cards
    // printed.
    m_deck->addItem(tr("The %1 two-flag signals").arg(printing::cardsOf(Deck::Signals).size()),
                    int(Deck::Signals));
    m_deck->addItem(tr("Both flags and signals"), int(Deck::All));
    selectData(m_deck, int(Deck::All));

    m_paper = makeChoice(this, "paper", tr("Paper"));
    m_paper->addItem(tr("A4"), int(QPageSize::A4));
    m_paper->addItem(tr("US Letter"), int(QPageSize::Letter));
    selectData(m_paper, int(printing::defaultPaper()));

    m_cardsPerPage = makeChoice(this, "cardsPerPage", tr("Cards per page"));
    for (int n : printing::kCardsPerPage)
        m_cardsPerPage->addItem(tr("%1 cards").arg(n), n);

    auto* form = new QFormLayout;
    form->addRow(tr("&Cards:"), m_deck);
    form->addRow(tr("&Paper:"), m_paper);
    form->addRow(tr("Cards per pa&ge:"), m_cardsPerPage);

    auto* hint = new QLabel(
        tr("Fronts come on odd pages and backs on even pages: print on both sides, flipping on "
           "the long edge, and cut along the marks."),
        this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setAccessibleName(tr("How to print"));
    hint->setWordWrap(true);

    // Selectable, so the user can copy an error that names a file path.
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setAccessibleName(tr("Problem"));
    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_problem->hide();

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // Only the button box's rejected signal is connected, so Save's AcceptRole does not close the
    // dialog; it closes only when saveTo or printing succeeds.
    m_save = buttons->addButton(tr("&Save as PDF…"), QDialogButtonBox::AcceptRole);
    m_save->setObjectName(QStringLiteral("savePdf"));
    m_save->setAccessibleName(tr("Save as PDF"));
    m_save->setDefault(true);
    m_print = buttons->addButton(tr("P&rint…"), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("print"));
    m_print->setAccessibleName(tr("Print"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(tr("Close"));
    // Saving and printing open a further dialog first; this one closes when they are done.
    connect(m_save, &QPushButton::clicked, this, &PrintCardsDialog::chooseFile);
    connect(m_print, &QPushButton::clicked, this, &PrintCardsDialog::choosePrinter);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    m_visionNote = new QLabel(this);
    m_visionNote->setObjectName(QStringLiteral("visionNote"));
    m_visionNote->setWordWrap(true);
    m_visionNote->hide();
    layout->addWidget(m_visionNote);
    layout->addWidget(m_problem);
    layout->addStretch();
    layout->addWidget(buttons);
}

PrintCardsDialog::~PrintCardsDialog() = default;

void PrintCardsDialog::setVision(colourvision::Deficiency vision)
{
    m_vision = vision;
    static const char* const kNotes[] = {
        "",
        QT_TR_NOOP("As Preferences ask, the fronts are printed as seen with protanopia "
                   "(simulated), and each page says so."),
        QT_TR_NOOP("As Preferences ask, the fronts are printed as seen with deuteranopia "
                   "(simulated), and each page says so."),
        QT_TR_NOOP("As Preferences ask, the fronts are printed as seen with tritanopia "
                   "(simulated), and each page says so."),
    };
    m_visionNote->setText(tr(kNotes[int(vision)]));
    // The note is shown only for a vision other than None.
    m_visionNote->setVisible(vision != colourvision::Deficiency::None);
}

Deck PrintCardsDialog::deck() const
{
    // The combo items hold int(Deck), so this casts back the value stored for the current item.
    return Deck(m_deck->currentData().toInt());
}

QPageSize::PageSizeId PrintCardsDialog::paper() const
{
    return QPageSize::PageSizeId(m_paper->currentData().toInt());
}

int PrintCardsDialog::cardsPerPage() const
{
    return m_cardsPerPage->currentData().toInt();
}

bool PrintCardsDialog::saveTo(const QString& path)
{
    QString error;
    if (!printing::writeCards(path, deck(), paper(), cardsPerPage(), &error, m_vision)) {
        // The dialog stays open, so the user can pick another file after the message.
        showProblem(error);
        return false;
    }
    m_problem->hide();
    accept();
    return true;
}

void PrintCardsDialog::chooseFile()
{
    QFileDialog* dialog = printing::openSavePdfDialog(this, tr("Save Flashcards as PDF"),
                                                      tr("pennolo-flashcards.pdf"));
    // The file dialog deletes itself when closed, and this connection goes with it.
    connect(dialog, &QFileDialog::fileSelected, this, &PrintCardsDialog::saveTo);
}

void PrintCardsDialog::choosePrinter()
{
    // A member, since the print dialog runs without blocking and needs the printer after this
    // returns; each call makes a new one.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPageSize(QPageSize(paper()));
    // Long-edge duplex matches the card layout, where each back sits behind its front when flipped
    // on the long edge.
    m_printer->setDuplex(QPrinter::DuplexLongSide);
    auto* dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this, [this](QPrinter* printer) {
        // A failed print keeps this dialog open with the printer named, so another can be chosen.
        if (!printing::printCards(*printer, deck(), cardsPerPage(), m_vision)) {
            showProblem(tr("The flashcards could not be sent to the printer %1.")
                            .arg(printer->printerName()));
            return;
        }
        m_problem->hide();
        accept();
    });
    dialog->open();
}

void PrintCardsDialog::showProblem(const QString& message)
{
    m_problem->setText(message);
    // Also set as the accessible description, so screen readers announce the message.
    m_problem->setAccessibleDescription(message);
    m_problem->show();
}
