#pragma once
// The building workers' fund (Cassa Edile) of a payslip: the holiday gratuity and the provision
// the employer sets aside, the fund's contribution rows of the payslip's fund data (15 rows of the
// table's payment items and the national health fund row, with their bases, rates and amounts on
// the company and worker side), the worker's and the company's contributions, the 15% surcharge,
// the amounts exempt from the INPS base and from income tax, and their effect on the gross pay
// and on the social-security and tax bases.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The conventional pay of a fund table: the code of its conventional pay table, the validity date,
// four conventional amounts (the first the hourly pay) and five option characters.
struct RetribuzioniConvenzionaliCassaEdile {
    int32_t codice = 0;
    int32_t data = 0;
    char importi[4][7] = {};
    char opzioni[5] = {' ', ' ', ' ', ' ', ' '};
};
// The pay-item amounts the fund's bases use: the third the CAREIF hours, the fourth the items of
// fund subjection '5', the fifth the canteen amount; the first two are not used.
struct ImportiCausaliCassaEdile {
    char importi[5][7] = {};
};

// The five taxable bases of the fund's items, by subjection number: 1 the gratuity and
// contributions, 2 the contributions, 3 the TFR, 4 the national health fund (not computed here,
// zero), 5 the gratuity and contributions without the canteen.
struct ImponibiliCassaEdile {
    char importi[5][7] = {};
};

// One contribution line, as the rows take it.
struct StrutturaContributoCassaEdile {
    int32_t lato = 0;  // 1 company, 2 worker
    char assoggettamento = ' ';
    int32_t tipo = 0;  // 1 the health-fund line
    char etichetta[25] = {};
    char imponibile[7] = {};
    char aliquota[7] = {};
    char importo[7] = {};
};

// Fills a line; a health-fund line (subjection number 4, kind 1) takes the health fund's label.
void sbValorizzaStrutturaContributoCassaEdile(StrutturaContributoCassaEdile* linea, int lato,
                                              int assoggettamento, int tipo, const char* etichetta,
                                              const char* imponibile, const char* aliquota,
                                              const char* importo);
// Stores the line into row `riga` (0 to 14) of the fund data `record` on side `lato` (1 company,
// 2 worker), with the copies of the table item's fields and of its subjection entry.
void sbValorizzaRigaContributoCassaEdile(char* record, const char* tabella,
                                         const StrutturaContributoCassaEdile* linea, int riga,
                                         int lato);
// Row totals (columns 5 and 6) of one row (15 the health-fund row); the total of the column that
// starts at byte `colonna` of the record (columns 1 to 6; any other offset does nothing), with
// the health-fund cell when `conFsn` is 1.
void sbTotalizzaSingolaRigaContributoCassaEdile(char* record, int riga);
void sbTotalizzaRigaFSNContributoCassaEdile(char* record);
void sbTotalizzaSingolaColonnaContributoCassaEdile(char* record, int colonna, int conFsn);
// Row totals (columns 5 and 6) of the 15 rows, of the health-fund row too when `conFsn` is not 0,
// then the six column totals, with the health-fund cell when `conFsn` is 1.
void sbTotalizzaRigheColonneContributoCassaEdile(char* record, int conFsn);
// The rows' table code (the payslip's when the worker names none, else the worker's own), the
// payslip's two site codes and, for the payslip's table, the 15 row labels. 0.
int fnCaricaVociVersamentoCassaEdile(const char* ditta, const char* busta, char* record,
                                     const char* anagrafica);

// The health-fund amount of a payslip that names no fund table, into the company contribution
// (payslip 943), when the worker's own table asks for it (its option 'S'): the payslip's SANICE
// and ARFSAE items from the calculation's rows (`fonte` 0) or its stored record (1).
void sbImportoCausaleSaniceCassaEdile(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                                      int fonte, int log);

// Whether the company contributions of a reopened payslip are computed again (1) or its own
// amounts stay (0): the rows' table code and site codes are set as for the labels, then the
// table's start date is compared with the one stored in the fund data `record` and with the
// payslip's date; with `messaggio` set the outcome is explained to the user.
int fnIsCondizioneDiRicalcoloContributiCassaEdile(const char* busta, char* record,
                                                  const char* anagrafica, const char* ditta,
                                                  int messaggio);

// The new calculation's contributions of the payslip (modes 0, the payslip calculation; 1, a
// reopened payslip; 2, the rows only; 3, only the health-fund amount): the taxable bases, the
// worker and company passes over the table's items, the rows and their totals. 0 done; 1 stopped
// (message shown).
int sbCalcolaRitenuteCassaEdile(CalcoloBustaContext* ctx, char* busta, char* sbuste, char* bustece,
                                char* nuovoConguaglio, const char* ore, char* altriDati,
                                const char* ditta, const char* anagrafica, int modoCalcolo,
                                int mese, int anno, int log, int fonte, int modo);

// The health-fund amounts that bear the 15% surcharge (lato 1 company, 2 worker), which the
// fund's driver adds to its surcharge totals; cleared by the pay-item computation.
void sbAggiungiMaggiorazioneSanice(int lato, const char* importo);
void sbAzzeraMaggiorazioneSanice();

// The fund's contributions of a payslip item by item over its fund table, for a company not on
// the fund's rows: the worker's (payslip 936) and the company's (payslip 943), each item a rate on
// the base it composes or a fixed amount per hour, day or month, the company's APE item raised to
// the month's minimum; also into the other data's fund totals and into the totals of the
// surcharge and of the exempt amounts. `ore` the workable hours of the month.
void sbContributiCassaEdileDipendente(CalcoloBustaContext* ctx, const char* ore, char* altriDati);
void sbContributiCassaEdileAzienda(CalcoloBustaContext* ctx, const char* ore, char* altriDati);
// The worker's taxable base of item `voce` (0 to 14) of the payslip's fund table, into the
// company contribution field (payslip 943) that the worker pass uses as the item's working
// amount: the pay elements, pay items, gratuity, provision and payslip base the item's worker
// side names. A table that cannot be read leaves the field as it is. 0.
int fnImponibileVoceCassaEdileDipendente(CalcoloBustaContext* ctx, int voce);
// The wage-supplement contribution of an apprentice's payslip (lato 1 worker, 0 company): the
// table's rate of the side on the base the table names. Into `risultato`; 0.
int fnContributoCIGApprendistiCassaEdile(CalcoloBustaContext* ctx, const char* busta,
                                         char* risultato, int lato);

// The fund's taxable bases by the direct method, each added to `risultato`: the base of the
// gratuity and contributions (modes 0 whole, 1 the first part, 2 the CAREIF part, 3 only kept from
// going negative), the same without the canteen for tables with items of that subjection, and the
// TFR base of the payslip that pays into a pension fund. `ctx` may be null (host calls); the log
// goes to the calculation log only with a context and `log` set.
void sbImponibileCassaEdile_GNF(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                                const char* tabella,
                                const RetribuzioniConvenzionaliCassaEdile* convenzionale,
                                const ImportiCausaliCassaEdile* importi, char* risultato, int log,
                                int codiceLog, int modo);
void sbImponibileCassaEdile_GNM(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                                const char* tabella,
                                const RetribuzioniConvenzionaliCassaEdile* convenzionale,
                                const ImportiCausaliCassaEdile* importi, char* risultato, int log,
                                int codiceLog, int modo);
void sbImponibileCassaEdile_TFR(CalcoloBustaContext* ctx, const char* busta, int codiceTabella,
                                char* risultato, int log, int codiceLog);
// The contributions base (subjection number 2) of the table's province `provincia` (4
// characters), added to `risultato`: the payslip base the province takes, the employment-fund
// amount once for each item that charges it, rounded. Modes 0 whole, 1 the first part, 2 the
// employment-fund part, 3 the base cleared for the provinces where it only repeats base 1 of
// `basi`. Pay items from the calculation's rows (`fonte` 0) or the payslip's stored record (1).
void sbImponibileCassaEdile_CON(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                                const char* provincia, const char* anagrafica, const char* tabella,
                                char* risultato, const ImponibiliCassaEdile* basi, int fonte,
                                int log, int codiceLog, int modo);

// The pay-item amounts the bases use (the CAREIF hours, the items of fund subjection '5' valued
// on the time worked, the canteen amount), from the calculation's rows (`fonte` 0) or the stored
// record (1; not readable: all zero).
void sbCalcolaImportiCausaliCassaEdile(const CalcoloBustaContext* ctx, const char* busta,
                                       const char* anagrafica, int fonte,
                                       ImportiCausaliCassaEdile* importi);
// The employment-fund (FOSACE) amount into `importo`: the items that count for the fund
// contribution with fund subjection '0' or '5', the per-unit ones valued on the worker's time. 0.
int fnImportoFOSACECassaEdile(const CalcoloBustaContext* ctx, const char* busta,
                              const char* anagrafica, int fonte, char* importo);

// The five taxable bases of the payslip for the table `tabella` of the fund data `bustece`: each
// by the direct method or from the components its subjection entry selects. The subjection-'5'
// amount moves the provision base (payslip 957) for the bases' sake only: it is restored before
// returning. `modo` is the contribution calculation's (0 the payslip calculation, 1 and 2 a
// reopened payslip and the rows alone).
void sbCalcolaImponibiliCassaEdile(CalcoloBustaContext* ctx, ImponibiliCassaEdile* basi,
                                   char* busta, const char* sbuste, const char* bustece,
                                   const char* provincia, const char* ditta, const char* anagrafica,
                                   const char* tabella, const char* qualifica, int partTime,
                                   int log, int fonte, int modo);

// The qualification table record of the payslip at the payslip's date; false when missing.
bool leggiQualificaBusta(const char* busta, char* qualifica);

// The fund's calculation driver of a payslip with a fund table. 0 done; 1 stopped (message
// shown, the payslip is not to be saved).
int sbCalcolaContributiCassaEdile(CalcoloBustaContext* ctx, char* altriDati, char* sbuste);

}  // namespace kal::payslip
