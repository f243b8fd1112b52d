#include <windows.h>

// The identifiers of the shell link's class and interfaces are defined
// here, where they are used: the system's uuid library holds most of its
// thousands in one block, which took 40 KB of setup.exe for three of them.
#include <initguid.h>
#include <shlobj.h>

#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "sysops/ShellLinkFields.h"
#include "base/win/Unique.h"

namespace {

void Apply(IShellLinkW& link, const ShellLinkWrite& write) {
  switch (write.field) {
    case ShellLinkField::WorkingDirectory:
      link.SetWorkingDirectory(write.value.c_str());
      break;
    case ShellLinkField::Path:
      link.SetPath(write.value.c_str());
      break;
    case ShellLinkField::IconLocation:
      link.SetIconLocation(write.value.c_str(), 0);
      break;
    case ShellLinkField::Arguments:
      link.SetArguments(write.value.c_str());
      break;
  }
}

}  // namespace

int CreateShellLink(const std::wstring& target, const std::wstring& workingDirectory,
                    const std::wstring& linkFile, const std::wstring& arguments) {
  const UniqueComInit com = InitializeCom();
  ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.put_void()))) {
    return 0;
  }
  // Replaced, not kept: a failed save then leaves no stale shortcut behind.
  if (FileExists(linkFile)) DeleteFileW(linkFile.c_str());
  for (const ShellLinkWrite& write : ShellLinkWrites(target, workingDirectory, arguments)) {
    Apply(*link.get(), write);
  }
  ComPtr<IPersistFile> file;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.put_void()))) {
    file->Save(linkFile.c_str(), FALSE);
  }
  return 0;
}
