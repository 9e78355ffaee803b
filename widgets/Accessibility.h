#pragma once
// What a screen reader receives from widgets whose toolkit defaults fall short of it.
//
// - Drop-down boxes are named by their caption (the accessible name their page gives
//   them) and carry the text they show as their value. The toolkit's own interface
//   names a box by its current text on this desktop, so the month box was read as
//   "Dec" instead of "First Payment". The edit inside an editable box has the same name.
// - The caption strip's rotated label reads as a label whose name is its text.
// - A view that paints its own lines (the paper tape, a report page) reads as a
//   read-only text of those lines (ReadAsText).
// - A window of ours built on a plain widget (the help window, the chart window) reads
//   as a window, and a chart view as a chart.
// - A label that stands for a link (MarkAsLink) reads as a link whose action opens it.
//
// InstallAccessibleInterfaces is called once, after the application object exists and
// before the first window is built (TApplication does it; the UI tests' main too).
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace zeb {

void InstallAccessibleInterfaces();

// Makes `label` read as a link. Its action calls the label's Q_INVOKABLE Activate(),
// which must open the link as a click on the label does. Called first thing in the
// label's constructor: a screen reader told of the label before (a name set, say) keeps
// what it was told.
void MarkAsLink(QLabel* label);

// Makes `view` read as a read-only text of several lines: what `text` gives when a
// screen reader reads it, the caret at its end or its start. Called first thing in the
// view's constructor, like MarkAsLink. TellTextChanged tells a screen reader of a change.
void ReadAsText(QWidget* view, std::function<QString()> text, bool caretAtEnd);
void TellTextChanged(QWidget* view, const QString& before, const QString& after);

}  // namespace zeb
