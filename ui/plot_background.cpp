// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_background.h"

#include "picture/picture_formats.h"

#include <QtGlobal>
#include <algorithm>
#include <optional>

#include "ui/worked_ahead.h"

namespace {

// The target lines [first, end) whose areas take in source line i, when total source lines are
// shrunk (or stretched) to n: target line t covers the source lines from t * total / n up to
// (t + 1) * total / n rounded up.
struct Span {
    int first;
    int end;
};
Span Covering(int i, int total, int n) {
    return {i * n / total, ((i + 1) * n - 1) / total + 1};
}

}  // namespace

QImage ShrinkBlackWins(const QImage& source, QSize size) {
    // Read as one bit a pixel, most significant first: the picture is mostly white, and a byte
    // of eight white pixels is passed over at once.
    const QImage mono = source.convertToFormat(QImage::Format_Mono);
    uchar dark_bits_of_one = 0;   // the bits that are dark where the byte's bit is 1
    uchar dark_bits_of_zero = 0;  // and where it is 0
    for (int i = 0; i < mono.colorCount(); ++i) {
        if (qGray(mono.color(i)) < 128) {
            (i == 1 ? dark_bits_of_one : dark_bits_of_zero) = 0xFF;
        }
    }
    // Each of the few black source pixels blackens the target pixels that cover it, rather than
    // every target pixel searching its area for black.
    QImage result(size, QImage::Format_Mono);
    if (result.isNull()) {
        return result;
    }
    result.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    result.fill(0);
    const int width = mono.width();
    const auto dark = [&](uchar bits) {
        return uchar((bits & dark_bits_of_one) | (~bits & dark_bits_of_zero));
    };
    for (int y = 0; y < mono.height(); ++y) {
        const Span rows = Covering(y, mono.height(), size.height());
        const uchar* line = mono.constScanLine(y);
        const uchar* const end = line + (width + 7) / 8;
        for (const uchar* at = line; (at = std::find_if(at, end, dark)) != end; ++at) {
            const int first = int(at - line) * 8;
            for (int bit = 0; bit < 8 && first + bit < width; ++bit) {
                if (!(dark(*at) & (0x80 >> bit))) {
                    continue;
                }
                const Span columns = Covering(first + bit, width, size.width());
                for (int row = rows.first; row < rows.end; ++row) {
                    uchar* out = result.scanLine(row);
                    for (int column = columns.first; column < columns.end; ++column) {
                        out[column / 8] |= uchar(0x80 >> (column % 8));
                    }
                }
            }
        }
    }
    return result;
}

// Outside any namespace, as Qt requires. The pictures live in a static library, so their
// registration has to be referenced to be linked in.
static void LoadPictures() {
    Q_INIT_RESOURCE(krivella);
}

namespace {

QImage Shrunk(QSize size) {
    LoadPictures();
    return ShrinkBlackWins(ReadPng(QStringLiteral(":/plot_background.png")), size);
}

struct Background {
    QSize size;
    QImage image;
};

WorkedAhead<Background>& Ahead() {
    static WorkedAhead<Background> ahead;
    return ahead;
}

}  // namespace

QImage PlotBackground(QSize size) {
    if (std::optional<Background> ahead = Ahead().Take(); ahead && ahead->size == size) {
        return ahead->image;
    }
    return Shrunk(size);
}

void PreparePlotBackground(QSize size) {
    Ahead().Start([size] { return Background{size, Shrunk(size)}; });
}
