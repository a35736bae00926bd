#pragma once
// The tax assistance (730) of a collaborator: the balances and advances of income tax and its
// surtaxes that the collaborator's return left to the payer to withhold, at once or in monthly
// instalments with their interest, and the credits to refund. The year's figures come from the
// other data and the numeric sheet; the credits may first be set against the debts (the office
// option); what an insufficient net pay could not withhold is carried, with one month's
// interest, in the payslip's new-adjustment data and folded into the next payslip's instalments.

#include <array>
#include <string_view>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The debts, in the order of the compensation: the declarant's nine with a plan, the spouse's
// nine, then the four second advances.
enum Debito730 : int {
    IRPVER, IRPAC1, ADDREG, ADDCOM, TASACC, AACOMD, IMPVER, CEDVER, CEDAC1,
    IRPVEC, IRPAC3, ADCREG, ADCCOM, TASACO, AACOMC, IMPVEC, CEDVEC, CEDAC3,
    IRPAC2, IRPAC4, CEDAC2, CEDAC4,
    NUMERO_DEBITI_730
};
inline constexpr int DEBITI_CON_PIANO_730 = IRPAC2;

// One debt: its item code, and the new-adjustment data's fields of what the payslip could not
// withhold of it, of that amount's interest and of what the compensation set off on it (none for
// the second advances).
struct VoceDebito730 {
    std::string_view codice;
    const pds::Campo* riportato;
    const pds::Campo* interesse;
    const pds::Campo* compensato;
};
const std::array<VoceDebito730, NUMERO_DEBITI_730>& vociDebito730Sub();

// The credits to refund, named by the debt they meet first: the declarant's seven, then the
// spouse's.
inline constexpr int NUMERO_CREDITI_730 = 14;

// The forty kinds of the 730 amounts (`sbVociTipo730Sub`): the item a kind values, the debt it
// reads (-1 none), whether it values the instalment interest of that debt instead of the debt,
// and, for a debt, its instalment-interest item (empty for the second advances) and its
// insufficient-pay interest item.
struct Tipo730 {
    std::string_view voce;
    int debito;
    bool interessi;
    std::string_view interesseRate, interesseIncapienza;
};
inline constexpr int NUMERO_TIPI_730 = 40;
const std::array<Tipo730, NUMERO_TIPI_730>& sbVociTipo730Sub();
// 1 when the first six characters of `codice` name an instalment-interest item of the 730.
int fnIsCodiceInteressi730(std::string_view codice);
// 1 for the kinds of the second advances, which bear no instalment interest.
bool fnTipoAcconto730Sub(int tipo);

// 1 when the collaborator has any 730 figure of the year: a plan, a debt or advance, a credit, or
// an amount carried from the previous payslip. The 730 steps are skipped without one.
int fnEsisteAssistenzaFiscaleSub(const CalcoloBustaSubContext* ctx);

// The year's 730 figures of the calculation data: the first month, the credits, the second
// advances and the residual debts with their instalments, from the other data of the payslip
// year (`altriDati`) and the numeric sheet (`scheda`, the one the loader read last).
void sbCaricaDati730Sub(CalcoloBustaSubContext* ctx, const char* altriDati, const char* scheda);

// Takes off the two second advances of 2013 (the declarant's and the spouse's) what the
// collaborator's base payslips of 2013 up to October withheld of them ("IRPAC2", "IRPAC4").
void sbRiduzioniBuste2013Sub(CalcoloBustaSubContext* ctx, core::Dec& dichiarante,
                             core::Dec& coniuge);

// The exclusion of a collaborator whose withholdings are suspended: 1 when the master of the
// year has the flag `flag` at 'S' and its suspension date falls in the month or later.
int fnAssuntoEntroMeseConFlagSub(const pds::Campo& flag, int anno, int mese, int collaboratore);

// The amount of a kind due in the payslip's month, its instalment interest and rate (cleared
// first): 1 when something is due, else 0 (also when the general table cannot be read).
int fnImportoAssistenzaFiscaleNumericaSub(CalcoloBustaSubContext* ctx, int tipo, core::Dec& importo,
                                          core::Dec& interesse, core::Dec& tasso);
// The instalment interest of an amount after `mesi` months, and the interest of one month on an
// amount the net pay could not bear: rate and interest, rounded; both 0 without the table.
void sbInteressiRateizzazione730(core::Dec importo, int mesi, core::Dec& tasso,
                                 core::Dec& interesse);
void sbInteressiIncapienza730Sub(core::Dec importo, core::Dec& tasso, core::Dec& interesse);

// The compensation of the credits against the debts in the first 730 month: 0 done or nothing
// to do, 1 nothing to compensate, -1 when the other data or the office options are missing.
int fnCalcolaAssistenzaFiscale730Sub(CalcoloBustaSubContext* ctx, char* busta, int azzeraPrima);
// After the first 730 month: tells the user to update the payslip of that month when it
// compensated and is not yet on the numeric sheet. 1 told, 0 not, -1 "buste" missing.
int fnAvvisoCompensazioneAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx);

// The refund items of the credits still to refund (`fnInserisciCausaleCredito730Sub` for each),
// from the first 730 month on in the main payslip, at the row counter.
void sbInserisciCausaliCredito730Sub(CalcoloBustaSubContext* ctx, int& riga);
// The refund item ('+') of one credit, or of another amount handed back through a 730 item, at the
// row counter with the amount rounded and fixed: from the first 730 month on, in the main payslip,
// for a positive amount with a definition and a free row.
void fnInserisciCausaleCredito730Sub(CalcoloBustaSubContext* ctx, std::string_view codice,
                                     core::Dec residuo, int& riga);
// A refund row ('+') of a credit leaves what is left of the credit in its record.
void sbResiduoCredito730Sub(CalcoloBustaSubContext* ctx, const char* riga);
// A refund row ('+') of a credit taken off the payslip gives the credit's residue back to its
// record.
void sbRipristinaResiduoCredito730Sub(CalcoloBustaSubContext* ctx, const char* riga);
// The host's tax-assistance totals of an opened payslip whose sums were carried: for each refund
// item, its '+' amounts stored with the payslip plus the residue its record keeps. 1 when the
// stored items cannot be read.
int sbTotaliHostAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx);
// The host's tax-assistance totals into the '+' rows of their items (the row's amounts become the
// total, the total and the item's residue are cleared); nothing with `salta` not 0.
int fnRigheAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx, int salta);

// What an earlier payslip (`bustaPrecedente`, of the month before or the same) could not
// withhold, into the context; the caller hands the year's earlier payslips in key order.
void sbCaricaIncapienzaPrecedente730Sub(CalcoloBustaSubContext* ctx, const char* bustaPrecedente);
// Folds the carried amounts into the residual debts and instalments and the second advances.
void sbRiportaIncapienzaSuRate730Sub(CalcoloBustaSubContext* ctx);
// 1 when `codice` is one of the debts and the new-adjustment data `record` keep an amount the
// payslip could not withhold of it.
int fnIsIncapienzaCodice730(const char* record, std::string_view codice);
// The same for the pay item of code `codice`, by the personalisation of its definition; 0 when
// the definition is missing.
int fnControllaCampoIncapienzaImpostaAssFiscSub(const char* record, int codice);
// 1 when any amount carried from the previous payslip is not zero.
int fnEsisteIncapienzaPrecedente730Sub(const CalcoloBustaSubContext* ctx);

// The earlier payslips of the year for the 730: each one of kind 'A' or 'B' hands its carried
// amounts on; what those not yet on the numeric sheet withheld comes off the residual debts,
// and the main payslip of an earlier month leaves the credits as it left them. 0 go on; 1 when
// credits are to be refunded in the first 730 month while an earlier payslip is not yet on the
// numeric sheet (told), or "buste" cannot be opened (told).
int fnBustePrecedentiAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
