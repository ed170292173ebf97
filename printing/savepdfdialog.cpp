/*
 * Creates a non-modal save dialog limited to PDF files, starting in the Documents folder or the
 * home folder, with a suggested file name. The caller connects to its fileSelected signal; the
 * dialog deletes itself when closed.
 */
#include "printing/savepdfdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace printing {

QFileDialog* openSavePdfDialog(QWidget* parent, const QString& title, const QString& fileName)
{
    // Opened with open(), not a nested exec(), so that the other windows stay live meanwhile.
    auto* dialog = new QFileDialog(parent, title);
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QCoreApplication::translate("printing", "PDF documents (*.pdf)"));
    // A name typed without a suffix gets ".pdf" appended.
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation may return an empty string, so the home folder is used instead.
    dialog->setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
    dialog->selectFile(fileName);
    dialog->open();
    return dialog;
}

} // namespace printing
