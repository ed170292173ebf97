#pragma once
// One page with a hoist of flags drawn top to bottom as on a halyard, and beneath it the group
// it reads and what each substitute repeats: for a name on a door or a call sign on a notice
// board. The Hoists window and the command line call these functions.

#include "codes/hoistrules.h"

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace printing {

/** Paints a valid hoist on a page device whose painting starts at the paper's corner. */
bool paintHoistPage(QPagedPaintDevice& device, const hoists::Hoist& hoist);

/** Writes the hoist of `group` as a one-page PDF on the locale's paper; on failure (a group
 *  that one set cannot make, a file that cannot be written) sets `error` to a message. */
bool writeHoistPage(const QString& path, const QString& group, QString* error);

} // namespace printing
