// What the toolkit's accessibility layer hands a screen reader, read offscreen through
// the same interfaces the desktop bridge reads: drop-down boxes named by caption, grid
// cells with column and row headers, named picture buttons, the page in the caption
// strip. (tests/a11y/walk.py reads the running program through the desktop's bus.)
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

#include "calculators/DepreciationPage.h"
#include "tests/ui/UiFixture.h"
#include "widgets/TextGrid.h"

namespace zeb::test {
namespace {

// Returns the interface Qt's accessibility layer builds for the object, the one a screen reader
// would query. A null result is recorded as a test failure and returned as it is.
QAccessibleInterface* Accessible(QObject* o) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
  EXPECT_NE(a, nullptr);
  return a;
}

class Accessibility : public MainWindowTest {
protected:
  // Each test starts on the Amort page with the samples of every page reset. The grid test depends
  // on this for filled cells in all three grids.
  void SetUp() override {
    MainWindowTest::SetUp();
    window->ShowPageByKey("Amort");
    window->Action("mnuResetAllSamples")->trigger();
  }
};

// For each drop-down the test checks four things. Its role is ComboBox, its name is the caption
// beside it, and its value is the box's current text. Its line edit carries the same caption name
// as the box itself.
TEST_F(Accessibility, DropDownListsAreNamedByTheirCaptionAndCarryTheirTextAsValue) {
  struct Case {
    const char* page;
    const char* box;
    const char* name;
  };
  for (const Case& c : {Case{"Amort", "cbMonth", "First Payment"},
                        Case{"FV", "cbCompounding1", "Compounding Frequency 1"},
                        Case{"FV", "cbCompounding5", "Compounding Frequency 5"}}) {
    window->ShowPageByKey(c.page);
    auto* box = find<QComboBox>(c.box);
    QAccessibleInterface* a = Accessible(box);
    EXPECT_EQ(a->role(), QAccessible::ComboBox) << c.box;
    EXPECT_EQ(a->text(QAccessible::Name), c.name) << c.box;
    EXPECT_EQ(a->text(QAccessible::Value), box->currentText()) << c.box;
    EXPECT_EQ(Accessible(box->lineEdit())->text(QAccessible::Name), c.name) << c.box << ": its edit";
  }
}

// row and column count data cells from 0, as table->cellAt does. grid->Cell takes (column, row)
// and counts the fixed rows, so every grid read adds FixedRows(). For example, Amort row 0, column
// 3 is compared with Cell(3, 0 + fixed).
TEST_F(Accessibility, GridCellsHaveColumnAndRowHeaders) {
  struct Case {
    const char* page;
    const char* grid;
    int row, column;  // a cell of a data row, from 0
    const char* columnHeader;
  };
  for (const Case& c : {Case{"Amort", "grdAmortization", 0, 3, "Interest"},
                        Case{"TB", "grdTB", 2, 4, nullptr},  // the rate steps head the columns
                        Case{"Depreciation", "grdDepreciation", 1, 2, "Annual Depreciation Expense"}}) {
    window->ShowPageByKey(c.page);
    // The depreciation grid's rows are calculated here, before any of its cells are read.
    if (std::string(c.page) == "Depreciation") window->Depreciation()->CalcDepreciation();
    auto* grid = find<TTextGrid>(c.grid);
    const int fixed = grid->FixedRows();
    // Checks the row's first cell holds text, so the name and header comparisons below run on
    // sample data and not on blank cells.
    ASSERT_FALSE(grid->Cell(0, c.row + fixed).isEmpty()) << c.grid << ": the sample values fill the grid";
    QAccessibleTableInterface* table = Accessible(grid)->tableInterface();
    ASSERT_NE(table, nullptr) << c.grid;
    QAccessibleInterface* cell = table->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr) << c.grid;
    EXPECT_EQ(cell->text(QAccessible::Name), grid->Cell(c.column, c.row + fixed)) << c.grid;
    // Each data cell must report exactly one column header and one row header. The row header is
    // the first cell of the same grid row.
    const QList<QAccessibleInterface*> columnHeaders = cell->tableCellInterface()->columnHeaderCells();
    const QList<QAccessibleInterface*> rowHeaders = cell->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(columnHeaders.size(), 1) << c.grid;
    ASSERT_EQ(rowHeaders.size(), 1) << c.grid;
    // With no caption given, as for the TB grid, the expected column header is the grid's own top
    // cell in that column.
    const QString expectedColumn = c.columnHeader ? QString(c.columnHeader) : grid->Cell(c.column, 0);
    EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name), expectedColumn) << c.grid;
    EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), grid->Cell(0, c.row + fixed)) << c.grid;
  }
}

TEST_F(Accessibility, PictureButtonsAreNamedByTheirHint) {
  // These tool buttons show only a picture. Each must report as its accessible name the hint text
  // paired with its object name.
  const std::pair<const char*, const char*> buttons[] = {
      {"btnOpen", "Open"},
      {"btnSave", "Save"},
      {"btnPrint", "Display Print Preview"},
      {"btnReset", "Reset values"},
      {"btnPopupCalculator", "Display Popup Calculator"},
      {"btnHelp", "Display Help"},
      {"btnChart", "Display Chart"},
      {"btnExit", "Exit ZEB Devovederi Dunmarrow"},
  };
  for (const auto& [name, expected] : buttons)
    EXPECT_EQ(Accessible(find<QToolButton>(name))->text(QAccessible::Name), expected) << name;
}

TEST_F(Accessibility, TheCaptionStripThePageAndThePageAreaAllNameThePageShown) {
  QWidget* strip = find<QWidget>("lblCalculatorName");
  // For every page in PageTable, the caption strip, the page widget and the page area must all
  // report that page's name once it is shown.
  for (const TPageInfo& page : TfrmMain::PageTable()) {
    window->ShowPageByKey(page.key);
    EXPECT_EQ(Accessible(strip)->text(QAccessible::Name), page.name) << page.key;
    EXPECT_EQ(Accessible(window->Page(page.key))->text(QAccessible::Name), page.name) << page.key;
    EXPECT_EQ(Accessible(window->PageArea())->text(QAccessible::Name), page.name) << page.key << ": the page area";
  }
}

}  // namespace
}  // namespace zeb::test
