#pragma once
// The supplementary pension funds of a payslip: the company's and the worker's shares of up to
// three funds (fund 1 on a base chosen by the fund, fund 2 on the severance-pay base, fund 3 on a
// base of its own; funds 1 and 3 also at fixed amounts), the totals of the pension-fund items in
// the new-adjustment record, and the unit value of the holiday rows from the contract's holiday
// divisor.
//
// Shares are base x percentage / 100, rounded to the cent (mode 0) once at the end; the bases are
// not rounded.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr const char* ARCHIVIO_FONDO_PENSIONE = "/usr/pag/base/fondo";

// The employee's fund record (master fund code and section, kind 'S') into the context, and the
// bases of fund 1 and fund 2 already used in the year; the payslip takes the record's two codes.
// 0 done (a missing record leaves the settings cleared), -1 when the table cannot be read.
int sbCaricaFondoPensione(CalcoloBustaContext* ctx);

// The fund shares of the payslip: the item totals first, then each fund that applies to the kind
// of payslip.
void sbCalcolaContributiFondiPensione(CalcoloBustaContext* ctx, char* altriDati);
// Fund 1 by its base code: the month's base, within the annual ceiling and the further limit.
void sbContributiFondoPercentuali(CalcoloBustaContext* ctx);
// Fund 2 on the severance-pay base, within its annual ceiling and further limit.
void sbContributiFondoSecondo(CalcoloBustaContext* ctx);
// Fund 3 by its base code; its base goes into the other data in any case.
void sbContributiFondoTerzo(CalcoloBustaContext* ctx, char* altriDati);
// The conventional pay of fund 3 into `base` (7-byte decimal).
void sbRetribuzioneConvenzionaleFondoTerzo(CalcoloBustaContext* ctx, char* base);
// The month's confirmed statements of the employee: `tipo` 0 sickness (the three amounts into the
// 7-byte decimal `accumulatore`), 1 injury (the fund's further days into it); their days into
// `*giorni`. Always 0; an archive that cannot be opened is told and counts nothing.
int fnSommaProspettiMalattiaInfortunio(CalcoloBustaContext* ctx, char* accumulatore, int tipo,
                                       int* giorni);
// 1 when fund 1 follows the monthly share of the L.335/95 ceiling, with that share in `importo`
// (zero when the year's INPS record is missing); 0 otherwise.
int fnMassimaleMensileL335Fondo(CalcoloBustaContext* ctx, char* importo);
// The voluntary, additional and productivity-bonus items of the rows into the new adjustment.
void sbTotalizzaCausaliFondoPensione(CalcoloBustaContext* ctx);
// The fund totals of the new-adjustment record from the payslip's shares and item totals.
void sbFondoPensione_RicalcoloTotali(const char* busta, char* nuovoConguaglio);
// The exported form of the totals (no calculation context).
void sbFondoPensione_RicalcoloTotaliW32(const char* busta, char* nuovoConguaglio);
// The unit value of the holiday row `riga` from the month's pay and the contract's holiday
// divisor: 1 when it set it, 0 when the contract has no holiday divisor.
int fnTariffaCausaleFerie(CalcoloBustaContext* ctx, int riga);

}  // namespace kal::payslip
