/*
 * Works out where a page laid out on portrait Letter lands on the printer's sheet. On that paper
 * it stays at scale 1 from the corner. On any other sheet it is shrunk by one factor to fit inside
 * the margins and centred there.
 */
#include "reports/SheetFit.h"

#include <algorithm>

#include "reports/Report.h"

namespace zeb {

TSheetPlacement PlacePageOnSheet(const TSheet &sheet) {
  TSheetPlacement placed;
  placed.sheetWidth = sheet.width;
  placed.sheetHeight = sheet.height;
  if (sheet.letterPortrait)
    return placed;
  // The floor of 1 keeps the room, and so the scale, positive even when the margins cover the
  // whole sheet.
  const double roomWidth =
      std::max(1.0, sheet.width - sheet.marginLeft - sheet.marginRight);
  const double roomHeight =
      std::max(1.0, sheet.height - sheet.marginTop - sheet.marginBottom);
  constexpr double pageWidth = TPageDescription::kPageWidth,
                   pageHeight = TPageDescription::kPageHeight;
  placed.scale =
      std::min({1.0, roomWidth / pageWidth, roomHeight / pageHeight});
  placed.x = sheet.marginLeft + (roomWidth - pageWidth * placed.scale) / 2;
  placed.y = sheet.marginTop + (roomHeight - pageHeight * placed.scale) / 2;
  return placed;
}

} // namespace zeb
