/*
 * Works on the payslip's causal rows and on the "buste" archive for the additional monthly pays.
 * One path walks the employee's kind 'A' payslips of the month and turns each one's letter into a
 * positional mark in the context, through a shared walker that takes a visitor. The other path
 * edits the rows held in the context: it drops an advance row, or adds the RECTRE row with its
 * amount and percentage. The routines share state only through the context: its payslip record,
 * work record, marks and rows.
 */
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/festivita_contratto.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/tabella_cassa_edile_valida.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/mensilita_tfr/accantonamenti_ferie_permessi.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/recupero_ratei.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace bu = pds::buste;

namespace {
constexpr char LETTERE[] = "TQDSN";
}  // namespace

int fnIndiceBustaAggiuntiva(char lettera) {
    // strchr also matches the terminator of LETTERE, so without this test a null letter would
    // answer 5, one past the last mark.
    if (lettera == '\0') return -1;
    // The position in the string is the mark's index: 'T' gives 0, 'D' gives 2, 'N' gives 4.
    const char* p = std::strchr(LETTERE, lettera);
    return p == nullptr ? -1 : static_cast<int>(p - LETTERE);
}

void perOgniBustaAggiuntivaMese(isam::ArchivioAperto& buste, const char* busta,
                                const std::function<bool(const char*)>& visita) {
    // The buffer is never shorter than DIMENSIONE_RECORD, so field reads stay inside it even when
    // the archive's record is smaller; the span given to the archive keeps the archive's own
    // length.
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE})
        pds::copia(r.data(), busta, *c);
    pds::setLettera(r.data(), bu::BU_GENERE, 'A');
    // Number 0 with the rest of the key filled in starts the walk ahead of the month's numbered
    // payslips.
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* t = r.data();
        // The first record read may already belong to another employee or month, so it is tested
        // too. Key order keeps the wanted payslips together, hence the first mismatch ends the
        // walk instead of being skipped.
        if (pds::lettera(t, bu::BU_TIPO) != 'B' || pds::lettera(t, bu::BU_GENERE) != 'A' ||
            pds::intero(t, bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(t, bu::BU_MESE) != pds::intero(busta, bu::BU_MESE) ||
            pds::intero(t, bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE))
            break;
        // The visitor sees the walk's own buffer, which the next read overwrites; it must copy
        // whatever it wants to keep.
        if (!visita(t)) break;
    }
}

int fnTipiBusteAggiuntiveMese(CalcoloBustaContext* ctx) {
    // Blanking comes before the open, so a failed open leaves no marks from an earlier payslip.
    std::memset(ctx->mensilita.bustaAggiuntiva, ' ', sizeof ctx->mensilita.bustaAggiuntiva);
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return 0;
    }
    perOgniBustaAggiuntivaMese(buste, ctx->recordBusta, [ctx](const char* t) {
        const char lettera = pds::lettera(t, bu::BU_SOTTOGENERE);
        const int i = fnIndiceBustaAggiuntiva(lettera);
        // Each letter lands at its own index, so two payslips with the same letter leave one mark,
        // and a letter outside LETTERE leaves none.
        if (i >= 0) ctx->mensilita.bustaAggiuntiva[i] = lettera;
        return true;
    });
    return 0;
}

namespace {

namespace nu = pds::numerica;
namespace rcb = pds::riga_causale_busta;

}  // namespace

void sbRimuoviAnticipoMensilita(CalcoloBustaContext* ctx, int mensilita) {
    static constexpr const char* ANTICIPI[4] = {"ANTTRE", "ANTQUA", "ANTQUI", "ANTSED"};
    if (mensilita < 13 || mensilita > 16) return;
    // The pay number picks the code by offset: 15 reads entry 2, ANTQUI. The range test above
    // keeps the index inside the four entries.
    const std::string_view cercata = ANTICIPI[mensilita - 13];
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        // A row with code 0 holds no causal and is passed over.
        if (codiceRiga(ctx, n) == 0) continue;
        const char* r = riga(ctx, n);
        if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) != cercata ||
            pds::lettera(r, rcb::RCB_FLAG_PERIODO) != 'N')
            continue;
        // Compacting can move the rows after n, so the loop must not go on with its index;
        // returning here also limits the removal to one row per call.
        fnEliminaRigaCausale(ctx, n);
        sbCompattaRigheCausali(ctx);
        return;
    }
}

void sbInserisciCausaleRECTRE(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    char* lavoro = ctx->recordLavoro;
    // The numeric sheet is read into the context's work record, so whatever the caller kept there
    // is overwritten.
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(lavoro, pds::intero(busta, bu::BU_ANNO),
                                                        pds::intero(busta, bu::BU_DIPENDENTE), 1,
                                                        1) != 0)
        return;
    const core::Dec recupero = pds::dec(lavoro, nu::NU_RECUPERO_TREDICESIMA);
    if (recupero.zero()) return;
    int n = -1;
    // The row is filled in only when the insertion answers 1 and has set n; the starting value -1
    // catches an index left unset.
    if (fnInserisciCausalePersonalizzazione(ctx, "RECTRE", &n, 6) != 1 || n < 0) return;
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, recupero);
    const int codice = codiceRiga(ctx, n);
    if (codice == 0) return;
    char definizione[DIMENSIONE_RECORD] = {};
    // The percentage is copied as its 7 stored bytes, with no conversion. When the causal's
    // definition cannot be read, the row keeps its amount and the percentage the insertion gave
    // it.
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", definizione,
                                            1) == 1)
        std::memcpy(pds::posto(r, rcb::RCB_PERCENTUALE),
                    pds::posto(definizione, pds::causa::CA_PERCENTUALE_PROPOSTA), 7);
}

}  // namespace kal::payslip
