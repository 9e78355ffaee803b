#pragma once
// TPrintSetupDialog: "Print Setup", the printer set-up of the run. The user
// chooses one of the print server's printers (with its state and where it
// stands), the paper from the sizes that printer offers, and the orientation.
// OK hands the choice to the run's one QPrinter, which the preview's Print and
// File "&Print" use until the program closes; nothing is stored between runs.
//
// The dialog opens on what the run's printer holds: US Letter, portrait, until
// the user chooses otherwise, whatever paper the printer itself prefers.
// Choosing another printer keeps the chosen paper when that printer offers it.
#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QRadioButton;

namespace zeb {

class TPrintSetupDialog : public QDialog {
  Q_OBJECT
public:
  TPrintSetupDialog(QPrinter &printer, QWidget *parent);
  // The printer this dialog sets up.
  QPrinter &Printer() const { return printer_; }
  // What F1 and the Help button show.
  void SetOnHelp(std::function<void()> onHelp) { onHelp_ = std::move(onHelp); }

  // The choice as it stands in the dialog.
  QString ChosenPrinter() const;
  QPageSize ChosenPaper() const;
  QPageLayout::Orientation ChosenOrientation() const;
  // Choose as the user would; false when the printer or paper is not offered.
  bool ChoosePrinter(const QString &name);
  bool ChoosePaper(QPageSize::PageSizeId id);
  void ChooseOrientation(QPageLayout::Orientation orientation);
  // Writes the choice into the printer (what OK does).
  void ApplyTo(QPrinter &printer) const;

private:
  void fillPapers(const QPageSize &keep);
  void showPrinterState();
  QPrinter &printer_;
  std::function<void()> onHelp_;
  QComboBox *cbPrinter_ = nullptr;
  QLabel *lblPrinterState_ = nullptr;
  QComboBox *cbPaper_ = nullptr;
  QRadioButton *rbPortrait_ = nullptr;
  QRadioButton *rbLandscape_ = nullptr;
};

} // namespace zeb
