/*
 * Runs the description load: it reads the file in folder, parses it into info, then calls one of
 * the two callbacks. Any std::exception raised along the way becomes a message that is returned
 * instead of thrown. RunLoadSequence wraps that message in the load-error box text.
 */
#include "package/LoadSequence.h"

#include "package/CombinePath.h"
#include "package/Description.h"
#include "base/QarnError.h"
#include "package/TextFile.h"
#include "base/Utf.h"

std::optional<std::wstring> RunLoadSequenceForMessage(const std::wstring& folder, TPackageInfo& info,
                                                      const std::function<void()>& onLoaded,
                                                      const std::function<void()>& onFailed) {
  try {
    const std::wstring text = ReadTextFile(CombinePath(folder, kDescriptionFileName));
    // Text that fails to parse is not an error here: onFailed runs and the result stays
    // std::nullopt.
    if (ParseJson(info, text)) {
      if (onLoaded) onLoaded();
    } else {
      if (onFailed) onFailed();
    }
    return std::nullopt;
  } catch (const std::exception&) {
    return CurrentExceptionMessage();
  }
}

std::optional<std::wstring> RunLoadSequence(const std::wstring& folder, TPackageInfo& info,
                                            const std::function<void()>& onLoaded,
                                            const std::function<void()>& onFailed) {
  std::optional<std::wstring> message = RunLoadSequenceForMessage(folder, info, onLoaded, onFailed);
  if (!message) return std::nullopt;
  return LoadErrorText(*message);
}

std::wstring LoadErrorText(const std::wstring& message) {
  return L"錯誤(0)：" + message + L"\r\n將關閉程式。";
}
