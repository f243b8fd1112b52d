/*
 * Creates a uniquely named folder under the system temporary folder on construction and removes it
 * with all its contents on destruction. Names are given as wide text and turned into filesystem
 * paths through UTF-8, so files can be written, read and placed below it by name. Copying is
 * deleted, so only one object ever removes the folder.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/Utf.h"

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<unsigned> counter{0};
    // The steady-clock tick makes names differ between runs, and the atomic counter keeps folders
    // made in the same tick apart.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("qarn-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder as the program sees paths: a wide text without a trailing separator.
  std::wstring Path() const { return Utf8ToWide(path_.u8string()); }
  std::wstring PathOf(const std::wstring& name) const { return Utf8ToWide((path_ / Native(name)).u8string()); }

  void Write(const std::wstring& name, const std::string& bytes) const {
    std::ofstream file(path_ / Native(name), std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Read(const std::wstring& name) const {
    std::ifstream file(path_ / Native(name), std::ios::binary);
    // A missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  void MakeFolder(const std::wstring& name) const { std::filesystem::create_directories(path_ / Native(name)); }

 private:
  static std::filesystem::path Native(const std::wstring& name) {
    return std::filesystem::u8path(WideToUtf8(name));
  }
  std::filesystem::path path_;
};
