#include "filing_desk/core/viste_codici.hpp"

#include <string_view>

#include "filing_desk/core/viste_lavoratori.hpp"
#include "platform/descriptors/base/tabcld.hpp"
#include "platform/descriptors/base/tqual.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tipol.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

// The start key of each list: the record kind (the section letter of a qualification) and the
// code field, as long as the list's key buffer; the code cut from the chosen record is as long
// as the input (a worker type takes two characters of its three).
struct ListaCodici {
    std::string_view vista;
    std::string_view tipo;
    const pds::Campo& campoTipo;
    const pds::Campo& campoCodice;
    std::size_t lunghezzaChiave;
    std::size_t lunghezzaCodice;
    bool tipoContribuzione;  // the two description lines joined by the contribution-type filter
};

const ListaCodici LISTE[] = {
    {"unitquv1", "A", pds::tqual::TQL_TIPO, pds::tqual::TQL_CATEGORIA, 128, 1, false},
    {"unitquv2", "B", pds::tqual::TQL_TIPO, pds::tqual::TQL_CATEGORIA, 128, 1, false},
    {"unitquv3", "C", pds::tqual::TQL_TIPO, pds::tqual::TQL_CATEGORIA, 128, 1, false},
    {"unicldv1", "A", pds::tabcld::TABCLDTREC, pds::tabcld::TABCLDCOD, 512, 2, true},
    {"lavtipv1", "L", pds::tipol::TIPOL_TREC, pds::tipol::TIPOL_COD, 2048, 2, false},
};

}  // namespace

int fnScegliCodiceTabella(const std::string& vista, std::string& codice) {
    for (const ListaCodici& l : LISTE) {
        if (l.vista != vista) continue;
        std::string chiave(l.lunghezzaChiave, ' ');
        pds::setTesto(chiave.data(), l.campoTipo, l.tipo);
        pds::setTesto(chiave.data(), l.campoCodice,
                      std::string_view(codice).substr(0, l.lunghezzaCodice));
        ui::VistaTabella lista;
        cFiltraTipoContrib filtro;
        if (l.tipoContribuzione) lista.ImpostaFiltro(&filtro);
        const int esito = lista.Mostra(vista, "", chiave, "", 1);
        if (esito == 0)
            codice = std::string(pds::testo(chiave.data(), l.campoCodice).substr(0, l.lunghezzaCodice));
        return esito;
    }
    return -1;
}

int fnScegliPosizioneInps(int32_t codiceAzienda, std::string& matricola) {
    namespace in = pds::inps;
    std::string chiave(2048, ' ');
    pds::setTesto(chiave.data(), in::IN_TIPO, "A");
    pds::setIntero(chiave.data(), in::IN_DITTA, codiceAzienda);
    pds::setIntero(chiave.data(), in::IN_NUMERO, 0);
    pds::setTesto(chiave.data(), in::IN_CODICE, matricola);
    ui::VistaTabella lista;
    const int esito =
        lista.Mostra("lavinpv1", env::percorsoReale("/usr/pag/base/inps"), chiave, "", 1);
    if (esito == 0) matricola = std::string(pds::testo(chiave.data(), in::IN_CODICE));
    return esito;
}

}  // namespace kal::desk
