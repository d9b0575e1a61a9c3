#include "ui/plot_background.h"

#include <QtGlobal>
#include <vector>

namespace {

// The source lines [first, end) that target line i of n covers out of total.
struct Span {
    int first;
    int end;
};
Span Covered(int i, int n, int total) {
    return {i * total / n, ((i + 1) * total + n - 1) / n};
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
    const int width = mono.width();
    // Whether each source column holds black in a given band of rows is asked again for every
    // target column, so reduce the rows first.
    QImage result(size, QImage::Format_RGB32);
    std::vector<char> dark_columns(static_cast<std::size_t>(width));
    std::vector<Span> column_spans;
    for (int column = 0; column < size.width(); ++column) {
        column_spans.push_back(Covered(column, size.width(), width));
    }
    for (int row = 0; row < size.height(); ++row) {
        const Span rows = Covered(row, size.height(), mono.height());
        std::fill(dark_columns.begin(), dark_columns.end(), 0);
        for (int y = rows.first; y < rows.end; ++y) {
            const uchar* line = mono.constScanLine(y);
            for (int byte = 0; byte * 8 < width; ++byte) {
                const uchar dark =
                    (line[byte] & dark_bits_of_one) | (~line[byte] & dark_bits_of_zero);
                for (int bit = 0; dark != 0 && bit < 8 && byte * 8 + bit < width; ++bit) {
                    if (dark & (0x80 >> bit)) {
                        dark_columns[std::size_t(byte * 8 + bit)] = 1;
                    }
                }
            }
        }
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(row));
        for (int column = 0; column < size.width(); ++column) {
            const Span columns = column_spans[std::size_t(column)];
            bool dark = false;
            for (int x = columns.first; x < columns.end && !dark; ++x) {
                dark = dark_columns[std::size_t(x)];
            }
            out[column] = dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return result;
}

// Outside any namespace, as Qt requires. The pictures live in a static library, so their
// registration has to be referenced to be linked in.
static void LoadPictures() {
    Q_INIT_RESOURCE(krivella);
}

QImage PlotBackground(QSize size) {
    LoadPictures();
    return ShrinkBlackWins(QImage(":/plot_background.png"), size);
}
