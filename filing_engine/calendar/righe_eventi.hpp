#pragma once
// The worker's day events over the history window: one row per day, from the first day of the
// month after the declaration month, as many years earlier as the run's history depth. The
// builders write the absence and CIG events of each day into it; the weekly coverage code reads
// it back week by week, and its week tables use the same row shape.

#include <cstdint>
#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Days of the history window; the work area has one more row, row 0 being unused.
constexpr int GIORNI_FINESTRA = 2232;
constexpr int RIGHE_FINESTRA = GIORNI_FINESTRA + 1;
constexpr int LUNGHEZZA_IDENTIFICATIVO = 16;

// Day states.
constexpr char GIORNO_LIBERO = ' ';
constexpr char GIORNO_NON_IN_FORZA = '#';
constexpr char GIORNO_ESTENSIONE = 'P';
constexpr char GIORNO_EVENTO = '1';
constexpr char GIORNO_EVENTO_FESTIVO = '2';

struct RigaEvento {
    // The amounts first and the letters last: the row packs into 128 bytes, and the work areas
    // of thousands of rows are walked for every payslip.
    core::Dec pagaGiorno;
    core::Dec pagaEvento;
    core::Dec oreGiorno;
    core::Dec oreEvento;
    core::Dec importoOrario;
    // Event kinds and their qualifiers, 64-bit sets as two words each.
    uint32_t tipiBassi = 0;
    uint32_t tipiAlti = 0;
    uint32_t qualificatoriBassi = 0;
    uint32_t qualificatoriAlti = 0;
    // Week-table rows: the days of kind bit 22 added up; 0 in day rows.
    int32_t contatore = 0;
    char stato = GIORNO_LIBERO;
    // 'C' certificate code, 'D' date "YYYY-MM-DD", 'M' sickness record code, 'A' authorisation
    // text, 'T' other text; blank when the row has no identifier.
    char tipoIdentificativo = ' ';
    char identificativo[LUNGHEZZA_IDENTIFICATIVO] = {};
    char flagIdentificativo = ' ';
};

// Clears `numero` rows from `righe`: free state, amounts and bit sets 0, no identifier. Every
// byte of every row, padding included, ends as a cleared row's.
void sbAzzeraRigheEventi(RigaEvento* righe, int numero);

// A work area of RIGHE_FINESTRA rows kept from one payslip to the next and handed out cleared.
// Its users may set the days' states freely; a user that writes anything else into a row says
// so with segnaScritta. An area only states were set in goes back to cleared by blanking the
// states: the whole rows are cleared again only after a written use.
class AreaEventiRiusata {
  public:
    // The rows, every one cleared.
    RigaEvento* azzerata();
    // The rows as the calendar of the payslip's relationship: azzerata() then
    // sbPreparaCalendarioMese, with its outcome.
    int calendario(const char* parametri, const char* dipendente, const char* busta);
    // The rows as they stand.
    RigaEvento* righe() { return righe_.data(); }
    // Rows of the area may hold more than their states.
    void segnaScritta() { scritta_ = true; }

  private:
    std::vector<RigaEvento> righe_ = std::vector<RigaEvento>(RIGHE_FINESTRA);
    bool scritta_ = false;
};

// Day number of the first day of the history window of the run in `parametri` (its declaration
// year and month) with the run's history depth.
int32_t fnInizioFinestraStorico(const char* parametri);

// Row of the day number `giorno` in the history window: 1 for its first day; below 1 or above
// GIORNI_FINESTRA for a day outside the window.
int fnIndiceGiornoFinestra(const char* parametri, int32_t giorno);

// Marks with '#' the rows (1 to GIORNI_FINESTRA of a cleared work area) of the days the worker is
// not employed: before the payslip's hiring date and, when the relationship end is known, after
// the Saturday on or after it. A kind 'A' base payslip without an end date takes the end date of
// the latest payslip of the current relationship. 0 done; -1 when that payslip had to be looked
// for and the payslips could not be opened (shown; the hiring date is still marked).
int sbPreparaCalendarioMese(RigaEvento* righe, const char* parametri, const char* dipendente,
                            const char* busta);

// The days sbPreparaCalendarioMese marks, as rows of the window: '#' from row 1 to
// `ultimaPrimaAssunzione` and from `primaDopoFine` to GIORNI_FINESTRA (either range may be
// empty). Its outcome and messages are sbPreparaCalendarioMese's.
struct LimitiCalendarioMese {
    int ultimaPrimaAssunzione = 0;
    int primaDopoFine = GIORNI_FINESTRA + 1;
};
int fnLimitiCalendarioMese(LimitiCalendarioMese* limiti, const char* parametri,
                           const char* dipendente, const char* busta);

// Makes `righe` (RIGHE_FINESTRA rows) cleared rows carrying the states of `limiti`, byte for
// byte as sbAzzeraRigheEventi then the calendar's marks would leave them.
void sbRigheCalendarioMese(RigaEvento* righe, const LimitiCalendarioMese& limiti);

}  // namespace kal::filing
