/*
 * Settles the closing figures of the annual adjustment once the walks over the payslips have
 * filled the totals. Two alternative entry points fix the deduction days, one for a payslip that
 * carries the adjustment and one for a termination already adjusted; both try the seasonal
 * worker's own count first, then have the No Tax deductions worked out. The withholdings follow
 * the calculation mode held in the context. The log columns are cleared by reading totals back
 * from the new-adjustment record, so these must be stored there beforehand.
 */
#include "payslip_engine/imposta/conguaglio_giorni_ritenute.hpp"

#include <algorithm>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_semestri.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_totali.hpp"
#include "payslip_engine/imposta/giorni_primo_semestre.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/imposta/notax_family.hpp"
#include "payslip_engine/imposta/notax_stagionali.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace nu = pds::numerica;
using core::Dec;

// The cap is the same in a leap year: 366 days are cut to 365.
constexpr int GIORNI_ANNO_MASSIMI = 365;
// The deduction saved on the numeric sheet, as the header load left it in the context.
constexpr const pds::Campo& NU_DETRAZIONE_SALVATA = nu::NU_PROGRESSIVI[3];

// A seasonal worker's days before 2007 come from his own count; 1 when they did (days and second
// days set).
bool giorniStagionale(CalcoloBustaContext* ctx, char* busta, char* conguaglio, int* giorni,
                      int* secondi) {
    // On false both outputs stay untouched, and the caller fills them from the totals instead.
    if (fnAnnoAnteriore2007(busta) == 0 ||
        pds::lettera(ctx->anagraficaDipendente, dip::DIP_LAVORATORE_STAGIONALE) != 'S')
        return false;
    // The request is 1 when modoCalcolo is 0 and both base-day fields are still zero, or when the
    // host flag is 1. Once either field holds a figure, say 20 days, only the flag can ask for it.
    const bool nuova = ctx->modoCalcolo == 0 &&
                       pds::intero(conguaglio, ab::AB_NC_GIORNI_BASE_MESI_PRECEDENTI) == 0 &&
                       pds::intero(conguaglio, ab::AB_NC_GIORNI_BASE_MESE) == 0;
    const int richiesta = ctx->flagHost == 1 || nuova ? 1 : 0;
    sbCalcolaGiorniNoTaxAreaLavStag(ctx, busta, conguaglio, 0, richiesta);
    // The flag serves one count: left at 1, it would force the request again on the next call with
    // this context.
    ctx->flagHost = 0;
    *giorni = pds::intero(conguaglio, ab::AB_NC_GIORNI_STAGIONALE);
    *secondi = pds::intero(conguaglio, ab::AB_NC_GIORNI_BASE_STAGIONALE);
    return true;
}

// The solidarity-fund days of the year that count with the deduction days.
int giorniFondoSolidarieta(CalcoloBustaContext* ctx, const char* busta) {
    const char* ditta = ctx->recordDitta;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    int primo = 0;
    int secondo = 0;
    // The period depends on the case. When the first-month check answers 1, or in mode 5, the
    // whole previous year is counted: a 2010 payslip reads January to December 2009. Otherwise
    // mode 1 adds no days, and the other modes count from January to the payslip's own month.
    if (fnPrimoMeseStessoMeseNonCessazione(ditta, busta) == 1 || ctx->tipoConguaglio == 5) {
        fnGiorniFondoSolidarietaSemestri(ditta, busta, dipendente, anno - 1, 1, 12, &primo,
                                         &secondo, 0);
    } else if (ctx->tipoConguaglio != 1) {
        fnGiorniFondoSolidarietaSemestri(ditta, busta, dipendente, anno, 1,
                                         pds::intero(busta, bu::BU_MESE), &primo, &secondo, 0);
        // The rows standing in the context are counted on top of the period above, into the same
        // two half-year counters.
        sbVerificaCausaliPrimoSemestre(ctx, ditta, busta, &primo, &secondo);
    }
    return primo + secondo;
}

void deduzioniAnno(CalcoloBustaContext* ctx, char* busta, char* conguaglio, int giorni,
                   int secondi) {
    sbCalcolaDeduzioneNoTaxAreaConguaglio(ctx, busta, conguaglio, giorni, 0, secondi);
    sbConguaglioNoTaxFamily(ctx, conguaglio);
}

// The log column of the context's payslip (a termination payslip has columns of its own).
void cancellaColonna(CalcoloBustaContext* ctx, char colonna) {
    // The letter goes by address because it may be replaced for a termination; it is a local copy,
    // so the caller's letter does not change. The later cast keeps a letter above 127 from turning
    // into a negative column number.
    fnColonnaProgressiviPerCessazione(ctx, &colonna);
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), static_cast<unsigned char>(colonna));
}

}  // namespace

bool fnDetrazioneSalvataScheda(const CalcoloBustaContext* ctx) {
    // Ties slot 3 of the context's progressive figures to the descriptor: if the sheet's layout
    // moves, the build stops here instead of a different figure being tested.
    static_assert(NU_DETRAZIONE_SALVATA.offset == 132);
    return !Dec::carica(ctx->testata.progressivi.scheda[3], 7).zero();
}

int sbVerificaCausaliPrimoSemestre(CalcoloBustaContext* ctx, const char* ditta, const char* busta,
                                   int* primo, int* secondo) {
    namespace rcb = pds::riga_causale_busta;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int codice = leggiParola(ctx->righeCausali[n], rcb::RCB_CODICE);
        // Code 0 marks the first free row, and rows beyond it are not looked at, so the rows must
        // be filled without gaps.
        if (codice == 0) break;
        if (fnGiorniFondoSolidarietaCausale(ditta, busta, codice, primo, secondo, 1) != 0) break;
    }
    return 0;
}

void sbGiorniNoTaxConguaglio(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                             char* conguaglio, char* altriDati, char* datiSBuste, int* giorni) {
    char* busta = ctx->recordBusta;
    int secondi = 0;
    if (!giorniStagionale(ctx, busta, conguaglio, giorni, &secondi)) {
        *giorni = totali.giorni;
        // The second days are fixed before the fund days are added. With 350 days in the totals
        // and 20 from the fund, the days become 365 (370 cut) while the second days stay 350.
        secondi = *giorni;
    }
    *giorni = std::min(*giorni + giorniFondoSolidarieta(ctx, busta), GIORNI_ANNO_MASSIMI);
    pds::setIntero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO, *giorni);
    // Runs before the copy below, so that with a saved deduction the month's figures are the last
    // ones written to the adjustment's group.
    deduzioniAnno(ctx, busta, conguaglio, *giorni, secondi);
    // The numeric sheet's saved deduction: the month's deductions stand as the adjustment's.
    if (fnDetrazioneSalvataScheda(ctx))
        sbCopiaCampiGruppoBusta(conguaglio, altriDati, datiSBuste, busta, 1);
}

void sbGiorniNoTaxCessazione(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                             char* conguaglio, const char* numerica, int* giorni) {
    char* busta = ctx->recordBusta;
    int secondi = 0;
    if (!giorniStagionale(ctx, busta, conguaglio, giorni, &secondi)) {
        *giorni = totali.giorni;
        secondi = *giorni;
    }
    // The record takes the days here, before the previous December is added and before the cap.
    pds::setIntero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO, *giorni);
    // The deductions of the year count the days as the second walk found them.
    const int giorniDeduzioni = *giorni;
    const char opzioneDitta = pds::lettera(ctx->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE);
    const char opzione = pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    // With the company option 'S', an additional payslip needs option '1', while a base payslip
    // qualifies with any option but '3'.
    const bool perOpzione = opzioneDitta == 'S' && ((genere == 'A' && opzione == '1') ||
                                                    (genere == 'B' && opzione != '3'));
    const bool novembre = genere == 'B' && pds::intero(busta, bu::BU_MESE) == 11 &&
                          pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) == 11;
    // With 340 days and 31 from the previous December, the caller receives 365 (371 cut), while
    // the record and the deductions below stay on 340.
    if (perOpzione || novembre)
        *giorni += fnProgressiviConguaglio(ctx, numerica).giorniDicembrePrecedente;
    *giorni = std::min(*giorni, GIORNI_ANNO_MASSIMI);
    deduzioniAnno(ctx, busta, conguaglio, giorniDeduzioni, secondi);
}

void sbRitenuteAnnoConguaglio(CalcoloBustaContext* ctx, const TotaliImponibileConguaglio& totali,
                              char* conguaglio, const char* altriDati) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> numerica(DIMENSIONE_RECORD, '\0');
    switch (ctx->tipoConguaglio) {
        case 1: {
            // A January or February payslip in the company's adjustment month closes the year
            // before: in February 2010, with adjustment month 2, the 2009 sheet is read.
            const bool precedente = (mese == 1 || mese == 2) &&
                                    mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
            const int annoScheda = precedente ? anno - 1 : anno;
            // An unreadable sheet ends the step before anything is written, so the withholdings
            // already gathered stay in the record.
            if (labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), annoScheda,
                                                                dipendente, 1, 1) != 0)
                return;
            // With 1000, 300 and 50 in the three sheet fields the result is 1000 + (300 - 50) =
            // 1250. A running total of 200 makes it 1450, but only when the sheet is of the
            // payslip's own year.
            Dec ritenute = pds::dec(numerica.data(), nu::NU_RITENUTE_768) +
                           (pds::dec(numerica.data(), nu::NU_RITENUTE_1505) -
                            pds::dec(numerica.data(), nu::NU_RITENUTE_413));
            if (!precedente) ritenute += totali.ritenuteCorrenti;
            pds::setDec(conguaglio, ab::AB_NC_RITENUTE_ANNUE, ritenute);
            return;
        }
        case 5: {
            Dec ritenute = totali.ritenuteCorrenti;
            std::vector<char> datiC(DIMENSIONE_RECORD, '\0');
            // The data C record is read only when the other data hold an assistance taxable
            // amount; if the read fails, nothing is subtracted and the step goes on.
            if (!pds::dec(altriDati, ab::AB_IMPONIBILE_ASSISTENZA).zero() &&
                labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), anno,
                                                                             dipendente, 1, 0) == 0)
                ritenute -= pds::dec(datiC.data(), pds::dipc::DC_ULTERIORE_DA_RECUPERARE);
            if (mese == 2 && labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno,
                                                                             dipendente, 1, 1) == 0)
                ritenute -= pds::dec(numerica.data(), nu::NU_RITENUTE_413);
            pds::setDec(conguaglio, ab::AB_NC_RITENUTE_ANNUE, ritenute);
            return;
        }
        case 4:
            // A recalculation takes the annual tax of the last payslip of the month it read.
            pds::setDec(conguaglio, ab::AB_NC_RITENUTE_ANNUE, totali.impostaAnnuaUltimaBusta);
            return;
        default:
            return;
    }
}

void sbColonneVuoteConguaglio(CalcoloBustaContext* ctx, const char* conguaglio) {
    // Tests the stored totals and not the log, so a column that was filled step by step is still
    // emptied when its total ends at zero.
    if (pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO).zero()) cancellaColonna(ctx, 'Q');
    if (pds::dec(conguaglio, ab::AB_NC_RIDUZIONI_ANNUE).zero()) cancellaColonna(ctx, 'V');
    if (pds::dec(conguaglio, ab::AB_NC_CONTRIBUTI_ASSISTENZA).zero()) cancellaColonna(ctx, 'Z');
}

}  // namespace kal::payslip
