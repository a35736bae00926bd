#include "filing_engine/cig/integrazione_cig.hpp"

#include <cstring>

#include "filing_engine/cig/eventi_cig_tipo5.hpp"
#include "filing_engine/cig/sezioni_tele_cig.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr const char* CODICE_INTEGRAZIONE = "35  ";

bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

}  // namespace

void sbPostaIntegrazioneCig(const char* parametri, const char* mtele, const char* azienda,
                            const char* busta, const char* qualifica, int evento) {
    const Dec primo = pds::dec(busta, pds::buste::BU_IMPORTO_CIG);
    const Dec secondo = pds::dec(busta, pds::buste::BU_IMPORTO_CIG_2);
    const Dec importo = primo + secondo;
    if (primo.zero() && secondo.zero()) return;
    int trovato = 0, segnato = 0;
    if (fnEventoCigTipo5Busta(parametri, busta, &trovato, &segnato) != 1)
        fnEventoCigTipo5Mese(parametri, busta, &trovato, &segnato);
    char codice[4];
    if (evento == 0) {
        if (segnato == 1) return;
        std::memcpy(codice, pds::posto(azienda, pds::ditte::DT_CODICE_INTEGRAZIONE), sizeof codice);
    } else {
        if (segnato != 1) return;
        std::memcpy(codice, pds::posto(azienda, pds::ditte::DT_CODICE_INTEGRAZIONE_EVENTO),
                    sizeof codice);
    }
    if (trovato != 1 || bianco(codice, 4)) std::memcpy(codice, CODICE_INTEGRAZIONE, 4);

    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    importo.salva(voce.Importo, LUNGHEZZA_DECIMALE);
    if (segnato == 1 && evento != 0 && fnIsSezioneTeleCig(codice) == 1) voce.NumeroRecord = evento;
    fnPostaVoceDM10(&voce);
}

}  // namespace kal::filing
