#include "filing_engine/posting/voce_l603.hpp"

#include <cstring>
#include <memory>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_periodo.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
using core::Dec;

constexpr int LD = 7;
constexpr int TABELLA_QUALIFICHE = 50;
constexpr int KIND_L603 = 5;

namespace ab = pds::abuste;
namespace bu = pds::buste;

Dec percentuale(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

bool codicePA(const char* codice) {
    return codice[0] == 'P' && codice[1] == 'A';
}

}  // namespace

int fnVisitaBustaL603(char* busta, void* dati) {
    auto& c = *static_cast<ContestoL603*>(dati);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere == 'A' || genere == 'B') {
        std::vector<char> altri(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
        std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0 ||
            lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) !=
                0)
            return 1;
        const char* codice = pds::posto(altri.data(), ab::AB_CATEGORIA_LAVORATORE_ANF);
        if ((codice[0] == ' ' || codice[0] == '\0') && (codice[1] == ' ' || codice[1] == '\0') &&
            c.dipendente != nullptr)
            codice = pds::posto(c.dipendente, pds::dip::DIP_CATEGORIA);
        std::memcpy(c.codice, codice, 2);
        if (codicePA(c.codice)) {
            c.aliquota = pds::dec(busta, bu::BU_ALIQUOTA_2) -
                         pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA) -
                         pds::dec(busta, bu::BU_ALIQUOTA) +
                         pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA_LAVORATORE);
            c.totale += percentuale(pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI), c.aliquota);
        }
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        const Dec base = pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
        if (!base.zero() && codicePA(c.codice) && !c.aliquota.zero())
            c.totale += percentuale(base, c.aliquota);
    }
    return 1;
}

int fnPostaL603(const char* parametri, const char* mtele, const char* dipendente,
                const char* supplementari, const char* qualifica) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr ||
        supplementari == nullptr)
        return 0;
    if (pds::intero(supplementari, pds::dipa::DA_TIPO_SGRAVIO) != KIND_L603) return 0;
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, mtele);
    if (mese == 8 && fnEsisteVoceDM10Periodo(voce.get(), 7, anno, "L603") == 1) return 0;

    ContestoL603 contesto;
    contesto.dipendente = dipendente;
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    auto percorri = [&](int a, int da, int finoA) {
        lf::fnLAVFunzioneStandardLetturaBusteW32(a, da, numero, "ABCIL", 0, finoA, ' ', 0, 0,
                                                 fnVisitaBustaL603, &contesto);
    };
    if (anno == 2021) {
        percorri(2020, 1, 12);
        percorri(2021, 1, 6);
    } else if (anno == 2022) {
        percorri(2022, 1, 6);
    } else {
        return 0;
    }
    if (contesto.totale.zero()) return 0;

    std::vector<char> letta;
    if (qualifica == nullptr) {
        letta.assign(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, pds::dip::DIP_QUALIFICA), 0,
                                                TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                                letta.data(), 1) != 1)
            return 0;
        qualifica = letta.data();
    }
    std::memcpy(voce->Codice, "L603", 4);
    voce->RecordQualifica = qualifica;
    arrotondatoValuta(contesto.totale, 0).salva(voce->Importo, LD);
    fnPostaVoceDM10(voce.get());
    return 1;
}

}  // namespace kal::filing
