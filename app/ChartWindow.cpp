/*
 * Builds a chart from the values that one of five calculator pages holds now, and shows it in a
 * window of its own beside the main window. ChartOfPage picks a builder by page key; each builder
 * reads that page's fields through TfrmMain and hands them to a chart function. A field that will
 * not read as a number gives an empty chart instead. TfrmChart keeps the page key and the annual
 * flag. FollowPage and SetAnnualView redraw at once, while PageRecalculated only starts a
 * zero-interval single-shot timer, so several calculations in one pass of the event loop draw
 * once. Print and the PDF save fill the "frChart" report from the chart the view shows; PNG and
 * SVG paint that chart directly, with its key figures under it.
 */
#include "app/ChartWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <array>
#include <memory>

#include "app/DialogSeam.h"
#include "app/Main.h"
#include "calculators/AmortizationPage.h"
#include "calculators/DepreciationPage.h"
#include "calculators/FutureValuesPage.h"
#include "calculators/LoanComparisonPage.h"
#include "calculators/MortLib.h"
#include "calculators/NetPresentValuesPage.h"
#include "charts/AmortizationChart.h"
#include "charts/CalculatorCharts.h"
#include "charts/ChartViewQt.h"
#include "reports/ReportFieldsQt.h"
#include "reports/ReportsQt.h"
#include "widgets/ComboBox.h"
#include "widgets/FnpNumericEdit.h"
#include "widgets/Guarded.h"
#include "widgets/Messages.h"
#include "widgets/Mneyedit.h"
#include "widgets/NumCtrl.h"
#include "widgets/PictureField.h"
#include "widgets/RadioGroup.h"
#include "widgets/TextGrid.h"
#include "widgets/UiText.h"

namespace zeb {
namespace {

// The report has this many figure labels; any figures past the eighth are joined onto the eighth
// label by fillReport.
constexpr int kFigureLines = 8;  // lblFigure1..lblFigure8 of the printed chart
// The size the printed chart is laid out at before the report draws it into its picture box.
const QSizeF kPrintedChart(696, 556);

// Turns a money field's value into the double the chart functions take.
double money(const TMoneyEdit* field) { return static_cast<double>(field->TextAsFloat()); }

// The month-by-month view draws the balance of the main window's mortgage, or an annual chart with
// no rows when there is no mortgage. The annual view reads the text of the annual amortization
// grid.
TChart amortizationChart(TfrmMain& main, bool annual) {
  if (!annual) {
    const std::unique_ptr<TMortgage>& mortgage = main.Mortgage();
    if (!mortgage) return AmortizationAnnualChart({});
    return AmortizationBalanceChart(*mortgage);
  }
  const TTextGrid* grid = main.Amortization()->grdAnnualAmortization();
  std::vector<AnnualRowTexts> rows;
  // Grid row 0 is not read; each data row gives five cells as UTF-8 text.
  for (int r = 1; r < grid->RowCount(); ++r) {
    AnnualRowTexts row;
    for (int c = 0; c < 5; ++c) row[static_cast<std::size_t>(c)] = grid->CellUtf8(c, r);
    // Reading stops at the first row whose first cell is empty or a single space, so any rows
    // after it are never charted.
    if (row[0].empty() || row[0] == " ") break;
    rows.push_back(std::move(row));
  }
  return AmortizationAnnualChart(rows);
}

TChart depreciationChart(TfrmMain& main) {
  const DepreciationPage* page = main.Depreciation();
  // The radio index is clamped into 0..2 before the cast, so an index of -1 (nothing picked)
  // charts method 0 and any index above 2 charts method 2.
  const auto method = static_cast<DepreciationMethod>(std::clamp(page->rgDepreciationMethod()->ItemIndex(), 0, 2));
  return DepreciationChart(money(page->edtOriginalCost()), money(page->edtSalvageValue()),
                           page->edtDepreciationPeriod()->Value(), method);
}

TChart futureValuesChart(TfrmMain& main) {
  std::vector<FutureValueScenario> scenarios;
  // Each of the page's kRows rows gives one scenario, whatever its fields hold.
  for (int i = 0; i < FutureValuesPage::kRows; ++i) {
    const FutureValuesPage::Row& row = main.FutureValues()->RowFields(i);
    scenarios.push_back({row.compounding->Text().toStdString(), money(row.balance), money(row.payment),
                         money(row.rate), row.months->Value()});
  }
  return FutureValuesChart(scenarios);
}

TChart netPresentValueChart(TfrmMain& main) {
  const NetPresentValuesPage* page = main.NetPresentValues();
  std::array<double, kCashFlowYears> flows{};
  // The cash-flow fields are numbered from 1, so field k goes to index k-1: field 1 lands at
  // flows[0].
  for (int k = 1; k <= kCashFlowYears; ++k) flows[static_cast<std::size_t>(k - 1)] = money(page->CashFlow(k));
  std::vector<double> rates;
  for (int j = 0; j < NetPresentValuesPage::kRates; ++j) rates.push_back(money(page->DiscountRate(j)));
  return NetPresentValueChart(flows, rates);
}

TChart loanComparisonChart(TfrmMain& main) {
  std::vector<LoanComparisonInputs> loans;
  for (int i = 0; i < kLoanComparisonRows; ++i) {
    const LoanComparisonPage::Row& row = main.LoanComparisons()->RowFields(i);
    // The term is taken as an integer and the points as a double.
    loans.push_back({money(row.loan), money(row.interest), row.term->AsInteger(), static_cast<double>(row.points->Value())});
  }
  return LoanComparisonChart(loans);
}

}  // namespace

// Keys are compared exactly and with case; every other page has no chart.
bool PageHasChart(const QString& key) {
  return key == "Amort" || key == "Depreciation" || key == "FV" || key == "DCF" || key == "LC";
}

// A key with no page info gives the name "Chart". A page without a chart is answered before any
// field is read.
TChart ChartOfPage(TfrmMain& main, const QString& key, bool annual) {
  const TPageInfo* page = TfrmMain::FindPage(key);
  const std::string name = page ? page->name : "Chart";
  if (!PageHasChart(key)) return EmptyChart(name, "This page has no chart");
  try {
    if (key == "Amort") return amortizationChart(main, annual);
    if (key == "Depreciation") return depreciationChart(main);
    if (key == "FV") return futureValuesChart(main);
    if (key == "DCF") return netPresentValueChart(main);
    // Only "LC" gets this far, because PageHasChart passed and the other four keys did not match.
    return loanComparisonChart(main);
  } catch (const std::exception&) {  // a field whose text is no number
    return EmptyChart(name, "Nothing to chart");
  }
}

// ---- the window ---------------------------------------------------------------------------------

TfrmChart::TfrmChart(TfrmMain& main) : QWidget(&main, Qt::Window), main_(main) {
  setObjectName("frmChart");
  setWindowTitle("Chart");
  setAccessibleName("Chart");
  setFont(ArialFont(12));
  resize(860, 540);

  view_ = new TChartView(this);
  view_->setObjectName("chvChart");
  view_->setMinimumSize(480, 320);

  lblFigures_ = new QLabel(this);
  lblFigures_->setObjectName("lblChartFigures");
  lblFigures_->setAccessibleName("Key figures");
  lblFigures_->setWordWrap(true);
  lblFigures_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The figures column keeps a fixed width, and the stretch factor of 1 on the view below hands
  // all spare width to the chart.
  lblFigures_->setFixedWidth(230);
  lblFigures_->setFont(ArialFont(12, true));
  lblFigures_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Tab focus lets a keyboard user reach the key figures and select them.
  lblFigures_->setFocusPolicy(Qt::TabFocus);
  SetNavyText(lblFigures_);

  lblReadout_ = new QLabel(this);
  lblReadout_->setObjectName("lblChartReadout");
  lblReadout_->setAccessibleName("Values at the pointer");
  lblReadout_->setWordWrap(true);
  lblReadout_->setMinimumHeight(34);
  lblReadout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  lblReadout_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // Each button is parented to this window, so Qt deletes it along with the window.
  const auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  btnView_ = button("btnChartView", "&Year by Year");
  btnPrint_ = button("btnChartPrint", "&Print...");
  btnSave_ = button("btnChartSave", "&Save As...");
  btnClose_ = button("btnChartClose", "&Close");
  SetHint(btnView_, "Year by Year|Switch between the balance month by month and each year's principal and interest");
  SetHint(btnPrint_, "Print|Show the chart as a printed page in the preview");
  SetHint(btnSave_, "Save As|Save the chart as a PDF, PNG or SVG file");

  auto* top = new QHBoxLayout;
  top->addWidget(view_, 1);
  top->addWidget(lblFigures_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnView_);
  buttons->addStretch(1);
  buttons->addWidget(btnPrint_);
  buttons->addWidget(btnSave_);
  buttons->addWidget(btnClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(lblReadout_);
  layout->addLayout(buttons);

  // A zero-interval single-shot timer fires once control returns to the event loop. Starting it
  // again while it is pending only restarts it, so a burst of recalculations gives a single
  // RedrawNow.
  redrawTimer_.setSingleShot(true);
  redrawTimer_.setInterval(0);
  connect(&redrawTimer_, &QTimer::timeout, this, [this] { RedrawNow(); });
  // The readout label's text and its accessible description both follow the same signal, so they
  // stay equal.
  connect(view_, &TChartView::ReadoutChanged, lblReadout_, &QLabel::setText);
  // The label is named for a screen reader, which then reads the values as its description.
  connect(view_, &TChartView::ReadoutChanged, lblReadout_, &QLabel::setAccessibleDescription);
  connect(btnView_, &QPushButton::clicked, this, [this] { Guarded([this] { SetAnnualView(!annual_); }); });
  connect(btnPrint_, &QPushButton::clicked, this, [this] { Guarded([this] { btnPrintClick(); }); });
  connect(btnSave_, &QPushButton::clicked, this, [this] { Guarded([this] { btnSaveClick(); }); });
  connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
  // The same key that opened the window goes back to the main window, which keeps it open.
  auto* back = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
  back->setObjectName("scChartBack");
  connect(back, &QShortcut::activated, this, [this] {
    main_.raise();
    main_.activateWindow();
  });
  // The main window's print and help keys, for what this window shows: Ctrl+P previews
  // the printed chart (as its Print button), F1 the help of the chart's page.
  auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
  print->setObjectName("scChartPrint");
  connect(print, &QShortcut::activated, this, [this] {
    // Ctrl+P does nothing while the Print button is disabled, that is while the chart has an empty
    // text.
    if (btnPrint_->isEnabled()) btnPrint_->click();
  });
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setObjectName("scChartHelp");
  connect(help, &QShortcut::activated, this, [this] { Guarded([this] { showPageHelp(); }); });
  btnPrint_->setToolTip("Print (Ctrl+P)");
  // Tab order runs from the chart, to the figures, to the view button.
  setTabOrder(view_, lblFigures_);
  setTabOrder(lblFigures_, btnView_);
}

void TfrmChart::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each showing puts the keyboard on the chart.
  view_->setFocus(Qt::OtherFocusReason);
}

void TfrmChart::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The keyboard goes back to the main window, also where no window manager hands it on.
  main_.activateWindow();
}

void TfrmChart::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window, as the Close button does.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TfrmChart::FollowPage(const QString& key) {
  // The pointer readout is forgotten only on a change of page, so following the same page again
  // keeps it.
  if (key != pageKey_) view_->ForgetReadout();
  pageKey_ = key;
  // The view button shows only on the amortization page. annual_ is not reset, so returning to
  // that page brings back the view chosen last.
  btnView_->setVisible(key == "Amort");
  RedrawNow();
}

void TfrmChart::PageRecalculated(const QString& key) {
  // A recalculation of another page, or one made while this window is hidden, schedules nothing.
  if (key == pageKey_ && isVisible()) redrawTimer_.start();
}

void TfrmChart::SetAnnualView(bool annual) {
  annual_ = annual;
  // The readout belongs to the old view, so it is dropped whenever the view switches.
  view_->ForgetReadout();
  btnView_->setText(annual ? "&Month by Month" : "&Year by Year");
  RedrawNow();
}

void TfrmChart::RedrawNow() {
  // Stopping the timer cancels any pending deferred redraw, since this redraw already covers it.
  redrawTimer_.stop();
  // Every redraw is counted, immediate and deferred alike.
  ++redraws_;
  const TPageInfo* page = TfrmMain::FindPage(pageKey_);
  setWindowTitle(page && PageHasChart(pageKey_) ? QString("Chart - ") + page->name : QString("Chart"));
  TChart chart = ChartOfPage(main_, pageKey_, annual_);
  QStringList figures;
  for (const std::string& f : chart.keyFigures) figures << QString::fromStdString(f);
  lblFigures_->setText(figures.join('\n'));
  lblFigures_->setAccessibleDescription(figures.join("; "));
  // A chart with an empty text cannot be printed or saved, so both buttons follow it.
  const bool drawable = chart.emptyText.empty();
  btnPrint_->setEnabled(drawable);
  btnSave_->setEnabled(drawable);
  // The view keeps the chart; fillReport, SaveAs and the picture painters all read it back through
  // Shown().
  view_->Show(std::move(chart));
}

// ---- print and save -------------------------------------------------------------------------------

void TfrmChart::fillReport() {
  TReport& report = main_.Reports().Get("frChart");
  const TChart& chart = view_->Shown();
  CommonHeaderStep(report, chart.title);
  if (TReportObject* box = LocatePicture(report, "picChart")) {
    // The report's title names the chart: the picture goes without its own.
    TChart untitled = chart;
    untitled.title.clear();
    // The shared pointer is captured by the drawing lambda, so the picture outlives this call and
    // can be drawn later into whatever rectangle the report gives.
    auto picture = std::make_shared<TChartPicture>(untitled, kPrintedChart);
    box->picture = std::make_shared<TDrawnPicture>(
        [picture](QPainter& painter, const QRectF& rect) { picture->Draw(painter, rect); });
  }
  // Each of the 8 labels is set, and one with no figure gets an empty string, which clears text
  // from an earlier chart. With 10 figures, lblFigure8 reads "f8; f9; f10" (indices 7, 8 and 9).
  for (int i = 0; i < kFigureLines; ++i) {
    std::string line;
    const auto at = static_cast<std::size_t>(i);
    if (at < chart.keyFigures.size()) line = chart.keyFigures[at];
    // Figures beyond the last line share it.
    for (std::size_t more = kFigureLines; i == kFigureLines - 1 && more < chart.keyFigures.size(); ++more)
      line += "; " + chart.keyFigures[more];
    SetReportText(report, ("lblFigure" + std::to_string(i + 1)).c_str(), line);
  }
  SetReportText(report, "lblChartDescription", chart.description);
  // The report's pages are built by the main window's single-page builder.
  report.OnManualBuild = [this](TPageBuilder& page) { main_.BuildSinglePageReport(page); };
}

void TfrmChart::showPageHelp() {
  const TPageInfo* page = TfrmMain::FindPage(pageKey_);
  // A page key with no page info falls back to a fixed help context.
  main_.ShowHelpContext(page ? page->helpButtonContext : 5);
}

void TfrmChart::btnPrintClick() {
  fillReport();
  TPreviewOptions options;
  options.onHelp = [this] { showPageHelp(); };
  PreviewReport(main_.Reports().Get("frChart"), options, main_.Printer(), this);
}

void TfrmChart::btnSaveClick() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The home folder is used when the platform gives no Documents folder or that folder does not
  // exist.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QString base = QString::fromStdString(view_->Shown().title);
  // ": " is replaced first, so a title "Loan: 30 years" becomes "Loan - 30 years"; the
  // single-character pass would have made it "Loan- 30 years". Then every character some file
  // systems reject becomes "-".
  base.replace(": ", " - ");
  base.replace(QRegularExpression(R"([\\/:*?"<>|])"), "-");
  QFileDialog dialog(this, "Save Chart As", QDir(folder).filePath(base + ".pdf"),
                     "PDF file (*.pdf);;PNG picture (*.png);;SVG drawing (*.svg)");
  dialog.setObjectName("dlgSaveChart");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // Cancelling, or accepting with no file, writes nothing.
  if (ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString name = dialog.selectedFiles().first();
  // A suffix is added from the chosen filter only when the name has none. A name ending in another
  // suffix, such as ".txt", is passed on unchanged, and SaveAs then reports the failure.
  if (QFileInfo(name).suffix().isEmpty()) {
    const QString filter = dialog.selectedNameFilter();
    name += filter.contains("png") ? ".png" : filter.contains("svg") ? ".svg" : ".pdf";
  }
  SaveAs(name);
}

// The picture of a saved chart: the chart, its key figures under it.
QSize TfrmChart::pictureSize() const {
  // 560 pixels of chart, then 20 for each key figure, then 12 of margin: 3 figures give 900 by
  // 632.
  return QSize(900, 560 + 20 * static_cast<int>(view_->Shown().keyFigures.size()) + 12);
}

void TfrmChart::paintPicture(QPainter& painter) const {
  const TChart& chart = view_->Shown();
  const QSize size = pictureSize();
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  // The chart fills the top 560 pixels. The figures start 6 pixels below it, one 20-pixel line
  // each, with 16 pixels of margin on both sides.
  PaintChart(chart, painter, QRectF(0, 0, size.width(), 560));
  painter.setPen(kNavy);
  painter.setFont(ArialFont(14, true));
  for (std::size_t i = 0; i < chart.keyFigures.size(); ++i)
    painter.drawText(QRectF(16, 566 + 20.0 * static_cast<double>(i), size.width() - 32, 20),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(chart.keyFigures[i]));
}

bool TfrmChart::SaveAs(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  bool written = false;
  // The PDF is the printed report itself, so the report must be filled before it is built.
  if (suffix == "pdf") {
    fillReport();
    written = SaveReportPdf(BuildReport(main_.Reports().Get("frChart")), fileName, this) == TOutputResult::Done;
  } else if (suffix == "png") {
    // Twice the size of the drawing, sharp on a high-density screen or in a document.
    QImage image(pictureSize() * 2, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.scale(2, 2);
    paintPicture(painter);
    // The painter must end before the image is saved, so that the drawing is complete.
    painter.end();
    written = image.save(fileName, "PNG");
  } else if (suffix == "svg") {
    const TChart& chart = view_->Shown();
    const QSize size = pictureSize();
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString::fromStdString(chart.title));
    svg.setDescription(QString::fromStdString(chart.description));
    QPainter painter;
    if (painter.begin(&svg)) {
      paintPicture(painter);
      // The SVG counts as written only when the painter ends cleanly and the file is not empty.
      written = painter.end() && QFileInfo(fileName).size() > 0;
    }
  }
  // A suffix other than the three also arrives here with written still false, so the file name is
  // removed and the user is told.
  if (!written) {
    QFile::remove(fileName);
    ShowInformation("The chart could not be saved as \"" + QDir::toNativeSeparators(fileName) +
                    "\". Choose a name ending in .pdf, .png or .svg in a folder you may write to.");
  }
  return written;
}

}  // namespace zeb
