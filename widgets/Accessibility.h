#pragma once
// What a screen reader receives from widgets whose toolkit defaults fall short of it.
//
// - Drop-down boxes are named by their caption (the accessible name their page gives
//   them) and carry the text they show as their value. The toolkit's own interface
//   names a box by its current text on this desktop, so the month box was read as
//   "Dec" instead of "First Payment". The edit inside an editable box has the same name.
// - The caption strip's rotated label reads as a label whose name is its text.
// - The desk calculator's paper tape reads as a read-only text of its printed lines.
//
// InstallAccessibleInterfaces is called once, after the application object exists and
// before the first window is built (TApplication does it; the UI tests' main too).
namespace zeb {

void InstallAccessibleInterfaces();

}  // namespace zeb
