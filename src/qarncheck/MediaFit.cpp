/*
 * Picks the smallest writable disc an image fits and phrases the result with thousands separators.
 */
#include "qarncheck/MediaFit.h"

namespace {

// Blank discs count 2048-byte sectors: 360,000 on an 80-minute CD-R,
// 2,295,104 on a DVD±R, 4,173,824 on a double-layer DVD+R.
constexpr std::uint64_t kSector = 2048;

}  // namespace

const std::vector<Medium>& Media() {
  static const std::vector<Medium> media = {
      {"CD (700 MB)", 360000 * kSector},
      {"DVD (4.7 GB)", 2295104 * kSector},
      {"double-layer DVD (8.5 GB)", 4173824 * kSector},
  };
  return media;
}

const Medium* SmallestMediumFor(std::uint64_t imageBytes) {
  for (const Medium& medium : Media()) {
    // Media is smallest first, so the first fit is the smallest; an image of exactly 737,280,000
    // bytes still fits the CD.
    if (imageBytes <= medium.bytes) return &medium;
  }
  return nullptr;
}

std::string GroupedNumber(std::uint64_t number) {
  std::string digits = std::to_string(number);
  // Commas go in from the right every three digits: "1234567" gets one at 4, then at 1, giving
  // "1,234,567"; three or fewer digits get none.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string MediaFitText(std::uint64_t imageBytes) {
  const Medium* medium = SmallestMediumFor(imageBytes);
  if (medium == nullptr) {
    const Medium& largest = Media().back();
    return "fits no disc: " + GroupedNumber(imageBytes) + " bytes, more than the " +
           GroupedNumber(largest.bytes) + " a " + largest.name + " holds";
  }
  return std::string("fits a ") + medium->name + ": " + GroupedNumber(imageBytes) + " of " +
         GroupedNumber(medium->bytes) + " bytes";
}
