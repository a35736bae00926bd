/*
 * Follows a chain of tables to find the conventional pay of a payslip: the fund table gives a
 * code, the code a type 'C' record of tabrconv, and that record, once its contract, level kind and
 * date are accepted, leads to four amounts for the worker's level. The reader returns these in a
 * structure of its own, and the loader copies what the calculation uses into ctx->tabelle, where
 * it stays until a payslip with another fund table comes. The check walks the first part of the
 * same chain on its own, against the worker's master, and only shows messages.
 */
#include "payslip_engine/fondi/retribuzioni_convenzionali_cassa_edile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabcorcv.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tabrconv.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/retribuzioni_convenzionali_livello.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace tce = pds::tabcae;
namespace tr = pds::tabrconv;
namespace tv = pds::tabcorcv;
namespace acc = labor::accordi;

constexpr const char* ARCHIVIO_TABRCONV = "/usr/pag/base/tabrconv";

// Puts the payslip's kind and number and the fund table code above the text, so that the user can
// tell which payslip and table a message is about when many are calculated in a row.
void messaggio(const char* busta, int codiceTabella, const char* testo) {
    const std::string t =
        fmt::format("Busta : {} {}   Cassa edile : {}\n{}", pds::lettera(busta, bu::BU_GENERE),
                    pds::intero(busta, bu::BU_NUMERO), codiceTabella, testo);
    fnMessaggioBusta(0, 0, 0, 12, t.c_str());
}

}  // namespace

// The result is reset first and filled step by step, so an early return leaves whatever was set up
// to that point. The later refusals therefore reset it again before returning: code and options
// are already in it by then.
void sbLeggiRetribuzioniConvenzionali(RetribuzioniConvenzionaliCassaEdile* convenzionale,
                                      int codiceTabella, const char* /*anagrafica*/,
                                      const char* busta) {
    *convenzionale = RetribuzioniConvenzionaliCassaEdile{};
    char tabella[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(codiceTabella, tabella)) return;
    const int codice = pds::intero(tabella, tce::TCE_TABELLA_CONVENZIONALE);
    convenzionale->codice = codice;
    // The options are copied before the code is tested, so a fund table that names no conventional
    // pay table still hands back its options, with code, date and amounts empty.
    std::memcpy(convenzionale->opzioni,
                pds::posto(tabella, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE),
                sizeof convenzionale->opzioni);
    if (codice == 0) return;
    char qualifica[DIMENSIONE_RECORD] = {};
    if (!leggiQualificaBusta(busta, qualifica)) return;

    isam::ArchivioAperto archivio(ARCHIVIO_TABRCONV, 'r', 'm');
    if (!archivio) {
        sbErroreBusta(99, fmt::format("Errore <{}> in apertura archivio: {}", archivio.errore(),
                                      ARCHIVIO_TABRCONV)
                              .c_str());
        *convenzionale = RetribuzioniConvenzionaliCassaEdile{};
        return;
    }
    // The buffer is both key and result: type and code are set in a zeroed record, and the exact
    // read fills the rest. A nonzero return is shown as an error here, while the check further
    // down passes over it silently.
    std::vector<char> r(tr::tracciato.lunghezza, '\0');
    pds::setLettera(r.data(), tr::TR_TIPO, 'C');
    pds::setIntero(r.data(), tr::TR_CODICE, codice);
    if (const int rc = archivio.leggiEsatto(r); rc != 0) {
        sbErroreBusta(
            99, fmt::format("Errore <{}> in lettura archivio: {}", rc, ARCHIVIO_TABRCONV).c_str());
        *convenzionale = RetribuzioniConvenzionaliCassaEdile{};
        return;
    }
    // The comparison uses the contract and level kind stored on the payslip, not those of the
    // master, so a payslip keeps its own terms if the worker's contract has changed since.
    const int contratto = pds::intero(busta, bu::BU_CONTRATTO_NUMERO);
    const char livello = pds::lettera(busta, bu::BU_LIVELLO);
    if (pds::intero(r.data(), tr::TR_CONTRATTO) != contratto ||
        pds::lettera(r.data(), tr::TR_LIVELLO) != livello) {
        messaggio(busta, codiceTabella,
                  "Il contratto agganciato alla busta non coincide con quello della Tabella "
                  "retribuzioni convenzionali.");
        *convenzionale = RetribuzioniConvenzionaliCassaEdile{};
        return;
    }
    const int32_t decorrenza = pds::data(r.data(), tr::TR_DECORRENZA);
    const int32_t inizioMese =
        core::numeroGiorno(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE), 1);
    // The date is held against the first day of the payslip's month. For March 2024 a date of 1
    // March 2024 or later is accepted and 29 February 2024 is refused; a date of zero counts as no
    // values at all.
    if (decorrenza == 0 || decorrenza < inizioMese) {
        messaggio(busta, codiceTabella,
                  "Non esistono valori convenzionali validi per lo sviluppo della contribuzione "
                  "cassa edile.");
        *convenzionale = RetribuzioniConvenzionaliCassaEdile{};
        return;
    }
    convenzionale->data = decorrenza;
    // The amounts of the payslip's contract level, the apprentices' levels for an apprentice.
    acc::StrutturaArchTabco s;
    // The structure must be initialised before the call that sets archive path, contract and level
    // in it; level number and text are then added by hand.
    acc::sbInizializzaStruttura_ArchTabcoW32(&s);
    acc::sbImpostaStruttura_ArchTabcoW32(
        &s, "/usr/pag/base", '2', contratto, livello,
        pds::lettera(qualifica, pds::tabqu::TQ_66) == 'A' ? 'A' : 'N');
    const int progressivo = pds::intero(busta, bu::BU_PROGRESSIVO_LIVELLO);
    s.Progressivo = progressivo;
    // With no level number the level text goes into the structure. The field is first filled with
    // blanks and the copy is cut at its size, so a short text is padded and a long one cannot
    // overrun it.
    if (progressivo == 0) {
        const std::string_view testo = pds::testo(busta, bu::BU_LIVELLO_QUALIFICA);
        std::memset(s.TestoLivello, ' ', sizeof s.TestoLivello);
        std::memcpy(s.TestoLivello, testo.data(), std::min(testo.size(), sizeof s.TestoLivello));
    }
    std::vector<char> buffer(tv::tracciato.lunghezza, '\0');
    // Only a return of 1 writes the four amounts. With another result they keep their initial
    // state, while code, options and date stay as set above.
    if (acc::fnLetturaBufferLivelloCassaEdileW32(&s, codice, progressivo, buffer.data()) == 1)
        for (int i = 0; i < 4; ++i)
            valori::scrivi(convenzionale->importi[i], pds::dec(buffer.data(), tv::TV_IMPORTI, i));
}

// The fund table code is stored as the key even when the reading came back empty. A table that was
// refused is thus not read again, nor its message repeated, until a different table code comes in;
// the return value then rests on the stored code. A payslip without a fund table returns before
// the stored values are touched.
bool fnCaricaRetribuzioneConvenzionaleCassaEdile(CalcoloBustaContext* ctx) {
    TabellePeriodo& t = ctx->tabelle;
    const int tabella = pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE);
    if (tabella == 0) return false;
    if (t.tabellaConvenzionaleCaricata != tabella) {
        RetribuzioniConvenzionaliCassaEdile c;
        sbLeggiRetribuzioniConvenzionali(&c, tabella, ctx->anagraficaDipendente, ctx->recordBusta);
        t.tabellaConvenzionaleCaricata = tabella;
        t.codiceRetribuzioneConvenzionale = c.codice;
        // Of the five options only the last is kept, and of the four amounts only the first. The
        // amount is copied as raw bytes for the length of the context's field, so both fields must
        // share one encoding.
        t.opzioneRetribuzioneConvenzionale = c.opzioni[4];
        std::memcpy(t.retribuzioneOrariaConvenzionale, c.importi[0],
                    sizeof t.retribuzioneOrariaConvenzionale);
    }
    return t.codiceRetribuzioneConvenzionale != 0;
}

// The two conditions are tested one after the other with no return between them, so a single call
// can show both messages. Nothing is written to the context.
void sbControllaRetribuzioniConvenzionaliCassaEdile(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    char tabella[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), tabella)) return;
    const int codice = pds::intero(tabella, tce::TCE_TABELLA_CONVENZIONALE);
    if (codice == 0) return;
    isam::ArchivioAperto archivio(ARCHIVIO_TABRCONV, 'r', 'm');
    if (!archivio) return;
    std::vector<char> r(tr::tracciato.lunghezza, '\0');
    pds::setLettera(r.data(), tr::TR_TIPO, 'C');
    pds::setIntero(r.data(), tr::TR_CODICE, codice);
    if (archivio.leggiEsatto(r) != 0) return;
    // The worker's contract code is kept as the same two-byte integer the table holds.
    if (std::memcmp(pds::posto(r.data(), tr::TR_CONTRATTO),
                    pds::posto(anagrafica, pds::dip::DIP_CONTRATTO),
                    tr::TR_CONTRATTO.lunghezza) != 0 ||
        pds::lettera(r.data(), tr::TR_LIVELLO) != pds::lettera(anagrafica, pds::dip::DIP_LIVELLO))
        fnMessaggioBusta(0, 0, 0, 12,
                         "Il contratto agganciato al dipendente non coincide con quello della "
                         "Tabella retribuzioni convenzionali.");
    const int32_t decorrenza = pds::data(r.data(), tr::TR_DECORRENZA);
    // The limit here is the payslip's date, not the first of its month as in the reader. With a
    // payslip dated 31 March 2024 and a table date of 15 March 2024 this warns, although the
    // reader accepts the values for March.
    if (decorrenza == 0 || decorrenza < pds::data(busta, bu::BU_DATA))
        fnMessaggioBusta(0, 0, 0, 12,
                         "Non esistono valori convenzionali validi alla data odierna per lo "
                         "sviluppo della contribuzione cassa edile.");
}

}  // namespace kal::payslip
