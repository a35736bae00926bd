#pragma once
// The attendance sheet of the month brought into the payslip: the import walks the employee's
// days in "pres", counts worked days, Saturdays, Sundays and the days the payslip does not cover,
// takes the end of employment entered in the sheet, and fills the month's event table of the
// context (one entry per event slot of a day, with the pay item the event produces and its
// quantity); the attendance-driven preparation then sets the payslip's day quantities from it.
// When the sheet is missing or does not cover the payslip, the employee is handed to the
// attendance program (host command) instead of guessing.

#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"

#include <cstdint>

#include <vector>

#include <algorithm>

#include <span>

namespace kal::payslip {

struct CalcoloBustaContext;

// Event classes of the attendance items (the pay item an event produces).
inline constexpr int CLASSE_PRESENZA_INUTILIZZABILE = -1;
inline constexpr int CLASSE_PRESENZA_ORDINARIA = 0;
inline constexpr int CLASSE_PRESENZA_MALATTIA = 1;
inline constexpr int CLASSE_PRESENZA_CIGO = 2;
inline constexpr int CLASSE_PRESENZA_CIGS = 4;
inline constexpr int CLASSE_PRESENZA_DONAZIONE = 5;
inline constexpr int CLASSE_PRESENZA_SOLIDARIETA = 6;
inline constexpr int CLASSE_PRESENZA_CIG_ASSEGNI = 7;
inline constexpr int CLASSE_PRESENZA_COP = 8;
inline constexpr int CLASSE_PRESENZA_ASSCI = 9;
inline constexpr int CLASSE_PRESENZA_CON151 = 10;
inline constexpr int CLASSE_PRESENZA_STRAORDINARIO = 11;
inline constexpr int CLASSE_PRESENZA_CONOR = 12;

// The quantity of a holiday slot of sheet day `giorno` for an employee paid by the hour: the
// contract's provision (`contratto`, the kind '1' record) for a holiday on a weekday, a Saturday
// (`sabato`) or a Sunday (`domenica`), for the holiday days the sheet holds on the day, by the pay
// mode. Without a provision, or without holiday hours on the day, `quantita` keeps the slot
// quantity it comes in with. 0.
int sbValorizzaFestivoLavorato(CalcoloBustaContext* ctx, const char* contratto, const char* giorno,
                               int sabato, int domenica, core::Dec* quantita);

// 1 when the notional pay of the sheet (RETFIG) applies: the payslip carries a building-workers'
// fund (payslip 110), the master has no fund code of its own (317), and the employee is not paid
// a fixed amount or the master asks for it anyway (2003 'S').
int fnIsRetfigApplicabile(CalcoloBustaContext* ctx);

// The class of event `codice` (CLASSE_PRESENZA_...): the event into `evento` (the events layout),
// its pay item into `causale`, in mode 0 the item's unit into `unita`. `causaleVoce` is the item
// an entry already holds (used for an overtime event without item of its own). Mode 1 tells the
// special classes apart; other modes answer 0 for any usable item.
int fnClassificaEventoCausale(CalcoloBustaContext* ctx, int codice, int* causale, int modo,
                              char* evento, char* unita, int causaleVoce);

// 1 when the Saturday of the week of the sheet day is a holiday: the sheet holds holiday hours on
// it or, when it has no record, the calendar marks it 'F'.
int fnSabatoSettimanaFestivo(CalcoloBustaContext* ctx, const char* giorno);

// 1 at the first sheet day of the twelve months before the context month that ends the current
// employment; 0 when days were found and none does; -1 when none was found or "pres" cannot be
// opened.
int fnLicenziatoNeiMesiPrecedenti(CalcoloBustaContext* ctx);

// 1 when item `codice` is a parental leave (personalisation beginning CONOR) or a leave of a
// victim of gender violence (CDVVGG, CDVVHH); 0 otherwise and for an item that cannot be read.
int fnIsCausaleConorCdvv(int codice);

// 1 when a day from `primo` to `ultimo` of the context month carries the end-of-employment mark.
int fnEsisteGiornoCessazionePresenze(CalcoloBustaContext* ctx, int primo, int ultimo);
// 1 when a day of the range has an absence event of the payslip kind of the employee's position
// ("As" for position '2', "Ml" otherwise).
int fnEsisteEventoTipoBustaPresenze(CalcoloBustaContext* ctx, int primo, int ultimo);
// Deletes the employee's sheet days of the payslip period (to the first day that ends the
// employment); with `soloAltriGeneri` only days whose kind is neither 'N' nor 'S'. 1 when a day
// was deleted and no deletion failed; 0 otherwise ("CANCELLAZIONE" on a failure).
int fnCancellaGiorniPresenzePeriodo(CalcoloBustaContext* ctx, int soloAltriGeneri);
// The offer to compute the period again with the employee's new timetable (`riepilogo`: the
// month's summary): 1 when the period's days were deleted and the summary rewritten.
int fnRicalcoloOrarioDiverso(CalcoloBustaContext* ctx, char* riepilogo);

// Adds the entries of the further pay items of slot `slot` of the sheet day; `oreGiorno` divides
// daily items; `senzaMeseFisso` leaves out the fixed-month item of a part-time employee. 0.
int fnCausaliAggiuntiveEvento(CalcoloBustaContext* ctx, const char* giorno, int slot,
                              core::Dec oreGiorno, int senzaMeseFisso);

// Merges the month's event entries of the same pay item that follow one another.
void sbAccorpaEventiMese(CalcoloBustaContext* ctx);

// Limits the payslip's paid quantity (48) and second day count (71) against the employee's other
// base payslips of the month. 1 when "buste" cannot be opened, else 0.
int fnLimitaGiorniConAltreBuste(CalcoloBustaContext* ctx, char* busta, char fineRapporto);

// The end of employment of a deceased worker taken from the attendance sheet: 1 when taken.
int fnControllaFineRapportoDaPresenze(CalcoloBustaContext* ctx, char* busta);

// The class of the event in slot `slot` of a sheet day for the days that do not accrue: 0 an
// event missing from the table, not an absence, or one whose hours go to `orePresenza`; 1 a
// covered absence of an employee flagged at master 530 or 1831; 2 an absence whose hours go to
// `oreAssenza` (leave of absence "As" not covered, the CON151 leave).
int fnClassificaEventoPresenza(const char* anagrafica, const char* giorno, int slot,
                               core::Dec* oreAssenza, core::Dec* orePresenza);

// Clears the month's event table and the raw hours of its classified events.
void sbAzzeraTabellaPresenze(CalcoloBustaContext* ctx);
// 1 when the rows of the item (a definition) carry the days it was taken on (DOSAN, DOSAH,
// CONOR..., MCAREN, CARRIM, INFED2, INFED3, RICMIL, CDVVGG, CDVVHH, or asked at preparation).
int fnIsCausaleDatata(const char* definizione);

// The period of the payslip and the counts of the import shared with the day quantities.
struct EsitoImport {
    int giorniConteggiati = 0;
    char fine = ' ';
    core::Dec oreGiornaliere;
    const char* calendario = nullptr;
};

struct Periodo {
    int giorniMese = 0;        // M
    int lunghezzaPropria = 0;  // P
    int lunghezza = 0;         // the payslip period
    int giornoFinePeriodo = 0;
    int giornoCessazione = 0;
    int giornoAssunzione = 0;  // the hiring day when hired in the context month
    bool parziale = false;
};

// The month field of the employee's calendar: the days of the month the calendar pays.
int giorniCalendarioMese(const CalcoloBustaContext* ctx, const char* calendario);
// The divisor of the contribution base of the master's minimum table (its monthly days, else the
// conventional minimum's quantity); 0 without.
core::Dec divisoreMinimale(const CalcoloBustaContext* ctx);
Periodo periodo(const CalcoloBustaContext* ctx, char fine);
// The paid quantity (48) and the second day quantity (71) of the period.
void quantitaRetribuite(CalcoloBustaContext* ctx, const EsitoImport& e, const Periodo& p);
// The end of employment taken into the payslip: date, type, code, checks, adjustment marks.
void registraCessazione(CalcoloBustaContext* ctx, int32_t data, char tipo, bool conguaglio);
bool leggiRiepilogo(const CalcoloBustaContext* ctx, std::vector<char>& riepilogo);

// The pay item's definition; false when it cannot be read.
bool leggiCausale(int codice, std::vector<char>& definizione);
// Items whose rows carry the days they were taken on.
bool causaleDatata(const std::vector<char>& definizione);
void azzeraTabella(CalcoloBustaContext* ctx);
int sabatoFestivo(CalcoloBustaContext* ctx, const char* giorno, const char* calendario);
struct Giornata {
    CalcoloBustaContext* ctx;
    const char* giorno;
    int numeroGiorno;
    const char* calendario;
};

core::Dec maggiorazioneSabato(const Giornata& g, const char* evento, core::Dec q);
int causaliAggiuntive(const Giornata& g, int slot, core::Dec oreGiorno, int senzaMeseFisso);

// One employee's month of the attendance sheet ("pres"), read a day at a time into one record.
// The employee's days in the attendance sheet of one month, read by their exact key.
class Foglio {
  public:
    Foglio(isam::ArchivioAperto& pres, int dipendente, int anno, int mese)
        : pres_(pres),
          dipendente_(dipendente),
          anno_(anno),
          mese_(mese),
          record_(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0') {}
    // The day's record, or nullptr when the sheet has none.
    char* giorno(int g) {
        return leggiGiornoFoglio(pres_, record_, dipendente_, anno_, mese_, g) == 0 ? record_.data()
                                                                                    : nullptr;
    }
    std::span<char> immagine() {
        return {record_.data(), static_cast<std::size_t>(pres_.lunghezzaRecord())};
    }
    int anno() const { return anno_; }
    int mese() const { return mese_; }

  private:
    isam::ArchivioAperto& pres_;
    int dipendente_, anno_, mese_;
    std::vector<char> record_;
};

}  // namespace kal::payslip
