#pragma once
// Reading and writing one document value from and to the control of the same name,
// whatever its kind:
//   TMoneyEdit        the value as displayed (rounded to its decimals)
//   TFnpNumericEdit   its value; a whole number for an integer line
//   TNumEdit          its value as shown (cut to its decimals: 1.23456 typed is 1.234)
//   TOvcPictureField  the value it holds; a whole number for an integer line
//   TRadioGroup       the index of the chosen item (0 for the first); setting it acts
//                     as a user's choice (the group's click handler runs on a change)
//   QComboBox         its text; setting it chooses the item of that text, or puts the
//                     text in an editable box
//   any line edit     its text, for a text line
// A text line read from a number field gives the field's text; a number written to a
// field of another kind is converted as the field holds it.
#include "document/CalculatorDocument.h"

class QWidget;

namespace zeb {

// Throws EConvertError when the field holds no number of the line's kind (a term too
// wide for 32 bits, a malformed entry) and EDocumentError for a control of no known kind.
DocumentValue ReadDocumentField(const QWidget& control, DocumentValueKind kind);

// Puts `value` into the control; a choice group passes on its click handler's exception.
void WriteDocumentField(QWidget& control, const DocumentValue& value);

// What is wrong with putting `value` into the control, in plain words ("is too large for
// its field"), or empty when the control shows it and reads it back: the check a document
// passes before any of it is applied. A number the field can only show as stars is
// refused, unless the field holds such a value for a page's results
// (`holdsValueBehindStars`: a result field, or one a page writes its results into); a
// whole number outside an entry field's range, and a text a number field cannot read,
// are refused too.
std::string DocumentFieldFault(const QWidget& control, const DocumentValue& value, bool holdsValueBehindStars);

}  // namespace zeb
