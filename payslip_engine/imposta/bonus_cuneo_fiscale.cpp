/*
 * Works out the tax-wedge credit of a payslip and writes it as one of the context's item rows. The
 * monthly calculation and the adjustment both start from the year's credit, gather what was
 * already paid from previous employments, the employee's supplementary record and earlier
 * payslips, and turn the difference into a share to pay or a sum to recover. A third calculation
 * gives the credit as received, or spreads the yearly credit over the calendar and the payslip's
 * deduction days. All three end in the same row writer, which replaces the earlier row of the item
 * and removes it when the amount is zero. The SBuste record carries the answer given for an unpaid
 * payslip, so the question is not asked again by a later calculation on that record.
 */
#include "payslip_engine/imposta/bonus_cuneo_fiscale.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/passi_detrazioni.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/confronto_imposta_detrazioni.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dz = pds::detraz;
namespace dp = pds::dipprec;
namespace dt = pds::ditte;
namespace rcb = pds::riga_causale_busta;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
namespace te = pds::tabe;
using core::Dec;

// Size of the zeroed buffers records are read into. The reading calls are not told this size, so
// it must stay at least as large as the longest record.
constexpr int DIMENSIONE = 4096;
// Number of instalments an overpaid credit is divided into: 96.00 to recover gives 12.00 on this
// payslip.
constexpr int RATE_RECUPERO = 8;
// The calendar days the annual credit is spread over (leap years too).
constexpr int GIORNI_ANNO = 365;
// Above this an overpaid credit is recovered in instalments.
constexpr const char* SOGLIA_RATE = "60.00";

// A text that does not parse becomes zero; for the instalment threshold that would mean
// instalments on every overpaid amount.
Dec importoDa(const char* testo) {
    return Dec::daTesto(testo).value_or(Dec{});
}

// Counts months on one continuous scale so that dates compare across years: July 2020 is 2020 * 12
// + 7 = 24247, December 2020 is 24252 and January 2021 is 24253.
int mesiDi(const char* busta) {
    return pds::intero(busta, bu::BU_ANNO) * 12 + pds::intero(busta, bu::BU_MESE);
}

// The work amounts of the monthly share.
struct QuotaMensile {
    // Credit the share is taken from, before anything already paid is subtracted.
    Dec bonus;                 // B
    Dec rapportiPrecedenti;    // P1
    // Starts from the supplementary record and, outside the previous December's adjustment, grows
    // by the payslips that have not updated the sheet.
    Dec mesiPrecedenti;        // P2
    // When it is not zero it also makes the share take giorniDicembre off the days left.
    Dec dicembrePrecedente;    // P3
    // Starts from the numeric sheet's count, or from 0 in 2020, and then grows with the scan of
    // the payslips.
    int giorniPrecedenti = 0;  // Gp
    // Filled only for the monthly share after 2020; it stays 0 in 2020, when the share divides by
    // a fixed number of days.
    int giorniSpettanti = 0;   // Gs
    int giorniDicembre = 0;    // Gd
};

// The month's share of the credit still due: the year's credit less what was paid, over the
// deduction days left, times the payslip's days. A credit already paid in full gives nothing.
Dec sbCalcolaQuotaBonusCuneoMensile(PassiDetrazioni& p, const QuotaMensile& q, const char* busta) {
    p.azzeraSezione();
    const bool anno2020 = pds::intero(busta, bu::BU_ANNO) == 2020;
    Dec b = q.bonus;
    if (!anno2020) {
        // Outside 2020 the three paid amounts come off in turn, each as a logged step. With a
        // credit of 1200.00 and 600.00 paid in all, 600.00 is left; with 365 days due and 165
        // used, 600.00 / 200 * 30 days gives a share of 90.00. In 2020 nothing is subtracted and
        // the whole credit is divided by 184.
        b = p.meno("", b, "Bonus spettante", q.rapportiPrecedenti,
                   "Importo erogato precedenti rapporti", "");
        b = p.meno("", b, "", q.mesiPrecedenti, "Importo erogato mesi precedenti", "");
        b = p.meno("", b, "", q.dicembrePrecedente,
                   "Importo erogato emolumenti non conguagliati Dicembre precedente", "");
    }
    // A negative remainder is returned as it is, not as zero: the caller recognises it and logs
    // that the credit was set to zero.
    if (b <= Dec{}) return b;
    int divisore = 184;
    const char* testo = "Giorni detrazione totali";
    if (!anno2020) {
        divisore = q.giorniSpettanti - q.giorniPrecedenti;
        testo =
            "Giorni residui (Giorni detrazione spettanti scheda numerica - Giorni detrazione "
            "buste precedenti)";
        // The December days leave the divisor only together with a December amount, so that money
        // and days are reduced by the same payments.
        if (!q.dicembrePrecedente.zero()) {
            divisore -= q.giorniDicembre;
            testo =
                "Giorni residui (GG. detr. spett. num. - GG detr. buste prec. - GG detr. "
                "emol. non cong. dic. prec.)";
        }
    }
    // No deduction days left: the month has no share; the adjustment settles the rest.
    if (divisore <= 0) return Dec{};
    b = p.divisoIntero("", b, "", divisore, testo, "");
    b = p.perIntero("", b, "", pds::intero(busta, bu::BU_GIORNI_DETRAZIONE),
                    "Giorni detrazione mensili", "");
    // Rounding comes last, on the finished share, so the daily amount is not itself rounded here.
    return valori::arrotonda(b, 0);
}

// Running totals handed to the payslip scan through its untyped pointer. The two flags record
// which optional totals the caller asked for, so the others are not read.
struct TotaliBusteCuneo {
    Dec totale;
    int giorni = 0;
    Dec secondo;
    bool conGiorni = false;
    bool conSecondo = false;
};

// Called by the scan for a payslip. Additional payslips of kind 'A' are left out with code 3
// unless their base is 'N'; the others return 1, whether or not they add an amount.
int fnTotalizzaBustaBonusCuneo(char* busta, void* dati) {
    auto* t = static_cast<TotaliBusteCuneo*>(dati);
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_BASE_N) != 'N')
        return 3;
    // A payslip that has updated the sheet adds no amount, because the caller's starting total
    // already comes from the employee's records and it would count twice. Its days are added only
    // for fiscal year 2020, since the monthly calculation then starts from 0 days and not from the
    // sheet's count.
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') {
        if (t->conGiorni && pds::intero(busta, bu::BU_ANNO_FISCALE) == 2020)
            t->giorni += pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
        return 1;
    }
    if (t->conGiorni) t->giorni += pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    // Only the positive CUNIRP amounts are added: rows written under CUNIAP, CUNRAT or CUIRNC do
    // not enter this total. When the rows cannot be read the payslip adds no amount, though its
    // days are already counted.
    std::vector<char> causali(DIMENSIONE, '\0');
    char importo[7] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0 &&
        labor::files::fnLAVLeggiImpCausaleSegnoW32(causali.data(), importo, "CUNIRP", '+', 0) == 0)
        t->totale += Dec::carica(importo, 7);
    if (t->conSecondo) {
        std::vector<char> altri(DIMENSIONE, '\0');
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), 1, 0) == 0)
            t->secondo += pds::dec(altri.data(), ab::AB_IMPONIBILE_IRPEF_L208);
    }
    return 1;
}

// The unpaid payslip's decision on the credit, asked once and kept in the SBuste record: false
// when the credit is not to be paid on it.
bool pagaSuBustaNonPagata(const char* busta, char* sbuste) {
    if (pds::lettera(busta, bu::BU_NON_PAGATA) != 'S') return true;
    // A blank or a zero byte means not yet answered; any other letter is an earlier answer and
    // suppresses the question.
    char risposta = pds::lettera(sbuste, sb::SB_NON_PAGATA);
    if (risposta == ' ' || risposta == '\0') {
        // The message asks whether to delete the item, so the answers are crossed: 0 is stored as
        // 'N', credit not paid, and anything else as 'S'.
        risposta = fnBonusIrpefDL03_2020_MessaggioBustaNonPagataW32() == 0 ? 'N' : 'S';
        pds::setLettera(sbuste, sb::SB_NON_PAGATA, risposta);
    }
    return risposta != 'N';
}

// Instalments need both a readable table record and its 'S' flag; a failed read means recovery in
// one go.
bool recuperoRateAmmesso() {
    char tabe[DIMENSIONE] = {};
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe, 1) == 1 &&
           pds::lettera(tabe, te::TE_RECUPERO_CREDITO_RATE) == 'S';
}

}  // namespace

// Puts the amount on the row of the given item, reusing its row or taking the first free one. The
// amount is passed without sign, since the sign comes from the item's definition. Once an old row
// has been deleted, each way out compacts the rows, because searches stop at the first empty code
// and a gap would hide the rows behind it.
void sbImpostaRigaBonus(CalcoloBustaContext* ctx, const char* personalizzazione, char segno,
                        Dec importo) {
    int n = -1;
    for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k)
        if (pds::inizia(riga(ctx, k), rcb::RCB_PERSONALIZZAZIONE, personalizzazione)) {
            n = k;
            break;
        }
    // The item has no row yet, so the first empty one is taken; with a full table nothing is
    // written.
    if (n < 0) {
        for (int k = 0; k < riga_causale::NUMERO_RIGHE; ++k)
            if (codiceRiga(ctx, k) == 0) {
                n = k;
                break;
            }
        if (n < 0) return;
    } else {
        // A locked row stays exactly as it is, even when the new amount is zero.
        if (pds::lettera(riga(ctx, n), rcb::RCB_BLOCCATA) != 0) return;
        fnEliminaRigaCausale(ctx, n);
    }
    // The old row is already gone here, so a zero amount is how callers remove the item.
    if (importo.zero()) {
        sbCompattaRigheCausali(ctx);
        return;
    }
    std::vector<char> definizione(DIMENSIONE, '\0');
    // Without a definition for this item and sign, or with an item excluded for this kind of
    // payslip, no row replaces the deleted one.
    if (fnLeggiCausalePersonalizzazioneTipo(personalizzazione, segno, definizione.data()) != 1 ||
        fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione.data(), ca::CA_CODICE)) != 0) {
        sbCompattaRigheCausali(ctx);
        return;
    }
    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    sbImpostaRigaDaDefinizione(ctx, n, definizione.data(), 'C');
    char* r = riga(ctx, n);
    const Dec valore = valori::arrotonda(importo, 0);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    // The unit amount stays positive and only the total takes the sign: 12 on a '-' item gives a
    // unit amount of 12 and an amount of -12.
    pds::setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -valore : valore);
    sbCompattaRigheCausali(ctx);
}

int fnMessaggioBonusBustaNonPagata(const char* decreto) {
    char testo[1024];
    // The accented letters are single-byte escapes. The space after each one ends the escape; a
    // hexadecimal digit there would be read as part of it.
    std::snprintf(
        testo, sizeof testo,
        "Con la busta non pagata risulta erogato il Bonus D.L. %s.\nConfermando la busta il "
        "bonus verr\xe0 considerato nel calcolo della delega del mese di competenza, "
        "indipendentemente dal mese nel quale avverr\xe0 l'effettivo pagamento.\nSe non si prevede "
        "di pagare la busta prima delle operazioni di conguaglio si consiglia di non erogare il "
        "bonus e di eliminare la causale dalla busta, allo scopo di evitare errori nel calcolo e "
        "nell'erogazione del bonus a conguaglio.\n\nSi vuole eliminare la causale dalla busta?",
        decreto);
    return fnMessaggioBusta(0, 0, 0, 140, testo);
}

int fnBonusIrpefDL03_2020_MessaggioBustaNonPagataW32() {
    return fnMessaggioBonusBustaNonPagata("03/2020");
}

// Adds up one field over the employee's previous employments of the year. The field is a
// parameter, so the same scan and exclusions can serve other totals. The result is a 7-byte
// decimal.
void sbTotaleRapportiPrecedenti(int ditta, const char* anagrafica, const pds::Campo& campo,
                                char* totale) {
    // Zero is stored before anything can fail, so a caller that loads the total after an opening
    // error still finds a valid number.
    Dec{}.salva(totale, 7);
    char percorso[64];
    // The company number is padded to four digits: company 12 reads /usr/pag/0012/dipprec.
    core::componiTesto(percorso, sizeof percorso, FMT_COMPILE("/usr/pag/{:04d}/dipprec"), ditta);
    isam::ArchivioAperto precedenti(percorso, 'r', 'm');
    if (!precedenti) {
        char testo[128];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      precedenti.errore(), percorso);
        sbErroreBusta(99, testo);
        return;
    }
    const int anno = pds::intero(anagrafica, di::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
    // The buffer is both search key and destination. Key parts not set here stay at zero bytes, so
    // that reading starts at the employee's first record.
    std::vector<char> r(static_cast<std::size_t>(precedenti.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, dipendente);
    Dec somma;
    for (int rc = precedenti.leggiDaChiave(r); rc == 0; rc = precedenti.leggiSuccessivo(r)) {
        const char* p = r.data();
        // The scan relies on key order: the first record of another type, year or employee ends
        // it.
        if (pds::lettera(p, dp::DPR_TIPO) != 'N' || pds::intero(p, dp::DPR_ANNO) != anno ||
            pds::intero(p, dp::DPR_DIPENDENTE) != dipendente)
            break;
        // Direct transfers and certificate-only records are skipped without ending the scan, as
        // valid ones may follow.
        if (pds::lettera(p, dp::DPR_PASSAGGIO_DIRETTO) == 'S' ||
            pds::lettera(p, dp::DPR_SOLO_CERTIFICAZIONE) == 'S')
            continue;
        somma += pds::dec(p, campo);
    }
    somma.salva(totale, 7);
}

void sbTotaleBonusCuneoRapportiPrecedenti(int ditta, const char* anagrafica, char* totale) {
    sbTotaleRapportiPrecedenti(ditta, anagrafica, dp::DPR_CREDITO_EROGATO, totale);
}

// Adds the other payslips of the year to totals the caller has already started, so each pointer
// passed must hold a valid value on entry. A null pointer leaves that total out. Returns what the
// scan returns.
int fnScorriBusteBonusCuneo(const char* busta, char* totale, int* giorni, char* secondoTotale) {
    TotaliBusteCuneo t;
    t.conGiorni = giorni != nullptr;
    t.conSecondo = secondoTotale != nullptr;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // The scan starts from January, but from July in 2020, the first month for which this credit
    // is calculated here.
    const int contate = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, anno == 2020 ? 7 : 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), 0, fnTotalizzaBustaBonusCuneo, &t);
    if (totale != nullptr) (Dec::carica(totale, 7) + t.totale).salva(totale, 7);
    if (giorni != nullptr) *giorni += t.giorni;
    if (secondoTotale != nullptr)
        (Dec::carica(secondoTotale, 7) + t.secondo).salva(secondoTotale, 7);
    return contate;
}

// Writes the credit of one payslip. With conguaglio 0 it pays the month's share and never
// recovers; otherwise it settles the year, where a negative balance becomes a recovery. A non-null
// minimo restricts the adjustment to recoveries and gives the part to recover at once. Early exits
// before the rows are touched leave an existing row in place.
void sbCalcolaBonusCuneoFiscale(CalcoloBustaContext* ctx, char* anagrafica,
                                char* anagraficaSupplementare, char* busta, char* datiConguaglio,
                                char* sbuste, const char* importo, int conguaglio, int campoLog,
                                const char* minimo) {
    if (ctx == nullptr || anagrafica == nullptr || anagraficaSupplementare == nullptr ||
        busta == nullptr || sbuste == nullptr || importo == nullptr)
        return;
    (void)datiConguaglio;
    // 1. Secondary payslips of kind '5', and additional payslips of an employee excluded from
    // them.
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) != 0)
        return;
    if (pds::lettera(anagrafica, di::DIP_LAVORATORE_STAGIONALE) == 'S' &&
        pds::lettera(busta, bu::BU_GENERE) == 'A')
        return;
    // 2-3. The previous December's emoluments paid in January or February, and the item.
    const int mese = pds::intero(busta, bu::BU_MESE);
    // True only in January or February, and only when that is the company's adjustment month.
    const bool dicembre =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    const bool cessazione = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    // The previous December's adjustment gets its own item, CUNIAP, which the payslip scan does
    // not add to the amounts paid in the current year. A termination adjustment keeps CUNIRP
    // unless the adjustment type is 5.
    const char* voce = ctx->tipoConguaglio == 5 || (dicembre && conguaglio != 0 && !cessazione)
                           ? "CUNIAP"
                           : "CUNIRP";
    // 4-5. Entitlement; the adjustment rewrites its rows.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (conguaglio == 0) {
        if (pds::lettera(anagraficaSupplementare, da::DA_CREDITO_DL32020) != 'S') return;
        if (pds::lettera(anagraficaSupplementare, da::DA_CREDITO_SOLO_2020) == 'S' && anno >= 2021)
            return;
    } else {
        // Both items are removed because the recovery may switch between them from one calculation
        // to the next. This happens before the July 2020 check, so rows on an earlier payslip are
        // cleared too.
        sbEliminaRighePersonalizzazione(ctx, voce);
        sbEliminaRighePersonalizzazione(ctx, "CUNRAT");
    }
    if (mesiDi(busta) < 2020 * 12 + 7) return;

    // 6-7. The employee's records and what they say was paid.
    const int annoAnagrafica = pds::intero(anagrafica, di::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
    std::vector<char> numerica(DIMENSIONE, '\0'), datiC(DIMENSIONE, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), annoAnagrafica, dipendente,
                                                        1, 1) != 0 ||
        labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), annoAnagrafica,
                                                                     dipendente, 1, 1) != 0)
        return;
    QuotaMensile q;
    if (conguaglio == 0 && anno != 2020)
        q.giorniSpettanti = pds::intero(busta, bu::BU_GIORNI_NOTAX);
    q.bonus = Dec::carica(importo, 7);
    q.mesiPrecedenti = pds::dec(datiC.data(), dc::DC_CREDITO_EROGATO_MESI);
    // For type 5, the amount to recover held in the record of the payslip's year counts as already
    // paid. If that record cannot be read, the calculation goes on without it.
    if (ctx->tipoConguaglio == 5) {
        std::vector<char> datiLavoro(DIMENSIONE, '\0');
        if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                datiLavoro.data(), valoriModulo().annoBusta, dipendente, 1, 1) == 0)
            q.mesiPrecedenti += pds::dec(datiLavoro.data(), dc::DC_CREDITO_DA_RECUPERARE);
    }
    q.dicembrePrecedente = pds::dec(datiC.data(), dc::DC_CREDITO_EROGATO_DICEMBRE);
    q.giorniDicembre = pds::intero(numerica.data(), nu::NU_CONTATORE_1329);

    PassiDetrazioni p(fnLogCalcoliContesto(ctx), campoLog);
    const int ditta = std::atoi(ctx->codiceDittaTesto);
    char totale[7] = {};
    Dec b;
    // Tells a share forced to zero from one that was zero anyway, so that its logged step is kept
    // further down.
    bool azzerato = false;
    if (conguaglio == 0) {
        // 8. The month's share, never below zero.
        q.giorniPrecedenti =
            anno == 2020 ? 0 : pds::intero(numerica.data(), nu::NU_SECONDO_CONTEGGIO);
        sbTotaleBonusCuneoRapportiPrecedenti(ditta, anagrafica, totale);
        q.rapportiPrecedenti = Dec::carica(totale, 7);
        // The buffer goes in with the amount from the supplementary record and comes back with the
        // unrecorded payslips added.
        char pagati[7] = {};
        q.mesiPrecedenti.salva(pagati, 7);
        fnScorriBusteBonusCuneo(busta, pagati, &q.giorniPrecedenti, nullptr);
        q.mesiPrecedenti = Dec::carica(pagati, 7);
        b = sbCalcolaQuotaBonusCuneoMensile(p, q, busta);
        // More was paid than the year's credit so far: the month pays nothing, and the recovery is
        // left to the adjustment.
        if (b < Dec{}) {
            b = p.sposta("", Dec{}, "Bonus azzerato", "");
            azzerato = true;
        }
        if (b > Dec{} && !pagaSuBustaNonPagata(busta, sbuste)) b = Dec{};
    } else {
        // 9. The adjustment's balance of the year.
        if (minimo != nullptr) p.azzeraSezione();
        // Previous employments enter the balance only for adjustment types 0 and 4.
        if (ctx->tipoConguaglio == 0 || ctx->tipoConguaglio == 4) {
            sbTotaleBonusCuneoRapportiPrecedenti(ditta, anagrafica, totale);
            q.rapportiPrecedenti = Dec::carica(totale, 7);
        }
        // The scan works on the payslip's own year, so it is skipped when a January or February
        // payslip adjusts the previous December.
        if (!dicembre) {
            char pagati[7] = {};
            q.mesiPrecedenti.salva(pagati, 7);
            fnScorriBusteBonusCuneo(busta, pagati, nullptr, nullptr);
            q.mesiPrecedenti = Dec::carica(pagati, 7);
        }
        // The balance may go below zero: 1200.00 due, less 300.00 from previous employments and
        // 1000.00 from earlier months, leaves -100.00, that is 100.00 to recover.
        b = p.meno("", q.bonus, "Bonus spettante", q.rapportiPrecedenti,
                   "Importo erogato precedenti rapporti", "");
        b = p.meno("", b, "", q.mesiPrecedenti, "Importo erogato mesi precedenti", "");
        if ((ctx->tipoConguaglio == 0 || ctx->tipoConguaglio == 4) && !dicembre)
            b = p.meno("", b, "", q.dicembrePrecedente,
                       "Importo erogato emolumenti non conguagliati Dicembre precedente", "");
        // 10. An unpaid payslip asks whether it pays the credit.
        if (std::string(voce) != "CUNIAP" && b > Dec{} && !pagaSuBustaNonPagata(busta, sbuste))
            b = Dec{};
    }
    // 11-13. Paid, or recovered at once or in instalments.
    if (b.zero() && !azzerato) p.azzeraSezione();
    // With a minimum given, a credit still to pay ends here: no row is written and the paid amount
    // in the SBuste record is not updated.
    if (b > Dec{} && minimo != nullptr) return;
    char segno = '+';
    // From here the amount is positive and segno alone says that it is a recovery. The SBuste
    // field receives the whole debt, before any split into instalments.
    if (b < Dec{}) {
        segno = '-';
        b = -b;
        pds::setDec(sbuste, sb::SB_CREDITO_DA_RECUPERARE, b);
        if (minimo != nullptr) {
            const Dec soglia = Dec::carica(minimo, 7);
            // With 200.00 owed and a minimum of 40.00, the remaining 160.00 exceeds 60.00, so an
            // eighth, 20.00, is added to the 40.00 and the payslip recovers 60.00 under CUNRAT.
            // With 90.00 owed the remaining 50.00 is recovered at once, 90.00 in all, and the item
            // does not change. A debt up to the minimum is recovered whole.
            if (b > soglia) {
                p.azzeraSezione();
                const Dec subito = p.sposta("", soglia, "Importo minimo recuperato", "");
                const Dec residuo =
                    p.meno("", b, "Importo da recuperare", soglia, "", "Residuo da recuperare");
                Dec recuperato = residuo;
                if (residuo > importoDa(SOGLIA_RATE)) {
                    voce = "CUNRAT";
                    recuperato = valori::arrotonda(p.divisoIntero("", residuo, "", RATE_RECUPERO,
                                                                  "num.rate", "Residuo recuperato"),
                                                   0);
                } else {
                    recuperato = p.sposta("", residuo, "", "Residuo recuperato");
                }
                b = subito + recuperato;
                pds::setDec(sbuste, sb::SB_CREDITO_RESIDUO_RECUPERATO, recuperato);
            }
        } else if (q.bonus.zero() && b > importoDa(SOGLIA_RATE) && recuperoRateAmmesso() &&
                   pds::lettera(busta, bu::BU_CREDITO_SENZA_RATE) != 'S') {
            b = valori::arrotonda(p.divisoIntero("", b, "", RATE_RECUPERO, "num.rate", ""), 0);
            voce = "CUNRAT";
        }
    }
    // 14-15. The amount of the payslip and its row.
    pds::setDec(sbuste, sb::SB_CREDITO_EROGATO, b);
    if (minimo == nullptr) pds::setDec(sbuste, sb::SB_CREDITO_RESIDUO_RECUPERATO, b);
    // A zero amount still has to reach this call, because it removes the row left by an earlier
    // calculation.
    sbImpostaRigaBonus(ctx, voce, segno, b);
}

// Credit for incomes above the first limit, obtained by comparing the year's gross tax with its
// deductions, with massimo passed as the ceiling. The adjustment must already have filled the
// yearly amounts in the context, because they are read from there and not calculated here.
Dec sbBonusAnnualeEccedenzaDetrazioni(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                                      const char* detraz, Dec massimo) {
    // The year's gross tax and deductions as the adjustment of the payslip worked them out.
    const char* nc = ctx->datiNuovoConguaglio;
    char tetto[7], risultato[7] = {};
    massimo.salva(tetto, 7);
    fnConfrontaImpostaLordaDetrazioni(
        ctx, nullptr, nullptr, -1, anagrafica, busta, detraz, tetto,
        pds::posto(nc, ab::AB_NC_IMPOSTA_LORDA_ANNUA),
        pds::posto(nc, ab::AB_NC_DETRAZIONE_LAVORO_ANNUA),
        pds::posto(nc, ab::AB_NC_DETRAZIONE_CONIUGE_ANNUA),
        pds::posto(nc, ab::AB_NC_DETRAZIONE_FIGLI_ANNUA),
        pds::posto(nc, ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA),
        pds::posto(nc, ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_ANNUA), risultato, 3);
    return Dec::carica(risultato, 7);
}

// Writes the credit under its own item, CUIRNC, without looking at what was already paid. When
// modo is 2 or 3 the amount received is used whole; otherwise it is the yearly credit, checked
// against the income limits and reduced to the payslip's days.
void sbCalcolaBonusCuneoAnnualeRiproporzionato(CalcoloBustaContext* ctx, char* anagrafica,
                                               char* busta, char* sbuste, const char* importo,
                                               int campoLog, const char* reddito, int modo) {
    if (ctx == nullptr || anagrafica == nullptr || busta == nullptr || sbuste == nullptr ||
        importo == nullptr)
        return;
    // 1-3. Secondary payslips of kind '5'; entitlement; nothing before July 2020.
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) != 0)
        return;
    const int annoAnagrafica = pds::intero(anagrafica, di::DIP_ANNO);
    std::vector<char> supplementare(DIMENSIONE, '\0'), tabella(DIMENSIONE, '\0');
    // An unreadable record or a missing entitlement leaves an existing CUIRNC row untouched, while
    // a payslip before July 2020 has it removed.
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementare.data(), annoAnagrafica, pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) !=
            0 ||
        labor::svc4::LeggiArchivioLire_Euro(annoAnagrafica + 1, 0, 'I', "/usr/base/detraz",
                                            tabella.data(), 1) != 1 ||
        pds::lettera(supplementare.data(), da::DA_CREDITO_DL32020) != 'S')
        return;
    if (mesiDi(busta) < 2020 * 12 + 7) {
        sbEliminaRighePersonalizzazione(ctx, "CUIRNC");
        return;
    }
    // 4-6. The credit as given, or the year's credit spread over 365 days times the payslip's
    // deduction days.
    PassiDetrazioni p(fnLogCalcoliContesto(ctx), campoLog);
    p.azzeraSezione();
    const Dec annuo = Dec::carica(importo, 7);
    Dec b;
    if (modo == 2 || modo == 3) {
        b = p.sposta("", annuo, "Bonus spettante", "");
    } else {
        // A null income counts as zero when it is compared with the limits.
        const Dec complessivo = reddito != nullptr ? Dec::carica(reddito, 7) : Dec{};
        // An income equal to the first limit still gets the full credit. Between the two limits
        // the excess of deductions decides, and only with a table of 2022 or later; in the
        // remaining cases the credit stays zero.
        if (complessivo <= pds::dec(tabella.data(), dz::DZ_CREDITO_LIMITE)) {
            b = p.sposta("", annuo, "Bonus annuale", "");
        } else if (pds::intero(tabella.data(), dz::DZ_ANNO) >= 2022 &&
                   complessivo <= pds::dec(tabella.data(), dz::DZ_CREDITO_LIMITE_SUPERIORE)) {
            b = sbBonusAnnualeEccedenzaDetrazioni(ctx, anagrafica, busta, tabella.data(), annuo);
        }
        // A yearly credit of 730.00 gives 730.00 / 365 = 2.00 a day, and 60.00 for 30 deduction
        // days.
        b = p.divisoIntero("", b, "", GIORNI_ANNO, "Giorni da calendario", "");
        b = p.perIntero("", b, "", pds::intero(busta, bu::BU_GIORNI_DETRAZIONE),
                        "Giorni detrazione mensili", "");
    }
    // 7-8. Rounded, never below zero; an unpaid payslip asks whether it pays it; the row.
    b = valori::arrotonda(b, 0);
    if (b < Dec{}) b = Dec{};
    if (b > Dec{} && !pagaSuBustaNonPagata(busta, sbuste)) b = Dec{};
    // Runs after the unpaid payslip's answer, so a refused credit is treated like one that was
    // never due, and the row writer then removes its row.
    if (b.zero()) p.azzeraSezione();
    sbImpostaRigaBonus(ctx, "CUIRNC", '+', b);
}

}  // namespace kal::payslip
