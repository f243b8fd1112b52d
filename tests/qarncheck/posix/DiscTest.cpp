// qarncheck disc, run as the publisher runs it: a small clean disc made into
// an image and read back by another reader (xorriso), the findings that stop
// an image before anything is written, and the certificates that cannot sign.
// The real setup.exe, its signature and the image installing under Wine are
// the Windows build's e2e_DiscImage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Utf.h"
#include "qarncheck/Process.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Every source the plan names exists in Workshop, 讀本.exe for copy_files and the book folder for
// copy_folders, so the folder checks clean and each error case only has to spoil one thing.
const char kDescription[] = R"({"title":"數學","folder":"禾嶺數學","ebook_sc":"數學電子書",
  "ebook_exe":"[driver]/[folder]/讀本.exe","required_size":"1","open_ebook":"讀本.exe",
  "copy_files":[{"from_file":"[app_path]/讀本.exe","to_file":"[driver]/[folder]/讀本.exe"}],
  "copy_folders":[{"from_folder":"[app_path]/book","to_folder":"[driver]/[folder]"}],
  "desktop_sc":[{"trg":"[driver]/[folder]/讀本.exe","shortcut_name":"數學.lnk"}]})";

// The setup.exe passed with --setup; the image test compares the extracted copy byte for byte with
// these bytes.
const char kProgram[] = "MZ the setup.exe of this test";

// Converts through UTF-8 so Chinese names reach the file system as UTF-8 bytes whatever the
// locale.
fs::path P(const std::wstring& text) { return fs::u8path(WideToUtf8(text)); }
std::wstring W(const fs::path& path) { return Utf8ToWide(path.u8string()); }

// Reads the whole file unchanged; a file that cannot be opened gives an empty string, so a
// comparison fails rather than throws.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the command in a subshell from /tmp with all output discarded; the result is std::system's
// status, 0 when the command exited with 0.
int Shell(const std::string& command) { return std::system(("(cd /tmp && " + command + ") >/dev/null 2>&1").c_str()); }

// A disc folder that checks clean, a setup.exe for it, and a folder for images.
struct Workshop {
  // The folder the image is made from; out holds setup.exe and the images, outside the disc
  // folder.
  TempFolder disc;
  TempFolder out;
  // A nested folder with Chinese names and a 5000-byte file give the read-back and Joliet checks
  // more than one level and more than a trivial size.
  Workshop() {
    disc.Write(L"qarn.mdb", kDescription);
    disc.Write(L"讀本.exe", "MZ reader");
    disc.MakeFolder(L"book/習題");
    disc.Write(L"book/index.html", "<html>第一單元</html>");
    disc.Write(L"book/習題/解答.txt", std::string(5000, 'x'));
    out.Write(L"setup.exe", kProgram);
  }
  std::wstring Setup() const { return out.PathOf(L"setup.exe"); }
  // Operands come first, disc folder then image, then --setup; a test's extra options are appended
  // after them.
  ProcessResult Make(const std::wstring& image, std::vector<std::wstring> more = {}) const {
    std::vector<std::wstring> arguments = {L"disc", disc.Path(), out.PathOf(image), L"--setup", Setup()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunQarnCheckProcess(arguments);
  }
  // Nothing beside the images asked for: no half-written one either.
  std::vector<std::string> Images() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(P(out.Path()))) {
      // setup.exe is the only file the test puts in out, so anything else listed was written by
      // the program.
      if (entry.path().filename() != "setup.exe") names.push_back(entry.path().filename().u8string());
    }
    // Sorting by UTF-8 bytes makes the list independent of directory order; "again.iso" sorts
    // before the Chinese name.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(QarnCheckDisc, ACleanFolderBecomesAnImageThatHoldsItAndTheSameBytesTwice) {
  const Workshop shop;
  const ProcessResult first = shop.Make(L"數學.iso");
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("Findings: none"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("read back      every file's size and content equal the folder's"), std::string::npos);
  EXPECT_NE(first.out.find("fits a CD (700 MB)"), std::string::npos) << first.out;
  // A second image of the unchanged folder must match the first byte for byte, so nothing in the
  // layout varies from run to run.
  const ProcessResult second = shop.Make(L"again.iso");
  ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
  const std::string image = Bytes(P(shop.out.PathOf(L"數學.iso")));
  EXPECT_EQ(image, Bytes(P(shop.out.PathOf(L"again.iso")))) << "the same folder made an image of other bytes";
  EXPECT_EQ(shop.Images(), (std::vector<std::string>{"again.iso", "數學.iso"}));

  // Another reader finds every name as written, through Joliet.
  const TempFolder extracted;
  // xorriso reads the image through its Joliet tree and extracts it into a fresh folder; a nonzero
  // status stops the test.
  ASSERT_EQ(Shell("xorriso -osirrox on -joliet on -indev '" + WideToUtf8(shop.out.PathOf(L"數學.iso")) +
                  "' -extract / '" + WideToUtf8(extracted.Path()) + "/x'"),
            0);
  const fs::path root = P(extracted.Path()) / "x";
  // Each disc file must come back with the same bytes, those under the Chinese-named subfolder
  // included.
  for (const wchar_t* file : {L"qarn.mdb", L"讀本.exe", L"book/index.html", L"book/習題/解答.txt"}) {
    EXPECT_EQ(Bytes(root / P(file)), Bytes(P(shop.disc.PathOf(file)))) << WideToUtf8(file);
  }
  EXPECT_EQ(Bytes(root / "setup.exe"), kProgram);
  // AutoPlay's file in UTF-16, so the Chinese title reads as written.
  const std::string autorun = Bytes(root / "autorun.inf");
  std::wstring text;
  // Skips the two-byte mark checked below and joins each little-endian byte pair into one
  // character; an odd last byte is dropped.
  for (std::size_t i = 2; i + 1 < autorun.size(); i += 2) {
    text += static_cast<wchar_t>(static_cast<unsigned char>(autorun[i]) | (static_cast<unsigned char>(autorun[i + 1]) << 8));
  }
  EXPECT_EQ(autorun.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(WideToUtf8(text), "[autorun]\r\nopen=setup.exe\r\nicon=setup.exe,0\r\nlabel=數學\r\n");

  // The label Windows shows: the Joliet volume label (UCS-2, big-endian) in
  // the supplementary descriptor, sector 17.
  const std::string joliet = image.substr(17 * 2048 + 40, 8);
  // The volume identifier sits at byte 40 of the supplementary descriptor in sector 17, offset 17
  // × 2048 + 40 = 34856; these 8 bytes hold its first four UCS-2 characters.
  EXPECT_EQ(joliet, std::string("\x79\xBE\x5D\xBA\x65\x78\x5B\x78", 8)) << "禾嶺數學";
}

TEST(QarnCheckDisc, TheFoldersOwnAutorunAndTheSameSetupAreKept) {
  const Workshop shop;
  // An uppercase AUTORUN.INF and a setup.exe with the same bytes as --setup are both accepted, and
  // the report says the folder's own autorun is kept.
  shop.disc.Write(L"AUTORUN.INF", "[autorun]\r\nopen=setup.exe\r\n");
  shop.disc.Write(L"setup.exe", kProgram);
  // --label sets the volume label, which the report then names.
  const ProcessResult result = shop.Make(L"d.iso", {L"--label", L"MATH5"});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("autorun.inf    the folder's own"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("volume label MATH5"), std::string::npos) << result.out;
}

// Each finding that stops the image: exit 1, the finding named, no image and
// no half-written one.
TEST(QarnCheckDisc, AnErrorFindingStopsTheImageBeforeAnythingIsWritten) {
  const struct {
    const char* name;
    // spoil changes a fresh Workshop before the image is made; options are added to the disc
    // command.
    void (*spoil)(const Workshop&);
    std::vector<std::wstring> options;
    std::string finding;
  } cases[] = {
      {"a plan error", [](const Workshop& s) { fs::remove(P(s.disc.PathOf(L"讀本.exe"))); }, {},
       "error missing-source [copy_files[0]]"},
      {"another setup.exe in the folder", [](const Workshop& s) { s.disc.Write(L"Setup.exe", "MZ older"); }, {},
       "error stale-setup"},
      {"a colon", [](const Workshop& s) { s.disc.Write(L"book/a:b.txt", "x"); }, {},
       "error joliet-name: book/a:b.txt: the name \"a:b.txt\" holds ':'"},
      {"a character beyond UCS-2", [](const Workshop& s) { s.disc.Write(L"book/\U00020000.txt", "x"); }, {},
       "beyond the 65,536 that Joliet knows"},
      {"a long name", [](const Workshop& s) { s.disc.Write(std::wstring(65, L'長') + L"", "x"); }, {},
       "is 65 characters long; Joliet keeps 64"},
      {"a long path",
       [](const Workshop& s) {
         // "book/" and two 60-character folders put the deepest path past the 120 characters
         // Joliet keeps.
         const std::wstring folder = L"book/" + std::wstring(60, L'甲') + L"/" + std::wstring(60, L'乙');
         s.disc.MakeFolder(folder);
       },
       {}, "the path is 127 characters long; Joliet keeps 120"},
      // 9 GB that take no room: the layout counts them without reading.
      {"too large for any disc",
       [](const Workshop& s) {
         // resize_file extends the empty file to 9,000,000,000 bytes, which on a file system with
         // sparse files takes no blocks.
         s.disc.Write(L"book/影片.mp4", "");
         fs::resize_file(P(s.disc.PathOf(L"book/影片.mp4")), 9'000'000'000ULL);
       },
       {}, "error too-large: the image fits no disc"},
      {"a label too long", [](const Workshop&) {}, {L"--label", L"禾嶺國小數學五年級上學期電子教科書"},
       "error volume-label"},
  };
  // A fresh Workshop for each case keeps one spoil from reaching the next.
  for (const auto& example : cases) {
    const Workshop shop;
    example.spoil(shop);
    const ProcessResult result = shop.Make(L"x.iso", example.options);
    EXPECT_EQ(result.exitCode, 1) << example.name << ": " << result.out << result.err;
    EXPECT_NE(result.out.find(example.finding), std::string::npos) << example.name << ": " << result.out;
    EXPECT_NE(result.out.find("No image was written"), std::string::npos) << example.name;
    // An empty Images() shows not even a partial file was created in out.
    EXPECT_TRUE(shop.Images().empty()) << example.name;
  }
}

TEST(QarnCheckDisc, TheLargestDiscIsNamedWhenNothingHoldsTheImage) {
  const Workshop shop;
  shop.disc.Write(L"book/影片.mp4", "");
  // 8,600,000,000 bytes fits no disc, so the report names the largest one it knows, a double-layer
  // DVD.
  fs::resize_file(P(shop.disc.PathOf(L"book/影片.mp4")), 8'600'000'000ULL);
  const ProcessResult result = shop.Make(L"x.iso");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.out.find("a double-layer DVD (8.5 GB) holds"), std::string::npos) << result.out;
}

// Certificates made here with openssl: each problem is told before anything
// is signed or written.
TEST(QarnCheckDisc, ACertificateThatCannotSignIsAClearError) {
  const TempFolder certs;
  const std::string dir = WideToUtf8(certs.Path());
  // pass holds the export password, read back through --password-file; wrong holds a different
  // one.
  certs.Write(L"pass", "secret\n");
  // A minimal openssl ca configuration so one key can sign its own certificate with chosen start
  // and end dates.
  certs.Write(L"ca.cnf",
              "[ca]\ndefault_ca = d\n[d]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n"
              "default_md = sha256\npolicy = p\n[p]\ncommonName = supplied\n");
  certs.Write(L"index.txt", "");
  certs.Write(L"serial", "01\n");
  // Appended to each command: exports the certificate with key.pem into a PKCS#12 file protected
  // by the password in pass.
  const std::string p12 = " && openssl pkcs12 -export -passout file:pass -inkey key.pem";
  // A self-signed certificate whose extended key usage is only serverAuth, so it is not valid for
  // code signing.
  ASSERT_EQ(Shell("cd '" + dir + "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out web.pem "
                  "-days 30 -subj /CN=Web -addext extendedKeyUsage=serverAuth" + p12 + " -in web.pem -out web.p12"),
            0);
  // A self-signed certificate whose validity window, set through -startdate and -enddate, ended
  // long ago.
  ASSERT_EQ(Shell("cd '" + dir + "' && openssl req -new -key key.pem -out old.csr -subj /CN=Old && "
                  "openssl ca -config ca.cnf -selfsign -keyfile key.pem -in old.csr -startdate 20100101000000Z "
                  "-enddate 20110101000000Z -batch -out old.pem" + p12 + " -in old.pem -out old.p12"),
            0);
  // not.p12 holds two bytes that are no PKCS#12 structure; missing.p12 is never made.
  certs.Write(L"wrong", "not the password\n");
  certs.Write(L"not.p12", "MZ");

  const struct {
    const wchar_t* certificate;
    const wchar_t* password;
    const char* says;
  } cases[] = {
      {L"web.p12", L"pass", "the certificate cannot sign code: its extended key usage lacks code signing"},
      {L"old.p12", L"pass", "the certificate expired on Jan  1 00:00:00 2011 GMT"},
      {L"web.p12", L"wrong", "wrong password"},
      {L"not.p12", L"pass", "is not a PKCS#12 file"},
      {L"missing.p12", L"pass", "cannot read the certificate"},
  };
  for (const auto& example : cases) {
    const Workshop shop;
    const ProcessResult result = shop.Make(
        L"x.iso", {L"--sign", certs.PathOf(example.certificate), L"--password-file", certs.PathOf(example.password)});
    EXPECT_EQ(result.exitCode, 1) << example.says << ": " << result.out << result.err;
    // Certificate problems go to stderr, unlike findings, which the other tests read from stdout.
    EXPECT_NE(result.err.find(example.says), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("No image was written"), std::string::npos) << result.err;
    EXPECT_TRUE(shop.Images().empty()) << example.says;
  }
}

TEST(QarnCheckDisc, WrongUsageAndAFolderThatIsNoDiscAreToldPlainly) {
  const Workshop shop;
  const TempFolder empty;
  const std::wstring image = shop.out.PathOf(L"x.iso");
  // Exit 64 for arguments the command cannot accept, among them an image inside the disc folder;
  // exit 2 when the disc folder is missing or holds no description; exit 1 when setup.exe is
  // missing or the image's folder does not exist.
  const struct {
    std::vector<std::wstring> arguments;
    int exitCode;
  } cases[] = {
      {{L"disc", shop.disc.Path()}, 64},
      {{L"disc", shop.disc.Path(), image, L"--sign", L"c.p12"}, 64},
      {{L"disc", shop.disc.Path(), image, L"--drive", L"EE"}, 64},
      {{L"disc", shop.disc.Path(), image, L"--colour", L"red"}, 64},
      {{L"disc", shop.disc.Path(), shop.disc.PathOf(L"inside.iso"), L"--setup", shop.Setup()}, 64},
      {{L"disc", shop.disc.PathOf(L"nowhere"), image, L"--setup", shop.Setup()}, 2},
      {{L"disc", empty.Path(), image, L"--setup", shop.Setup()}, 2},
      {{L"disc", shop.disc.Path(), image, L"--setup", shop.out.PathOf(L"none.exe")}, 1},
      {{L"disc", shop.disc.Path(), shop.out.PathOf(L"no/such/folder.iso"), L"--setup", shop.Setup()}, 1},
  };
  for (const auto& example : cases) {
    const ProcessResult result = RunQarnCheckProcess(example.arguments);
    // The last argument names the case in a failure message.
    EXPECT_EQ(result.exitCode, example.exitCode) << WideToUtf8(example.arguments.back()) << ": " << result.err;
    EXPECT_NE(result.err, "") << WideToUtf8(example.arguments.back());
  }
  // No case, however far it got, leaves an image in out.
  EXPECT_TRUE(shop.Images().empty());
}

}  // namespace
