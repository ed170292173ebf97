#pragma once
// A page of the study window (the home with its practice, the card exam, the hoist drill, the
// lamp drill): what the window asks a page before it closes or shows another, and the page's
// way back to the home. The pages stand alone too, as top-level widgets, in tests.

#include <QWidget>

#include <functional>

class QMessageBox;
class QPushButton;

class StudyPage : public QWidget
{
    Q_OBJECT
public:
    explicit StudyPage(QWidget* parent = nullptr);

    /** What leaving the page now would lose, said to the learner before the window closes or
     *  goes elsewhere; empty when nothing given so far would be lost. */
    virtual QString leavingLoses() const { return {}; }
    /** Ends whatever runs on the page (sound, timers) without keeping it: the window closes or
     *  shows another page. */
    virtual void leave() {}

signals:
    /** The page has nothing left to go back to (Esc on its first page or its result, its Home
     *  button): the window shows the home. */
    void homeRequested();

protected:
    /** A button on `parent` that goes back to the home, labelled `text` (each page gives its own
     *  Alt key: "Ho&me" where that is free). */
    QPushButton* homeButton(QWidget* parent, const QString& text);
};

/** Opens a question on `parent` (never waiting for it): `leave` names the button that gives up
 *  the answers and runs `onLeave`, `stay` the default one that keeps them, also Esc's. */
QMessageBox* askBeforeLeaving(QWidget* parent, const QString& title, const QString& text,
                              const QString& leave, const QString& stay,
                              std::function<void()> onLeave);
