#pragma once
// The setup.exe a disc gets without --setup: the Windows Release build that
// belongs to this qarncheck, named when the build was configured.
#include <filesystem>

std::filesystem::path DefaultSetupProgram();
