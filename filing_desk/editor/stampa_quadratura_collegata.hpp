#pragma once
// The reconciliation windows print by link: the window hands its print job the options record
// with the INPS position of the company-month record it shows, and the job prints that company,
// month and position at once, without its wizard.

#include <cstdint>
#include <string_view>

class QWidget;

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk::editor {

// The company reconciliation print and the reconciliation-by-cause print.
inline constexpr std::string_view PROGID_STAMPA_QUADRATURA_AZIENDALE = "KalFilingDesk.cQuaAziSt";
inline constexpr std::string_view PROGID_STAMPA_QUADRATURA_CAUSALI = "KalFilingDesk.cQuaAziCauSt";
// The former-ENPALS reconciliation print, of the archive its window lists.
inline constexpr std::string_view PROGID_STAMPA_QUADRATURA_ENPALS = "KalFilingDesk.cEnpQuaSt";

// Whether the desk holds the print job of the ProgID: a window offers its print only then.
bool fnStampaQuadraturaDisponibile(std::string_view progId);

// Creates the job, refuses a second print of its kind while one runs ("Stampa <caption> già
// attiva"), hands it the options record with the position at characters 472 to 481 and starts
// it by link; then makes the company's declaration folder current again. Any failure shows
// "Errore nella stampa <caption>". True when the job was started. A window that lists an archive
// of its own names it in `archivio`: the path, ended by a NUL, follows the parameters in the
// options (which grow to hold it); a path longer than its room there is no print, since the
// print would read another file's name.
bool sbStampaQuadraturaCollegata(QWidget& finestra, std::string_view progId,
                                 const toolbox::AISRecord* opzioni, const toolbox::AISRecord* atele,
                                 int32_t codiceAzienda, std::string_view archivio = {});

}  // namespace kal::desk::editor
