#include "filing_engine/tfr_funds/voci_contributo_fondo.hpp"

#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/cig/voce_recupero_2022.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/voci_fondo_solidarieta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_BUSCONFS = 1024;
// The rounding of the base to the currency's decimals.
constexpr int ARROTONDA_DECIMALI = 1;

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
    std::vector<char> r(LUNGHEZZA_BUSCONFS, 0);
    for (char genere : {'A', 'B', 'C'}) {
        int fd = -1;
        while (fnLeggiSuccessivoBusConfs(percorso, genere, busta, &fd, r.data(), 0) == 1) {
            const char* codice = r.data() + BF_CODICE;
            if (!codiceImpostato(codice) || fnIsCodiceListaL029M051(codice) != 1) continue;
            const Dec importo = decimale(r.data(), BF_IMPORTO_SECONDO);
            const Dec secondo = decimale(r.data(), BF_IMPORTO_TERZO);
            if (importo.zero() && secondo.zero()) continue;
            char base[LD], valore[LD], secondoImporto[LD];
            arrotondatoValuta(decimale(r.data(), BF_IMPORTO_PRIMO), ARROTONDA_DECIMALI)
                .salva(base, LD);
            importo.salva(valore, LD);
            secondo.salva(secondoImporto, LD);
            fnPostaVoceRecupero(parametri, mtele, secondoImporto, codice,
                                intero(r.data(), BF_ANNO_BASE), intero(r.data(), BF_MESE_BASE),
                                base, valore);
        }
        if (fd >= 0) isam::isamcl(fd);
    }
    return 0;
}

}  // namespace kal::filing
