/*
 * Gives each study page a Home button that emits homeRequested, and opens a leave-or-stay question
 * that does not block.
 */
#include "app/studypage.h"

#include <QMessageBox>
#include <QPushButton>

StudyPage::StudyPage(QWidget* parent) : QWidget(parent) {}

QPushButton* StudyPage::homeButton(QWidget* parent, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(tr("Back to the home"));
    connect(button, &QPushButton::clicked, this, &StudyPage::homeRequested);
    return button;
}

QMessageBox* askBeforeLeaving(QWidget* parent, const QString& title, const QString& text,
                              const QString& leave, const QString& stay,
                              std::function<void()> onLeave)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("confirmLeave"));
    // The box deletes itself once it closes, so callers need not delete the pointer they get back.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* leaveButton = box->addButton(leave, QMessageBox::AcceptRole);
    leaveButton->setObjectName(QStringLiteral("leave"));
    QPushButton* stayButton = box->addButton(stay, QMessageBox::RejectRole);
    stayButton->setObjectName(QStringLiteral("stay"));
    box->setDefaultButton(stayButton); // Enter never throws answers away
    box->setEscapeButton(stayButton);
    // onLeave runs with parent as its context, so the connection is dropped if parent goes first.
    // The stay button only closes the box.
    QObject::connect(leaveButton, &QPushButton::clicked, parent, std::move(onLeave));
    // open() shows the box window-modal and returns at once, unlike exec().
    box->open();
    return box;
}
