/*
 * Builds the Print Setup dialog from the print server's printer list and the run's QPrinter, and
 * ApplyTo copies the user's choice back into a printer. The constructor fills the printer list and
 * picks the printer's own name, else the system default. Only then does it fill the paper list,
 * because fillPapers asks offeredPapers for the papers of whatever printer the combo box shows.
 * Each later change of printer refills the papers, keeping the paper already chosen where it can,
 * and refreshes the status line. ChosenPrinter reads as empty while the combo box is disabled, so
 * the rest of the dialog treats the placeholder entry as no printer.
 */
#include "reports/PrintSetupQt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/Guarded.h"

namespace zeb {
namespace {

// Words for the status line; a state outside the four listed yields an empty text.
QString stateText(const QPrinterInfo &info) {
  switch (info.state()) {
  case QPrinter::Idle:
    return "Ready";
  case QPrinter::Active:
    return "Printing";
  case QPrinter::Aborted:
    return "Cancelling a job";
  case QPrinter::Error:
    return "Stopped";
  }
  return {};
}

// The papers offered for a printer: what it offers, US Letter always among them
// (first when the printer does not name it), and the sizes most used when there
// is no printer.
QList<QPageSize> offeredPapers(const QString &printerName) {
  QList<QPageSize> papers;
  if (!printerName.isEmpty())
    papers = QPrinterInfo::printerInfo(printerName).supportedPageSizes();
  // Also taken when the printer reports no sizes at all, so the list is never empty and a Letter
  // entry can be found below.
  if (papers.isEmpty())
    papers = {QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal),
              QPageSize(QPageSize::A4)};
  const bool hasLetter =
      std::any_of(papers.begin(), papers.end(), [](const QPageSize &p) {
        return p.id() == QPageSize::Letter;
      });
  if (!hasLetter)
    papers.prepend(QPageSize(QPageSize::Letter));
  return papers;
}

} // namespace

TPrintSetupDialog::TPrintSetupDialog(QPrinter &printer, QWidget *parent)
    : QDialog(parent), printer_(printer) {
  setObjectName("dlgPrintSetup");
  setWindowTitle("Print Setup");
  auto *layout = new QVBoxLayout(this);

  auto *printerBox = new QGroupBox("Printer", this);
  auto *printerForm = new QFormLayout(printerBox);
  cbPrinter_ = new QComboBox(printerBox);
  cbPrinter_->setObjectName("cbPrinter");
  cbPrinter_->setAccessibleName("Printer");
  cbPrinter_->setMinimumWidth(280);
  printerForm->addRow("&Name:", cbPrinter_);
  lblPrinterState_ = new QLabel(printerBox);
  lblPrinterState_->setObjectName("lblPrinterState");
  lblPrinterState_->setWordWrap(true);
  printerForm->addRow("Status:", lblPrinterState_);
  layout->addWidget(printerBox);

  auto *paperRow = new QHBoxLayout;
  auto *paperBox = new QGroupBox("Paper", this);
  auto *paperForm = new QFormLayout(paperBox);
  cbPaper_ = new QComboBox(paperBox);
  cbPaper_->setObjectName("cbPaperSize");
  cbPaper_->setAccessibleName("Paper size");
  paperForm->addRow("Si&ze:", cbPaper_);
  paperRow->addWidget(paperBox, 1);
  auto *orientationBox = new QGroupBox("Orientation", this);
  auto *orientationLayout = new QVBoxLayout(orientationBox);
  rbPortrait_ = new QRadioButton("P&ortrait", orientationBox);
  rbPortrait_->setObjectName("rbPortrait");
  rbLandscape_ = new QRadioButton("&Landscape", orientationBox);
  rbLandscape_->setObjectName("rbLandscape");
  orientationLayout->addWidget(rbPortrait_);
  orientationLayout->addWidget(rbLandscape_);
  paperRow->addWidget(orientationBox);
  layout->addLayout(paperRow);

  auto *note =
      new QLabel("The reports are laid out on US Letter paper, portrait. On "
                 "other paper or in landscape each page is "
                 "scaled to fit the printable area and centred, so nothing of "
                 "it is lost; the preview shows it so.",
                 this);
  note->setObjectName("lblPaperNote");
  note->setWordWrap(true);
  layout->addWidget(note);

  auto *buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help,
      this);
  buttons->setObjectName("bbPrintSetup");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Shared by the Help button and F1; the call goes through Guarded and does nothing while no
  // callback has been set with SetOnHelp.
  const auto help = [this] {
    Guarded([this] {
      if (onHelp_)
        onHelp_();
    });
  };
  connect(buttons, &QDialogButtonBox::helpRequested, this, help);
  auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, help);

  // The printers of the print server, the run's printer chosen.
  const QStringList names = QPrinterInfo::availablePrinterNames();
  cbPrinter_->addItems(names);
  // The placeholder entry and the disabled box together make ChosenPrinter return an empty name,
  // which showPrinterState and ApplyTo treat as no printer.
  if (names.isEmpty()) {
    cbPrinter_->addItem("No printer is set up");
    cbPrinter_->setEnabled(false);
  }
  QString current = printer.printerName();
  // Order of preference: the printer's own name, then the system default, otherwise the first
  // listed printer, which addItems already made current.
  if (!names.contains(current))
    current = QPrinterInfo::defaultPrinterName();
  if (names.contains(current))
    cbPrinter_->setCurrentText(current);
  // Filled after the printer is chosen, so the sizes offered are that printer's, starting from the
  // paper the run's printer holds.
  fillPapers(printer.pageLayout().pageSize());
  (printer.pageLayout().orientation() == QPageLayout::Landscape ? rbLandscape_
                                                                : rbPortrait_)
      ->setChecked(true);
  showPrinterState();
  // Connected only after setup, so choosing the initial printer above does not refill the papers a
  // second time. ChosenPaper is read before fillPapers clears the list, and because it is returned
  // by value it outlives the clear.
  connect(cbPrinter_, &QComboBox::currentIndexChanged, this, [this] {
    fillPapers(ChosenPaper());
    showPrinterState();
  });
}

void TPrintSetupDialog::fillPapers(const QPageSize &keep) {
  const QList<QPageSize> papers = offeredPapers(ChosenPrinter());
  cbPaper_->clear();
  // letter ends at the index of the Letter entry, which offeredPapers always includes, so a kept
  // paper the new printer lacks falls back to Letter. Example: keep is A4 and the printer offers
  // Letter and Legal; chosen stays -1 and Letter's index is used.
  int chosen = -1, letter = 0;
  for (const QPageSize &paper : papers) {
    if (paper.id() == QPageSize::Letter)
      letter = cbPaper_->count();
    // Only the first equivalent size is taken, so when a printer lists a size twice the earlier
    // entry is selected.
    if (chosen < 0 && paper.isEquivalentTo(keep))
      chosen = cbPaper_->count();
    cbPaper_->addItem(paper.name(), QVariant::fromValue(paper));
  }
  cbPaper_->setCurrentIndex(chosen >= 0 ? chosen : letter);
}

void TPrintSetupDialog::showPrinterState() {
  const QString name = ChosenPrinter();
  if (name.isEmpty()) {
    lblPrinterState_->setText(
        "No printer is set up on this computer. The reports can still be saved "
        "as PDF files from the preview.");
    return;
  }
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  QStringList parts = {stateText(info)};
  if (!info.location().isEmpty())
    parts << info.location();
  if (!info.makeAndModel().isEmpty())
    parts << info.makeAndModel();
  // The parts are joined with an en dash, e.g. "Ready – Second floor" when the printer names a
  // location but no make and model.
  lblPrinterState_->setText(parts.join(" \u2013 "));
}

QString TPrintSetupDialog::ChosenPrinter() const {
  return cbPrinter_->isEnabled() ? cbPrinter_->currentText() : QString();
}

// With an empty list, Letter stands in, the same paper the dialog falls back to elsewhere.
QPageSize TPrintSetupDialog::ChosenPaper() const {
  return cbPaper_->currentIndex() >= 0
             ? cbPaper_->currentData().value<QPageSize>()
             : QPageSize(QPageSize::Letter);
}

QPageLayout::Orientation TPrintSetupDialog::ChosenOrientation() const {
  return rbLandscape_->isChecked() ? QPageLayout::Landscape
                                   : QPageLayout::Portrait;
}

bool TPrintSetupDialog::ChoosePrinter(const QString &name) {
  const int index = cbPrinter_->findText(name);
  // A disabled box holds only the placeholder, which must not be chosen even though findText would
  // find it.
  if (index < 0 || !cbPrinter_->isEnabled())
    return false;
  // Changing the index fires currentIndexChanged, so the paper list and status line follow as if
  // the user had chosen.
  cbPrinter_->setCurrentIndex(index);
  return true;
}

bool TPrintSetupDialog::ChoosePaper(QPageSize::PageSizeId id) {
  // Matches by size id among the papers the current printer offers, so a paper that printer lacks
  // returns false.
  for (int i = 0; i < cbPaper_->count(); ++i)
    if (cbPaper_->itemData(i).value<QPageSize>().id() == id) {
      cbPaper_->setCurrentIndex(i);
      return true;
    }
  return false;
}

void TPrintSetupDialog::ChooseOrientation(
    QPageLayout::Orientation orientation) {
  (orientation == QPageLayout::Landscape ? rbLandscape_ : rbPortrait_)
      ->setChecked(true);
}

void TPrintSetupDialog::ApplyTo(QPrinter &printer) const {
  const QString name = ChosenPrinter();
  // An empty name leaves the printer as it was, and the same name is not set again.
  if (!name.isEmpty() && name != printer.printerName())
    printer.setPrinterName(name);
  // After the printer: a printer taken on brings its own default paper, which
  // must not replace the paper chosen here.
  printer.setPageSize(ChosenPaper());
  printer.setPageOrientation(ChosenOrientation());
  // Full-page mode, so page positions count from the paper's corner rather than from the printable
  // area.
  printer.setFullPage(true);
}

} // namespace zeb
