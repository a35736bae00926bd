/*
 * Keeps the table of residual groups, turns a group into text and writes residual quantities as
 * pay item rows of a payslip. The table is shared by the whole process, while the rows belong to
 * the context passed in. A row is reused when its item matches, otherwise the first free one is
 * taken, and the rows are compacted after each change.
 */
#include "payslip_engine/righe_residui.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/definizioni_causali.hpp"
#include "payslip_engine/righe_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr std::size_t LUNGHEZZA_DESCRIZIONE = 256;

}  // namespace

GruppoResidui* gruppiResidui() {
    static GruppoResidui gruppi[GRUPPI_RESIDUI];
    return gruppi;
}

void sbDescrizioneResiduiAnni(int gruppo, const char* unita, char* testo) {
    std::string descrizione;
    if (gruppo >= 0 && gruppo < GRUPPI_RESIDUI) {
        const char* parole = std::strcmp(unita, "ore") == 0 ? "ore residue" : "giorni residui";
        // The years must be filled from the front, because the first zero year ends the list.
        for (const auto& a : gruppiResidui()[gruppo].anni) {
            if (a.anno == 0) break;
            char parte[80];
            std::snprintf(parte, sizeof parte, "da %12s %s %04d", a.quantita.testo(2).c_str(),
                          parole, a.anno);
            descrizione += parte;
        }
    }
    // The caller's buffer must hold 256 bytes. A part in days takes 35 characters when the
    // quantity fits its width of 12, so seven parts make 245 and an eighth is cut at 255. A group
    // out of range gives an empty text.
    const std::size_t n = std::min(descrizione.size(), LUNGHEZZA_DESCRIZIONE - 1);
    std::memcpy(testo, descrizione.data(), n);
    testo[n] = '\0';
}

// Returns 1 only when a row was added. With 16 already on the row, a call with 16 changes nothing
// and one with 20 rewrites it; both return 0. A zero or negative quantity leaves an existing row
// alone.
int fnImpostaRigaResiduo(CalcoloBustaContext* ctx, const char* personalizzazione, char tipoRiga,
                         const char* quantita, const char* unitario) {
    const Dec q = Dec::carica(quantita, 7);
    if (q <= Dec{}) return 0;
    const std::string_view nome(personalizzazione, strnlen(personalizzazione, 6));
    int n = -1;
    for (int i = 0; i < RIGHE && n < 0; ++i) {
        const char* r = riga(ctx, i);
        if (codiceRiga(ctx, i) > 0 && pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, nome) &&
            (unitario == nullptr ||
             pds::dec(r, rcb::RCB_IMPORTO_UNITARIO) == Dec::carica(unitario, 7)))
            n = i;
    }
    int esito = 0;
    if (n < 0) {
        for (int i = 0; i < RIGHE && n < 0; ++i)
            if (codiceRiga(ctx, i) <= 0) n = i;
        if (n < 0) return 0;
        esito = 1;
    } else if (pds::dec(riga(ctx, n), rcb::RCB_ORE) == q) {
        return 0;
    }

    // Happens before the definition is checked, so an item excluded from this type of payslip also
    // loses the row it had.
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    const std::string cercato(nome);
    if (fnLeggiCausalePersonalizzazione(cercato.c_str(), definizione) != 1 ||
        fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) {
        // The cleared row must not stay between used ones.
        sbCompattaRigheCausali(ctx);
        return 0;
    }
    char* r = riga(ctx, n);
    scriviParola(r, rcb::RCB_CODICE, pds::intero(definizione, ca::CA_CODICE));
    pds::setLettera(r, rcb::RCB_TIPO, tipoRiga);
    pds::setLettera(r, rcb::RCB_TIPO_CALCOLO, pds::lettera(definizione, ca::CA_TIPO_CALCOLO));
    pds::setLettera(r, rcb::RCB_UNITA, pds::lettera(definizione, ca::CA_UNITA));
    std::memcpy(pds::posto(r, rcb::RCB_DESCRIZIONE), pds::posto(definizione, ca::CA_DESCRIZIONE),
                rcb::RCB_DESCRIZIONE.lunghezza);
    fnCaricaRigaCausale(ctx, n, definizione);
    // Written after fnCaricaRigaCausale, so that loading the definition cannot replace the
    // quantity or the unit amount.
    pds::setDec(r, rcb::RCB_ORE, q);
    if (unitario != nullptr) pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::carica(unitario, 7));
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    // Compaction can move rows, so r and n must not be used after it.
    sbCompattaRigheCausali(ctx);
    return esito;
}

}  // namespace kal::payslip
