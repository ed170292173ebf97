#pragma once
// The dialog that prints flashcards: which cards, the paper and the cards a page, then a PDF file
// or the system's print dialog. The main window's context menu opens it (see program/launcher).

#include "printing/cards.h"

#include <QDialog>
#include <QPageSize>

#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

class PrintCardsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrintCardsDialog(QWidget* parent = nullptr);
    ~PrintCardsDialog() override;

    /** The cards chosen. */
    printing::Deck deck() const;
    /** The paper chosen. */
    QPageSize::PageSizeId paper() const;
    /** The cards a page chosen. */
    int cardsPerPage() const;

    /** Prints the fronts as `vision` sees them, each page labelled, and says so here. */
    void setVision(colourvision::Deficiency vision);

    /** Writes the chosen cards to a PDF at `path`; closes the dialog when done, or shows why
     *  it could not. */
    bool saveTo(const QString& path);

private:
    void chooseFile();
    void choosePrinter();
    void showProblem(const QString& message);

    QComboBox* m_deck = nullptr;
    QComboBox* m_paper = nullptr;
    QComboBox* m_cardsPerPage = nullptr;
    QLabel* m_problem = nullptr;
    QLabel* m_visionNote = nullptr; // the cards are printed as another vision sees them
    colourvision::Deficiency m_vision = colourvision::Deficiency::None;
    QPushButton* m_save = nullptr;
    QPushButton* m_print = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};
