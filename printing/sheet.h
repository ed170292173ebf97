#pragma once
// The one-page reference sheet: the forty flags in the main window's order, ten a column, each
// with its name and Morse, and the emergency signals below. The command line calls it.

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace printing {

/** Paints the sheet on a page device whose painting starts at the paper's corner. */
bool paintSheet(QPagedPaintDevice& device);

/** Writes the sheet as a PDF on the locale's paper; on failure sets `error` to a message
 *  naming the file. */
bool writeSheet(const QString& path, QString* error);

/** Writes the sheet as a PDF on the given paper. */
bool writeSheet(const QString& path, QPageSize::PageSizeId paper, QString* error);

} // namespace printing
