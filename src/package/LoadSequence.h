#pragma once
// The load sequence both wizard windows run while they are created.
#include <functional>
#include <optional>
#include <string>

struct TPackageInfo;

// The description's file name, in the disc's folder and in the install folder.
inline constexpr wchar_t kDescriptionFileName[] = L"qarn.mdb";

// Reads CombinePath(folder, "qarn.mdb") into `info`, then calls onLoaded or
// onFailed. An error raised anywhere in there (including by the callbacks)
// is caught: the result is then the text of the load-error box
// ("錯誤(0)：<message>\r\n將關閉程式。"). std::nullopt when no error was raised.
std::optional<std::wstring> RunLoadSequence(const std::wstring& folder, TPackageInfo& info,
                                            const std::function<void()>& onLoaded,
                                            const std::function<void()>& onFailed);

// The same sequence, answering with the caught error's own message instead
// of the box text (for tools that report the error themselves).
std::optional<std::wstring> RunLoadSequenceForMessage(const std::wstring& folder, TPackageInfo& info,
                                                      const std::function<void()>& onLoaded,
                                                      const std::function<void()>& onFailed);

// The load-error box text for an error's message.
std::wstring LoadErrorText(const std::wstring& message);
