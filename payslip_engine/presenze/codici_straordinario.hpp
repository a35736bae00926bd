#pragma once
// The overtime codes of the attendance: each overtime, surcharge or additional-hours event of a
// day gets the negative code -(100 x kind + 10 x rest flag + day class), by which the month's
// transfer finds the record of the section "Straordinario e maggiorazioni" of the employee's
// contract table that prices it ("/usr/pag/base/tabcostr").

#include <array>
#include <vector>

#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr const char* ARCHIVIO_TABCOSTR = "/usr/pag/base/tabcostr";
inline constexpr int LUNGHEZZA_TABCOSTR = 4096;

// Day classes of the codes.
inline constexpr int CLASSE_FERIALE = 0;
inline constexpr int CLASSE_SABATO = 1;
inline constexpr int CLASSE_DOMENICA = 2;
inline constexpr int CLASSE_FESTIVO = 3;

// 1 when the sheet day is a holiday: marked 'S' and one of its five event slots holds "FES".
int fnGiornoPresenzeFestivo(const char* giorno);
// The code of the sheet day's event of `evento` (the events layout) from the day's class
// (holiday, "SAB", "DOM", weekday) and the event's overtime letters, with the weekly-rest flag
// `flag` (0 or 1); a Saturday code of kinds 1, 2, 5 and 6 takes the weekday code when the
// employee's weekday record counts Saturday as a weekday for the kind. 0 when the letters are no
// kind. The attendance import gives its overtime entries this code.
int fnCodiceEventoStraordinario(CalcoloBustaContext* ctx, const char* giorno, const char* evento,
                                int flag);
// 1 when the weekday record of the employee's contract, level and overtime code marks Saturday
// as a weekday for kind `tipo`.
int fnSabatoComeFeriale(CalcoloBustaContext* ctx, int tipo);

// 1 for the 48 valid codes -100..-103, -110..-113, ..., -600..-603, -610..-613.
int fnIsCodiceStraordinario(int codice);
// The kind 1-6 of a valid code, -1 otherwise.
int fnTipoEventoStraordinario(int codice);
// The day class 0-3 of a valid code, -1 otherwise.
int fnClasseGiornoStraordinario(int codice);
// The table's day letter of a valid code: 'A' weekday, 'B' Saturday, 'C' Sunday, 'D' holiday;
// a blank for other codes.
char fnLetteraGiornoStraordinario(int codice);

// The tabcostr record '2' + contract (2 characters) + level letter + overtime code + day letter
// into `record` (LUNGHEZZA_TABCOSTR bytes): 1 found, 0 not found or the table cannot be opened.
int fnLeggiTabellaStraordinari(char lettera, const char* contratto, char livello, int codice,
                               std::vector<char>& record);
// The same for the employee of the context, with the code of its supplementary master.
int fnLeggiTabellaStraordinariDipendente(CalcoloBustaContext* ctx, char lettera, int codice,
                                         std::vector<char>& record);
// The employee's overtime code ("Straordinari e maggiorazioni" of the supplementary master); 0
// when the supplementary master cannot be read. `supplementari` receives the record when given.
int fnCodiceStraordinariDipendente(CalcoloBustaContext* ctx, std::vector<char>* supplementari);

// The fields of the tabcostr record that price one kind of event; the pointers a kind does not
// have are null.
struct CampiTipoStraordinario {
    const pds::Campo* modo;
    const pds::Campo* inizioSettimana;
    const pds::Campo* logica;
    const pds::Campo* soglie;
    const pds::Campo* sogliaPercentuale;  // kinds 5-6
    const pds::Campo* causali;
    const pds::Campo* secondeCausali;      // kinds 1-2
    const pds::Campo* causaliAlternative;  // kinds 1-4
    const pds::Campo* causaliEccedenza;    // kinds 5-6
};
// The fields of kind `tipo` (1-6).
const CampiTipoStraordinario& campiTipoStraordinario(int tipo);

}  // namespace kal::payslip
