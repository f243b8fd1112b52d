/*
 * Carries out the disc command: an ISO image of a publisher's folder with setup.exe at its root.
 * Disc parses the arguments and refuses an image inside the folder. DiscMaker::Run then checks the
 * folder and the setup program and loads the description. Check gathers every finding (folder
 * plan, disc content, volume label, image size) before anything is written. Only when none is an
 * error does Make sign setup.exe if asked, write the image under a temporary name, read it back,
 * verify the signature on the extracted copy and rename the image into place. Summary reports
 * last.
 */
#include "qarncheck/DiscCommand.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "base/Utf.h"
#include "qarncheck/DiscFiles.h"
#include "qarncheck/FolderPlan.h"
#include "qarncheck/JolietNames.h"
#include "qarncheck/MediaFit.h"
#include "qarncheck/PlanOutput.h"
#include "qarncheck/posix/CodeSigning.h"
#include "qarncheck/posix/DefaultSetup.h"
#include "qarncheck/posix/DiscContent.h"
#include "qarncheck/posix/IsoImage.h"

namespace fs = std::filesystem;

namespace {

// The image's time stamps when SOURCE_DATE_EPOCH does not give them:
// 2020-01-01 00:00:00 UTC, so an image depends on its content alone.
constexpr std::int64_t kImageTime = 1577836800;
// The Joliet volume label holds 16 characters.
constexpr std::size_t kLabelCharacters = 16;

// An empty setup means the default setup program; drive defaults to C:.
struct DiscOptions {
  fs::path folder;
  fs::path image;
  fs::path setup;
  std::optional<std::wstring> label;
  std::optional<SigningRequest> signing;
  std::wstring drive = L"C:";
};

// The options, or the usage error's problem.
std::optional<std::string> ParseOptions(const std::vector<std::wstring>& arguments, DiscOptions& options) {
  std::vector<fs::path> positional;
  fs::path certificate;
  fs::path passwordFile;
  std::string timestamp;
  // arguments[0] is not read here. Anything not starting with "--" is positional, and every "--"
  // option takes the next argument as its value, so "--label --setup" sets the label to "--setup".
  for (std::size_t next = 1; next < arguments.size(); ++next) {
    const std::wstring& argument = arguments[next];
    if (argument.compare(0, 2, L"--") != 0) {
      positional.push_back(MachinePath(argument));
      continue;
    }
    if (next + 1 == arguments.size()) return WideToUtf8(argument) + " needs a value";
    const std::wstring& value = arguments[++next];
    if (argument == L"--setup") {
      options.setup = MachinePath(value);
    } else if (argument == L"--label") {
      options.label = value;
    } else if (argument == L"--sign") {
      certificate = MachinePath(value);
    } else if (argument == L"--password-file") {
      passwordFile = MachinePath(value);
    } else if (argument == L"--timestamp") {
      timestamp = WideToUtf8(value);
    } else if (argument == L"--drive") {
      // DriveOption returns empty for a value that is not a drive letter and a colon.
      options.drive = DriveOption(value);
      if (options.drive.empty()) return "--drive takes a drive letter and a colon, such as E:";
    } else {
      return "unknown option " + WideToUtf8(argument);
    }
  }
  // Exactly two positionals: "disc A B C" is refused just like "disc A".
  if (positional.size() != 2) return "disc needs a FOLDER and an IMAGE.iso";
  options.folder = positional[0];
  options.image = positional[1];
  // --sign and --password-file come as a pair; a SigningRequest exists only when both are given.
  if (certificate.empty() != passwordFile.empty()) return "--sign and --password-file go together";
  if (!timestamp.empty() && certificate.empty()) return "--timestamp needs --sign";
  if (!certificate.empty()) options.signing = SigningRequest{certificate, passwordFile, timestamp};
  // libisofs reads the files by absolute paths.
  for (fs::path* path : {&options.folder, &options.image, &options.setup}) {
    // An empty setup stays empty, so Run can pick the default program.
    if (!path->empty()) *path = fs::absolute(*path);
  }
  return std::nullopt;
}

std::int64_t ImageTime() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  // Only a nonempty string of decimal digits is taken: "1700000000" is used as given, while "",
  // "-5" or "12a" give kImageTime.
  if (epoch == nullptr || *epoch == '\0' || std::string(epoch).find_first_not_of("0123456789") != std::string::npos) {
    return kImageTime;
  }
  return std::strtoll(epoch, nullptr, 10);
}

// A folder of our own for the signed copy and what the signer needs; gone
// with everything in it when the command ends.
class WorkFolder {
 public:
  // mkdtemp replaces the X's and creates the folder with access for this user alone.
  WorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "qarncheck-disc-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  // Runs on a throw as well; removal errors are ignored.
  ~WorkFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The image is written under a name of its own beside IMAGE.iso and renamed
// only once read back whole: no half-written or unchecked image ever has
// the name asked for.
class PendingImage {
 public:
  // Created in the image's own folder, so KeepAs renames within one folder.
  explicit PendingImage(const fs::path& image) {
    std::string pattern = image.string() + ".partial-XXXXXX";
    const int file = mkstemp(pattern.data());
    if (file < 0) throw std::runtime_error("cannot write beside " + image.string() + ": " + std::strerror(errno));
    // An image is an ordinary file for others to read, not mkstemp's private one.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(file, 0666 & ~mask);
    close(file);
    path_ = pattern;
  }
  // Any throw before KeepAs leaves no partial file behind.
  ~PendingImage() {
    std::error_code ignored;
    if (!kept_) fs::remove(path_, ignored);
  }
  PendingImage(const PendingImage&) = delete;
  PendingImage& operator=(const PendingImage&) = delete;
  const fs::path& Path() const { return path_; }
  // If rename throws, kept_ stays false and the destructor removes the partial file.
  void KeepAs(const fs::path& image) {
    fs::rename(path_, image);
    kept_ = true;
  }

 private:
  fs::path path_;
  bool kept_ = false;
};

// Checked in order: empty, then Joliet name rules, then length. A 20-character label reads "is 20
// characters long; Windows shows 16".
std::wstring LabelProblem(const std::wstring& label) {
  if (label.empty()) return L"the image needs a volume label: give --label or a folder in the description";
  const std::wstring problem = JolietNameProblem(label);
  if (!problem.empty()) return L"the volume label \"" + label + L"\" " + problem;
  if (label.size() > kLabelCharacters) {
    return L"the volume label \"" + label + L"\" is " + std::to_wstring(label.size()) +
           L" characters long; Windows shows " + std::to_wstring(kLabelCharacters) + L" (give a shorter --label)";
  }
  return L"";
}

bool HasError(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.severity == "error"; });
}

class DiscMaker {
 public:
  DiscMaker(const DiscOptions& options, QarnCheckOutput& output, const MachineFolders& machine)
      : options_(options), output_(output), machine_(machine) {}

  // A missing folder or an unloadable description gives kPlanNotLoaded. A missing setup program,
  // an error finding or a failed Make gives kPlanFindings. Success gives kPlanClean.
  int Run() {
    std::error_code error;
    if (!fs::is_directory(options_.folder, error)) {
      output_.err += "qarncheck: " + options_.folder.string() + " is not a folder\n";
      return kPlanNotLoaded;
    }
    const fs::path setup = options_.setup.empty() ? DefaultSetupProgram() : options_.setup;
    if (!fs::is_regular_file(setup, error)) {
      output_.err += "qarncheck: no setup.exe at " + setup.string() +
                     (options_.setup.empty() ? ": build the Windows Release build (see the README) or give --setup\n"
                                             : "\n");
      return kPlanFindings;
    }
    const LoadedDescription loaded = LoadDescriptionOf(MachinePathText(options_.folder), output_);
    if (loaded.exitCode != kCheckOk) return kPlanNotLoaded;

    if (!Check(loaded.info, setup)) return kPlanFindings;
    try {
      Make();
    } catch (const std::exception& failure) {
      output_.err += std::string("qarncheck: ") + failure.what() + "\nNo image was written.\n";
      return kPlanFindings;
    }
    return kPlanClean;
  }

 private:
  // The plan, the names and files, the label and the size; true when no
  // finding is an error.
  bool Check(const TPackageInfo& info, const fs::path& setup) {
    // setup.exe is placed into the plan so the plan counts it at the folder's root.
    PlanRequest request{MachinePathText(options_.folder), options_.drive, machine_, {}};
    request.placed.push_back({Utf8ToWide(kSetupName), setup});
    std::vector<Finding> findings = PlanOfFolder(info, request).findings;

    content_ = CollectDiscContent(options_.folder, setup, info.title);
    findings.insert(findings.end(), content_.findings.begin(), content_.findings.end());
    // --label wins; otherwise the description's folder is the label.
    layout_.label = WideToUtf8(options_.label ? *options_.label : info.folder);
    const std::wstring labelProblem = LabelProblem(Utf8ToWide(layout_.label));
    if (!labelProblem.empty()) findings.push_back({"volume-label", "error", L"", labelProblem, L""});
    layout_.time = ImageTime();
    layout_.folders = content_.folders;
    layout_.files = content_.files;
    // The size is measured only when no error was found, since a layout with errors may not be
    // buildable.
    if (!HasError(findings)) {
      try {
        const std::uint64_t bytes = IsoImageSize(layout_);
        // SmallestMediumFor returns null when no medium holds that many bytes.
        if (SmallestMediumFor(bytes) == nullptr) {
          findings.push_back({"too-large", "error", L"", Utf8ToWide("the image " + MediaFitText(bytes)), L""});
        }
      } catch (const std::exception& failure) {
        findings.push_back({"image-layout", "error", L"", Utf8ToWide(failure.what()), L""});
      }
    }
    // Findings are printed whether or not they stop the image.
    output_.out += FindingsText(findings, machine_);
    if (HasError(findings)) {
      output_.out += "No image was written: the findings above marked error stop it.\n";
      return false;
    }
    return true;
  }

  void Make() {
    // Holds the signed copy, the signer's files and the extracted setup.exe; it is removed when
    // Make returns or throws.
    const WorkFolder work;
    std::optional<CodeSigner> signer;
    // A reference into layout_.files: changing its source and size makes the image take the signed
    // copy, while `original` is kept for the summary.
    ImageFile& program = ProgramEntry();
    const fs::path original = program.source;
    if (options_.signing) {
      // The certificate is judged against the current clock, but the signature records
      // layout_.time, so repeated runs give the same signature bytes.
      signer.emplace(*options_.signing, work.Path(), static_cast<std::int64_t>(std::time(nullptr)));
      const fs::path signedCopy = work.Path() / kSetupName;
      signer->Sign(original, signedCopy, layout_.time);
      // The signed copy is verified before any image is written.
      const std::string problem = signer->VerifyProblem(signedCopy);
      if (!problem.empty()) throw std::runtime_error(problem);
      program.source = signedCopy;
      program.size = fs::file_size(signedCopy);
    }

    PendingImage pending(options_.image);
    WriteIsoImage(layout_, pending.Path());
    const fs::path extracted = work.Path() / "setup-from-image.exe";
    // Compares every file on the image with the layout and extracts setup.exe, so the signature is
    // checked on the bytes the disc actually holds.
    const ReadBack back = ReadBackIsoImage(pending.Path(), layout_, kSetupName, extracted);
    if (!back.problems.empty()) {
      std::string problems;
      for (const std::string& problem : back.problems) problems += "\n  " + problem;
      throw std::runtime_error("the image read back differs from the folder:" + problems);
    }
    if (signer) {
      const std::string problem = signer->VerifyProblem(extracted);
      if (!problem.empty()) throw std::runtime_error("on the image, " + problem);
    }
    // The size is read before the rename, while the pending name is still valid.
    const std::uint64_t bytes = fs::file_size(pending.Path());
    pending.KeepAs(options_.image);
    Summary(original, signer ? &*signer : nullptr, bytes);
  }

  // Matches the exact name CollectDiscContent gives the setup program.
  ImageFile& ProgramEntry() {
    for (ImageFile& file : layout_.files) {
      if (file.path == kSetupName) return file;
    }
    throw std::logic_error("setup.exe is missing from the layout");
  }

  void Summary(const fs::path& original, const CodeSigner* signer, std::uint64_t bytes) {
    std::uint64_t contentBytes = 0;
    // The sum of the file sizes, as distinct from `bytes`, which is the image file's own size.
    for (const ImageFile& file : layout_.files) contentBytes += file.size;
    std::string& out = output_.out;
    out += "\nImage " + options_.image.string() + " (volume label " + layout_.label + ")\n";
    out += "  " + std::to_string(layout_.files.size()) + " files in " + std::to_string(layout_.folders.size()) +
           " folders, " + GroupedNumber(contentBytes) + " bytes\n";
    out += "  setup.exe      " + original.string();
    out += signer ? ", signed (SHA-256) by " + signer->Subject() + "\n" : ", not signed\n";
    out += content_.ownAutorun ? "  autorun.inf    the folder's own\n"
                               : "  autorun.inf    made: open=setup.exe, icon=setup.exe,0\n";
    out += "  read back      every file's size and content equal the folder's";
    out += signer ? "; setup.exe's signature verifies\n" : "\n";
    out += "  " + MediaFitText(bytes) + "\n";
  }

  const DiscOptions& options_;
  QarnCheckOutput& output_;
  const MachineFolders& machine_;
  DiscContent content_;
  ImageLayout layout_;
};

}  // namespace

int Disc(const std::vector<std::wstring>& arguments, QarnCheckOutput& output, const MachineFolders& machine) {
  DiscOptions options;
  if (const std::optional<std::string> problem = ParseOptions(arguments, options)) {
    return QarnCheckUsageError(output, *problem);
  }
  std::error_code error;
  // Both paths are resolved through links and ".." so the containment test compares real
  // locations; any error skips the test.
  const fs::path folder = fs::weakly_canonical(options.folder, error);
  const fs::path image = fs::weakly_canonical(options.image, error);
  // The image would walk into itself.
  const fs::path relative = error ? fs::path() : fs::relative(image, folder, error);
  // A relative path that starts with ".." lies outside. With folder /a/disc, the image /a/out.iso
  // gives "../out.iso" and passes, while /a/disc/x.iso gives "x.iso" and is refused.
  if (!error && !relative.empty() && *relative.begin() != "..") {
    return QarnCheckUsageError(output, "IMAGE.iso must lie outside FOLDER");
  }
  return DiscMaker(options, output, machine).Run();
}
