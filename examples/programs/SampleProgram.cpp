// The programs the sample disc names, in one small Windows program that does
// what its file name says: the e-book reader (禾嶺電子書.exe, and
// OpenEBook.exe on the disc) opens the book's pages, the companions and the
// font installer say what a real one would do. A publisher's disc holds real
// programs in their place.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::wstring OwnPath() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size())));
  return path;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

std::wstring NameOf(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

bool Contains(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The page of "-chapter N" (a unit of the book), else the table of contents.
std::wstring BookPage(const std::wstring& book, const std::wstring& arguments) {
  static const wchar_t* const kUnits[] = {L"第一單元 因數與倍數.html", L"第二單元 多邊形.html",
                                          L"第三單元 分數.html"};
  const size_t at = arguments.find(L"-chapter ");
  if (at != std::wstring::npos) {
    const int chapter = _wtoi(arguments.c_str() + at + 9);
    if (chapter >= 1 && chapter <= 3 && IsFile(book + L"\\" + kUnits[chapter - 1])) {
      return book + L"\\" + kUnits[chapter - 1];
    }
  }
  return book + L"\\index.html";
}

int OpenBook(const std::wstring& arguments) {
  // Installed, the book lies beside the reader; on the disc, in its book folder.
  const std::wstring folder = FolderOf(OwnPath());
  for (const std::wstring& book : {folder + L"\\book", folder}) {
    const std::wstring page = BookPage(book, arguments);
    if (!IsFile(page)) continue;
    ShellExecuteW(nullptr, L"open", page.c_str(), nullptr, book.c_str(), SW_SHOWNORMAL);
    return 0;
  }
  MessageBoxW(nullptr, L"找不到電子課本的內容，請重新安裝。", L"禾嶺電子書", MB_OK | MB_ICONWARNING);
  return 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  const std::wstring name = NameOf(OwnPath());
  const std::wstring given = arguments ? arguments : L"";
  if (Contains(name, L"電子書") || Contains(name, L"OpenEBook")) return OpenBook(given);
  if (Contains(name, L"字型")) {
    const std::wstring text = L"範例光碟不附字型。\r\n真正的字型安裝程式會在這裡安裝：" +
                              (given.empty() ? std::wstring(L"（未指定）") : given);
    MessageBoxW(nullptr, text.c_str(), L"字型安裝", MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  if (Contains(name, L"教具")) {
    MessageBoxW(nullptr, L"範例光碟的教具已準備好，可以開始上課了。", L"教具安裝",
                MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  MessageBoxW(nullptr, L"歡迎來到數學遊戲樂園！\r\n\r\n7 × 8 = 56，答對了嗎？", L"數學遊戲樂園",
              MB_OK | MB_ICONINFORMATION);
  return 0;
}
