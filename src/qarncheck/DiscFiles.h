#pragma once
// The disc as the plan sees it: a folder of this machine standing for the
// drive the program runs from.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A path of this machine from our text, and back, through UTF-8: a wide text
// is no path outside Windows without a locale that names Chinese.
std::filesystem::path MachinePath(const std::wstring& text);
std::wstring MachinePathText(const std::filesystem::path& path);

// A file the disc will hold at its root that its folder may lack (the
// setup.exe `qarncheck disc` puts on the image).
struct PlacedFile {
  std::wstring name;
  std::filesystem::path file;
};

class DiscFiles {
 public:
  // `discRoot` is the drive as the wizard names it ("D:\"), `folder` the
  // folder that holds the disc's files here.
  DiscFiles(std::wstring discRoot, std::wstring folder, std::vector<PlacedFile> placed = {});

  // The file of this machine for a path on the disc; none for a path elsewhere.
  std::optional<std::filesystem::path> Locate(const std::wstring& windowsPath) const;
  bool IsFile(const std::wstring& windowsPath) const;
  bool IsFolder(const std::wstring& windowsPath) const;
  // Bytes of a file; 0 for what is not there.
  std::uintmax_t Bytes(const std::wstring& windowsPath) const;
  // The disc's files below a folder, as paths relative to it with backslashes.
  // Each with its bytes, in one walk of the folder.
  struct File {
    std::wstring relative;
    std::uintmax_t bytes = 0;
  };
  std::vector<File> FilesBelow(const std::wstring& windowsPath) const;

 private:
  std::wstring discRoot_;
  std::filesystem::path folder_;
  std::vector<PlacedFile> placed_;
};
