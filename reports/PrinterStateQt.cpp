/*
 * Looks the named printer up among the destinations of the default CUPS server and reads three of
 * its options into a TPrinterState. An unknown name gives Missing, and Ready stands unless the
 * printer is stopped or refuses jobs.
 */
#include "reports/PrinterStateQt.h"

#include <cups/cups.h>

namespace zeb {

TPrinterState AskPrinterState(const QString &printerName) {
  TPrinterState state;
  const QByteArray name = printerName.toUtf8();
  cups_dest_t *dest =
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
  if (!dest) {
    state.readiness = TPrinterReadiness::Missing;
    return state;
  }
  const auto option = [dest](const char *key) {
    const char *value = cupsGetOption(key, dest->num_options, dest->options);
    return QString::fromUtf8(value ? value : "");
  };
  state.reason = option("printer-state-message");
  // The stop check comes first, so a printer that is stopped and also refuses jobs reads as
  // Stopped.
  if (option("printer-state") == "5")
    state.readiness = TPrinterReadiness::Stopped;
  else if (option("printer-is-accepting-jobs") == "false")
    state.readiness = TPrinterReadiness::Refusing;
  cupsFreeDests(1, dest);
  return state;
}

} // namespace zeb
