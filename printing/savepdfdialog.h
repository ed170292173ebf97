#pragma once
// The file dialog that asks where to save a PDF, opened without waiting: it starts in the
// user's documents folder with a suggested name, and reports the file by its fileSelected signal.

#include <QString>

class QFileDialog;
class QWidget;

namespace printing {

/** Opens (with open()) a save dialog for a PDF over `parent`; it deletes itself when closed. */
QFileDialog* openSavePdfDialog(QWidget* parent, const QString& title, const QString& fileName);

} // namespace printing
