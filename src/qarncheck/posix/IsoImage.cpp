/*
 * Builds an ISO 9660 image with Joliet names from an ImageLayout through libisofs, and reads a
 * written image back to compare it with that layout. BuildTree turns the layout into a libisofs
 * tree of folders, in-memory files and files taken from disk, each node stamped with layout.time.
 * Generator wraps the tree in a burn_source whose options fix every time stamp; IsoImageSize asks
 * it for the size, and WriteIsoImage pulls its bytes into a file sector by sector.
 * ReadBackIsoImage imports the Joliet tree, gathers its paths with Collect, and reports each
 * missing, extra, resized or changed file, comparing content through Stream and SameContent.
 */
#include "qarncheck/posix/IsoImage.h"

// The burn_source the image comes through, declared by libisofs itself (no libburn here).
#define LIBISOFS_WITHOUT_LIBBURN 1
#include <libisofs/libisofs.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

constexpr int kSector = 2048;

// libisofs reports failure as a negative code, so zero and positive results pass. The message
// falls back to the number when libisofs has no text for it.
void Check(int result, const std::string& what) {
  if (result < 0) {
    const char* reason = iso_error_to_msg(result);
    throw std::runtime_error(what + ": " + (reason ? reason : "libisofs error " + std::to_string(result)));
  }
}

// Names reach libisofs and come back in UTF-8 whatever the locale says.
void InitLibrary() {
  // The outcome of the single start-up is kept, so a failed start makes every later call throw the
  // same error instead of retrying. The charset is set only when iso_init succeeded.
  static std::once_flag once;
  static int result = 0;
  std::call_once(once, [] {
    result = iso_init();
    if (result >= 0) result = iso_set_local_charset(const_cast<char*>("UTF-8"), 0);
  });
  Check(result, "libisofs cannot start");
}

// These deleters hand each libisofs object back through its own release call when the owning
// unique_ptr goes out of scope, including when a Check throws.
struct ImageUnref {
  void operator()(IsoImage* image) const { iso_image_unref(image); }
};
using ImagePtr = std::unique_ptr<IsoImage, ImageUnref>;
struct WriteOptsFree {
  void operator()(IsoWriteOpts* opts) const { iso_write_opts_free(opts); }
};
struct ReadOptsFree {
  void operator()(IsoReadOpts* opts) const { iso_read_opts_free(opts); }
};
struct DataSourceUnref {
  void operator()(IsoDataSource* source) const { iso_data_source_unref(source); }
};
struct DirIterFree {
  void operator()(IsoDirIter* iter) const { iso_dir_iter_free(iter); }
};
// The generator runs on a thread of its own until its source is let go.
struct BurnSourceFree {
  // cancel runs before free_data, so the generator stops while the state it works on still exists.
  // The test is there because cancel may be absent.
  void operator()(burn_source* source) const {
    if (source->cancel) source->cancel(source);
    source->free_data(source);
    std::free(source);
  }
};
using BurnSourcePtr = std::unique_ptr<burn_source, BurnSourceFree>;
struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// "YYYYMMDDhhmmss00", the volume's own times, free of the local time zone.
std::string VolumeTime(std::int64_t seconds) {
  // gmtime_r keeps the text independent of the time zone. Seconds 0 give "1970010100000000",
  // sixteen characters, well inside the 32-byte buffer.
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S00", &utc);
  return text;
}

void Stamp(IsoNode* node, std::int64_t time) {
  iso_node_set_mtime(node, static_cast<time_t>(time));
  iso_node_set_atime(node, static_cast<time_t>(time));
  iso_node_set_ctime(node, static_cast<time_t>(time));
}

ImagePtr BuildTree(const ImageLayout& layout) {
  InitLibrary();
  IsoImage* raw = nullptr;
  Check(iso_image_new(layout.label.c_str(), &raw), "cannot start an image");
  ImagePtr image(raw);
  iso_image_set_application_id(image.get(), "QARNCHECK");
  // The content of the publisher's files only: no owners, modes or attributes of this machine.
  iso_image_set_ignore_aclea(image.get(), 3);
  iso_tree_set_follow_symlinks(image.get(), 1);
  // Folders are keyed by their layout path, with the root under the empty key. Each new folder is
  // entered as it is made, so its children can find it.
  std::map<std::string, IsoDir*> folders = {{"", iso_image_get_root(image.get())}};
  // Splits "a/b/c.txt" into the name "c.txt" and the folder stored under "a/b"; a path without a
  // slash lies in the root. A parent that is not made yet throws, which is why layout.folders must
  // list parents first.
  const auto parentOf = [&](const std::string& path, std::string& name) {
    const std::size_t slash = path.rfind('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto found = folders.find(slash == std::string::npos ? "" : path.substr(0, slash));
    if (found == folders.end()) throw std::runtime_error("no folder for " + path);
    return found->second;
  };
  for (const std::string& path : layout.folders) {
    std::string name;
    IsoDir* parent = parentOf(path, name);
    IsoDir* made = nullptr;
    Check(iso_tree_add_new_dir(parent, name.c_str(), &made), "cannot add the folder " + path);
    Stamp(reinterpret_cast<IsoNode*>(made), layout.time);
    folders[path] = made;
  }
  for (const ImageFile& file : layout.files) {
    std::string name;
    IsoDir* parent = parentOf(file.path, name);
    IsoNode* node = nullptr;
    if (file.source.empty()) {
      // libisofs frees the buffer with the stream.
      auto* bytes = static_cast<unsigned char*>(std::malloc(file.bytes.size() + 1));
      if (bytes == nullptr) throw std::runtime_error("out of memory for " + file.path);
      std::memcpy(bytes, file.bytes.data(), file.bytes.size());
      IsoStream* stream = nullptr;
      const int made = iso_memory_stream_new(bytes, file.bytes.size(), &stream);
      // libisofs does not own the buffer until the stream exists, so a failed creation frees it
      // here.
      if (made < 0) std::free(bytes);
      Check(made, "cannot add " + file.path);
      IsoFile* added = nullptr;
      // The new file takes over the stream's reference; a failed one leaves it to us.
      const int result = iso_tree_add_new_file(parent, name.c_str(), stream, &added);
      if (result < 0) iso_stream_unref(stream);
      Check(result, "cannot add " + file.path);
      node = reinterpret_cast<IsoNode*>(added);
    } else {
      // The node stands for the file at file.source on disk, so its content comes from that file
      // and not from file.bytes.
      Check(iso_tree_add_new_node(image.get(), parent, name.c_str(), file.source.c_str(), &node),
            "cannot add " + file.path);
    }
    Stamp(node, layout.time);
  }
  return image;
}

BurnSourcePtr Generator(IsoImage* image, const ImageLayout& layout) {
  IsoWriteOpts* raw = nullptr;
  Check(iso_write_opts_new(&raw, 0), "cannot set the image's options");
  const std::unique_ptr<IsoWriteOpts, WriteOptsFree> opts(raw);
  // Level 3: a file of 4 GiB or more is kept in several extents.
  Check(iso_write_opts_set_iso_level(opts.get(), 3), "iso level");
  Check(iso_write_opts_set_joliet(opts.get(), 1), "joliet");
  // Windows reads the Joliet tree; the plain ISO tree need not cut deep folders.
  Check(iso_write_opts_set_allow_deep_paths(opts.get(), 1), "deep paths");
  // layout.time replaces every node's recorded times in the written image, so the times of the
  // source files on disk never reach it.
  Check(iso_write_opts_set_replace_timestamps(opts.get(), 1), "time stamps");
  Check(iso_write_opts_set_default_timestamp(opts.get(), static_cast<time_t>(layout.time)), "time stamps");
  // Times are written as GMT, so the building machine's time zone does not change the bytes.
  Check(iso_write_opts_set_always_gmt(opts.get(), 1), "time zone");
  std::string volumeTime = VolumeTime(layout.time);
  Check(iso_write_opts_set_pvd_times(opts.get(), static_cast<time_t>(layout.time), static_cast<time_t>(layout.time),
                                     0, 0, volumeTime.data()),
        "volume times");
  burn_source* source = nullptr;
  // Creating the burn_source lays the tree out; the image's bytes come only when it is read.
  Check(iso_image_create_burn_source(image, opts.get(), &source), "cannot lay out the image");
  return BurnSourcePtr(source);
}

}  // namespace

std::uint64_t IsoImageSize(const ImageLayout& layout) {
  const ImagePtr image = BuildTree(layout);
  const BurnSourcePtr generator = Generator(image.get(), layout);
  // Only the size is asked for here; the generator is released on return and its content is never
  // read.
  return static_cast<std::uint64_t>(generator->get_size(generator.get()));
}

void WriteIsoImage(const ImageLayout& layout, const std::filesystem::path& to) {
  const ImagePtr image = BuildTree(layout);
  const BurnSourcePtr generator = Generator(image.get(), layout);
  // The file is opened only after the tree and generator exist, so a layout error leaves nothing
  // at `to`.
  const std::unique_ptr<std::FILE, FileClose> out(std::fopen(to.c_str(), "wb"));
  if (!out) throw std::runtime_error("cannot write " + to.string() + ": " + std::strerror(errno));
  unsigned char sector[kSector];
  for (;;) {
    // Each call reads at most one 2048-byte sector. A negative count means libisofs failed, zero
    // is the end, and a short count is the last piece, written and then the loop ends.
    const int got = generator->read_xt(generator.get(), sector, kSector);
    if (got < 0) throw std::runtime_error("the image could not be made (libisofs stopped; see its message above)");
    if (got == 0) break;
    if (std::fwrite(sector, 1, static_cast<std::size_t>(got), out.get()) != static_cast<std::size_t>(got)) {
      throw std::runtime_error("cannot write " + to.string() + ": " + std::strerror(errno));
    }
    if (got < kSector) break;
  }
  // Flushing pushes the buffered bytes out here, so a full disk is reported as an error.
  if (std::fflush(out.get()) != 0) throw std::runtime_error("cannot write " + to.string() + ": " + std::strerror(errno));
}

namespace {

// A file node of the imported image together with its size. The pointer is valid only while that
// image lives.
struct ReadFile {
  IsoFile* file;
  std::uint64_t size;
};

// Walks the tree depth first and joins names with '/' to match the layout's form, for example "a"
// and then "a/b.txt". Folders go to `folders` in visit order and files go to `files` by path;
// other node kinds are skipped.
void Collect(IsoDir* dir, const std::string& prefix, std::map<std::string, ReadFile>& files,
             std::vector<std::string>& folders) {
  IsoDirIter* raw = nullptr;
  Check(iso_dir_get_children(dir, &raw), "cannot list " + prefix);
  const std::unique_ptr<IsoDirIter, DirIterFree> iter(raw);
  IsoNode* node = nullptr;
  while (iso_dir_iter_next(iter.get(), &node) == 1) {
    const std::string path = prefix + iso_node_get_name(node);
    if (iso_node_get_type(node) == LIBISO_DIR) {
      folders.push_back(path);
      Collect(reinterpret_cast<IsoDir*>(node), path + "/", files, folders);
    } else if (iso_node_get_type(node) == LIBISO_FILE) {
      auto* file = reinterpret_cast<IsoFile*>(node);
      files[path] = {file, static_cast<std::uint64_t>(iso_file_get_size(file))};
    }
  }
}

// Streams the image's file; each chunk goes to `take`, which answers false to stop.
template <typename Take>
void Stream(IsoFile* file, const std::string& path, Take take) {
  IsoStream* stream = iso_file_get_stream(file);
  Check(iso_stream_open(stream), "cannot open " + path + " on the image");
  std::string chunk(1 << 16, '\0');
  int got = 0;
  // The loop stops at the end (0), on an error (negative), or when take answers false. In that
  // last case got stays positive, so no error is raised below.
  while ((got = iso_stream_read(stream, chunk.data(), chunk.size())) > 0) {
    if (!take(chunk.data(), static_cast<std::size_t>(got))) break;
  }
  // The stream is closed before the error check, so a failed read still releases it.
  iso_stream_close(stream);
  Check(got, "cannot read " + path + " on the image");
}

bool SameContent(IsoFile* file, const ImageFile& expected) {
  std::ifstream source;
  if (!expected.source.empty()) source.open(expected.source, std::ios::binary);
  // `same` starts from whether the disk source opened. For a file that is empty on the image, no
  // chunk arrives and this starting value decides the result.
  std::uint64_t offset = 0;
  bool same = expected.source.empty() || source.good();
  std::string theirs;
  Stream(file, expected.path, [&](const char* data, std::size_t size) {
    if (expected.source.empty()) {
      // For bytes from the layout, each chunk must fit inside expected.bytes at the running
      // offset, so a longer image file fails here without reading past the buffer.
      same = offset + size <= expected.bytes.size() && std::memcmp(expected.bytes.data() + offset, data, size) == 0;
    } else {
      theirs.resize(size);
      // The disk source is read in step with the image; a short gcount means the source ended
      // first.
      source.read(theirs.data(), static_cast<std::streamsize>(size));
      same = static_cast<std::size_t>(source.gcount()) == size && std::memcmp(theirs.data(), data, size) == 0;
    }
    offset += size;
    return same;
  });
  // offset counts the streamed bytes, so an image file shorter than expected.size fails even when
  // every chunk matched.
  return same && offset == expected.size;
}

}  // namespace

ReadBack ReadBackIsoImage(const std::filesystem::path& imagePath, const ImageLayout& layout,
                          const std::string& extractPath, const std::filesystem::path& extractTo) {
  InitLibrary();
  ReadBack result;
  IsoDataSource* rawSource = nullptr;
  Check(iso_data_source_new_from_file(imagePath.c_str(), &rawSource), "cannot open " + imagePath.string());
  const std::unique_ptr<IsoDataSource, DataSourceUnref> source(rawSource);
  IsoReadOpts* rawOpts = nullptr;
  Check(iso_read_opts_new(&rawOpts, 0), "cannot set the reading options");
  const std::unique_ptr<IsoReadOpts, ReadOptsFree> opts(rawOpts);
  // The tree Windows shows.
  iso_read_opts_set_no_rockridge(opts.get(), 1);
  iso_read_opts_set_preferjoliet(opts.get(), 1);
  IsoImage* rawImage = nullptr;
  Check(iso_image_new("", &rawImage), "cannot start reading");
  const ImagePtr image(rawImage);
  Check(iso_image_import(image.get(), source.get(), opts.get(), nullptr), "cannot read " + imagePath.string());

  std::map<std::string, ReadFile> files;
  std::vector<std::string> folders;
  Collect(iso_image_get_root(image.get()), "", files, folders);
  // Only folders missing from the image are reported; folders on the image that are not in the
  // layout are not checked.
  for (const std::string& folder : layout.folders) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      result.problems.push_back("the folder " + folder + " is not on the image");
    }
  }
  for (const ImageFile& expected : layout.files) {
    const auto found = files.find(expected.path);
    if (found == files.end()) {
      result.problems.push_back(expected.path + " is not on the image");
      continue;
    }
    const ReadFile read = found->second;
    // Each matched file is removed, so whatever remains after the loop is on the image but not in
    // the layout. A path listed twice in layout.files is reported missing the second time.
    files.erase(found);
    if (read.size != expected.size) {
      result.problems.push_back(expected.path + " has " + std::to_string(read.size) + " bytes on the image, not " +
                                std::to_string(expected.size));
    } else if (!SameContent(read.file, expected)) {
      result.problems.push_back(expected.path + " differs on the image");
    }
    // The copy is made whenever the path matches, even after a size or content problem. A read
    // error thrown by Stream ends the whole read-back.
    if (expected.path == extractPath) {
      std::ofstream out(extractTo, std::ios::binary | std::ios::trunc);
      Stream(read.file, expected.path, [&](const char* data, std::size_t size) {
        out.write(data, static_cast<std::streamsize>(size));
        return out.good();
      });
      if (!out.good()) result.problems.push_back("cannot copy " + expected.path + " from the image");
    }
  }
  for (const auto& extra : files) result.problems.push_back(extra.first + " is on the image but not in the folder");
  return result;
}
