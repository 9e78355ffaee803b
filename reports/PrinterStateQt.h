#pragma once
// What the print server says of a printer before a job goes to it: whether it
// is there, stopped, or refusing jobs (a job sent to such a printer would wait
// unseen or be lost).
#include <QString>

namespace zeb {

enum class TPrinterReadiness { Ready, Missing, Stopped, Refusing };

struct TPrinterState {
  TPrinterReadiness readiness = TPrinterReadiness::Ready;
  QString reason; // the server's own words, when it gives any
};

// Asks the print server (CUPS_SERVER, or the desktop's) about the named
// printer.
TPrinterState AskPrinterState(const QString &printerName);

} // namespace zeb
