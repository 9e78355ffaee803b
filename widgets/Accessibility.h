#pragma once
// What a screen reader receives from widgets whose toolkit defaults fall short of it.
//
// - Drop-down boxes are named by their caption (the accessible name their page gives
//   them) and carry the text they show as their value. The toolkit's own interface
//   names a box by its current text on this desktop, so the month box was read as
//   "Dec" instead of "First Payment". The edit inside an editable box has the same name.
// - The caption strip's rotated label reads as a label whose name is its text.
// - The desk calculator's paper tape reads as a read-only text of its printed lines.
// - A label that stands for a link (MarkAsLink) reads as a link whose action opens it.
//
// InstallAccessibleInterfaces is called once, after the application object exists and
// before the first window is built (TApplication does it; the UI tests' main too).
class QLabel;

namespace zeb {

void InstallAccessibleInterfaces();

// Makes `label` read as a link. Its action calls the label's Q_INVOKABLE Activate(),
// which must open the link as a click on the label does. Called first thing in the
// label's constructor: a screen reader told of the label before (a name set, say) keeps
// what it was told.
void MarkAsLink(QLabel* label);

}  // namespace zeb
