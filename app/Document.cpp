// The document commands of the main window: Open, Close, Save and Save As, and the two
// walks between the pages and a calculator document (document/CalculatorDocument.h).
//
//   Open:  regular file only (a pipe, a device, a folder is refused before anything
//          waits on it) -> ReadDocument (every line and the schedule checked)
//          -> CheckDocument (every value fits the field it goes to and reads back)
//          -> ApplyDocument -> current document, caption, schedule steps
//   Save:  GatherDocument -> WriteDocument -> QSaveFile (the old file is replaced only
//          by a complete new one), under the busy cursor
// A file that is no document, or one that cannot be read or written, ends in the
// application-wide handler's "An unidentified error has occurred." with the reason
// beneath it (EDocumentError: the file's name and what is wrong), and nothing changed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStackedWidget>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>

#include "app/AppInfo.h"
#include "app/DocumentFields.h"
#include "app/FileDialogs.h"
#include "app/ChartWindow.h"
#include "app/Main.h"
#include "calculators/Amortization.h"
#include "calculators/AmortizationPage.h"
#include "calculators/CapRatePage.h"
#include "calculators/TabulonPage.h"
#include "document/CalculatorDocument.h"
#include "finance/Errors.h"
#include "finance/TextForms.h"
#include "widgets/BusyCursor.h"
#include "widgets/FieldStyle.h"
#include "widgets/Guarded.h"
#include "widgets/RadioGroup.h"
#include "widgets/TextGrid.h"

namespace zeb {
namespace {

// A document is a few megabytes at most (32,767 schedule lines); anything far larger is
// refused before it is read into memory.
constexpr qint64 kLargestDocumentFile = 16 * 1024 * 1024;

// The choice groups that take their line only while they are visible.
bool setOnlyWhileVisible(const std::string& name) {
  return name == "rgCapRateSolveFor" || name == "rgCalculate" || name == "rgLoan" || name == "rgPayments" ||
         name == "rgInterest";
}

// The pages' controls by name (the first of a name wins).
QHash<QString, QWidget*> controlsByName(const QWidget& root) {
  QHash<QString, QWidget*> byName;
  for (QWidget* w : root.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (!name.isEmpty() && !byName.contains(name)) byName.insert(name, w);
  }
  return byName;
}

std::string shownName(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// What a name that is no regular file stands for, in words.
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

TCalculatorDocument loadDocumentFile(const QString& fullPath) {
  const std::string name = shownName(fullPath);
  const QByteArray local = QFile::encodeName(fullPath);
  struct stat info {};
  if (::stat(local.constData(), &info) != 0)
    throw EDocumentError(name + " cannot be opened: " + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw EDocumentError(name + " is " + kindOf(info.st_mode) + ", not a document");
  // Opened without waiting: a name that has become a pipe since would otherwise hold
  // the window in open() until something writes to it.
  const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw EDocumentError(name + " cannot be opened: " + std::strerror(errno));
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw EDocumentError(name + " cannot be opened: " + file.errorString().toStdString());
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    throw EDocumentError(name + " is " + kindOf(info.st_mode) + ", not a document");
  if (info.st_size > kLargestDocumentFile)
    throw EDocumentError(name + " is too large for a calculator document (" + std::to_string(info.st_size) +
                         " bytes; a document is at most 16 MB)");
  const QByteArray bytes = file.read(kLargestDocumentFile + 1);
  if (file.error() != QFileDevice::NoError)
    throw EDocumentError(name + " cannot be read: " + file.errorString().toStdString());
  if (bytes.size() > kLargestDocumentFile)
    throw EDocumentError(name + " is too large for a calculator document (a document is at most 16 MB)");
  try {
    return ReadDocument(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  } catch (const EDocumentError& e) {
    throw EDocumentError(name + " is " + e.what());
  }
}

// A text as a message quotes it: control characters as "?", at most 40 characters.
std::string quotedText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  const bool cut = shown.size() > 40;
  shown.truncate(40);
  for (QChar& c : shown)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char('?');
  std::string out(1, '"');
  out += shown.toStdString();
  out += cut ? "...\"" : "\"";
  return out;
}

// Result fields, and the fields a page solves into: a document may give them a value that
// shows as stars, as their pages may.
bool holdsValueBehindStars(const QWidget& control) {
  const auto* field = qobject_cast<const TFieldEdit*>(&control);
  return field && (field->isReadOnly() || field->KeepsValueBehindStars());
}

}  // namespace

// ---- the walks ---------------------------------------------------------------------------------

TCalculatorDocument TfrmMain::GatherDocument() const {
  TCalculatorDocument document;
  document.SetInteger("DefaultValueSet", defaultValueSet_);
  document.SetReal("Loan", settings_.loan);
  document.SetReal("Interest", settings_.interest);
  document.SetInteger("Term", settings_.term);
  document.SetReal("Payment", settingsPayment_);
  document.SetReal("Federal", settings_.federal);
  document.SetReal("State", settings_.state);
  document.SetReal("Downpayment", settings_.downpayment);
  document.SetInteger("DefaultCalc", settings_.defaultCalc);

  const QHash<QString, QWidget*> controls = controlsByName(*nbkMain_);
  const auto& lines = DocumentLines();
  for (size_t i = kDocumentSettingsLines; i < lines.size(); ++i) {
    // A page this version does not have keeps the zero of its lines.
    if (const QWidget* control = controls.value(QString::fromStdString(lines[i].name)))
      document.values[i] = ReadDocumentField(*control, lines[i].kind);
  }

  // The schedule's rows; a grid whose rows are all empty (no schedule was built since the
  // last reset) has none.
  const TTextGrid& grid = *amortization_->grdAmortization();
  document.schedule.resize(static_cast<size_t>(std::max(grid.RowCount() - 1, 0)));
  bool anyText = false;
  for (size_t r = 0; r < document.schedule.size(); ++r) {
    for (int c = 0; c < 8; ++c) {
      std::string& cell = document.schedule[r][static_cast<size_t>(c)];
      cell = grid.CellUtf8(c, static_cast<int>(r) + 1);
      anyText = anyText || !cell.empty();
    }
  }
  if (!anyText) document.schedule.clear();
  return document;
}

void TfrmMain::ApplyDocument(const TCalculatorDocument& document) {
  defaultValueSet_ = settings_.defaultValueSet = document.Integer("DefaultValueSet");
  settings_.loan = document.Real("Loan");
  settings_.interest = document.Real("Interest");
  settings_.term = document.Integer("Term");
  settingsPayment_ = settings_.payment = document.Real("Payment");
  settings_.federal = document.Real("Federal");
  settings_.state = document.Real("State");
  settings_.downpayment = document.Real("Downpayment");
  settings_.defaultCalc = document.Integer("DefaultCalc");

  // A choice's click handler may fail on the values it finds (a math error of the
  // Tabulon grid): the rest of the document is applied all the same, and the first such
  // error is passed on at the end.
  std::exception_ptr firstError;
  const auto run = [&firstError](auto&& step) {
    try {
      step();
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  };

  const QHash<QString, QWidget*> controls = controlsByName(*nbkMain_);
  const auto& lines = DocumentLines();
  for (size_t i = kDocumentSettingsLines; i < lines.size(); ++i) {
    QWidget* control = controls.value(QString::fromStdString(lines[i].name));
    if (!control) continue;
    if (setOnlyWhileVisible(lines[i].name) && !control->isVisibleTo(control->parentWidget())) continue;
    run([&] { WriteDocumentField(*control, document.values[i]); });
  }

  TTextGrid& grid = *amortization_->grdAmortization();
  grid.BeginUpdate();
  grid.SetRowCount(static_cast<int>(document.schedule.size()) + 1);
  for (size_t r = 0; r < document.schedule.size(); ++r)
    for (int c = 0; c < 8; ++c) grid.SetCellUtf8(c, static_cast<int>(r) + 1, document.schedule[r][static_cast<size_t>(c)]);
  grid.EndUpdate();
  run([this] { amortization_->FillGrdAnnualAmortization(); });
  amortization_->CreatePrepaymentList();

  const QString key = CurrentPageKey();
  if (key == "TB") run([this] { tabulon_->ChooseTabulonCalculator(); });
  if (key == "pgCapRate") run([this] { capRate_->CalcCapRate(); });
  if (firstError) std::rethrow_exception(firstError);
}

// ---- the commands ----------------------------------------------------------------------------------

void TfrmMain::mnuFileCloseClick() {
  if (!currentFileName_.isEmpty()) setWindowTitle(kAppTitle);
}

void TfrmMain::btnOpenClick() {
  mnuFileCloseClick();
  const QString chosen = ChooseDocumentToOpen(this);
  if (chosen.isEmpty()) return;
  OpenDocumentFile(chosen);
}

void TfrmMain::CheckDocument(const TCalculatorDocument& document, const QString& fullPath) const {
  const QHash<QString, QWidget*> controls = controlsByName(*nbkMain_);
  const auto& lines = DocumentLines();
  for (size_t i = kDocumentSettingsLines; i < lines.size(); ++i) {
    const QWidget* control = controls.value(QString::fromStdString(lines[i].name));
    if (!control) continue;
    const std::string fault = DocumentFieldFault(*control, document.values[i], holdsValueBehindStars(*control));
    if (fault.empty()) continue;
    std::string value;
    if (const auto* text = std::get_if<std::string>(&document.values[i])) value = quotedText(*text);
    else if (const auto* whole = std::get_if<std::int32_t>(&document.values[i])) value = std::to_string(*whole);
    else value = FloatToStrGeneral(std::get<double>(document.values[i]));
    throw EDocumentError(shownName(fullPath) + " is not a calculator document: line " + std::to_string(i + 1) + " (" +
                         lines[i].name + ") " + value + " " + fault);
  }
}

bool TfrmMain::OpenDocumentFile(const QString& fullPath) {
  bool opened = false;
  Guarded([&] {
    const QFileInfo info(fullPath);
    std::exception_ptr calculation;
    if (info.exists() || info.isSymLink()) {
      const BusyCursor busy;  // a schedule of 30,000 rows takes a moment to check and show
      // Checked whole before any of it is applied: a refused file changes nothing.
      const TCalculatorDocument document = loadDocumentFile(fullPath);
      CheckDocument(document, fullPath);
      // A choice's handler may end in a calculation error on the file's values: the
      // document is applied all the same, and the error reported at the end.
      try {
        ApplyDocument(document);
      } catch (...) {
        calculation = std::current_exception();
      }
      currentFileName_ = info.absoluteFilePath();
      opened = true;
    }
    setWindowTitle(kAppTitle + " - " + info.fileName());
    if (amortization_->grdAmortization()->isVisible()) {  // on show: the page current, the monthly view
      try {
        amortization_->CalcAmortization();
      } catch (...) {
        if (!calculation) calculation = std::current_exception();
      }
    }
    amortization_->CreatePrepaymentList();
    update();
    // An open chart shows the opened values.
    if (chartWindow_) chartWindow_->PageRecalculated(CurrentPageKey());
    if (calculation) std::rethrow_exception(calculation);
  });
  return opened;
}

void TfrmMain::SaveDocumentTo(const QString& fileName) {
  // Writing 30,000 schedule rows and waiting for the disk takes a moment.
  const BusyCursor busy;
  const std::string name = shownName(fileName);
  std::string bytes;
  try {
    bytes = WriteDocument(GatherDocument());
  } catch (const EDocumentError& e) {
    throw EDocumentError(name + " cannot be saved: " + e.what());
  } catch (const EConvertError& e) {
    throw EDocumentError(name + " cannot be saved: " + e.what());
  }
  amortization_->CreatePrepaymentList();
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !file.commit())
    throw EDocumentError(name + " cannot be written: " + file.errorString().toStdString());
}

void TfrmMain::btnSaveClick() {
  if (!currentFileName_.isEmpty()) SaveDocumentTo(currentFileName_);
  else saveUnderChosenName();
  update();
}

void TfrmMain::mnuFileSaveAsClick() {
  saveUnderChosenName();
  update();
  amortization_->CreatePrepaymentList();
}

void TfrmMain::saveUnderChosenName() {
  const QString chosen = ChooseDocumentToSave(this);
  if (chosen.isEmpty()) return;
  SaveDocumentTo(chosen);
  currentFileName_ = chosen;
  setWindowTitle(kAppTitle + " - " + QFileInfo(chosen).fileName());
}

}  // namespace zeb
