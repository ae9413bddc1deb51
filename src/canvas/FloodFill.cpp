/*
 * Scanline flood fill over a 32-bit image. FloodFillImage checks the seed and hands it to a
 * Filler, which pops seeds from a stack and widens each seed to the full fillable run on its row.
 * It paints that run, then pushes one seed for each fillable run in the rows above and below,
 * within the painted span. A per-pixel visited flag stops painted pixels from being taken again,
 * and colour tests use only the low 24 bits.
 */
#include "FloodFill.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Span
{
    int y;
    int x;
};

class Filler
{
public:
    // The width and height are set before visited_ is sized, because members are initialised in
    // declaration order. The sizes are multiplied as size_t so that width times height cannot
    // overflow int. The area colour loses its alpha byte to match the masked pixel reads.
    Filler(QImage &image, QRgb colour, FillStyle style, QRgb fill)
        : image_(image), width_(image.width()), height_(image.height()),
          colour_(colour & 0xFFFFFFu), style_(style), fill_(fill),
          visited_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0)
    {
    }

    void run(int x, int y)
    {
        if (!inside(x, y)) return;
        pending_.push_back({y, x});
        while (!pending_.empty()) {
            const Span seed = pending_.back();
            pending_.pop_back();
            // A seed may have been painted by another run after it was queued, so it is tested
            // again before it is widened.
            if (inside(seed.x, seed.y)) fillRow(seed.x, seed.y);
        }
    }

private:
    // The fill never re-reads painted pixels as area, so a fill colour equal
    // to the area colour cannot loop.
    bool inside(int x, int y) const
    {
        const std::size_t at = index(x, y);
        if (visited_[at]) return false;
        // Reads the row as 32-bit pixels, as Format_RGB32 gives, and masks off the alpha byte.
        const QRgb pixel = reinterpret_cast<const QRgb *>(image_.constScanLine(y))[x] & 0xFFFFFFu;
        // Border takes every pixel that is not the border colour; Surface takes only pixels of the
        // area colour.
        return style_ == FillStyle::Border ? pixel != colour_ : pixel == colour_;
    }

    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    void fillRow(int x, int y)
    {
        int left = x;
        // Widens left, then right, while the neighbours are fillable, giving the maximal run on
        // this row that holds the seed.
        while (left > 0 && inside(left - 1, y))
            --left;
        int right = x;
        while (right + 1 < width_ && inside(right + 1, y))
            ++right;
        auto *row = reinterpret_cast<QRgb *>(image_.scanLine(y));
        for (int i = left; i <= right; ++i) {
            row[i] = fill_;
            // Marking each pixel as it is painted is what makes inside() reject it later, even
            // when fill equals the area colour.
            visited_[index(i, y)] = 1;
        }
        queueNeighbours(left, right, y - 1);
        queueNeighbours(left, right, y + 1);
    }

    // One seed per run of fillable pixels in the neighbouring row.
    void queueNeighbours(int left, int right, int y)
    {
        if (y < 0 || y >= height_) return;
        bool inRun = false;
        for (int i = left; i <= right; ++i) {
            const bool fillable = inside(i, y);
            // A seed is pushed only where a non-fillable pixel is followed by a fillable one. The
            // pattern 1100111 across left..right gives two seeds, at offsets 0 and 4.
            if (fillable && !inRun) pending_.push_back({y, i});
            inRun = fillable;
        }
    }

    QImage &image_;
    int width_;
    int height_;
    QRgb colour_;
    FillStyle style_;
    QRgb fill_;
    std::vector<std::uint8_t> visited_;
    std::vector<Span> pending_;
};

} // namespace

void FloodFillImage(QImage &image, int x, int y, QRgb colour, FillStyle style, QRgb fill)
{
    // Rejecting a null image or a seed outside it keeps the first index() call inside visited_.
    if (image.isNull() || x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    Filler(image, colour, style, fill).run(x, y);
}
