#pragma once
// TfrmChart: the "Chart" window beside the main window. It shows the chart of the
// calculator page on show and follows it:
//
//   btnChart / Ctrl+G -> TfrmMain::ShowChartWindow -> TfrmChart (made once, then shown
//   and hidden, so closing and opening again costs one redraw)
//   a page computes -> its Recalculated signal -> PageRecalculated -> one redraw at the
//   next turn of the event loop (several calculations in one action draw once)
//   a page is entered -> FollowPage -> the chart of that page
//   redraw -> ChartOfPage (the page's values, the core's chart) -> TChartView
//
// The key figures stand beside the chart as text, the readout under it; "Print..."
// previews a one-page report with the common header and footer, "Save As..." writes
// the chart as PDF (that report), PNG or SVG.
#include <QString>
#include <QTimer>
#include <QWidget>

#include "charts/Chart.h"

class QLabel;
class QPainter;
class QPushButton;

namespace zeb {

class TfrmMain;
class TChartView;

// The pages that have a chart.
bool PageHasChart(const QString& key);

// The chart of a page from the values its fields hold now; `annual` picks the annual
// bars of the amortization schedule. A page without a chart gives an empty chart.
TChart ChartOfPage(TfrmMain& main, const QString& key, bool annual);

class TfrmChart : public QWidget {
  Q_OBJECT
public:
  explicit TfrmChart(TfrmMain& main);

  // Shows the chart of `key` (the page on show).
  void FollowPage(const QString& key);
  // A page computed: its chart is drawn again soon, once, when it is the one shown.
  void PageRecalculated(const QString& key);
  // Draws the chart of the current page now.
  void RedrawNow();
  QString PageKey() const { return pageKey_; }
  bool AnnualView() const { return annual_; }
  void SetAnnualView(bool annual);
  // How many redraws have run (for tests of the coalescing).
  int Redraws() const { return redraws_; }

  TChartView* View() const { return view_; }
  QLabel* Figures() const { return lblFigures_; }
  QLabel* Readout() const { return lblReadout_; }

  // The printed chart: the one-page report in the program's preview.
  void btnPrintClick();
  // Asks for a file name, then SaveAs.
  void btnSaveClick();
  // Writes the chart by the name's suffix: .pdf (the one-page report), .png or .svg.
  // Tells the user of a failure; returns whether the file was written.
  bool SaveAs(const QString& fileName);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void fillReport();
  QSize pictureSize() const;
  void paintPicture(QPainter& painter) const;
  TfrmMain& main_;
  QString pageKey_;
  bool annual_ = false;
  int redraws_ = 0;
  QTimer redrawTimer_;
  TChartView* view_ = nullptr;
  QLabel* lblFigures_ = nullptr;
  QLabel* lblReadout_ = nullptr;
  QPushButton* btnView_ = nullptr;
  QPushButton* btnPrint_ = nullptr;
  QPushButton* btnSave_ = nullptr;
  QPushButton* btnClose_ = nullptr;
};

}  // namespace zeb
