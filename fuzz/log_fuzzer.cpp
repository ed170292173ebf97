// Fuzz target: the bytes of a device's log in the shared folder, through the reader that the
// merge uses. Whatever the bytes, the reader stops at a line's end, leaves only a cut-short last
// line unread, and every entry it takes reads back the same once written again.

#include "sync/logfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const logsync::LogRead read = logsync::readLines(bytes);
    const bool atLineEnd = read.consumed == 0 || bytes.at(read.consumed - 1) == '\n';
    const bool restUnread = read.cutShort == (read.consumed < bytes.size()) &&
                            (!read.cutShort || !bytes.sliced(read.consumed).contains('\n'));
    if (read.consumed < 0 || read.consumed > bytes.size() || !atLineEnd || !restUnread ||
        read.damaged < 0 || read.newer < 0)
        std::abort();
    for (const logsync::LogEntry& entry : read.entries) {
        const QByteArray line = logsync::encode(entry);
        logsync::LogEntry again;
        if (!line.endsWith('\n') ||
            logsync::decode(QByteArrayView(line).chopped(1), &again) != logsync::LineStatus::Good ||
            logsync::encode(again) != line)
            std::abort();
    }
    return 0;
}
