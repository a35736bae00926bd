#include "filing_engine/posting/codici_una_tantum.hpp"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_periodo.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_QUALIFICA = 2048;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
// F data: the amount of "M903".
// C data: the amount of the first quarter of 2022.

// A month of the window that already holds the code for the worker.
struct MesePrecedente {
    int mese, anno;
};

// Posts `codice` with `importo` (rounded to the currency) for the worker of `mtele` with the
// given qualification record, or the employee's (201) read from the table; nothing when one of
// `precedenti` already holds the code.
int postaUnaVolta(const char* parametri, const char* mtele, const char* dipendente,
                  const char* qualifica, const char* codice, Dec importo,
                  std::initializer_list<MesePrecedente> precedenti) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    for (const MesePrecedente& p : precedenti)
        if (fnEsisteVoceDM10Periodo(&voce, p.mese, p.anno, codice) == 1) return 0;
    std::vector<char> letta(LUNGHEZZA_QUALIFICA, '\0');
    if (qualifica == nullptr) {
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, dp::DIP_QUALIFICA), 1,
                                                CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                                letta.data(), 1) != 1)
            return 0;
        qualifica = letta.data();
    }
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, sizeof voce.Codice);
    arrotondatoValuta(importo, 0).salva(voce.Importo, LUNGHEZZA_DECIMALE);
    return fnPostaVoceDM10(&voce) > 0 ? 1 : 0;
}

int annoDipendente(const char* dipendente) {
    return pds::intero(dipendente, dp::DIP_ANNO);
}
int numeroDipendente(const char* dipendente) {
    return pds::intero(dipendente, dp::DIP_NUMERO);
}

}  // namespace

int fnPostaM903(const char* parametri, const char* mtele, const char* dipendente,
                const char* /*supplementari*/, const char* qualifica) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr) return 0;
    std::vector<char> datiF(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(datiF.data(), annoDipendente(dipendente),
                                                           numeroDipendente(dipendente),
                                                           lf::MODO_LEGGI, 0) != 0)
        return 0;
    const Dec importo = pds::dec(datiF.data(), pds::dipf::DF_IMPORTO_M903);
    if (importo.zero()) return 0;
    const bool dicembre2021 = annoParametri(parametri) == 2021 && meseParametri(parametri) == 12;
    if (dicembre2021)
        return postaUnaVolta(parametri, mtele, dipendente, qualifica, "M903", importo,
                             {{11, 2021}});
    return postaUnaVolta(parametri, mtele, dipendente, qualifica, "M903", importo, {});
}

int fnPostaCodicePrimoTrimestre2022(const char* parametri, const char* mtele,
                                    const char* dipendente, const char* /*supplementari*/,
                                    const char* qualifica, const char* codice) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr || codice == nullptr)
        return 0;
    std::vector<char> datiC(lf::LUNGHEZZA_RECORD_DIPC, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), annoDipendente(dipendente),
                                                           numeroDipendente(dipendente),
                                                           lf::MODO_LEGGI, 0) != 0)
        return 0;
    const Dec importo = pds::dec(datiC.data(), pds::dipc::DC_IMPORTO_2022);
    if (importo.zero()) return 0;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (anno == 2022 && mese == 3)
        return postaUnaVolta(parametri, mtele, dipendente, qualifica, codice, importo,
                             {{1, 2022}, {2, 2022}});
    if (anno == 2022 && mese == 2)
        return postaUnaVolta(parametri, mtele, dipendente, qualifica, codice, importo, {{1, 2022}});
    return postaUnaVolta(parametri, mtele, dipendente, qualifica, codice, importo, {});
}

}  // namespace kal::filing
