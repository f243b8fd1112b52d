#pragma once
// The uninstall window's own texts, word for word.

namespace uninstall_texts {

constexpr wchar_t kDesignCaption[] = L"禾嶺電子書反安裝程式";
// Put before the product title, as stored, on the first page.
constexpr wchar_t kRemoveTitleStart[] = L"移除 ";
constexpr wchar_t kExplanation[] =
    L"這個精靈將自您的電腦移除題庫系統，\n按[移除]後執行移除\n按[取消]離開返安裝程式。";
constexpr wchar_t kLoadFailureTitle[] = L"禾嶺反安裝精靈";
constexpr wchar_t kLoadFailureMessage[] =
    L"發生錯誤，無法取得設定檔內容。\r\n請更新正確設定檔並重新執行。";
constexpr wchar_t kFinishTitle[] = L"反安裝成功";
constexpr wchar_t kFinishHint[] = L"請點選完成按鈕退出反安裝程序。";
constexpr wchar_t kRemoveButton[] = L"移除";
constexpr wchar_t kCancelButton[] = L"取消";
constexpr wchar_t kFinishButton[] = L"完成";
constexpr wchar_t kErrorStart[] = L"錯誤：";

}  // namespace uninstall_texts
