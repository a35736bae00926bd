#include "filing_desk/core/viste_codici.hpp"

#include <string_view>

#include "filing_desk/core/viste_lavoratori.hpp"
#include "platform/descriptors/base/cauinps.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/tabcld.hpp"
#include "platform/descriptors/base/tqual.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/codcnel.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/codsind.hpp"
#include "platform/descriptors/lav/ctcla.hpp"
#include "platform/descriptors/lav/ctclacp.hpp"
#include "platform/descriptors/lav/qualprof.hpp"
#include "platform/descriptors/lav/tipol.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

// The start key of each list: the record kind (the section letter of a qualification), when the
// list has one, and the code field, as long as the list's key buffer; the code cut from the chosen
// record is as long as the input (a worker type takes two characters of its three, a citizenship
// three of ten).
enum class Filtro { Nessuno, TipoContribuzione, CodiceContratto };

struct ListaCodici {
    std::string_view vista;
    std::string_view tipo;
    const pds::Campo* campoTipo;
    const pds::Campo& campoCodice;
    std::size_t lunghezzaChiave;
    std::size_t lunghezzaCodice;
    Filtro filtro;
};

const ListaCodici LISTE[] = {
    {"unitquv1", "A", &pds::tqual::TQL_TIPO, pds::tqual::TQL_CATEGORIA, 128, 1, Filtro::Nessuno},
    {"unitquv2", "B", &pds::tqual::TQL_TIPO, pds::tqual::TQL_CATEGORIA, 128, 1, Filtro::Nessuno},
    {"unitquv3", "C", &pds::tqual::TQL_TIPO, pds::tqual::TQL_CATEGORIA, 128, 1, Filtro::Nessuno},
    {"unicldv1", "A", &pds::tabcld::TABCLDTREC, pds::tabcld::TABCLDCOD, 512, 2,
     Filtro::TipoContribuzione},
    {"lavtipv1", "L", &pds::tipol::TIPOL_TREC, pds::tipol::TIPOL_COD, 2048, 2, Filtro::Nessuno},
    {"unicaiv1", "A", &pds::cauinps::UNICAINPTREC, pds::cauinps::UNICAINPCAUS, 2048, 4,
     Filtro::Nessuno},
    {"unitcov1", "", nullptr, pds::comuni::CO_CODICE, 128, 4, Filtro::Nessuno},
    {"Unitesv2", "", nullptr, pds::comuni::CO_CODICE, 2048, 4, Filtro::Nessuno},
    {"lavcodv1", "A", &pds::codcontr::CC_TIPO, pds::codcontr::CC_CODICE, 2048, 4,
     Filtro::CodiceContratto},
    {"lavcodv3", "A", &pds::codcontr::CC_TIPO, pds::codcontr::CC_CODICE_UNIEMENS, 2048, 4,
     Filtro::CodiceContratto},
    {"lavcnlv1", "A", &pds::codcnel::CNEL_TREC, pds::codcnel::CNEL_COD, 2048, 4, Filtro::Nessuno},
    {"lavclav1", "", nullptr, pds::ctcla::CTCLA_COD, 2048, 3, Filtro::Nessuno},
    {"lavclav8", "", nullptr, pds::ctclacp::CTCLACP_COD, 2048, 12, Filtro::Nessuno},
    {"lavsinv1", "A", &pds::codsind::CS_TIPO, pds::codsind::CS_SINDACATO, 512, 4, Filtro::Nessuno},
    {"lavqpro1", "A", &pds::qualprof::QUALPROF_TIPO, pds::qualprof::QUALPROF_CODICE, 512, 10,
     Filtro::Nessuno},
};

int mostraLista(ui::VistaTabella& lista, const ListaCodici& l, std::string& codice) {
    std::string chiave(l.lunghezzaChiave, ' ');
    if (l.campoTipo != nullptr) pds::setTesto(chiave.data(), *l.campoTipo, l.tipo);
    pds::setTesto(chiave.data(), l.campoCodice,
                  std::string_view(codice).substr(0, l.lunghezzaCodice));
    cFiltraTipoContrib tipoContribuzione;
    cFiltraCodContrUni codiceContratto;
    if (l.filtro == Filtro::TipoContribuzione) lista.ImpostaFiltro(&tipoContribuzione);
    if (l.filtro == Filtro::CodiceContratto) lista.ImpostaFiltro(&codiceContratto);
    const int esito = lista.Mostra(std::string(l.vista), "", chiave, "", 1);
    lista.ImpostaFiltro(nullptr);
    if (esito == 0)
        codice = std::string(pds::testo(chiave.data(), l.campoCodice).substr(0, l.lunghezzaCodice));
    return esito;
}

}  // namespace

int fnScegliCodiceTabella(const std::string& vista, std::string& codice) {
    for (const ListaCodici& l : LISTE) {
        if (l.vista != vista) continue;
        if (l.vista == "lavclav8") {
            // The professional qualifications are a long list: one view serves every look-up.
            static ui::VistaTabella qualifiche;
            return mostraLista(qualifiche, l, codice);
        }
        ui::VistaTabella lista;
        return mostraLista(lista, l, codice);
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
