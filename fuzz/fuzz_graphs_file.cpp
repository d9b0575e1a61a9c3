// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a graphs file give curves or a message, never both; curves that were read
// are written and read again to the same bits.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/graphs_file.h"

namespace {

bool SameBits(const std::vector<Curve>& a, const std::vector<Curve>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const CurveSource& x = a[i].source;
        const CurveSource& y = b[i].source;
        if (x.family != y.family || x.expression != y.expression || a[i].style != b[i].style ||
            std::memcmp(x.coefficients.data(), y.coefficients.data(), sizeof(Coefficients)) != 0 ||
            std::memcmp(x.parameters.data(), y.parameters.data(), sizeof(ParameterValues)) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GraphsReading reading =
        ParseGraphs(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!reading.message.isEmpty()) {
        if (!reading.curves.empty()) {
            std::abort();
        }
        return 0;
    }
    const GraphsReading again = ParseGraphs(FormatGraphs(reading.curves));
    if (!again.message.isEmpty() || !SameBits(again.curves, reading.curves)) {
        std::abort();
    }
    return 0;
}
