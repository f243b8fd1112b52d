/*
 * Fixed display texts for the install window. kDriveListLead becomes the drive list's first entry,
 * which is why the window selects index 1 and ignores index 0 when showing a path and free space.
 */
#pragma once
// The install window's own texts, word for word.

namespace install_texts {

constexpr wchar_t kDesignCaption[] = L"禾嶺安裝精靈";
constexpr wchar_t kLoadFailure[] = L"發生錯誤，無法取得設\r\n定檔內容。請更新正確\r\n設定檔並重新執行。";
constexpr wchar_t kChooseDrive[] = L"請選取安裝磁碟";
constexpr wchar_t kNotEnoughSpace[] = L"磁碟空間不足，請清除空間之後再行安裝";
constexpr wchar_t kFreeSpaceFormat[] = L"磁碟空間： %s\r\n建議安裝在剩餘空間至少 10 GB\r\n以上的硬碟。";
constexpr wchar_t kDriveListLead[] = L" ";
constexpr wchar_t kOnCdrom[] = L"指定路徑為光碟機，請選擇其他安裝位置。";
constexpr wchar_t kReadOnly[] = L"指定路徑為唯讀，請選擇其他安裝位置。";
constexpr wchar_t kNoFreeSpace[] = L"指定路徑空間不足，請選擇其他安裝位置。";
constexpr wchar_t kOpenProgramStart[] = L"開啟[";
constexpr wchar_t kInstallProgramStart[] = L"安裝[";

}  // namespace install_texts
