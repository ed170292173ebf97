// Fuzz target: the bytes of a device's log in the shared folder, through the reader that the
// merge uses. Whatever the bytes, the reader stops at a line's end, leaves only a cut-short last
// line unread, and every entry it takes reads back the same once written again. The bytes are
// also read as the JSON of one line with a right checksum, so that the fuzzer reaches what lies
// behind the checksum.

#include "sync/logfile.h"

#include <QCryptographicHash>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// An entry read must come out of writing it again unchanged.
void checkRoundTrip(const logsync::LogEntry& entry)
{
    const QByteArray line = logsync::encode(entry);
    logsync::LogEntry again;
    if (!line.endsWith('\n') ||
        logsync::decode(QByteArrayView(line).chopped(1), &again) != logsync::LineStatus::Good ||
        logsync::encode(again) != line)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The bytes as the JSON of a line whose checksum is right.
    const QByteArray sealed =
        "1 " + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(8) + ' ' +
        bytes.toByteArray();
    logsync::LogEntry entry;
    if (logsync::decode(sealed, &entry) == logsync::LineStatus::Good)
        checkRoundTrip(entry);

    const logsync::LogRead read = logsync::readLines(bytes);
    const bool atLineEnd = read.consumed == 0 || bytes.at(read.consumed - 1) == '\n';
    const bool restUnread = read.cutShort == (read.consumed < bytes.size()) &&
                            (!read.cutShort || !bytes.sliced(read.consumed).contains('\n'));
    if (read.consumed < 0 || read.consumed > bytes.size() || !atLineEnd || !restUnread ||
        read.damaged < 0 || read.newer < 0)
        std::abort();
    for (const logsync::LogEntry& e : read.entries)
        checkRoundTrip(e);
    return 0;
}
