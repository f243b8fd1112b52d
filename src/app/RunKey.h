#pragma once
// Which runs are runs of the same package: those that name the same install
// folder (the description's `folder`). Two of them would copy over each
// other's files, write the same log folder and the same Start-menu group,
// whichever disc or drive they come from. Pure, tested on its own.
#include <string>

// The name of the system objects one run of the package holds (in this
// session's namespace, within Windows' limits on such names): the same
// for names Windows takes for one folder ("禾嶺數學", "禾嶺數學\", "禾嶺/數學"
// and "禾嶺\數學", other letter case). Empty when the name is empty: no
// package to keep to one run.
std::wstring RunObjectName(const std::wstring& packageFolderName);
