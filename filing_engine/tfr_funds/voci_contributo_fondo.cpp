/*
 * Walks the payslip's busconfs records kind by kind, keeps those whose code passes
 * fnIsCodiceListaL029M051, and hands each one to fnPostaVoceRecupero as an item of its own,
 * without summing. The codes kept here are the ones that perCodice, in the solidarity-fund items,
 * leaves out, so the two posting paths share the archive without posting a record twice. The
 * result is 0 on every path and says nothing about whether an item was filed.
 */
#include "filing_engine/tfr_funds/voci_contributo_fondo.hpp"

#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/voce_recupero_2022.hpp"
#include "filing_engine/tfr_funds/voci_fondo_solidarieta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace bf = pds::busconfs;
using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_BUSCONFS = 1024;
// The rounding of the base to the currency's decimals.
constexpr int ARROTONDA_DECIMALI = 1;

// Blanks and NULs both count as unset, so a field that was never filled is treated like a blanked
// one.
bool codiceImpostato(const char* codice) {
    for (int i = 0; i < 4; ++i)
        if (codice[i] != ' ' && codice[i] != '\0') return true;
    return false;
}

}  // namespace

int fnPostaVociContributoFondo(const char* parametri, const char* /*recordAzienda*/,
                               const char* busta, const char* mtele) {
    if (parametri == nullptr || busta == nullptr || mtele == nullptr) return 0;
    char percorso[300];
    if (fnPathArchivioBusConfs(aziendaParametri(parametri), percorso, sizeof percorso) <= 0)
        return 0;
    std::vector<char> r(bf::tracciato.lunghezza, 0);
    // One open of the archive serves the three letters.
    int fd = -1;
    for (char genere : {'A', 'B', 'C'}) {
        for (int letto = fnLeggiPrimoBusConfs(percorso, genere, busta, &fd, r.data()); letto == 1;
             letto = fnLeggiSuccessivoBusConfs(percorso, genere, busta, &fd, r.data(), 0)) {
            const char* codice = pds::posto(r.data(), bf::BF_56);
            if (!codiceImpostato(codice) || fnIsCodiceListaL029M051(codice) != 1) continue;
            const Dec importo = pds::dec(r.data(), bf::BF_IMPORTO_SECONDO);
            const Dec secondo = pds::dec(r.data(), bf::BF_IMPORTO_TERZO);
            // A record is dropped when both amounts are zero; one with a zero amount but a second
            // amount still goes on.
            if (importo.zero() && secondo.zero()) continue;
            char base[LD];
            char valore[LD];
            char secondoImporto[LD];
            arrotondatoValuta(pds::dec(r.data(), bf::BF_IMPORTO_PRIMO), ARROTONDA_DECIMALI)
                .salva(base, LD);
            importo.salva(valore, LD);
            // The second amount is saved afresh for each record because fnPostaVoceRecupero clears
            // the buffer it is given once the item is filed.
            secondo.salva(secondoImporto, LD);
            fnPostaVoceRecupero(parametri, mtele, secondoImporto, codice,
                                pds::intero(r.data(), bf::BF_ANNO_BASE),
                                pds::intero(r.data(), bf::BF_MESE_BASE), base, valore);
        }
    }
    // The handle stays at -1 if no read opened the archive, and then there is nothing to close.
    if (fd >= 0) isam::isamcl(fd);
    return 0;
}

}  // namespace kal::filing
