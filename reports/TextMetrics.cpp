/*
 * Measures, cuts, shrinks and wraps UTF-8 report text from two fixed tables of advance widths,
 * with no font engine. charLength finds how many bytes a character spans and charUnits gives its
 * width in font units. TextWidthPx sums those widths, and pixelsPerUnit turns the sum into pixels
 * for a point size. FitText, FittingPt and WrapText are all built on these sums, so changing one
 * table entry shifts every layout that uses that character.
 */
#include "reports/TextMetrics.h"

#include <array>
#include <cstdint>

namespace zeb {
namespace {

constexpr double kUnitsPerEm = 2048.0;
// Ascent + descent + leading of the face, in the same units.
constexpr double kAscentUnits = 1854.0;
// Line distance is ascent plus descent plus leading, all in units of 1/2048 em.
constexpr double kLineUnits = kAscentUnits + 434.0 + 67.0;
constexpr int kEllipsisUnits = 2048;
// Used for every multi-byte character except the ellipsis, and for any lead byte whose sequence
// does not match it.
constexpr int kOtherUnits = 1139;  // a character outside the table: an average letter
const std::string kEllipsis = "\xE2\x80\xA6";

// Characters 32 ("space") to 126 ("~").
constexpr std::array<std::uint16_t, 95> kRegular = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
constexpr std::array<std::uint16_t, 95> kBold = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
    682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
    1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196};

// One em is pt * 96 / 72 pixels, and a unit is 1/2048 of that. Example: 9 pt is 12 pixels per em,
// or about 0.00586 pixels per unit.
double pixelsPerUnit(double pt) { return pt * 96.0 / 72.0 / kUnitsPerEm; }

// Length in bytes of the UTF-8 character that starts with `lead`.
std::size_t charLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray continuation byte counts as one character
}

int charUnits(const std::string& text, std::size_t at, std::size_t length, bool bold) {
  const auto c = static_cast<unsigned char>(text[at]);
  // A single byte below 32 or above 126, a tab for example, adds no width. c - 32 maps the blank
  // to entry 0.
  if (length == 1) return (c >= 32 && c <= 126) ? (bold ? kBold : kRegular)[c - 32] : 0;
  if (text.compare(at, length, kEllipsis) == 0) return kEllipsisUnits;
  return kOtherUnits;
}

}  // namespace

double TextWidthPx(const std::string& text, double pt, bool bold) {
  long units = 0;
  for (std::size_t i = 0; i < text.size();) {
    // A lead byte near the end can claim more bytes than remain. i then steps past text.size() and
    // the loop ends.
    const std::size_t n = charLength(static_cast<unsigned char>(text[i]));
    units += charUnits(text, i, n, bold);
    i += n;
  }
  return static_cast<double>(units) * pixelsPerUnit(pt);
}

double AscentPx(double pt) { return kAscentUnits * pixelsPerUnit(pt); }

double LineHeightPx(double pt) { return kLineUnits * pixelsPerUnit(pt); }

std::string FitText(const std::string& text, double widthPx, double pt, bool bold) {
  const double scale = pixelsPerUnit(pt);
  double used = 0;
  std::size_t i = 0;
  // This first pass stops at the first character that would overflow widthPx, leaving i at its
  // byte offset.
  for (; i < text.size();) {
    const std::size_t n = charLength(static_cast<unsigned char>(text[i]));
    used += charUnits(text, i, n, bold) * scale;
    if (used > widthPx) break;
    i += n;
  }
  // The loop ran to the end, so the whole text fits.
  if (i >= text.size()) return text;
  // Too wide: take back characters until the ellipsis fits beside the rest.
  const double room = widthPx - kEllipsisUnits * scale;
  used = 0;
  std::size_t keep = 0;
  // The second pass measures again from the start and keeps only whole characters, so a cut never
  // splits a UTF-8 sequence. keep is the byte offset just past the last character that still fits.
  for (std::size_t j = 0; j < text.size();) {
    const std::size_t n = charLength(static_cast<unsigned char>(text[j]));
    used += charUnits(text, j, n, bold) * scale;
    if (used > room) break;
    j += n;
    keep = j;
  }
  // Nothing fits beside the ellipsis, so the result is empty. Example: at 8 pt the ellipsis is one
  // em, about 10.7 pixels, so a room of 8 pixels gives "".
  if (room < 0) return std::string();
  return text.substr(0, keep) + kEllipsis;
}

double FittingPt(const std::string& text, double widthPx, double pt, bool bold) {
  double face = pt;
  while (face - 0.5 >= kSmallestReadablePt - 1e-9 && TextWidthPx(text, face, bold) > widthPx) face -= 0.5;
  return face;
}

// Splits at every single blank, so a run of blanks yields empty words. An empty word is joined to
// the line without any width test, so it never causes a break; finish trims blanks left at a
// line's end.
std::vector<std::string> WrapText(const std::string& text, double widthPx, double pt, bool bold) {
  std::vector<std::string> lines;
  std::string line;
  bool started = false;  // whether `line` holds a word yet
  auto finish = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(FitText(line, widthPx, pt, bold));
  };
  // Using <= lets a text that ends in a blank yield one last, empty word after that blank.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    // Until a real word arrives, empty words replace the line, so blanks before the first word are
    // dropped.
    if (!started) {
      line = word;
      started = !word.empty();
      continue;
    }
    // Blanks between words stay as typed ("NOTE:  Though" keeps its two).
    std::string joined = line + " " + word;
    if (!word.empty() && TextWidthPx(joined, pt, bold) > widthPx) {
      finish();
      // A word wider than the room on its own still starts a line. finish later cuts it with an
      // ellipsis.
      line = word;
    } else {
      line = std::move(joined);
    }
  }
  // An empty or all-blank text never sets started, so this pushes one empty line. WrapText
  // therefore always returns at least one line.
  if (started || lines.empty()) finish();
  return lines;
}

}  // namespace zeb
