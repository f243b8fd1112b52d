// What a screen reader is told about the layer's windows, asked the way a
// screen reader asks (AccessibleObjectFromWindow, which sends WM_GETOBJECT).
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "gui/Application.h"
#include "gui/CheckBox.h"
#include "gui/Containers.h"
#include "gui/Form.h"
#include "gui/PictureButton.h"
#include "support/WindowTestSupport.h"
#include "base/win/Unique.h"

using namespace gui;
using window_test::FindById;

namespace {

const ButtonImages kNoPictures{9001, 3, {0, 1, 2, 0, 0}};

FormSettings ReadFormSettings() {
  FormSettings settings;
  settings.caption = L"朗讀視窗";
  settings.clientWidth = 600;
  settings.clientHeight = 500;
  settings.colour = RGB(255, 251, 240);
  settings.font = FontSpec{L"Tahoma", 19};
  return settings;
}

// A page of every kind, with a decorative picture, one that carries
// meaning and a text that is empty, and a second page.
FormDesign ReadDesign() {
  return {
      PageControlRow(L"pages", 100),
      PageRow(L"first", 101, L"pages", kActivePage),
      PageRow(L"second", 102, L"pages"),
      PanelRow(L"panel", 110, L"first"),
      PictureRow(L"backdrop", 111, L"panel", 9300),
      PictureRow(L"heading", 112, L"panel", 9100, L"請選擇磁碟"),
      LabelRow(L"title", 113, L"panel", {10, 10, 200, 30}, L"移除 國小數學", {L"Tahoma", 24}, RGB(0, 0, 0)),
      LabelRow(L"note", 114, L"panel", {10, 50, 200, 60}, L"說明\r\n第二行", {}, RGB(200, 0, 0)),
      LabelRow(L"error", 120, L"panel", {300, 50, 0, 0}, L"", {}, RGB(200, 0, 0), kAutoSize),
      PictureButtonRow(L"go", 115, L"panel", {10, 120, 184, 60}, L"下一步", kNoPictures),
      CheckBoxRow(L"tick", 116, L"panel", {10, 190, 300, 40}, L"在桌面建立捷徑", {L"Tahoma", 24}, kChecked),
      CheckBoxRow(L"untick", 117, L"panel", {10, 240, 300, 40}, L"開啟", {L"Tahoma", 24}),
      PictureButtonRow(L"off", 118, L"panel", {200, 120, 184, 60}, L"停用", kNoPictures, kDisabled),
      PictureButtonRow(L"back", 119, L"panel", {200, 400, 184, 60}, L"上一步", kNoPictures, kCancel),
      LabelRow(L"done", 121, L"second", {10, 10, 200, 30}, L"完成了", {}, RGB(0, 0, 0)),
      PictureButtonRow(L"finish", 122, L"second", {200, 400, 184, 60}, L"完成", kNoPictures, kCancel),
  };
}

struct Read {
  long role = 0;
  std::wstring name;
  long state = 0;
  long children = 0;
};

// Role and name; states are compared where a test names them.
bool operator==(const Read& a, const Read& b) { return a.role == b.role && a.name == b.name; }

std::ostream& operator<<(std::ostream& out, const Read& read) {
  char name[256] = {};
  ::WideCharToMultiByte(CP_UTF8, 0, read.name.c_str(), -1, name, sizeof(name) - 1, nullptr, nullptr);
  return out << "{role " << read.role << ", \"" << name << "\", state 0x" << std::hex << read.state << std::dec
             << "}";
}

VARIANT Self() {
  VARIANT self;
  ::VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

Read ReadObject(IAccessible* object) {
  Read read;
  VARIANT role;
  ::VariantInit(&role);
  if (SUCCEEDED(object->get_accRole(Self(), &role)) && role.vt == VT_I4) read.role = role.lVal;
  BSTR name = nullptr;
  if (object->get_accName(Self(), &name) == S_OK && name) {
    read.name.assign(name, ::SysStringLen(name));
    ::SysFreeString(name);
  }
  VARIANT state;
  ::VariantInit(&state);
  if (SUCCEEDED(object->get_accState(Self(), &state)) && state.vt == VT_I4) read.state = state.lVal;
  object->get_accChildCount(&read.children);
  return read;
}

ComPtr<IAccessible> ObjectOf(HWND window) {
  ComPtr<IAccessible> object;
  ::AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, object.put_void());
  return object;
}

// The children as a screen reader reads them: one by one, in order.
std::vector<ComPtr<IAccessible>> ChildrenOf(IAccessible* parent) {
  std::vector<ComPtr<IAccessible>> children;
  long count = 0;
  parent->get_accChildCount(&count);
  for (long i = 1; i <= count; ++i) {
    VARIANT index;
    ::VariantInit(&index);
    index.vt = VT_I4;
    index.lVal = i;
    ComPtr<IDispatch> child;
    ComPtr<IAccessible> accessible;
    if (SUCCEEDED(parent->get_accChild(index, child.put())) && child) {
      child->QueryInterface(IID_IAccessible, accessible.put_void());
    }
    children.push_back(std::move(accessible));
  }
  return children;
}

std::vector<Read> ReadChildren(IAccessible* parent) {
  std::vector<Read> read;
  for (const auto& child : ChildrenOf(parent)) read.push_back(child ? ReadObject(child.get()) : Read{});
  return read;
}

class Accessibility : public ::testing::Test {
 protected:
  Accessibility() : form(app, ReadFormSettings(), ReadDesign()) {
    app.Initialize();
    app.SetMainForm(&form);
    form.Show();
    ::SetForegroundWindow(form.Handle());
    app.ProcessMessages();
  }
  ~Accessibility() override { app.SetMainForm(nullptr); }
  HWND Child(int id) {
    form.CreatePendingControls();
    return FindById(form.Handle(), id);
  }

  Application app;
  Form form;
};

}  // namespace

TEST_F(Accessibility, TheWindowIsADialogNamedByItsCaption) {
  const auto window = ObjectOf(form.Handle());
  ASSERT_TRUE(window);
  const Read read = ReadObject(window.get());
  EXPECT_EQ(read.role, ROLE_SYSTEM_DIALOG);
  EXPECT_EQ(read.name, L"朗讀視窗");
  form.SetCaption(L"新標題");
  EXPECT_EQ(ReadObject(window.get()).name, L"新標題");  // asked anew each time
}

// The page reads in the design's order: texts as static text with their
// words, buttons by their captions, check boxes with their state; the
// decorative picture, the empty text and the hidden page are not read.
TEST_F(Accessibility, APageReadsAsTheDesignOrdersIt) {
  const auto window = ObjectOf(form.Handle());
  ASSERT_TRUE(window);
  const std::vector<Read> expected{
      {ROLE_SYSTEM_GRAPHIC, L"請選擇磁碟"},        {ROLE_SYSTEM_STATICTEXT, L"移除 國小數學"},
      {ROLE_SYSTEM_STATICTEXT, L"說明\r\n第二行"}, {ROLE_SYSTEM_PUSHBUTTON, L"下一步"},
      {ROLE_SYSTEM_CHECKBUTTON, L"在桌面建立捷徑"}, {ROLE_SYSTEM_CHECKBUTTON, L"開啟"},
      {ROLE_SYSTEM_PUSHBUTTON, L"停用"},           {ROLE_SYSTEM_PUSHBUTTON, L"上一步"},
  };
  const std::vector<Read> read = ReadChildren(window.get());
  EXPECT_EQ(read, expected);
  ASSERT_EQ(read.size(), expected.size());
  for (const Read& each : read) EXPECT_EQ(each.children, 0) << each;
  EXPECT_TRUE(read[1].state & STATE_SYSTEM_READONLY) << read[1];
  EXPECT_TRUE(read[3].state & STATE_SYSTEM_FOCUSABLE) << read[3];
  EXPECT_TRUE(read[4].state & STATE_SYSTEM_CHECKED) << read[4];
  EXPECT_FALSE(read[5].state & STATE_SYSTEM_CHECKED) << read[5];
  EXPECT_TRUE(read[6].state & STATE_SYSTEM_UNAVAILABLE) << read[6];
  EXPECT_FALSE(read[6].state & STATE_SYSTEM_FOCUSABLE) << read[6];

  form.Get<CheckBox>(L"untick").SetChecked(true);
  EXPECT_TRUE(ReadChildren(window.get())[5].state & STATE_SYSTEM_CHECKED);
  form.Get<Control>(L"title").SetCaption(L"另一段文字");
  EXPECT_EQ(ReadChildren(window.get())[1].name, L"另一段文字");
}

// A panel or page asked itself reads what it holds, as the window does.
TEST_F(Accessibility, AContainerReadsWhatItHolds) {
  const auto panel = ObjectOf(Child(110));
  ASSERT_TRUE(panel);
  EXPECT_EQ(ReadObject(panel.get()).role, ROLE_SYSTEM_PANE);
  EXPECT_EQ(ReadChildren(panel.get()), ReadChildren(ObjectOf(form.Handle()).get()));
}

// What the keyboard reaches, it reaches in the order a screen reader reads.
TEST_F(Accessibility, TheReadingOrderIsTheTabOrder) {
  std::vector<HWND> tabOrder;
  HWND first = ::GetNextDlgTabItem(form.Handle(), nullptr, FALSE);
  for (HWND item = first; item && tabOrder.size() < 20; item = ::GetNextDlgTabItem(form.Handle(), item, FALSE)) {
    if (!tabOrder.empty() && item == first) break;
    tabOrder.push_back(item);
  }
  std::vector<HWND> focusable;
  for (const auto& child : ChildrenOf(ObjectOf(form.Handle()).get())) {
    ASSERT_TRUE(child);
    HWND window = nullptr;
    ASSERT_EQ(::WindowFromAccessibleObject(child.get(), &window), S_OK);
    if (ReadObject(child.get()).state & STATE_SYSTEM_FOCUSABLE) focusable.push_back(window);
  }
  EXPECT_EQ(focusable, tabOrder);
  EXPECT_EQ(focusable.size(), 4u);
}

TEST_F(Accessibility, ButtonsAndCheckBoxesDoTheirDefaultAction) {
  int clicks = 0;
  form.Get<PictureButton>(L"go").onClick = [&] { ++clicks; };
  const auto children = ChildrenOf(ObjectOf(form.Handle()).get());
  ASSERT_EQ(children.size(), 8u);
  BSTR action = nullptr;
  ASSERT_EQ(children[3]->get_accDefaultAction(Self(), &action), S_OK);
  ::SysFreeString(action);
  EXPECT_EQ(children[3]->accDoDefaultAction(Self()), S_OK);
  EXPECT_EQ(children[4]->accDoDefaultAction(Self()), S_OK);
  app.ProcessMessages();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(form.Get<CheckBox>(L"tick").Checked());
  EXPECT_EQ(children[1]->accDoDefaultAction(Self()), DISP_E_MEMBERNOTFOUND);  // a text does nothing
}

std::vector<DWORD>* seenEvents = nullptr;
void CALLBACK RememberEvent(HWINEVENTHOOK, DWORD event, HWND, LONG, LONG, DWORD, DWORD) {
  if (seenEvents) seenEvents->push_back(event);
}

// On another page the focus goes to its first control, and screen readers
// hear of the change.
TEST_F(Accessibility, ANewPageTakesTheFocusAndIsAnnounced) {
  std::vector<DWORD> seen;
  seenEvents = &seen;
  const HWINEVENTHOOK hook = ::SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &RememberEvent,
                                               ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  ::SetFocus(form.Get<Control>(L"go").Handle());
  form.Get<PageControl>(L"pages").SetActivePageIndex(1);
  // Out-of-context events come as messages: wait (bounded) until they did.
  for (int i = 0; i < 100 && std::find(seen.begin(), seen.end(), EVENT_SYSTEM_DIALOGSTART) == seen.end(); ++i) {
    app.ProcessMessages();
    ::Sleep(10);
  }
  ::UnhookWinEvent(hook);
  seenEvents = nullptr;
  EXPECT_EQ(::GetFocus(), Child(122));
  EXPECT_NE(std::find(seen.begin(), seen.end(), EVENT_SYSTEM_DIALOGSTART), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), EVENT_OBJECT_FOCUS), seen.end());
  const std::vector<Read> expected{{ROLE_SYSTEM_STATICTEXT, L"完成了"}, {ROLE_SYSTEM_PUSHBUTTON, L"完成"}};
  EXPECT_EQ(ReadChildren(ObjectOf(form.Handle()).get()), expected);
}

// A screen reader may keep an object after its window is gone: it fails
// every question (our object says RPC_E_DISCONNECTED; what reaches the asker
// depends on the system's marshalling) and never reads a dead control.
TEST(AccessibilityAfterTheWindow, AnObjectOfAGoneWindowAnswersNothing) {
  Application app;
  app.Initialize();
  ComPtr<IAccessible> title;
  {
    Form form(app, ReadFormSettings(), ReadDesign());
    form.Show();  // Wine answers for a hidden window itself, without asking it
    title = ObjectOf(FindById(form.Handle(), 113));
    ASSERT_TRUE(title);
    EXPECT_EQ(ReadObject(title.get()).name, L"移除 國小數學");
    EXPECT_EQ(ReadObject(title.get()).role, ROLE_SYSTEM_STATICTEXT);  // ours, not the system's
  }
  BSTR name = nullptr;
  EXPECT_TRUE(FAILED(title->get_accName(Self(), &name)));
  EXPECT_EQ(name, nullptr);
  VARIANT role;
  ::VariantInit(&role);
  EXPECT_TRUE(FAILED(title->get_accRole(Self(), &role)));
  long children = -1;
  EXPECT_TRUE(FAILED(title->get_accChildCount(&children)));
}
