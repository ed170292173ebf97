#pragma once
// The Hoists window: a group typed in one field is shown as its hoist of one set of flags, top to
// bottom as on a halyard, each substitute labelled with what it repeats; a hoist built with the
// main window's keys in the other field shows the group it reads, or the rule it breaks. The
// meaning of a two-flag signal or of a single flag shows beneath. Clicking a flag asks for it to
// be presented in the main window; Print sends the hoist to a printer or a PDF. Opened by the
// wiring from the main window's menu, the home and the command line. Esc closes it.

#include "codes/flagtable.h"
#include "codes/hoistrules.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QVBoxLayout;

class HoistsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HoistsWindow(QWidget* parent = nullptr);
    ~HoistsWindow() override;

    /** The hoist shown. */
    const hoists::Hoist& hoist() const { return m_hoist; }

signals:
    /** A flag of the hoist was clicked: present it in the main window. */
    void flagChosen(FlagIndex flag);
    /** The learner asked to drill making and reading hoists. */
    void drillRequested();

protected:
    /** Esc closes the window. */
    void keyPressEvent(QKeyEvent* event) override;

private:
    void groupEdited(const QString& group);
    void keysEdited(const QString& keys);
    /** Shows a hoist and what it reads, or the rule it breaks, with `hint` after that. */
    void present(const hoists::Hoist& hoist, const QString& hint = {});
    /** Puts a flag on the halyard at `place` (1 for the top) with its label beside it. */
    void addFlag(int place, const hoists::Step& step, const QString& labelText, bool atFault);
    void print();
    void saveAsPdf();

    QLineEdit* m_group = nullptr;
    QLineEdit* m_keys = nullptr;
    QLabel* m_reads = nullptr;
    QLabel* m_meaning = nullptr;
    QWidget* m_halyard = nullptr;
    QVBoxLayout* m_halyardLayout = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    hoists::Hoist m_hoist;
    std::unique_ptr<QPrinter> m_printer;
};
