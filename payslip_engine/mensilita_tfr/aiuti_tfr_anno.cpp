#include "payslip_engine/mensilita_tfr/aiuti_tfr_anno.hpp"

#include <string_view>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
namespace lf = labor::files;
using core::Dec;

constexpr int DIMENSIONE_S = 4096;

bool stessaBusta(const char* a, const char* b) {
    return pds::intero(a, bu::BU_MESE) == pds::intero(b, bu::BU_MESE) &&
           pds::lettera(a, bu::BU_GENERE) == pds::lettera(b, bu::BU_GENERE) &&
           pds::intero(a, bu::BU_NUMERO) == pds::intero(b, bu::BU_NUMERO);
}

bool rapportoBusta(char genere) {
    return genere == 'A' || genere == 'B';
}
bool cessazioneBusta(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

Dec datoS(const char* busta, const pds::Campo& campo) {
    std::vector<char> s(DIMENSIONE_S, '\0');
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, s.data(), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return {};
    return pds::dec(s.data(), campo);
}

struct Beneficio {
    char genere;
    int32_t data;
    Dec totale;
};

int visitaBeneficio(char* letta, void* dati) {
    auto* b = static_cast<Beneficio*>(dati);
    const char g = pds::lettera(letta, bu::BU_GENERE);
    if (rapportoBusta(g)) {
        if (rapportoBusta(b->genere) && pds::data(letta, bu::BU_DATA_ASSUNZIONE) != b->data)
            return 3;
        if (cessazioneBusta(b->genere) && pds::data(letta, bu::BU_DATA_ASSUNZIONE) != b->data)
            return 3;
        b->totale += datoS(letta, sb::SB_IMPORTO_2);
    } else if (cessazioneBusta(g)) {
        if ((rapportoBusta(b->genere) || cessazioneBusta(b->genere)) &&
            pds::data(letta, bu::BU_DATA_ASSUNZIONE_CIL) != b->data)
            return 3;
        b->totale += pds::dec(letta, bu::BU_IMPORTO_CIL_2);
    }
    return 1;
}

struct QuotaPremi {
    const int32_t* data;
    Dec totale;
};

int visitaQuotaPremi(char* letta, void* dati) {
    auto* q = static_cast<QuotaPremi*>(dati);
    if (!rapportoBusta(pds::lettera(letta, bu::BU_GENERE))) return 3;
    if (q->data != nullptr && pds::data(letta, bu::BU_DATA_ASSUNZIONE) != *q->data) return 3;
    q->totale += datoS(letta, sb::SB_FONDO_PENSIONE_SGRAVATO);
    return 1;
}

}  // namespace

void sbAggiungiRigaImponibileEsente(const char* busta, const char* altra, char* scheda,
                                    const char* importo) {
    Dec scoperto = Dec::carica(importo, 7) - pds::dec(altra, bu::BU_IMPONIBILE_CONTRIBUTI);
    if (!stessaBusta(busta, altra)) scoperto -= pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    for (int i = 0; i < nu::NU_IMPORTO_ELEMENTO.ripetizioni; ++i) {
        const Dec riga = pds::dec(scheda, nu::NU_IMPORTO_ELEMENTO, i);
        if (!riga.zero()) {
            scoperto -= riga;
            continue;
        }
        pds::setDec(scheda, nu::NU_QUOTA_ESENTE_ELEMENTO,
                    pds::dec(altra, bu::BU_PERCENTUALE_QUALIFICA_PRECEDENTE), i);
        pds::setDec(scheda, nu::NU_IMPORTO_ELEMENTO, scoperto, i);
        return;
    }
}

int fnQuotaNonCopertaPercentuale(const char* qualifica, const char* percentuale, const char* coppia,
                                 char* risultato) {
    const bool dirigente = pds::testo(qualifica, pds::tabqu::TQ_70) == std::string_view("D2");
    const Dec base = pds::dec(coppia, dirigente ? pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI
                                                : pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE);
    const Dec quota = Dec::carica(percentuale, 7);
    const Dec cento = Dec::daIntero(100);
    base.salva(risultato, 7);
    if (quota == cento) return 1;
    if (!quota.zero()) {
        Dec::dividi(base * (cento - quota), cento).salva(risultato, 7);
        labor::svc4::fnArrotondLire_EuroW32(risultato, 0, valoriModulo().flagValuta);
    }
    return 0;
}

void fnSommaBeneficioFondoBuste(const char* busta, int flag, char* somma) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    Beneficio b{genere,
                cessazioneBusta(genere) ? pds::data(busta, bu::BU_DATA_ASSUNZIONE_CIL)
                                        : pds::data(busta, bu::BU_DATA_ASSUNZIONE),
                {}};
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "ABCIL", flag,
        pds::intero(busta, bu::BU_MESE), genere, pds::intero(busta, bu::BU_NUMERO), 0,
        visitaBeneficio, &b);
    (Dec::carica(somma, 7) + b.totale).salva(somma, 7);
}

int fnSommaQuotaFondoPremiBuste(int anno, int primoMese, int ultimoMese, int dipendente,
                                char genere, int numero, int flag, const int32_t* dataAssunzione,
                                char* somma) {
    QuotaPremi q{dataAssunzione, {}};
    const int esito =
        lf::fnLAVFunzioneStandardLetturaBusteW32(anno, primoMese, dipendente, "AB", -1, ultimoMese,
                                                 genere, numero, flag, visitaQuotaPremi, &q);
    (Dec::carica(somma, 7) + q.totale).salva(somma, 7);
    return esito;
}

}  // namespace kal::payslip
