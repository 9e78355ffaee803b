#pragma once
// Where a report page goes on the sheet the printer holds.
//
// Every report is laid out on US Letter, portrait (816 by 1056 pixels at 96 per
// inch). On that sheet the page prints as laid out, from the sheet's corner. On
// any other paper, or in landscape, the whole page is scaled by one factor to
// fit the printable area (the sheet less the printer's margins) and centred in
// it, so no part of a page, the footer included, is ever lost; it is never
// enlarged. Example: Letter in landscape (1056 by 816) with margins of a
// quarter inch (24 pixels) leaves 1008 by 768; the page is scaled by min(1008 /
// 816, 768 / 1056) = 0.727, is 593.5 pixels wide and sits at x = 24 + (1008 -
// 593.5) / 2 = 231.3, y = 24.
namespace zeb {

// A sheet as it lies in the printer (landscape: the wide way), in pixels at 96
// per inch, with the margins the printer cannot print on.
struct TSheet {
  double width = 816;
  double height = 1056;
  double marginLeft = 0;
  double marginTop = 0;
  double marginRight = 0;
  double marginBottom = 0;
  bool letterPortrait = true; // the paper the reports are laid out on
};

// The page on the sheet: drawn at (x, y) scaled by `scale`.
struct TSheetPlacement {
  double sheetWidth = 816;
  double sheetHeight = 1056;
  double scale = 1;
  double x = 0;
  double y = 0;
};

TSheetPlacement PlacePageOnSheet(const TSheet &sheet);

} // namespace zeb
