/*
 * Renders a PublisherPlan as UTF-8 text to read or as one pretty-printed JSON object. Both
 * renderings pass path-like fields (path, from, target, note, refusal, finding message and path)
 * through Shown, which swaps the machine's programs and desktop folders for <Programs> and
 * <Desktop> when showByName is set. Arguments, origin and element are written as they are. The
 * text form lists install steps, then removal steps, then FindingsText. The JSON form writes
 * install, removal and findings arrays under one object.
 */
#include "qarncheck/PlanOutput.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "base/Utf.h"
#include "sysops/DeleteGuard.h"

namespace {

// A path inside a special folder of the default machine reads as <Desktop>\...
class Shown {
 public:
  // Holds a reference, so the MachineFolders passed in must outlive this Shown.
  explicit Shown(const MachineFolders& machine) : machine_(machine) {}

  // The programs folder is replaced before the desktop folder, each in a full pass over the text.
  std::wstring operator()(const std::wstring& text) const {
    if (!machine_.showByName) return text;
    std::wstring shown = text;
    Replace(shown, machine_.programs, L"<Programs>");
    Replace(shown, machine_.desktop, L"<Desktop>");
    return shown;
  }

 private:
  // A match counts only where the folder ends the text or is followed by a backslash or '」'. So
  // with folder C:\Users\User\Desktop, "C:\Users\User\Desktop\a.lnk" becomes "<Desktop>\a.lnk",
  // while "C:\Users\User\DesktopOld" stays as it is.
  static void Replace(std::wstring& text, const std::wstring& folder, const std::wstring& name) {
    for (std::size_t at = 0; at + folder.size() <= text.size(); ++at) {
      const std::wstring candidate = text.substr(at, folder.size());
      const bool ends = at + folder.size() == text.size() || text[at + folder.size()] == L'\\' ||
                        text[at + folder.size()] == L'」';
      if (ends && SamePath(candidate, folder)) {
        text.replace(at, folder.size(), name);
        // Moving past the inserted name keeps the scan from matching inside text it has just
        // written.
        at += name.size();
      }
    }
  }

  const MachineFolders& machine_;
};

std::string U8(const std::wstring& text) { return WideToUtf8(text); }

// Writes one line per step: action, then "from -> path -> target", arguments, and the origin in
// parentheses. The note and any refusal go on their own lines, indented 16 spaces.
void TextStep(std::string& out, const PlanStep& step, const Shown& shown) {
  std::string line = "  " + step.action;
  // Pads the indented action to 14 columns so paths line up; max keeps an action longer than 12
  // characters whole instead of cutting it.
  line.resize(std::max<std::size_t>(line.size(), 14), ' ');
  if (!step.from.empty()) line += U8(shown(step.from)) + " -> ";
  line += U8(shown(step.path));
  if (!step.target.empty()) line += " -> " + U8(shown(step.target));
  if (!step.arguments.empty()) line += " " + U8(step.arguments);
  if (!step.origin.empty()) line += "  (" + U8(step.origin) + ")";
  out += line + "\n";
  if (!step.note.empty()) out += "                " + U8(shown(step.note)) + "\n";
  if (step.refused) out += "                REFUSED: " + U8(shown(step.refusal)) + "\n";
}

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void Member(Writer& writer, const char* key, const std::string& value) {
  writer.Key(key);
  writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

// Unlike TextStep, which prints whatever is non-empty, the members here depend on the action. from
// appears only for copies, target and arguments only for shortcuts or a start with arguments, and
// kind, refused and reason only for deletions.
void JsonStep(Writer& writer, const PlanStep& step, const Shown& shown) {
  writer.StartObject();
  Member(writer, "action", step.action);
  Member(writer, "path", U8(shown(step.path)));
  if (step.action == "copy-file" || step.action == "copy-folder") Member(writer, "from", U8(shown(step.from)));
  if (step.action == "shortcut" || (step.action == "start" && !step.arguments.empty())) {
    Member(writer, "target", U8(shown(step.target)));
    Member(writer, "arguments", U8(step.arguments));
  }
  if (step.isDeletion) {
    Member(writer, "kind", step.kind);
    writer.Key("refused");
    writer.Bool(step.refused);
    if (step.refused) Member(writer, "reason", U8(shown(step.refusal)));
  }
  if (!step.origin.empty()) Member(writer, "element", U8(step.origin));
  if (!step.note.empty()) Member(writer, "note", U8(shown(step.note)));
  writer.EndObject();
}

}  // namespace

std::string PlanText(const PublisherPlan& plan, const MachineFolders& machine) {
  const Shown shown(machine);
  std::string out = "Install plan (install drive " + U8(plan.installDrive) + ", install folder " +
                    U8(plan.installFolder) + ")\n";
  for (const PlanStep& step : plan.install) TextStep(out, step, shown);
  out += "\nRemoval plan (setup.exe remove " + U8(plan.installFolder) + ")\n";
  for (const PlanStep& step : plan.removal) TextStep(out, step, shown);
  // FindingsText builds its own Shown from the same machine, so findings are shown by name exactly
  // when the steps are.
  out += "\n" + FindingsText(plan.findings, machine);
  return out;
}

// The text form never prints a finding's path; only PlanJson writes it.
std::string FindingsText(const std::vector<Finding>& findings, const MachineFolders& machine) {
  const Shown shown(machine);
  std::string out = "Findings";
  if (findings.empty()) out += ": none";
  out += "\n";
  for (const Finding& finding : findings) {
    out += "  " + finding.severity + " " + finding.code;
    if (!finding.element.empty()) out += " [" + U8(finding.element) + "]";
    out += ": " + U8(shown(finding.message)) + "\n";
  }
  return out;
}

std::string PlanJson(const PublisherPlan& plan, const MachineFolders& machine) {
  const Shown shown(machine);
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  writer.StartObject();
  // Pairs each key with a pointer to its step vector, so install and removal share one loop
  // without copying the vectors.
  for (const auto& [key, steps] : {std::pair{"install", &plan.install}, std::pair{"removal", &plan.removal}}) {
    writer.Key(key);
    writer.StartArray();
    for (const PlanStep& step : *steps) JsonStep(writer, step, shown);
    writer.EndArray();
  }
  writer.Key("findings");
  writer.StartArray();
  for (const Finding& finding : plan.findings) {
    writer.StartObject();
    Member(writer, "code", finding.code);
    Member(writer, "severity", finding.severity);
    Member(writer, "message", U8(shown(finding.message)));
    if (!finding.element.empty()) Member(writer, "element", U8(finding.element));
    if (!finding.path.empty()) Member(writer, "path", U8(shown(finding.path)));
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  // The length comes from GetSize, and a newline is added so the output ends a line.
  return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}
