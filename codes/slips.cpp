#include "codes/slips.h"

#include <array>

namespace slips {

namespace {

struct Slip
{
    const char16_t* written; // as the tables have it
    const char16_t* meant;
};

// Each slip with enough of its context that no other text can match it.
// clang-format off
constexpr auto kSlips = std::to_array<Slip>({
    // written                      meant
    {u"assitance",                  u"assistance"},
    {u"all aboard -- vessel is",    u"all aboard; the vessel is"},
});
// clang-format on

} // namespace

QString mended(QString text)
{
    for (const Slip& slip : kSlips)
        text.replace(QString::fromUtf16(slip.written), QString::fromUtf16(slip.meant));
    return text;
}

} // namespace slips
