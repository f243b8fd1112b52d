#pragma once
// The DLLs of the window layer that are not known DLLs.

namespace gui {

// Loads every DLL the windows and their pictures will want. Called before
// a second thread exists: a DLL loading on one thread while another decodes
// has been seen to stall the program for good.
void LoadWindowLibraries();

}  // namespace gui
