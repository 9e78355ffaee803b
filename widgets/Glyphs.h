#pragma once
// The button bar's pictures, drawn in code.
#include <QIcon>

namespace zeb {

enum class Glyph { Open, Save, Print, Reset, Calculator, Help, Exit, Chart };
QIcon GlyphIcon(Glyph glyph);

}  // namespace zeb
