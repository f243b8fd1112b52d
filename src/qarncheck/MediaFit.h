#pragma once
// Which disc an image fits, by the capacity each kind of writable disc holds.
#include <cstdint>
#include <string>
#include <vector>

struct Medium {
  const char* name;     // "CD (700 MB)"
  std::uint64_t bytes;  // what a blank disc holds
};

// CD, DVD, double-layer DVD: smallest first.
const std::vector<Medium>& Media();

// The smallest medium the image fits; nullptr when it fits none.
const Medium* SmallestMediumFor(std::uint64_t imageBytes);

// "fits a CD (700 MB): 1,234,567 of 737,280,000 bytes", or why it fits none.
std::string MediaFitText(std::uint64_t imageBytes);

// 1234567 as "1,234,567".
std::string GroupedNumber(std::uint64_t number);
