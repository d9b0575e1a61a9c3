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
    const QImage mono = source.convertToFormat(QImage::Format_RGB32);
    // Whether each source column holds black in a given band of rows is asked again for every
    // target column, so reduce the rows first.
    QImage result(size, QImage::Format_RGB32);
    std::vector<bool> dark_columns(std::size_t(mono.width()));
    for (int row = 0; row < size.height(); ++row) {
        const Span rows = Covered(row, size.height(), mono.height());
        std::fill(dark_columns.begin(), dark_columns.end(), false);
        for (int y = rows.first; y < rows.end; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(mono.constScanLine(y));
            for (int x = 0; x < mono.width(); ++x) {
                if (qGray(line[x]) < 128) {
                    dark_columns[std::size_t(x)] = true;
                }
            }
        }
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(row));
        for (int column = 0; column < size.width(); ++column) {
            const Span columns = Covered(column, size.width(), mono.width());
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
