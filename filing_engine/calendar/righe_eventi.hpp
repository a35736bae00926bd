#pragma once
// The worker's day events over the history window: one row per day, from the first day of the
// month after the declaration month, as many years earlier as the run's history depth. The
// builders write the absence and CIG events of each day into it; the weekly coverage code reads
// it back week by week, and its week tables use the same row shape.

#include <cstddef>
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

class TabellaEventi;

// A routine's hold on the rows of an event table it writes: while the hold lives the table counts
// as written, and the rows are had, to be written, through righe(). The hold is taken around the
// writing itself, most often as a temporary of the writing call, so that no pointer to the rows
// outlives it.
class ScritturaRighe {
  public:
    ~ScritturaRighe();
    ScritturaRighe(const ScritturaRighe&) = delete;
    ScritturaRighe& operator=(const ScritturaRighe&) = delete;
    RigaEvento* righe() const { return righe_; }

  private:
    friend class RigheEventi;
    friend class TabellaEventi;
    ScritturaRighe(RigaEvento* righe, TabellaEventi* tabella);
    RigaEvento* righe_;
    TabellaEventi* tabella_;
};

// The rows of an event table as a routine that reads them, and may write them, is handed them:
// rows of the caller's own, or a kept work table, which has to hear of every write. The rows are
// read freely; they are written only through a ScritturaRighe.
class RigheEventi {
  public:
    RigheEventi(RigaEvento* righe) : righe_(righe) {}
    RigheEventi(TabellaEventi& tabella);
    const RigaEvento& operator[](int k) const { return righe_[k]; }
    const RigaEvento* lette() const { return righe_; }
    ScritturaRighe scrittura() const { return ScritturaRighe(righe_, tabella_); }
    // Whether the rows are a kept table that stands as its calendar was made: no row carries an
    // event, nor any state but the calendar's.
    bool soloCalendario() const;

  private:
    RigaEvento* righe_;
    TabellaEventi* tabella_ = nullptr;
};

// A work table of RIGHE_FINESTRA rows kept from one payslip to the next and made, for each, the
// calendar of the payslip's relationship. The table knows whether it still stands as it was last
// made, no write having been taken on it since: then only the states in which the two calendars
// differ are set, instead of every row being compared with the calendar's. A table made while a
// write on it is held (a step that, within its own write, runs another payslip's steps) counts as
// written, since the holder may go on writing.
class TabellaEventi {
  public:
    // Makes the rows the calendar of `limiti`, byte for byte as sbRigheCalendarioMese does.
    void rendiCalendario(const LimitiCalendarioMese& limiti);
    const RigaEvento& operator[](int k) const { return righe_[static_cast<std::size_t>(k)]; }
    const RigaEvento* lette() const { return righe_.data(); }
    ScritturaRighe scrittura() { return ScritturaRighe(righe_.data(), this); }

  private:
    friend class ScritturaRighe;
    friend class RigheEventi;
    std::vector<RigaEvento> righe_ = std::vector<RigaEvento>(RIGHE_FINESTRA);
    LimitiCalendarioMese limiti_;
    bool comeFatta_ = false;
    int scritture_ = 0;
};

inline ScritturaRighe::ScritturaRighe(RigaEvento* righe, TabellaEventi* tabella)
    : righe_(righe), tabella_(tabella) {
    if (tabella_ == nullptr) return;
    tabella_->comeFatta_ = false;
    ++tabella_->scritture_;
}
inline ScritturaRighe::~ScritturaRighe() {
    if (tabella_ != nullptr) --tabella_->scritture_;
}
inline RigheEventi::RigheEventi(TabellaEventi& tabella)
    : righe_(tabella.righe_.data()), tabella_(&tabella) {}
inline bool RigheEventi::soloCalendario() const {
    return tabella_ != nullptr && tabella_->comeFatta_ && tabella_->scritture_ == 0;
}

// The calendar of the payslip's relationship as a kept table: fnLimitiCalendarioMese, then the
// table made that calendar; the outcome and messages are fnLimitiCalendarioMese's.
int fnCalendarioTabella(TabellaEventi& tabella, const char* parametri, const char* dipendente,
                        const char* busta);

}  // namespace kal::filing
