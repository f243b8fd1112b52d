#pragma once
// What a Joliet directory (the names Windows shows on a disc) can hold: a
// name or path it cannot carry would be cut or changed by the image writer,
// and the wizard would then miss the files its description names.
#include <string>

// Why the path (relative to the image's root, '/' between names) cannot be
// on the image as it is; empty when it can.
std::wstring JolietProblem(const std::wstring& relativePath);
// Why one name cannot be on the image as it is ("holds ':'..."); empty when it can.
std::wstring JolietNameProblem(const std::wstring& name);
