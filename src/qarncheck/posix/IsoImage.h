#pragma once
// The disc image through libisofs: ISO 9660 with Joliet, every time stamp
// fixed and every folder in sorted order, so the same content gives the same
// bytes; and the image read back through the same library.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ImageFile {
  std::string path;              // UTF-8, '/' between names, below the root
  std::filesystem::path source;  // the file it is made from; empty when `bytes` holds it
  std::string bytes;             // a file made here (autorun.inf)
  std::uint64_t size = 0;
};

struct ImageLayout {
  std::string label;                 // the volume label, UTF-8
  std::int64_t time = 0;             // every time stamp of the image, seconds since 1970 (UTC)
  std::vector<std::string> folders;  // every folder below the root, parents first
  std::vector<ImageFile> files;      // in the order they are written
};

// The image's size in bytes, laid out without reading any file. Throws
// std::runtime_error with libisofs' reason.
std::uint64_t IsoImageSize(const ImageLayout& layout);

// Writes the image to `to` (created or truncated). Throws std::runtime_error.
void WriteIsoImage(const ImageLayout& layout, const std::filesystem::path& to);

struct ReadBack {
  std::vector<std::string> problems;  // every way the image differs from the layout
};

// Reads the image's Joliet tree and compares every file's size and content
// with the layout; the image's file `extractPath` is copied to `extractTo`.
ReadBack ReadBackIsoImage(const std::filesystem::path& image, const ImageLayout& layout,
                          const std::string& extractPath, const std::filesystem::path& extractTo);
