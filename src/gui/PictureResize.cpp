#include "gui/PictureResize.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gui {
namespace {

struct Tap {
  int index;
  float weight;
};

// For each target coordinate, the source coordinates it covers and their
// share of it; the shares of one target coordinate add up to 1.
std::vector<std::vector<Tap>> AreaTaps(int sourceSize, int targetSize) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(targetSize));
  const double step = double(sourceSize) / targetSize;
  for (int t = 0; t < targetSize; ++t) {
    const double start = t * step;
    const double end = std::min<double>((t + 1) * step, sourceSize);
    for (int s = static_cast<int>(std::floor(start)); s < end && s < sourceSize; ++s) {
      const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
      if (covered > 1e-9) taps[t].push_back(Tap{s, static_cast<float>(covered / (end - start))});
    }
  }
  return taps;
}

// One source row resized across, as floats per channel.
void ResizeRow(const std::uint32_t* row, const std::vector<std::vector<Tap>>& across, float* out) {
  for (size_t x = 0; x < across.size(); ++x) {
    float sum[4] = {0, 0, 0, 0};
    for (const Tap& tap : across[x]) {
      const std::uint32_t pixel = row[tap.index];
      for (int c = 0; c < 4; ++c) sum[c] += tap.weight * float((pixel >> (8 * c)) & 0xFF);
    }
    for (int c = 0; c < 4; ++c) out[x * 4 + c] = sum[c];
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
  const size_t rowFloats = static_cast<size_t>(targetWidth) * 4;
  struct ResizedRow {
    int index = -1;
    std::vector<float> values;
  };
  std::vector<ResizedRow> kept(4);
  for (ResizedRow& row : kept) row.values.resize(rowFloats);
  auto resizedRow = [&](int index) -> const float* {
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
  std::vector<float> sum(rowFloats);
  for (int y = 0; y < targetHeight; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (const Tap& tap : down[y]) {
      const float* row = resizedRow(tap.index);
      for (size_t i = 0; i < rowFloats; ++i) sum[i] += tap.weight * row[i];
    }
    std::uint32_t* out = target + static_cast<size_t>(y) * targetWidth;
    for (int x = 0; x < targetWidth; ++x) {
      std::uint32_t pixel = 0;
      for (int c = 0; c < 4; ++c) {
        const float value = std::min(255.0f, std::max(0.0f, sum[x * 4 + c] + 0.5f));
        pixel |= static_cast<std::uint32_t>(value) << (8 * c);
      }
      out[x] = pixel;
    }
  }
}

}  // namespace gui
