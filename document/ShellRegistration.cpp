/*
 * Fits the desktop-registration texts to a program path and edits mimeapps.list text, as pure
 * string transformations with no file access. DesktopEntryFor rewrites the Exec and TryExec lines
 * through ExecArgument. IsDesktopEntryFrom recovers the path from TryExec and compares the text
 * with a fresh DesktopEntryFor result, so the two must stay in step. The mimeapps editors track,
 * line by line, whether they are inside a [Default Applications] section. Each function splits on
 * LF only and ends every line it writes with LF.
 */
#include "document/ShellRegistration.h"

#include <vector>

namespace zeb {
namespace {

// A trailing LF adds no empty line; a CR stays at the end of its line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

// The first pass refuses control characters and decides whether quoting is needed; the second pass
// escapes. "/opt/my apps/calc" holds a blank, so it comes out wrapped in double quotes.
std::optional<std::string> ExecArgument(std::string_view path) {
  if (path.empty() || path.front() != '/') return std::nullopt;
  bool quote = false;
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    if (std::string_view(" \t\"'\\><~|&;$*?#()`=%").find(c) != std::string_view::npos) quote = true;
  }
  std::string arg;
  if (quote) arg += '"';
  for (const char c : path) {
    // A percent sign is doubled whether quoted or not, because the Exec line reads % as the start
    // of a field code.
    if (c == '%') {
      arg += "%%";
      continue;
    }
    // Inside quotes these take a backslash; the value's own escape rule then writes
    // every backslash as two.
    if (quote && (c == '"' || c == '`' || c == '$')) arg += "\\\\";
    // A backslash becomes four inside quotes (quoting rule, then value rule) and two outside
    // (value rule only).
    if (c == '\\') arg += quote ? "\\\\\\\\" : "\\\\";
    else arg += c;
  }
  if (quote) arg += '"';
  return arg;
}

// Every Exec= and TryExec= line is replaced and every other line is copied; the result ends each
// line with LF even where entry did not.
std::optional<std::string> DesktopEntryFor(std::string_view entry, std::string_view programPath) {
  const auto arg = ExecArgument(programPath);
  if (!arg) return std::nullopt;
  std::string out;
  for (std::string_view line : splitLines(entry)) {
    if (startsWith(line, "Exec=")) {
      out += "Exec=" + *arg + " %f\n";
    } else if (startsWith(line, "TryExec=")) {
      // A plain path: only the value's own escape rule applies.
      out += "TryExec=";
      // TryExec gets the raw path with only its backslashes doubled, the inverse of the unescaping
      // in IsDesktopEntryFrom.
      for (const char c : programPath) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
      out += "\n";
    } else {
      out += line;
      out += '\n';
    }
  }
  return out;
}

// Only the first TryExec line is used; a text without one gives false.
bool IsDesktopEntryFrom(std::string_view written, std::string_view entry) {
  for (std::string_view line : splitLines(written)) {
    if (!startsWith(line, "TryExec=")) continue;
    // The value's own escape rule: we only ever write "\\" (a backslash); any other
    // escape is someone else's writing.
    std::string path;
    for (std::size_t i = std::string_view("TryExec=").size(); i < line.size(); ++i) {
      if (line[i] == '\\') {
        // A lone backslash, or any escape other than a doubled backslash, means DesktopEntryFor
        // did not write this text.
        if (i + 1 >= line.size() || line[i + 1] != '\\') return false;
        ++i;
      }
      path += line[i];
    }
    // Exact comparison: any edit, even a changed line end, makes this false.
    const auto fitted = DesktopEntryFor(entry, path);
    return fitted && *fitted == written;
  }
  return false;
}

// Replaces the first mimeType line inside a [Default Applications] section and drops later ones.
// If there is no such line, the entry goes at the end of the first such section, or into a new
// section appended at the end.
std::string WithDefaultApplication(std::string_view mimeapps, std::string_view mimeType,
                                   std::string_view desktopId) {
  const std::string entry = std::string(mimeType) + "=" + std::string(desktopId) + ";";
  const std::string key = std::string(mimeType) + "=";
  std::string out;
  bool inDefaults = false;
  bool written = false;
  for (std::string_view line : splitLines(mimeapps)) {
    if (startsWith(line, "[")) {
      if (inDefaults && !written) {
        out += entry + "\n";
        written = true;
      }
      inDefaults = startsWith(line, "[Default Applications]");
    } else if (inDefaults && startsWith(line, key)) {
      if (!written) out += entry + "\n";
      written = true;
      continue;
    }
    out += line;
    out += '\n';
  }
  if (!written) {
    if (!inDefaults) {
      // A blank line separates the new section from the text before it.
      if (!out.empty()) out += "\n";
      out += "[Default Applications]\n";
    }
    out += entry + "\n";
  }
  return out;
}

// Removes only lines that equal the pair exactly, with or without one trailing semicolon, so a
// list that names other desktop IDs too is kept.
std::string WithoutDefaultApplication(std::string_view mimeapps, std::string_view mimeType,
                                      std::string_view desktopId) {
  const std::string ours = std::string(mimeType) + "=" + std::string(desktopId);
  std::string out;
  bool inDefaults = false;
  for (std::string_view line : splitLines(mimeapps)) {
    if (startsWith(line, "[")) inDefaults = startsWith(line, "[Default Applications]");
    else if (inDefaults && (line == ours || line == ours + ";")) continue;
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace zeb
