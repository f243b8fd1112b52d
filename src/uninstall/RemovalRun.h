#pragma once
// The removal run, kept apart from the uninstall window so tests can drive it
// without one.
#include <string>

#include "wizard/RunWindow.h"

struct TPackageInfo;

// What the run needs of the uninstall window.
class RemovalRunWindow : public WizardRunWindow {
 public:
  virtual void NextPage() = 0;
  // The plain message dialog (OK, the application title as caption).
  virtual void ShowPlainMessage(const std::wstring& text) = 0;
};

void RunRemovalFor(const TPackageInfo& info, RemovalRunWindow& window);
