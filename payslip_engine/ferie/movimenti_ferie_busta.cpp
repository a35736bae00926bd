/*
 * Keeps the ledger of holidays, leave and other absences in line with a payslip. The monthly
 * routine clears accrual and reduction movements by kind, then writes the opening of the ledger
 * year, the accrual and the reduction. Another routine notes, in the slots of the opening rows,
 * which payslip paid the contributions due for an accrual year, finding the payment through the
 * code search, or removes that tie. The last one works out the accrual left over after a given
 * quantity. What they share is the ledger itself, and those that use it do nothing for years
 * outside the new management.
 */
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace fp = pds::feper;
namespace tc = pds::tabco;
namespace cb = pds::cbuste;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int CODICE_ERRORE = 99;
// Slots in a ledger row; each has its own accrual year and the payslip tied to it.
constexpr int SLOT = 5;
constexpr int CAUSALI = 40;

// The payslip fields of one kind of balance.
struct CampiTipo {
    char tipo;
    const pds::Campo* annuo;
    // The accruals of leave sit in the payslip's other data, so the annual and the monthly field
    // each carry a flag. The reduction needs none, being read from the payslip, and the start
    // month comes from the company record.
    bool annuoSuAltriDati;
    const pds::Campo* mensile;
    bool mensileSuAltriDati;
    const pds::Campo* riduzione;
    const pds::Campo* meseInizio;
};

constexpr CampiTipo ALTRI{'A',
                          &bu::BU_RATEO_ANNUO_ALTRI,
                          false,
                          &bu::BU_RATEO_MENSILE_ALTRI,
                          false,
                          &bu::BU_RIDUZIONE_MATURAZIONE_ALTRI,
                          &dt::DT_INIZIO_ALTRI};
constexpr CampiTipo PERMESSI{'P',
                             &ab::AB_RATEO_ANNUO_PERMESSI,
                             true,
                             &ab::AB_RATEO_MENSILE_PERMESSI,
                             true,
                             &bu::BU_RIDUZIONE_MATURAZIONE_PERMESSI,
                             &dt::DT_INIZIO_PERMESSI};
constexpr CampiTipo FERIE{'F',
                          &bu::BU_RATEO_ANNUO_FERIE,
                          false,
                          &bu::BU_RATEO_MENSILE_FERIE,
                          false,
                          &bu::BU_RIDUZIONE_MATURAZIONE_FERIE,
                          &dt::DT_INIZIO_FERIE};
// Written in this order: other absences, leave, holidays.
constexpr const CampiTipo* TIPI[] = {&ALTRI, &PERMESSI, &FERIE};

// The order here is F, P, A, while TIPI runs A, P, F. Arrays kept per kind must be indexed through
// this function and not by loop position. A letter other than 'F' and 'P' counts as other
// absences.
int indiceTipo(char tipo) {
    return tipo == 'F' ? 0 : (tipo == 'P' ? 1 : 2);
}

// Steps 1 of the month's accrual: the payslips and employees that accrue nothing in the ledger.
bool senzaMaturazione(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* dip = ctx->anagraficaDipendente;
    const char stato = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    // Status '5' stops the accrual only on a payslip that is not secondary; a secondary one still
    // has to pass the tests below.
    if (stato == '5' && fnIsBustaSecondaria(busta) == 0) return true;
    if (stato == '2' || stato == '7') return true;
    if (pds::lettera(dip, di::DIP_TIPO_DIPENDENTE) == 'D' &&
        pds::lettera(dip, di::DIP_TIPO_COLLABORATORE) == '1')
        return true;
    return fnOpzioneDittaDataDipendenteMese(ctx) != 0;
}

// Fills the record with blanks and sets contract and level, the fields the read goes by. The same
// buffer then receives the contract, so it must have the full record size.
void chiaveContratto(const char* dip, std::vector<char>& contratto) {
    contratto.assign(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO), pds::posto(dip, di::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO), pds::posto(dip, di::DIP_LIVELLO),
                tc::TC_LIVELLO.lunghezza);
}

// Packs the quantity into the 7-byte form the ledger writer takes and adds the unit of the kind
// for this employee. The writer's answer is passed on; callers that test it take a nonzero value
// as a reason to stop.
int scrivi(CalcoloBustaContext* ctx, char tipo, char codice, char sotto, char segno, int causale,
           Dec quantita) {
    char q[7];
    quantita.salva(q, 7);
    return fnScriviMovimentoFeper(ctx->recordDitta, ctx->anagraficaDipendente, ctx->recordBusta,
                                  tipo, codice, sotto, segno,
                                  fnUnitaTipoFeper(ctx->anagraficaDipendente, tipo), causale, q);
}

// A record that is not there gives zero, so the caller still writes its movement, with quantity
// zero.
Dec valoreTipo(const CalcoloBustaContext* ctx, const pds::Campo& campo, bool suAltriDati) {
    const char* record = suAltriDati ? ctx->altriDatiBusta : ctx->recordBusta;
    return record != nullptr ? pds::dec(record, campo) : Dec{};
}

}  // namespace

int sbMaturazioneFeriePermessiFeper(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* ditta = ctx->recordDitta;
    const char* dip = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (senzaMaturazione(ctx) || !fnNuovaGestioneFeriePermessi(anno) ||
        pds::lettera(busta, bu::BU_GENERE) != 'B')
        return 0;

    const bool sospeso = fnPeriodoSospensioneMese(ctx) == 1;
    std::vector<char> contratto;
    chiaveContratto(dip, contratto);
    const int letto =
        labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1);
    // The reader's own answer goes back to the caller, and no movement has been deleted or written
    // yet.
    if (letto != 1) return letto;
    const bool mensile = labor::svc5::fnGetMaturazioneFerieW32(
                             dip, pds::lettera(contratto.data(), tc::TC_MATURAZIONE_FERIE)) == 'M';

    // A balance carried over from the employee's direct transfer from another company of the
    // year stays as that company left it.
    PassaggioDirettoEsito passaggio{};
    passaggio.cosaRaccogliere = RACCOGLI_MOVIMENTI_FERIE;
    fnBustaRapportoPassaggioDiretto(pds::intero(ditta, dt::DT_DITTA), anno,
                                    pds::intero(busta, bu::BU_DIPENDENTE), mese, &passaggio);
    // The flags of the transfer are looked up through indiceTipo, so they are expected in the
    // order F, P, A.
    auto trasferito = [&](char tipo) { return passaggio.movimenti[indiceTipo(tipo)] != 0; };

    for (const CampiTipo* k : TIPI) {
        if (trasferito(k->tipo)) continue;
        const int inizio = pds::intero(ditta, *k->meseInizio);
        // The accrual rows are cleared under monthly accrual, or under annual accrual when the
        // start month is neither 0 nor 12. Under annual accrual a start month of 7 clears them,
        // while 12 leaves them in place. The reduction rows are cleared in both cases.
        if (mensile || (inizio != 0 && inizio != 12))
            fnCancellaMovimentiFeper(ditta, busta, k->tipo, '5', -1);
        fnCancellaMovimentiFeper(ditta, busta, k->tipo, '6', -1);
    }

    for (const CampiTipo* k : TIPI) {
        // The opening is written in the month the company's ledger year starts for the kind, so
        // the three kinds may open in different months. A start month of 0 matches no calendar
        // month.
        if (pds::intero(ditta, *k->meseInizio) != mese) continue;
        if (fnScriviMovimentoFeper(ditta, dip, busta, k->tipo, '1', ' ', '+',
                                   fnUnitaTipoFeper(dip, k->tipo), 0, nullptr) != 0)
            return 0;
        // Under annual accrual the whole entitlement enters the ledger here, in the opening month,
        // unless the payslip is marked 'S' for the adjustment at termination. Under monthly
        // accrual it enters month by month in the last loop.
        if (!mensile && pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S')
            scrivi(ctx, k->tipo, '5', ' ', '+', 0, valoreTipo(ctx, *k->annuo, k->annuoSuAltriDati));
    }

    // Each kind starts as a full month, and only monthly accrual can clear it. Under annual
    // accrual the flags stay 1, so the last loop still writes the reductions.
    int pieno[3] = {1, 1, 1};
    if (mensile)
        for (const CampiTipo* k : TIPI)
            fnMesePienoMaturazione(ctx, &pieno[indiceTipo(k->tipo)], 0, k->tipo);

    const char stato = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    if (stato == '2' || stato == '7') return 0;

    for (const CampiTipo* k : TIPI) {
        if (pieno[indiceTipo(k->tipo)] == 0 || trasferito(k->tipo)) continue;
        // A suspension holds back the accrual but not the reduction below. An accrual of 2.5 with
        // a reduction of 0.5 gives a '5' row of +2.5 and a '6' row of -0.5; in a suspended month
        // only the second is written.
        if (mensile && !sospeso &&
            scrivi(ctx, k->tipo, '5', ' ', '+', 0,
                   valoreTipo(ctx, *k->mensile, k->mensileSuAltriDati)) != 0)
            return 0;
        const Dec riduzione = pds::dec(busta, *k->riduzione);
        if (!riduzione.zero() && scrivi(ctx, k->tipo, '6', ' ', '-', 0, riduzione) != 0) return 0;
    }
    return 0;
}

// Finds the first row of the payslip whose code belongs to the kind. Mode 1 looks for contribution
// classes, 2 for classes of absence taken, 0 for both. The index is set only when the answer is 1,
// so callers must test the answer before using it.
int fnCercaCausaleContributiFerie(const char* causali, int* indice, char tipo, int modo) {
    static constexpr const char* CONTRIBUTI[3][2] = {
        {"FERCOH", "FERCOG"}, {"PERCOH", nullptr}, {"ALTCOH", "ALTCOG"}};
    static constexpr const char* GODUTE[3][2] = {
        {"FGOACH", "FGOACG"}, {"PGOACH", nullptr}, {"AGOACH", "AGOACG"}};
    const int k = indiceTipo(tipo);
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    for (int i = 0; i < CAUSALI; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        // A code of 0 ends the list, so rows after a gap are not seen.
        if (codice == 0) break;
        // A code without a definition is passed over; the buffer is reused, so the class is valid
        // only until the next lookup.
        if (fnCausaleEsiste(codice, definizione.data()) != 1) continue;
        const char* classe = pds::posto(definizione.data(), pds::causa::CA_CLASSE);
        for (int gruppo = 1; gruppo <= 2; ++gruppo) {
            if (modo != 0 && modo != gruppo) continue;
            for (const char* p : (gruppo == 1 ? CONTRIBUTI : GODUTE)[k]) {
                // Leave has one class per group and a null in the second place, which must be
                // skipped before the comparison. For kind 'A' in mode 2 the classes tried are
                // AGOACH and AGOACG.
                if (p != nullptr && std::memcmp(classe, p, 6) == 0) {
                    *indice = i;
                    return 1;
                }
            }
        }
    }
    return 0;
}

// Ties the payslip to the contribution slot of the opening rows, or unties it. Answers 0 when done
// or when the payslip is not concerned, -1 when its code rows cannot be read, and 1 when the
// ledger cannot be opened or rewritten.
int fnAggiornaFeperDaBusta(const char* ditta, const char* dipendente, const char* busta, char tipo,
                           int anno, int mese, int dipendenteCodice, int azione) {
    if (busta == nullptr || pds::lettera(busta, bu::BU_GENERE) != 'B' ||
        !fnNuovaGestioneFeriePermessi(anno))
        return 0;
    const int obbligo = fnAnnoObbligoContributivo(ditta, dipendente, anno, mese, 0, tipo);
    const char unitaTipo = fnUnitaTipoFeper(dipendente, tipo);
    std::vector<char> causali(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return -1;
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeperAggiornamento(ditta, libro)) return 1;

    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    // A payslip is recognised by year, month and number together, since the number alone does not
    // tell the period.
    auto nominaBusta = [&](const char* r, int i) {
        return pds::intero(r, fp::FP_ANNO_AGGIORNAMENTO, i) == annoBusta &&
               pds::intero(r, fp::FP_MESE_AGGIORNAMENTO, i) == meseBusta &&
               pds::intero(r, fp::FP_NUMERO_AGGIORNAMENTO, i) == numero;
    };
    // Empties the payment part of a slot but leaves its accrual year, by which a later call finds
    // the slot again.
    auto scollega = [](char* r, int i) {
        pds::setIntero(r, fp::FP_ANNO_AGGIORNAMENTO, 0, i);
        pds::setIntero(r, fp::FP_MESE_AGGIORNAMENTO, 0, i);
        pds::setIntero(r, fp::FP_NUMERO_AGGIORNAMENTO, 0, i);
        pds::setDec(r, fp::FP_RESIDUO_2, Dec{}, i);
        pds::setDec(r, fp::FP_IMPORTO_3, Dec{}, i);
        pds::setLettera(r, fp::FP_UNITA_SLOT, ' ', i);
    };

    // The opening residues of the ledger year up to the month.
    int meseInizio = 0, meseFine = 0, annoInizio = 0, annoFine = 0;
    fnPeriodoAnnoFeper(*libro, ditta, &meseInizio, &meseFine, &annoInizio, &annoFine, tipo, anno,
                       mese, dipendenteCodice);
    // The openings are copied out first and rewritten after the scan, so that rewriting does not
    // interfere with the sequential reads, which reuse the one buffer.
    std::vector<std::vector<char>> aperture;
    std::vector<char> r(fp::tracciato.lunghezza, 0);
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, tipo);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, dipendenteCodice);
    pds::setIntero(r.data(), fp::FP_ANNO, annoInizio);
    pds::setIntero(r.data(), fp::FP_MESE, meseInizio);
    // The lowest 16-bit number, so that no row of the starting month comes before the search key.
    pds::setIntero(r.data(), fp::FP_NUMERO, -32768);
    for (int rc = libro->leggiDaChiave(r); rc == 0; rc = libro->leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), fp::FP_FAMIGLIA) != tipo ||
            pds::intero(r.data(), fp::FP_DIPENDENTE) != dipendenteCodice)
            break;
        const int a = pds::intero(r.data(), fp::FP_ANNO);
        const int m = pds::intero(r.data(), fp::FP_MESE);
        // Stops at the end of the ledger year or after the requested month, whichever comes first.
        // With a year from 7/2023 to 6/2024 and a request for 3/2024, a row of 4/2024 ends the
        // scan. Breaking off here relies on the rows coming in order of year and month.
        if (a > annoFine || (a == annoFine && m > meseFine) || a > anno || (a == anno && m > mese))
            break;
        if (pds::lettera(r.data(), fp::FP_CODICE_MOVIMENTO) == '1') aperture.push_back(r);
    }

    for (std::vector<char>& riga : aperture) {
        char* a = riga.data();
        // Action 0 with a contribution year found ties the payslip. Another action, or a year of
        // -1, goes to the branch that unties it.
        if (azione == 0 && obbligo != -1) {
            for (int i = 0; i < SLOT; ++i) {
                if (pds::intero(a, fp::FP_ANNO_MATURAZIONE, i) != obbligo) continue;
                const int pagante = pds::intero(a, fp::FP_ANNO_AGGIORNAMENTO, i);
                // A slot already held by a payslip with a lower number is left alone and the
                // search moves on. Payslip 5 does not take over a slot held by 3, while payslip 3
                // does take one held by 5.
                if (pagante != 0 && pds::intero(a, fp::FP_NUMERO_AGGIORNAMENTO, i) < numero)
                    continue;
                int indice = 0;
                if (fnCercaCausaleContributiFerie(causali.data(), &indice, tipo, 1) == 1) {
                    const Dec pagato = pds::dec(causali.data(), cb::CB_QUANTITA, indice);
                    pds::setIntero(a, fp::FP_ANNO_AGGIORNAMENTO, annoBusta, i);
                    pds::setIntero(a, fp::FP_MESE_AGGIORNAMENTO, meseBusta, i);
                    pds::setIntero(a, fp::FP_NUMERO_AGGIORNAMENTO, numero, i);
                    pds::setDec(a, fp::FP_RESIDUO_2, pagato, i);
                    pds::setDec(a, fp::FP_IMPORTO_3,
                                pds::dec(causali.data(), cb::CB_IMPORTO, indice), i);
                    // The unit goes with a quantity, so a contribution with an amount alone leaves
                    // the slot's unit letter as it is.
                    if (!pagato.zero()) pds::setLettera(a, fp::FP_UNITA_SLOT, unitaTipo, i);
                } else {
                    scollega(a, i);
                }
                break;
            }
        } else {
            // Goes through all five slots, because the payslip may be named in more than one.
            for (int i = 0; i < SLOT; ++i)
                if (nominaBusta(a, i)) scollega(a, i);
        }
        // Each collected row is written back, changed or not. A failure stops at that row, and the
        // rows before it stay rewritten.
        if (libro->riscrivi(riga) != 0) {
            char testo[80];
            std::snprintf(testo, sizeof testo, "Errore <%d> in scrittura file: feper",
                          libro->errore());
            sbErroreBusta(CODICE_ERRORE, testo);
            return 1;
        }
    }
    return 0;
}

void fnResiduoMaturatoMeseFeper(const char* ditta, const char* dipendente, const char* busta,
                                char tipo, int anno, int mese, int dipendenteCodice,
                                const char* quantita, char* risultato) {
    // Zero is stored first, so the early returns leave a valid decimal. For the same reason the
    // result must not share its buffer with the quantity, which is read further down.
    Dec{}.salva(risultato, 7);
    if (!fnNuovaGestioneFeriePermessi(anno)) return;
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeper(libro)) return;
    char maturato[7];
    fnTotaleMovimentiAnnoFeper(nullptr, *libro, tipo, anno, mese, ditta, dipendenteCodice, 32767,
                               '5', ' ', '+', maturato, dipendente, busta);
    // Only a positive remainder is stored: 17.5 accrued less 15 gives 2.5, while 10 less 12 leaves
    // the zero set at the start.
    const Dec resto = Dec::carica(maturato, 7) - Dec::carica(quantita, 7);
    if (resto.segno() > 0) resto.salva(risultato, 7);
}

}  // namespace kal::payslip
