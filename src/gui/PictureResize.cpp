#include "gui/PictureResize.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gui {
namespace {

// Shares in fixed point: kOne is all of a target pixel. Integer sums are
// exact (an even colour stays even) and several times faster than floating
// point on the processors a 32-bit program is built for.
constexpr std::uint32_t kShareBits = 16;
constexpr std::uint32_t kOne = 1u << kShareBits;

struct Tap {
  int index;
  std::uint32_t share;
};

// For each target coordinate, the source coordinates it covers and their
// share of it; the shares of one target coordinate add up to exactly kOne.
std::vector<std::vector<Tap>> AreaTaps(int sourceSize, int targetSize) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(targetSize));
  const double step = double(sourceSize) / targetSize;
  for (int t = 0; t < targetSize; ++t) {
    const double start = t * step;
    const double end = std::min<double>((t + 1) * step, sourceSize);
    std::uint32_t given = 0;
    for (int s = static_cast<int>(std::floor(start)); s < end && s < sourceSize; ++s) {
      const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
      if (covered <= 1e-9) continue;
      const auto share = static_cast<std::uint32_t>(std::lround(covered / (end - start) * kOne));
      taps[t].push_back(Tap{s, share});
      given += share;
    }
    // What rounding left over (or gave too much) goes to the largest share.
    auto largest = std::max_element(taps[t].begin(), taps[t].end(),
                                    [](const Tap& a, const Tap& b) { return a.share < b.share; });
    if (largest != taps[t].end()) largest->share += kOne - given;
  }
  return taps;
}

// One source row resized across: per channel, 8 bits and 8 of fraction.
void ResizeRow(const std::uint32_t* row, const std::vector<std::vector<Tap>>& across, std::uint32_t* out) {
  for (size_t x = 0; x < across.size(); ++x) {
    std::uint32_t sum[4] = {0, 0, 0, 0};
    for (const Tap& tap : across[x]) {
      const std::uint32_t pixel = row[tap.index];
      for (int c = 0; c < 4; ++c) sum[c] += tap.share * ((pixel >> (8 * c)) & 0xFF);
    }
    for (int c = 0; c < 4; ++c) out[x * 4 + c] = (sum[c] + (1u << 7)) >> 8;
  }
}

}  // namespace

void ResizePixels(const std::uint32_t* source, int sourceWidth, int sourceHeight, std::uint32_t* target,
                  int targetWidth, int targetHeight) {
  if (!source || !target || sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 ||
      targetHeight <= 0) {
    return;
  }
  const auto across = AreaTaps(sourceWidth, targetWidth);
  const auto down = AreaTaps(sourceHeight, targetHeight);
  // Source rows resized across, kept while the next target rows still
  // cover them: the filter needs no copy of the whole picture, which for a
  // page at 200 % would be tens of megabytes, and resizes each row once.
  const size_t rowValues = static_cast<size_t>(targetWidth) * 4;
  struct ResizedRow {
    int index = -1;
    std::vector<std::uint32_t> values;
  };
  std::vector<ResizedRow> kept(4);
  for (ResizedRow& row : kept) row.values.resize(rowValues);
  auto resizedRow = [&](int index) -> const std::uint32_t* {
    for (ResizedRow& row : kept) {
      if (row.index == index) return row.values.data();
    }
    // Rows come in increasing order: the lowest kept one is done with.
    ResizedRow* oldest = &kept[0];
    for (ResizedRow& row : kept) {
      if (row.index < oldest->index) oldest = &row;
    }
    ResizeRow(source + static_cast<size_t>(index) * sourceWidth, across, oldest->values.data());
    oldest->index = index;
    return oldest->values.data();
  };
  // At most 255.99 in 8.8 times kOne: the sums fit 32 bits.
  std::vector<std::uint32_t> sum(rowValues);
  for (int y = 0; y < targetHeight; ++y) {
    std::fill(sum.begin(), sum.end(), 0u);
    for (const Tap& tap : down[y]) {
      const std::uint32_t* row = resizedRow(tap.index);
      for (size_t i = 0; i < rowValues; ++i) sum[i] += tap.share * row[i];
    }
    std::uint32_t* out = target + static_cast<size_t>(y) * targetWidth;
    constexpr std::uint32_t kFractionBits = kShareBits + 8;
    for (int x = 0; x < targetWidth; ++x) {
      std::uint32_t pixel = 0;
      for (int c = 0; c < 4; ++c) {
        const std::uint32_t value = (sum[x * 4 + c] + (1u << (kFractionBits - 1))) >> kFractionBits;
        pixel |= std::min<std::uint32_t>(value, 255) << (8 * c);
      }
      out[x] = pixel;
    }
  }
}

}  // namespace gui
