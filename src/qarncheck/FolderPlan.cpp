/*
 * Loads a disc folder's description through the wizards' load sequence and assembles its publisher
 * plan, with the key and [CD] findings placed ahead of the builder's own.
 */
#include "qarncheck/FolderPlan.h"

#include <cwctype>
#include <optional>

#include "base/Utf.h"
#include "package/CombinePath.h"
#include "package/LoadSequence.h"
#include "package/TextFile.h"
#include "qarncheck/CdRootFinding.h"
#include "qarncheck/KeyFindings.h"

LoadedDescription LoadDescriptionOf(const std::wstring& folder, QarnCheckOutput& output) {
  LoadedDescription loaded;
  bool parsed = false;
  const std::optional<std::wstring> error =
      RunLoadSequenceForMessage(folder, loaded.info, [&] { parsed = true; }, nullptr);
  if (error) {
    output.err += WideToUtf8(*error) + "\n";
    loaded.exitCode = kCheckLoadError;
  } else if (!parsed) {
    output.err += "qarncheck: no JSON object could be read from " +
                  WideToUtf8(CombinePath(folder, L"qarn.mdb")) + "\n";
    loaded.exitCode = kCheckLoadFailure;
  }
  return loaded;
}

PublisherPlan PlanOfFolder(const TPackageInfo& info, const PlanRequest& request) {
  PublisherPlan plan = BuildPlan(info, request);
  std::vector<Finding> first = KeyFindings(ReadTextFile(CombinePath(request.discFolder, L"qarn.mdb")));
  if (std::optional<Finding> cdRoot = CdRootFinding(info)) first.push_back(*cdRoot);
  // Inserted at the front, so the key and cd-root findings come before every finding BuildPlan
  // made.
  plan.findings.insert(plan.findings.begin(), first.begin(), first.end());
  return plan;
}

std::wstring DriveOption(const std::wstring& text) {
  // Two or three characters only: "e:\" gives "E:", while "E:\x" gives empty.
  if (text.size() < 2 || text.size() > 3 || !std::iswalpha(text[0]) || text[1] != L':') return L"";
  if (text.size() == 3 && text[2] != L'\\' && text[2] != L'/') return L"";
  return std::wstring{static_cast<wchar_t>(std::towupper(text[0])), L':'};
}
