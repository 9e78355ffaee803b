#include "charts/ChartViewQt.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QSet>
#include <cmath>

namespace zeb {
namespace {

const QColor kPalette[] = {QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(192, 0, 0),   QColor(90, 90, 90),
                           QColor(230, 120, 0), QColor(128, 0, 128), QColor(0, 140, 160), QColor(160, 120, 0)};

QColor colourOf(int index) { return kPalette[static_cast<unsigned>(index) % std::size(kPalette)]; }

// Bars fill large areas side by side: their colours differ in lightness too, so that the
// parts of a bar stay apart on a black-and-white printer (principal light, interest dark,
// points in between).
QColor barColourOf(int index) {
  switch (index) {
    case 1: return QColor(140, 210, 140);
    case 2: return QColor(170, 20, 20);
    case 5: return QColor(230, 130, 0);
    default: return colourOf(index);
  }
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// Fonts in pixels, not points: a chart drawn on the printer or into a PDF (a painter
// scaled to 96 units an inch on a device of 600 dots an inch) keeps the proportions it
// has on screen.
QFont pixelFont(int pixels, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// An axis whose labels are the core's tick texts, each at its own value.
QCategoryAxis* tickAxis(const TChartAxis& model) {
  auto* axis = new QCategoryAxis;
  axis->setTitleText(text(model.title));
  axis->setTitleFont(pixelFont(12, true));
  axis->setLabelsFont(pixelFont(11));
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  const double span = model.max - model.min;
  axis->setStartValue(model.min - span * 1e-9);
  QSet<QString> used;
  double last = model.min - span;
  for (const TAxisTick& t : model.ticks) {
    if (!(t.value > last)) continue;
    QString label = text(t.label);
    while (used.contains(label)) label += QLatin1Char(' ');  // labels of a category axis are unique
    used.insert(label);
    axis->append(label, t.value);
    last = t.value;
  }
  axis->setRange(model.min, model.max);
  axis->setGridLineVisible(true);
  QPen grid = axis->gridLinePen();
  grid.setColor(QColor(225, 225, 225));
  axis->setGridLinePen(grid);
  return axis;
}

QPen linePen(const TChartSeries& s) {
  QColor c = colourOf(s.colour);
  QPen pen(c);
  pen.setWidthF(2.0);
  if (s.style == TSeriesStyle::Faint) {
    c.setAlpha(80);
    pen.setColor(c);
    pen.setWidthF(1.5);
  } else if (s.style == TSeriesStyle::Dashed) {
    pen.setStyle(Qt::DashLine);
  }
  return pen;
}

}  // namespace

int PopulateChart(QChart& chart, const TChart& model, int columns) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  for (QGraphicsItem* child : chart.childItems())
    if (child->data(0).toString() == QLatin1String("emptyText")) delete child;
  chart.setTitle(text(model.title));
  chart.setTitleFont(pixelFont(15, true));
  chart.legend()->setFont(pixelFont(12));
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.legend()->setAlignment(Qt::AlignBottom);
  if (!model.emptyText.empty()) {
    chart.legend()->hide();
    auto* note = new QGraphicsSimpleTextItem(text(model.emptyText), &chart);
    note->setData(0, QStringLiteral("emptyText"));
    note->setFont(pixelFont(18));
    const QRectF r = chart.rect();
    note->setPos(r.center() - note->boundingRect().center());
    return 0;
  }
  chart.legend()->show();

  int points = 0;
  const bool bars = !model.categories.empty();
  // Bars stand at x = 0, 1, ... on a value axis, so that a long row of years is
  // labelled at every k-th bar as the core chose, never with overlapping labels.
  QAbstractAxis* xAxis = tickAxis(model.x);
  if (bars) static_cast<QCategoryAxis*>(xAxis)->setGridLineVisible(false);
  QAbstractAxis* yAxis = tickAxis(model.y);
  chart.addAxis(xAxis, Qt::AlignBottom);
  chart.addAxis(yAxis, Qt::AlignLeft);

  QStackedBarSeries* stack = nullptr;
  for (const TChartSeries& s : model.series) {
    switch (s.kind) {
      case TSeriesKind::Line: {
        const TChartSeries thin = ThinSeries(s, columns);
        QList<QPointF> pts;
        pts.reserve(static_cast<qsizetype>(thin.x.size()));
        for (std::size_t i = 0; i < thin.x.size() && i < thin.y.size(); ++i) pts.append(QPointF(thin.x[i], thin.y[i]));
        points += static_cast<int>(pts.size());
        auto* line = new QLineSeries;
        line->setName(text(s.name));
        line->setPen(linePen(s));
        line->replace(pts);
        chart.addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
        break;
      }
      case TSeriesKind::StackedBar: {
        if (!stack) {
          stack = new QStackedBarSeries;
          stack->setBarWidth(0.7);
        }
        auto* set = new QBarSet(text(s.name));
        set->setColor(barColourOf(s.colour));
        set->setBorderColor(barColourOf(s.colour).darker(160));
        for (const double v : s.y) set->append(v);
        stack->append(set);
        break;
      }
      case TSeriesKind::Marker:
        // One series per marker, so that each carries its own label; the first stands
        // for all of them in the legend.
        for (std::size_t i = 0; i < s.x.size() && i < s.y.size(); ++i) {
          auto* mark = new QScatterSeries;
          mark->setName(text(s.name));
          mark->setColor(colourOf(s.colour));
          mark->setBorderColor(colourOf(s.colour).darker(130));
          mark->setMarkerSize(9);
          mark->append(s.x[i], s.y[i]);
          if (i < s.labels.size()) {
            QString label = text(s.labels[i]);
            label.replace(QLatin1Char('@'), QStringLiteral("at"));
            mark->setPointLabelsFormat(label);
            mark->setPointLabelsVisible(true);
            mark->setPointLabelsFont(pixelFont(11, true));
            mark->setPointLabelsClipping(false);
            mark->setPointLabelsColor(colourOf(s.colour).darker(150));
          }
          chart.addSeries(mark);
          mark->attachAxis(xAxis);
          mark->attachAxis(yAxis);
          const QList<QLegendMarker*> legend = chart.legend()->markers(mark);
          if (!legend.isEmpty() && (i > 0)) legend.front()->setVisible(false);
        }
        break;
    }
  }
  if (stack) {
    chart.addSeries(stack);
    stack->attachAxis(xAxis);
    stack->attachAxis(yAxis);
  }
  return points;
}

// ---- the view ----------------------------------------------------------------------------------

TChartView::TChartView(QWidget* parent) : QChartView(parent) {
  setRenderHint(QPainter::Antialiasing, true);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Marker labels may stand outside their series' bounds: a whole repaint leaves no
  // label of the previous chart behind.
  setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  chart()->setBackgroundRoundness(0);
  chart()->setMargins(QMargins(6, 6, 6, 6));
  cursor_ = new QGraphicsLineItem(chart());
  QPen pen(QColor(120, 120, 120));
  pen.setStyle(Qt::DotLine);
  cursor_->setPen(pen);
  cursor_->setZValue(50);
  cursor_->hide();
  // The plot area is laid out after a chart is filled: the cursor follows it.
  connect(chart(), &QChart::plotAreaChanged, this, [this] { placeCursor(); });
}

TChartView::~TChartView() = default;

void TChartView::Show(TChart chart) {
  model_ = std::move(chart);
  setAccessibleName(text(model_.title));
  setAccessibleDescription(text(model_.description));
  redraw();
  viewport()->update();
  if (!model_.emptyText.empty() || !model_.readout.text) {
    hasReadout_ = false;
    cursor_->hide();
    readoutText_ = text(model_.emptyText);
    emit ReadoutChanged(readoutText_);
    return;
  }
  // The readout stays where it was (a recalculation moves nothing under the pointer).
  MoveReadoutTo(hasReadout_ ? readoutX_ : model_.readout.last);
}

void TChartView::redraw() {
  const int columns = std::max(50, static_cast<int>(chart()->plotArea().width()));
  drawnColumns_ = static_cast<int>(width());
  pointsDrawn_ = PopulateChart(*chart(), model_, columns > 50 ? columns : std::max(50, width() - 120));
}

void TChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  // The lines are thinned for the old width; a new width draws them again.
  if (std::abs(width() - drawnColumns_) > 40 && model_.emptyText.empty() && !model_.series.empty()) redraw();
  if (!model_.emptyText.empty()) {
    for (QGraphicsItem* child : chart()->childItems())
      if (auto* note = dynamic_cast<QGraphicsSimpleTextItem*>(child))
        note->setPos(chart()->rect().center() - note->boundingRect().center());
  }
  placeCursor();
}

void TChartView::MoveReadoutTo(double x) {
  if (!model_.emptyText.empty() || !model_.readout.text) return;
  readoutX_ = model_.readout.snap ? model_.readout.snap(x) : x;
  hasReadout_ = true;
  readoutText_ = text(model_.readout.text(readoutX_));
  placeCursor();
  emit ReadoutChanged(readoutText_);
}

void TChartView::placeCursor() {
  if (!hasReadout_ || !model_.emptyText.empty() || chart()->series().isEmpty()) {
    cursor_->hide();
    return;
  }
  QAbstractSeries* series = chart()->series().front();
  const double x = chart()->mapToPosition(QPointF(readoutX_, model_.y.min), series).x();
  const QRectF plot = chart()->plotArea();
  cursor_->setLine(QLineF(x, plot.top(), x, plot.bottom()));
  cursor_->show();
}

void TChartView::mouseMoveEvent(QMouseEvent* event) {
  QChartView::mouseMoveEvent(event);
  if (chart()->series().isEmpty() || !model_.emptyText.empty()) return;
  const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  if (!chart()->plotArea().contains(inChart)) return;
  const QPointF value = chart()->mapToValue(inChart, chart()->series().front());
  MoveReadoutTo(value.x());
}

void TChartView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  QChartView::mousePressEvent(event);
}

void TChartView::keyPressEvent(QKeyEvent* event) {
  const TChartReadout& r = model_.readout;
  if (!model_.emptyText.empty() || !r.text) {
    QChartView::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left: MoveReadoutTo(readoutX_ - r.step); break;
    case Qt::Key_Right: MoveReadoutTo(readoutX_ + r.step); break;
    case Qt::Key_PageUp: MoveReadoutTo(readoutX_ - r.page); break;
    case Qt::Key_PageDown: MoveReadoutTo(readoutX_ + r.page); break;
    case Qt::Key_Home: MoveReadoutTo(r.first); break;
    case Qt::Key_End: MoveReadoutTo(r.last); break;
    default: QChartView::keyPressEvent(event); return;
  }
  event->accept();
}

// ---- drawing elsewhere ---------------------------------------------------------------------------

TChartPicture::TChartPicture(const TChart& model, const QSizeF& size) : scene_(new QGraphicsScene), size_(size) {
  auto* chart = new QChart;
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setDropShadowEnabled(false);
  scene_->addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), size));
  scene_->setSceneRect(QRectF(QPointF(0, 0), size));
  // The chart lays out its plot area when asked; ask before the lines are thinned to it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  PopulateChart(*chart, model, std::max(50, static_cast<int>(size.width()) - 120));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  chart->setGeometry(QRectF(QPointF(0, 0), size));
}

TChartPicture::~TChartPicture() = default;

void TChartPicture::Draw(QPainter& painter, const QRectF& box) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  scene_->render(&painter, box, QRectF(QPointF(0, 0), size_), Qt::KeepAspectRatio);
  painter.restore();
}

void PaintChart(const TChart& model, QPainter& painter, const QRectF& box) {
  TChartPicture(model, box.size()).Draw(painter, box);
}

}  // namespace zeb
