#pragma once
// What goes on the disc image: the folder's files in sorted order, setup.exe
// at the root, and an autorun.inf unless the folder has its own; with the
// findings about names and files the image cannot carry as they are.
#include <filesystem>
#include <string>
#include <vector>

#include "qarncheck/PublisherPlan.h"
#include "qarncheck/posix/IsoImage.h"

struct DiscContent {
  std::vector<std::string> folders;
  std::vector<ImageFile> files;
  std::vector<Finding> findings;
  bool ownAutorun = false;  // the folder's autorun.inf is kept
};

constexpr char kSetupName[] = "setup.exe";

// `program`: the setup.exe that goes to the root; `title`: the description's
// title, the label AutoPlay shows.
DiscContent CollectDiscContent(const std::filesystem::path& folder, const std::filesystem::path& program,
                               const std::wstring& title);

// The autorun.inf made for a disc: UTF-16 with its byte-order mark, the
// encoding in which Windows reads a Chinese label as written.
std::string AutorunText(const std::wstring& title);
