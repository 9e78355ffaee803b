#pragma once
// TChartView: draws a TChart of the core with Qt Charts, and reads out exact values.
//
//   Show(chart) -> every line thinned to the pixel columns of the plot (ThinSeries),
//                  axes as category axes whose labels are the core's tick texts, bars
//                  stacked per category, markers with their own labels;
//   pointer / arrow keys -> the chart's readout at the nearest point, shown by a
//                  vertical cursor and handed on as ReadoutChanged(text).
// PaintChart draws the same chart into any painter (the printed report, PNG, SVG),
// laid out for the box it is given rather than scaled from the screen.
#include <QChartView>
#include <memory>

#include "charts/Chart.h"

class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;

namespace zeb {

class TChartView : public QChartView {
  Q_OBJECT
public:
  explicit TChartView(QWidget* parent = nullptr);
  ~TChartView() override;

  // Draws `chart`, replacing what was shown; the readout stays at its x when it can.
  void Show(TChart chart);
  const TChart& Shown() const { return model_; }
  // The readout at `x` (moved to the nearest point with values).
  void MoveReadoutTo(double x);
  double ReadoutX() const { return readoutX_; }
  // The next chart starts its readout at its last point (another page, another view).
  void ForgetReadout() { hasReadout_ = false; }
  QString ReadoutText() const { return readoutText_; }
  // Points drawn by the lines of the last Show (after thinning).
  int PointsDrawn() const { return pointsDrawn_; }

signals:
  void ReadoutChanged(const QString& text);

protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void redraw();
  void placeCursor();
  TChart model_;
  QGraphicsLineItem* cursor_ = nullptr;
  double readoutX_ = 0;
  bool hasReadout_ = false;
  QString readoutText_;
  int pointsDrawn_ = 0;
  int drawnColumns_ = 0;
};

// Fills `chart` (a QChart) with `model`, lines thinned to `columns` pixel columns.
// Returns the number of line points drawn.
int PopulateChart(QChart& chart, const TChart& model, int columns);

// Draws `model` into `box` of `painter`, laid out for the box's size.
void PaintChart(const TChart& model, QPainter& painter, const QRectF& box);

// A chart laid out once for a box of `size`, drawn as often as a page is painted.
class TChartPicture {
public:
  TChartPicture(const TChart& model, const QSizeF& size);
  ~TChartPicture();
  void Draw(QPainter& painter, const QRectF& box) const;

private:
  std::unique_ptr<QGraphicsScene> scene_;
  QSizeF size_;
};

}  // namespace zeb
