/*
 * Takes the year-end adjustment off an earlier payslip or moves it to the current one, and works
 * out the marks that go with it. The two functions that change an earlier payslip stand it in the
 * context in place of the current one, clear its adjustment fields and logged figures, have its
 * pay items worked out again and store those items. The swap is undone when a guard object is
 * destroyed, and only then do the caller's buffers hold the new records. The remaining functions
 * set the current payslip's adjustment mark, test the marks of a month's payslips and look for an
 * earlier tax refund.
 */
#include "payslip_engine/imposta/conguaglio_fine_anno.hpp"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/imposta/compagni_busta.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/imposta/netto_busta.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
using core::Dec;

// The calculation-log fields of the adjustment cleared in the stored log of a payslip that gives
// it up.
constexpr int LOG_IMPOSTA_CONGUAGLIO = 209;
// Six of these numbers are the character codes of the letters in COLONNE_PROGRESSIVI: 'Q' is 81,
// '.' 46, 'Z' 90, 'V' 86, ',' 44 and the backslash 92. A column added to one list therefore needs
// a look at the other.
constexpr int LOG_CONGUAGLIO_RIMOSSO[] = {34, 35, 36, 37, 38, 347, 92, 44, 81, 86, 90, 46};
// The progressive-figure columns of the adjustment: taxable income, exempt amounts, assistance
// contributions, reductions, deductible charges and the backslash column.
constexpr char COLONNE_PROGRESSIVI[] = {'Q', '.', 'Z', 'V', ',', '\\'};
constexpr int GRUPPO_CONGUAGLIO = 3;

// Zeroes every repetition of each field, so a field that occurs several times in the record keeps
// no old amount in its later positions. It writes decimals only; integer and letter fields need
// their own setters.
void azzera(char* record, std::initializer_list<const pds::Campo*> campi) {
    for (const pds::Campo* c : campi)
        for (int i = 0; i < c->ripetizioni; ++i)
            pds::setDec(record, *c, Dec{}, i);
}

// The format must hold exactly one %d, for the code. A text longer than 119 characters is cut by
// snprintf rather than overrunning the buffer.
void errore(const char* formato, int codice) {
    char testo[120];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

// An earlier payslip of the month standing in the context while its adjustment items are worked
// out again: its image, new-adjustment data and companions take the place of the current
// payslip's, and its stored pay items fill the rows. On leaving, its records go back into the
// caller's buffers and the current payslip, its companions and rows return as they were.
class BustaPrecedenteInContesto {
    // The stored records are shorter than the context slots, which also hold work areas. The
    // earlier payslip is copied in and out by these lengths, while the current one is saved and
    // put back by the full slot size.
    static constexpr std::size_t LUNGHEZZA_BUSTA = bu::tracciato.lunghezza;
    static constexpr std::size_t LUNGHEZZA_CONGUAGLIO = ab::tracciato.lunghezza;

  public:
    // The initialisers take the copies of the current payslip, its adjustment data and its rows
    // before the body clears the slots. The buffers passed in must not be the context's own slots,
    // as these are zeroed before the buffers are read.
    BustaPrecedenteInContesto(CalcoloBustaContext* ctx, char* busta, char* nuovoConguaglio,
                              char* datiSBuste, char* datiBusteCE)
        : ctx_(ctx),
          busta_(busta),
          nuovoConguaglio_(nuovoConguaglio),
          corrente_(ctx->recordBusta, ctx->recordBusta + host::DIMENSIONE_SLOT),
          conguaglioCorrente_(ctx->datiNuovoConguaglio,
                              ctx->datiNuovoConguaglio + host::DIMENSIONE_SLOT),
          righe_(reinterpret_cast<const char*>(ctx->righeCausali),
                 reinterpret_cast<const char*>(ctx->righeCausali) + sizeof ctx->righeCausali),
          rbuste_(host::DIMENSIONE_RBUSTE, '\0'),
          sbuste_(ctx->datiSBuste),
          bustece_(ctx->datiBusteCE),
          rbusteCorrente_(ctx->recordRBuste) {
        // The slots' work areas past the stored records start empty for the earlier payslip.
        std::memset(ctx->recordBusta, 0, host::DIMENSIONE_SLOT);
        std::memset(ctx->datiNuovoConguaglio, 0, host::DIMENSIONE_SLOT);
        std::memcpy(ctx->recordBusta, busta, LUNGHEZZA_BUSTA);
        std::memcpy(ctx->datiNuovoConguaglio, nuovoConguaglio, LUNGHEZZA_CONGUAGLIO);
        // The companion buffers are lent, not copied: whatever is written through these context
        // pointers lands at once in the caller's buffers. They must therefore outlive this object.
        ctx->datiSBuste = datiSBuste;
        ctx->datiBusteCE = datiBusteCE;
        // This companion has no buffer from the caller, so a zeroed one owned by the object stands
        // in and is dropped with it.
        ctx->recordRBuste = rbuste_.data();
    }
    // Its stored companions and pay items into the context; 0 read.
    int carica(char* altriDati) { return fnCaricaDatiCompagniBusta(ctx_, altriDati, 1); }
    // The order matters: the slots are first copied out to the caller, then overwritten with the
    // saved current payslip. The reverse would hand the caller the current payslip's data. It also
    // runs when carica has failed, so the context is put back on early returns too.
    ~BustaPrecedenteInContesto() {
        std::memcpy(busta_, ctx_->recordBusta, LUNGHEZZA_BUSTA);
        std::memcpy(nuovoConguaglio_, ctx_->datiNuovoConguaglio, LUNGHEZZA_CONGUAGLIO);
        std::memcpy(ctx_->recordBusta, corrente_.data(), corrente_.size());
        std::memcpy(ctx_->datiNuovoConguaglio, conguaglioCorrente_.data(),
                    conguaglioCorrente_.size());
        std::memcpy(reinterpret_cast<char*>(ctx_->righeCausali), righe_.data(), righe_.size());
        ctx_->datiSBuste = sbuste_;
        ctx_->datiBusteCE = bustece_;
        ctx_->recordRBuste = rbusteCorrente_;
    }
    // A copy would run the restore a second time, over whatever the context held by then.
    BustaPrecedenteInContesto(const BustaPrecedenteInContesto&) = delete;
    BustaPrecedenteInContesto& operator=(const BustaPrecedenteInContesto&) = delete;

  private:
    CalcoloBustaContext* ctx_;
    char* busta_;
    char* nuovoConguaglio_;
    // The rows are kept as raw bytes and put back with memcpy, so the row type must stay trivially
    // copyable: no strings, vectors or owning pointers in it.
    const std::vector<char> corrente_, conguaglioCorrente_, righe_;
    std::vector<char> rbuste_;
    char* sbuste_;
    char* bustece_;
    char* rbusteCorrente_;
};

// A letter field counts as blank both when written as a space and when the record was zero-filled.
bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

}  // namespace

// Despite the verb in the name, it deletes the field `campo` from the stored log of `busta`, and
// returns the result of that deletion.
int fnScriviLogBustaConguaglio(CalcoloBustaContext* ctx, const char* busta, int campo) {
    return calclog::cancella_campo_db_log(fnLogCalcoliContesto(ctx), busta, campo);
}

// Works on whatever payslip stands in the context, so for an earlier one the swap must already be
// in force. The carried adjustment is taken from the record after sbConguagliaUDATT has run, and
// the totals are rounded last, once the rows and withholdings are settled.
void sbRipristinaCausaliConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                   char* /*datiBusteCE*/, int /*valore*/) {
    char* busta = ctx->recordBusta;
    char* conguaglio = ctx->datiNuovoConguaglio;
    sbConguagliaUDATT(ctx, busta, conguaglio);
    sbImpostaRigaRIMDTL(ctx, busta, pds::posto(conguaglio, ab::AB_NC_CONGUAGLIO_PORTATO));
    sbAllineaCampiImpostaBusta(ctx);
    sbCalcolaCausaliRitenuteAddizionali(ctx, altriDati, datiSBuste);
    sbArrotondaTotaliBusta(ctx);
}

// Returns 0 when the adjustment is removed, 1 when the employee's record or the payslip's
// companions cannot be read. The changed payslip and new-adjustment record reach `busta` and
// `nuovoConguaglio` only on return, when the guard is destroyed.
int sbRimuoviConguaglioBustaPrecedente(CalcoloBustaContext* ctx, char* busta, char* nuovoConguaglio,
                                       char* altriDati, char* datiSBuste, char* datiBusteCE,
                                       int valore) {
    // The copy is taken before any field is cleared, so it holds the payslip as received. If the
    // archive cannot be created the removal goes on without a copy.
    if (fnCreaArchivioVarbu() == 0) fnSalvaCopiaBustaVarbu(ctx, busta);
    std::vector<char> scheda(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE),
            labor::files::MODO_LEGGI, 0) != 0)
        return 1;

    // From here to the return the context is the earlier payslip. Changes must go through the
    // slots `b` and `nc`: anything written directly to `busta` or `nuovoConguaglio` would be
    // overwritten when the guard copies the slots back.
    BustaPrecedenteInContesto precedente(ctx, busta, nuovoConguaglio, datiSBuste, datiBusteCE);
    if (precedente.carica(altriDati) != 0) return 1;
    char* b = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, ' ');
    pds::setLettera(b, bu::BU_LETTERA_CONGUAGLIO_2, ' ');
    pds::setLettera(b, bu::BU_NON_ATTIVO, 'N');
    pds::setLettera(b, bu::BU_FLAG_TIPO_CONGUAGLIO, ' ');
    pds::setLettera(b, bu::BU_SOSPENSIONE_220, ' ');
    azzera(b, {&bu::BU_IMPONIBILE_ADDIZIONALI,
               &bu::BU_CONGUAGLIO_PORTATO,
               &bu::BU_SALDO_CONGUAGLIO,
               &bu::BU_ECCEDENZA_FASCIA_ANNUA,
               &bu::BU_CONGUAGLIO_DATI_INPS,
               &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
               &bu::BU_ADDIZIONALE_REGIONALE,
               &bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA,
               &bu::BU_ADDIZIONALE_COMUNALE,
               &bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA,
               &bu::BU_ACCONTO_COMUNALE_CESSAZIONE,
               &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE,
               &bu::BU_ADDIZIONALE_COMUNALE_SOSPESA,
               &bu::BU_ADDIZIONALE_REGIONALE_SOSPESA,
               &bu::BU_IMPOSTA_ANNUA,
               &bu::BU_1132,
               &bu::BU_1560,
               &bu::BU_FISCALE_1377,
               &bu::BU_CREDITO_RIMBORSATO,
               &bu::BU_IRPEF_ASSORBITA_CREDITO});
    sbAzzeraContributoAggiuntivoAnnuo(b);
    fnScriviLogBustaConguaglio(ctx, b, LOG_IMPOSTA_CONGUAGLIO);

    // The days are an integer field, so they are cleared apart from the decimal amounts that
    // azzera handles.
    pds::setIntero(nc, ab::AB_NC_GIORNI_CONGUAGLIO, 0);
    azzera(nc, {&ab::AB_NC_RITENUTE_ALTRI_RAPPORTI, &ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI,
                &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI, &ab::AB_NC_ONERI_DEDUCIBILI_ANNUI,
                &ab::AB_NC_IMPONIBILE_ALTRI_RAPPORTI, &ab::AB_NC_IMPOSTA_NETTA, &ab::AB_NC_NETTO,
                &ab::AB_NC_IMPONIBILE_CONGUAGLIO, &ab::AB_NC_REDDITO_NETTO_ONERI,
                &ab::AB_NC_IMPOSTA_LORDA_ANNUA, &ab::AB_NC_RITENUTE_ANNUE,
                &ab::AB_NC_IMPOSTA_NETTA_ANNUA, &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA,
                &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT, &ab::AB_NC_CONGUAGLIO_PORTATO,
                &ab::AB_NC_SALDO_CONGUAGLIO, &ab::AB_NC_ONERI_DEDUCIBILI_NOTAX,
                &ab::AB_NC_REDDITO_ABITAZIONE_NOTAX});
    sbAzzeraCampiGruppoBusta(nc, ctx->datiSBuste, GRUPPO_CONGUAGLIO);
    azzera(nc, {&ab::AB_NC_TOTALE_DETRAZIONI_ANNUE,
                &ab::AB_NC_NOTAX_BASE,
                &ab::AB_NC_NOTAX_AGGIUNTIVA,
                &ab::AB_NC_DEDUZIONE_NOTAX,
                &ab::AB_NC_PERCENTUALE_NOTAX,
                &ab::AB_NC_ESENTE_CONGUAGLIO,
                &ab::AB_NC_REDDITO_CONTRIBUTO_SOLIDARIETA,
                &ab::AB_ONERI_DEDUCIBILI_PREC,
                &ab::AB_CONTRIBUTI_ASSISTENZA_PREC,
                &ab::AB_NC_ULTERIORE_DEDUZIONE,
                &ab::AB_NC_CONTRIBUTO_SOLIDARIETA_VERSATO,
                &ab::AB_NC_ESENTE_OLTRE_LIMITE,
                &ab::AB_NC_ONERI_DETRAIBILI_ANNUI,
                &ab::AB_NC_ONERI_DATI_SUPPLEMENTARI,
                &ab::AB_NC_TETTO_NOTAX,
                &ab::AB_NC_CONTRIBUTI_ASSISTENZA,
                &ab::AB_NC_CONGUAGLIO_2033,
                &ab::AB_NC_CONGUAGLIO_1958,
                &ab::AB_NC_CONGUAGLIO_2001,
                &ab::AB_NC_CONGUAGLIO_2014,
                &ab::AB_NC_BONUS_RIPROPORZIONATO});
    // The context pointer now leads to the caller's `datiSBuste`, so these zeros are written
    // straight into that buffer.
    azzera(
        ctx->datiSBuste,
        {&sb::SB_IMPONIBILE_FISCALE_ANNO, &sb::SB_RITENUTE_ANNO, &sb::SB_DETRAZIONI_ONERI,
         &sb::SB_CONGUAGLIO_719, &sb::SB_ULTERIORE_DETRAZIONE_ANNUA,
         &sb::SB_CREDITO_CUNEO_CONGUAGLIO, &sb::SB_CREDITO_DA_RECUPERARE, &sb::SB_CREDITO_EROGATO,
         &sb::SB_CONGUAGLIO_882, &sb::SB_CONGUAGLIO_896, &sb::SB_CREDITO_RESIDUO_RECUPERATO});
    for (int campo : LOG_CONGUAGLIO_RIMOSSO)
        fnScriviLogBustaConguaglio(ctx, b, campo);

    // The log binding is taken while the earlier payslip stands in the context, and the same one
    // serves the calls before and after the recalculation. The adjustment's fields are deleted
    // from the log before the backup call, not after it.
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx);
    calclog::backup_db_log(log, b, 0);
    sbRipristinaCausaliConguaglio(ctx, altriDati, ctx->datiSBuste, ctx->datiBusteCE, valore);
    // The re-set items are stored with the payslip.
    fnScriviRecordCausaliBusta(ctx, 1);
    // The guard does not swap the company record, so the number passed is that of the company
    // already in the context.
    calclog::riporta_db_log(log, b, 0, 0, pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA));
    return 0;
}

// Moves the adjustment mark from the earlier payslip to the current one, then clears and stores
// the earlier one. Returns 1, with a message, if the payslip archive cannot be opened or
// rewritten, and 1 if the companions cannot be loaded.
int sbSpostaConguaglioSuBustaAggiuntiva(CalcoloBustaContext* ctx, char* busta,
                                        char* nuovoConguaglio, char* altriDati, char* datiSBuste,
                                        char* datiBusteCE) {
    // The marks go on the current payslip before the swap, so they are part of the image the guard
    // saves and puts back. Set inside the block below, they would fall on the earlier payslip
    // instead.
    pds::setLettera(ctx->recordBusta, bu::BU_CONGUAGLIO_FISCALE, 'C');
    pds::setLettera(ctx->recordBusta, bu::BU_LETTERA_CONGUAGLIO_2,
                    pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2));
    // Opened before the earlier payslip is touched, so a failed open leaves its fields and rows as
    // they were.
    isam::ArchivioAperto buste("buste", 'u', 'm');
    if (!buste) {
        errore("Errore <%d> in apertura archivio: buste", buste.errore());
        return 1;
    }
    {
        // The block ends the guard's life before the rewrite below. Its destructor is what copies
        // the recalculated record into `busta`; without the inner block the old image would be
        // written to the archive.
        BustaPrecedenteInContesto precedente(ctx, busta, nuovoConguaglio, datiSBuste, datiBusteCE);
        if (precedente.carica(altriDati) != 0) return 1;
        char* b = ctx->recordBusta;
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, ' ');
        sbAzzeraCampiFiscaliBusta(ctx);
        const LogCalcoliBinding log = fnLogCalcoliContesto(ctx);
        for (char colonna : COLONNE_PROGRESSIVI) {
            // The column function gets a pointer to a copy and may change the letter; the log
            // field deleted is the one the letter has after the call. The cast keeps a character
            // above 127 from becoming a negative field number.
            char c = colonna;
            fnColonnaProgressiviPerCessazione(ctx, &c);
            calclog::cancella_campo_log(log, static_cast<unsigned char>(c));
        }
        sbRipristinaCausaliConguaglio(ctx, altriDati, ctx->datiSBuste, ctx->datiBusteCE, 0);
        fnScriviRecordCausaliBusta(ctx, 1);
    }
    // The length comes from the open archive, so `busta` must hold at least one whole archive
    // record.
    if (const int rc = buste.riscrivi(
            std::span<const char>(busta, static_cast<std::size_t>(buste.lunghezzaRecord())));
        rc != 0) {
        errore("Errore <%d> in aggiornamento archivio: buste", rc);
        return 1;
    }
    // Reached only after the payslip has been rewritten; both buffers already carry the values the
    // guard copied out of the context.
    labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio, 3, 0);
    return 0;
}

void sbImpostaMarcaConguaglio(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseDitta = pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO);
    // A company month of 0 means December: with 0, a payslip of month 12 is marked and one of
    // month 11 is not. With company month 11, the November payslip is marked and the December one
    // is not.
    if (mese == meseDitta || (meseDitta == 0 && mese == 12)) {
        pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, 'C');
        return;
    }
    pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, ' ');
    // Outside the adjustment month the context's signs and amount are cleared along with the mark,
    // so nothing from an earlier calculation is carried on. In the adjustment month they are left
    // as they stand.
    ctx->segnoConguaglioFiscale = ' ';
    ctx->segnoConguaglioPrevidenziale = ' ';
    ctx->terzoSegnoConguaglio = ' ';
    Dec{}.salva(ctx->importoConguaglio, 7);
}

// Returns 0 only if `chiave` is of kind 'B' and its month has at least one payslip of kind 'A',
// all of them with an adjustment mark. Returns 1 for another kind, for no such payslip or for one
// without the mark, and -1 if the archive cannot be opened. The employee in `chiave` plays no
// part.
int fnControllaCassa_Competenza(const char* chiave) {
    if (pds::lettera(chiave, bu::BU_GENERE) != 'B') return 1;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        errore("Errore <%d> in apertura archivio: buste", buste.errore());
        return -1;
    }
    const int anno = pds::intero(chiave, bu::BU_ANNO);
    const int mese = pds::intero(chiave, bu::BU_MESE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    // Employee 0 and number 0 make a starting key below the real payslips, so the reading covers
    // the year's employees from the first.
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, 0);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, 'A');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    bool trovate = false;
    for (int rc = buste.leggiDaChiave(r); rc == 0 && pds::lettera(r.data(), bu::BU_TIPO) == 'B' &&
                                          pds::intero(r.data(), bu::BU_ANNO) == anno;
         rc = buste.leggiSuccessivo(r)) {
        // Another month or kind is skipped rather than ending the loop, because payslips of the
        // wanted month can still follow under later employees.
        if (pds::intero(r.data(), bu::BU_MESE) != mese ||
            pds::lettera(r.data(), bu::BU_GENERE) != 'A')
            continue;
        trovate = true;
        // One unmarked payslip settles the answer, so the remaining records need not be read.
        if (vuoto(pds::lettera(r.data(), bu::BU_CONGUAGLIO_FISCALE))) return 1;
    }
    return trovate ? 0 : 1;
}

}  // namespace kal::payslip

namespace kal::payslip {

void sbCercaResiduoImposta(CalcoloBustaContext* ctx) {
    // The tax refund of 2000 (the "RESIMP" item) was paid from September 2000 once: an earlier
    // base payslip that paid it keeps the item off the later ones.
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, pds::buste::BU_ANNO);
    // In the refund year itself the search is bounded by the current payslip's month, kind and
    // number. For a payslip of a later year, say March 2001, the bound is month 12, so the refund
    // year is searched through December.
    const bool stessoAnno = anno == ANNO_RESTITUZIONE_IMPOSTE;
    bool trovato = false;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        ANNO_RESTITUZIONE_IMPOSTE, MESE_RESTITUZIONE_IMPOSTE,
        pds::intero(busta, pds::buste::BU_DIPENDENTE), "B", stessoAnno ? -1 : 0,
        stessoAnno ? pds::intero(busta, pds::buste::BU_MESE) : 12,
        pds::lettera(busta, pds::buste::BU_GENERE), pds::intero(busta, pds::buste::BU_NUMERO), 0,
        [](char* letta, void* dati) {
            // The lambda captures nothing, so the result travels through `dati`, which points to
            // `trovato`. It returns 2 once the item is found with an amount, and 1 for a payslip
            // whose items cannot be read or whose amount is zero.
            char causali[DIMENSIONE_RECORD];
            char importo[7] = {};
            if (labor::files::fnLAVLeggiRecordCausaleW32(letta, causali, 1, 0) != 0) return 1;
            labor::files::fnLAVLeggiImportoCausaleW32(causali, importo, "RESIMP", 0);
            // An item present with a zero amount does not count as a refund paid.
            if (core::Dec::carica(importo, 7).zero()) return 1;
            *static_cast<bool*>(dati) = true;
            return 2;
        },
        &trovato);
    // The sign is written on both outcomes, so a value left by an earlier payslip does not
    // survive: 'G' when the refund was found, 'R' when it was not.
    ctx->progressivi.segnoImponibileResiduo = trovato ? 'G' : 'R';
}

}  // namespace kal::payslip
