#pragma once
// The answer sheet of the flashing-light exam, a part of the drill window: a field for the
// identity, one for each group (typed once though sent twice) and one for each code group, typed
// while the lamp sends; then, once the sending has ended, a choice of four meanings for each code
// group and Finish (Enter moves from field to field; Finish with fields left empty asks first).
// After Finish it shows each part as sent, each character against what was typed in its place,
// and the right meanings, in rows that wrap.

#include "drill/lampexam.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultTable;
struct ResultRow;

class ExamSheet : public QWidget
{
    Q_OBJECT
public:
    explicit ExamSheet(QWidget* parent = nullptr);

    /** Clears the sheet for `plan` and opens the typed fields. */
    void begin(const drill::exam::Plan& plan);
    /** The sending has ended: opens the choices of meaning and Finish. */
    void openChoices();
    /** Shows the result of the exam and closes the sheet to input. */
    void showResult(const drill::exam::Plan& plan, const drill::exam::Score& score,
                    const QString& summary);
    /** Closes every field, as when the exam is stopped. */
    void close();
    /** Finishes as Finish does: at once, or after asking when fields are left empty. */
    void requestFinish();

    drill::exam::Answers answers() const;
    bool choosing() const { return m_choosing; }
    bool hasResult() const;
    /** How many fields and choices are left empty. */
    int emptyFields() const;

    /** Puts the focus on the first choice of meaning. */
    void focusFirstChoice();
    /** The first field to type in. */
    QLineEdit* identityField() const { return m_identity; }

    /** A sent part marked character by character against what was typed in its place. */
    static QString reading(const drill::GroupScore& score);
    /** A group's row of a result: what was typed, each character marked, and its points. */
    static ResultRow groupRow(const QString& asked, const drill::GroupScore& score);

signals:
    /** Finish, confirmed when fields were left empty. */
    void finishRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setTyping(bool on);
    void showChoices(bool on);

    QLineEdit* m_identity = nullptr;
    QList<QLineEdit*> m_groups;
    QList<QLineEdit*> m_codes;
    QList<QComboBox*> m_meanings;
    QPushButton* m_finish = nullptr;
    QList<QWidget*> m_meaningLabels;
    QGroupBox* m_answers = nullptr;
    QGroupBox* m_resultBox = nullptr;
    ResultTable* m_result = nullptr;
    QLabel* m_summary = nullptr;
    bool m_choosing = false;
};
