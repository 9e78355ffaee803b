/*
 * Shows a built report in a modal window: TPageView stacks the pages one below another with kGap
 * grey space around them, and TPreviewWindow sets a tool bar of zoom, print, save and close
 * commands above it. The view keeps a reference to the window's own copy of the pages, so it draws
 * exactly what the window prints and saves. The paper and each page's place on it come from the
 * printer through ShowPrinterPaper, which the window calls once it is built and again after page
 * set-up. Every scroll, zoom or placement change emits ViewChanged, which updates the page label
 * and tells a screen reader the new reading text. A paint draws only the sheets that meet the area
 * being repainted.
 */
#include "reports/ReportPreviewQt.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/DialogSeam.h"
#include "widgets/Accessibility.h"
#include "widgets/Guarded.h"
#include "widgets/Messages.h"

namespace zeb {
namespace {

// Also added below each page to form the stride between stacked pages, and taken twice off the
// viewport's width in FitWidth and FitPage as the side margins.
constexpr int kGap = 16;  // grey space around the pages, in screen pixels
// Each zoom command multiplies or divides by 1.25, so from 1.0 the zoom-ins give 1.25, 1.56, 1.95,
// 2.44, 3.05 and 3.81, and the next one is clamped to 4.0.
constexpr double kMinZoom = 0.25, kMaxZoom = 4.0, kZoomStep = 1.25;

}  // namespace

// ---- page view -----------------------------------------------------------------------------

TPageView::TPageView(const TPageDescription& pages, QWidget* parent) : QAbstractScrollArea(parent), pages_(pages) {
  ReadAsText(this, [this] { return readingText(); }, false);
  setObjectName("pvPages");
  setAccessibleName("Report page");
  // Moving to another page reads it.
  connect(this, &TPageView::ViewChanged, this, [this] {
    const QString now = readingText();
    // Gets both the old and the new text; readText_ then keeps the new one so that the next change
    // is compared with it.
    TellTextChanged(this, readText_, now);
    readText_ = now;
  });
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(40);
  // With focus, the scroll area's own key handling scrolls the pages by keyboard.
  setFocusPolicy(Qt::StrongFocus);
}

QString TPageView::readingText() const {
  const int page = CurrentPage();
  return QString("Page %1 of %2\n").arg(page + 1).arg(pages_.pages.size()) +
         QString::fromStdString(pages_.ReadingText(static_cast<std::size_t>(page)));
}

// One sheet's height on screen plus the gap below it: a sheet 1056 high at zoom 0.5 gives 528 + 16
// = 544. Page i starts kGap + i × stride down the content.
int TPageView::pageStride() const { return static_cast<int>(std::lround(placed_.sheetHeight * zoom_)) + kGap; }

void TPageView::SetPlacement(const TSheetPlacement& placed) {
  placed_ = placed;
  updateScrollBars();
  viewport()->update();
  emit ViewChanged();
}

void TPageView::SetZoom(double zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  // Keep the page at the top in sight across the change.
  const double at = verticalScrollBar()->value() / static_cast<double>(pageStride());
  // The page position was measured with the old stride. Changing zoom_ changes pageStride, so the
  // ranges are recomputed before setValue, or the new value could be cut to the old range.
  zoom_ = zoom;
  updateScrollBars();
  // Page position back to pixels at the new stride: value 2176 at stride 1072 is 2.03 pages, and
  // with a stride of 2128 it becomes 4319, so the same page stays at the top.
  verticalScrollBar()->setValue(static_cast<int>(at * pageStride()));
  viewport()->update();
  emit ViewChanged();
}

void TPageView::FitWidth() {
  // A viewport 900 wide and a sheet 816 wide give (900 − 32) / 816 ≈ 1.06; SetZoom still clamps
  // the result.
  SetZoom((viewport()->width() - 2.0 * kGap) / placed_.sheetWidth);
}

void TPageView::FitPage() {
  // The smaller of the width and height fits, so the whole sheet shows in both directions.
  SetZoom(std::min((viewport()->width() - 2.0 * kGap) / placed_.sheetWidth,
                   (viewport()->height() - 2.0 * kGap) / placed_.sheetHeight));
}

int TPageView::CurrentPage() const {
  const int count = static_cast<int>(pages_.pages.size());
  // Adding a third of a stride makes a page current once its top is within that distance of the
  // view's top: at stride 1072, value 700 gives 1057 / 1072 = 0, and value 720 gives 1077 / 1072 =
  // 1. The clamp keeps the result between 0 and the last page.
  return std::clamp((verticalScrollBar()->value() + pageStride() / 3) / pageStride(), 0, std::max(0, count - 1));
}

void TPageView::updateScrollBars() {
  const int pageWidth = static_cast<int>(std::lround(placed_.sheetWidth * zoom_));
  // Every stride plus the leading gap, computed in long because the page count times the stride
  // can be large; the range ends where the last page's gap meets the viewport's bottom.
  const long total = static_cast<long>(pages_.pages.size()) * pageStride() + kGap;
  verticalScrollBar()->setRange(0, static_cast<int>(std::max(0L, total - viewport()->height())));
  verticalScrollBar()->setPageStep(viewport()->height());
  // Scrolls sideways only while the page and both gaps are wider than the viewport; otherwise the
  // range is 0 and paintEvent centres the page.
  horizontalScrollBar()->setRange(0, std::max(0, pageWidth + 2 * kGap - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

void TPageView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

// Positions come from the scroll bar values in paintEvent, so the whole viewport is repainted
// instead of shifting pixels by dx and dy.
void TPageView::scrollContentsBy(int, int) {
  viewport()->update();
  emit ViewChanged();
}

void TPageView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int pageWidth = static_cast<int>(std::lround(placed_.sheetWidth * zoom_));
  // Taken from the stride so that the sheet height and the stride use the same rounding.
  const int pageHeight = pageStride() - kGap;
  const int top = verticalScrollBar()->value();
  // Centred while the viewport is wide enough; otherwise kGap in from the left and moved by the
  // horizontal scroll.
  const int left = std::max(kGap, (viewport()->width() - pageWidth) / 2) - horizontalScrollBar()->value();
  const int count = static_cast<int>(pages_.pages.size());
  // Pages before this one lie wholly above the view, so the loop starts here.
  const int first = std::max(0, (top - kGap) / pageStride());
  pagesDrawn_ = 0;
  for (int i = first; i < count; ++i) {
    const int y = kGap + i * pageStride() - top;
    // Pages run downward, so the first one that starts below the repainted area ends the loop.
    if (y > event->rect().bottom()) break;
    const QRect sheet(left, y, pageWidth, pageHeight);
    if (!sheet.intersects(event->rect())) continue;
    painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 80));
    painter.fillRect(sheet, Qt::white);
    painter.save();
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    // Translated first and then scaled, so DrawPlacedPage works in unscaled sheet units from the
    // sheet's corner.
    painter.scale(zoom_, zoom_);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The page as it will print: on the printer's paper, scaled and centred there.
    DrawPlacedPage(painter, pages_.pages[static_cast<std::size_t>(i)], placed_);
    painter.restore();
    ++pagesDrawn_;
  }
}

// ---- window --------------------------------------------------------------------------------

TPreviewWindow::TPreviewWindow(TPageDescription pages, TPreviewOptions options, QPrinter& printer, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), options_(std::move(options)), printer_(printer) {
  setObjectName("dlgPrintPreview");
  setWindowTitle("Preview");
  setProperty("shownText", QString::fromStdString(pages_.title));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName("tbPreview");
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The view holds a reference to pages_, which is filled before this body runs and lives as long
  // as the window.
  view_ = new TPageView(pages_, this);
  layout->addWidget(toolBar_);
  layout->addWidget(view_, 1);

  // No slot is passed because these act on the view; they are connected by hand below.
  addCommand("actZoomOut", "Zoom &Out", QKeySequence::ZoomOut, nullptr);
  addCommand("actZoomIn", "Zoom &In", QKeySequence::ZoomIn, nullptr);
  addCommand("actPageWidth", "Page &Width", QKeySequence(), nullptr);
  addCommand("actWholePage", "&Whole Page", QKeySequence(), nullptr);
  connect(Action("actZoomOut"), &QAction::triggered, this, [this] { view_->SetZoom(view_->Zoom() / kZoomStep); });
  connect(Action("actZoomIn"), &QAction::triggered, this, [this] { view_->SetZoom(view_->Zoom() * kZoomStep); });
  connect(Action("actPageWidth"), &QAction::triggered, view_, &TPageView::FitWidth);
  connect(Action("actWholePage"), &QAction::triggered, view_, &TPageView::FitPage);
  toolBar_->addSeparator();
  addCommand("actPrint", "&Print", QKeySequence::Print, &TPreviewWindow::PrintClick);
  if (options_.pageSetup) {
    QAction* setup = addCommand("actPageSetup", "Page &Setup...", QKeySequence(), nullptr);
    connect(setup, &QAction::triggered, this, [this] {
      Guarded([this] {
        if (options_.onPageSetup) options_.onPageSetup();
        // The set-up handler may change the printer's paper, so the placement and the label are
        // read from the printer again.
        ShowPrinterPaper();
      });
    });
  }
  addCommand("actSavePdf", "Save as P&DF\u2026", QKeySequence(), &TPreviewWindow::SavePdfClick);
  if (options_.csv) addCommand("actSaveCsv", "Save as &CSV\u2026", QKeySequence(), &TPreviewWindow::SaveCsvClick);
  toolBar_->addSeparator();
  if (options_.help) {
    QAction* help = addCommand("actHelp", "&Help", QKeySequence::HelpContents, nullptr);
    connect(help, &QAction::triggered, this, [this] { Guarded([this] { if (options_.onHelp) options_.onHelp(); }); });
  }
  QAction* close = addCommand("actClose", "&Close", QKeySequence(), nullptr);
  connect(close, &QAction::triggered, this, &QDialog::reject);
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("lblPreviewPage");
  pageLabel_->setContentsMargins(12, 0, 8, 0);
  toolBar_->addWidget(pageLabel_);
  connect(view_, &TPageView::ViewChanged, this, &TPreviewWindow::updatePageLabel);
  // Comes after pageLabel_ is made, since ShowPrinterPaper updates the label.
  ShowPrinterPaper();
  // Every command is reachable by Tab, and Enter presses it as Space does.
  for (QToolButton* button : toolBar_->findChildren<QToolButton*>()) {
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
  }
  resize(900, 720);
  view_->setFocus();
}

QAction* TPreviewWindow::addCommand(const char* name, const QString& text, const QKeySequence& key,
                                    void (TPreviewWindow::*slot)()) {
  QAction* action = toolBar_->addAction(text);
  action->setObjectName(name);
  if (!key.isEmpty()) {
    action->setShortcut(key);
    // Window context lets the keys work whether the focus is in the view or on a tool button.
    action->setShortcutContext(Qt::WindowShortcut);
  }
  // The member pointer is captured by value, so each action calls its own handler through Guarded.
  if (slot) connect(action, &QAction::triggered, this, [this, slot] { Guarded([this, slot] { (this->*slot)(); }); });
  return action;
}

bool TPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      button->click();
      // Returning true ends the key press here, so nothing else handles it after the click.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Looked up by object name; gives nullptr for a command the options left out, such as
// actPageSetup.
QAction* TPreviewWindow::Action(const char* objectName) const { return findChild<QAction*>(objectName); }

void TPreviewWindow::updatePageLabel() {
  // Reads for example "Page 3 of 9   125%" followed by the printer's paper.
  pageLabel_->setText(QString("Page %1 of %2   %3%   %4")
                          .arg(view_->CurrentPage() + 1)
                          .arg(pages_.pages.size())
                          .arg(std::lround(view_->Zoom() * 100))
                          .arg(PaperDescription(printer_)));
}

void TPreviewWindow::ShowPrinterPaper() {
  view_->SetPlacement(PagePlacementFor(printer_));
  updatePageLabel();
}

void TPreviewWindow::PrintClick() { PrintReportPages(pages_, printer_, this); }

QString TPreviewWindow::askFileName(const QString& caption, const QString& filter, const QString& suffix) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QString base = QString::fromStdString(pages_.title).trimmed();
  // Characters not allowed in file names become "-": "Loan/Schedule" gives "Loan-Schedule"; a
  // title that is blank after trimming falls back to the report's name.
  base.replace(QRegularExpression(R"([\\/:*?"<>|])"), "-");
  if (base.isEmpty()) base = QString::fromStdString(pages_.report);
  QFileDialog dialog(this, caption, QDir(folder).filePath(base + "." + suffix), filter);
  dialog.setObjectName("dlgSaveReport");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // An empty string means the user cancelled, and the callers test for it.
  if (ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

void TPreviewWindow::SavePdfClick() {
  const QString name = askFileName("Save as PDF", "PDF files (*.pdf)", "pdf");
  if (!name.isEmpty()) SavePdfTo(name);
}

void TPreviewWindow::SaveCsvClick() {
  const QString name = askFileName("Save as CSV", "CSV files (*.csv)", "csv");
  if (!name.isEmpty()) SaveCsvTo(name);
}

bool TPreviewWindow::SavePdfTo(const QString& fileName) {
  const TOutputResult result = SaveReportPdf(pages_, fileName, this);
  // Only a failure is reported; a cancelled save stays silent, and true is returned only when the
  // file was written.
  if (result == TOutputResult::Failed)
    ShowInformation("The PDF file \"" + QDir::toNativeSeparators(fileName) +
                    "\" could not be written. Check that the folder exists and that you may write to it.");
  return result == TOutputResult::Done;
}

bool TPreviewWindow::SaveCsvTo(const QString& fileName) {
  if (SaveReportCsv(pages_, options_.csvHeader, fileName)) return true;
  ShowInformation("The CSV file \"" + QDir::toNativeSeparators(fileName) +
                  "\" could not be written. Check that the folder exists and that you may write to it.");
  return false;
}

}  // namespace zeb
