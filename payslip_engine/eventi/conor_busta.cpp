#include "payslip_engine/eventi/conor_busta.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace sb = pds::sbuste;

constexpr int CAUSALI = 40;
constexpr int DIMENSIONE_S = 4096;
// CONOR2 to CONOR5 keep their data in the four blocks of the "S" record, in this order.
constexpr const char* CONOR_S[] = {"CONOR2", "CONOR3", "CONOR4", "CONOR5"};

struct RecordConor {
    char* conguaglio;
    char* sbuste;
};

void copiaCampo(char* verso, const char* da, const pds::Campo& campo, int ripetizione = 0) {
    std::memcpy(pds::posto(verso, campo, ripetizione), pds::posto(da, campo, ripetizione),
                static_cast<std::size_t>(campo.lunghezza));
}

}  // namespace

int fnBustaConCausalePersonalizzazione(const char* busta, const char* testo) {
    std::vector<char> causali(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 0;
    const std::size_t lunghezza = std::strlen(testo);
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    for (int i = 0; i < CAUSALI; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (fnCausaleEsiste(codice, definizione.data()) != 1) return 0;
        if (std::memcmp(pds::posto(definizione.data(), pds::causa::CA_CLASSE), testo, lunghezza) ==
            0)
            return 1;
    }
    return 0;
}

int fnCallbackRiportoDatiConor(char* busta, void* dati) {
    RecordConor& destinazione = *static_cast<RecordConor*>(dati);
    std::vector<char> conguaglio(DIMENSIONE_RECORD, 0);
    if (fnBustaConCausalePersonalizzazione(busta, "CONORE") == 1 &&
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), 1, 0) == 0) {
        copiaCampo(destinazione.conguaglio, conguaglio.data(), ab::AB_NC_IMPORTO_CONOR);
        copiaCampo(destinazione.conguaglio, conguaglio.data(), ab::AB_PRIMO_ASSISTITO);
    }
    bool presenti[4] = {};
    bool qualcuno = false;
    for (int k = 0; k < 4; ++k)
        qualcuno |= presenti[k] = fnBustaConCausalePersonalizzazione(busta, CONOR_S[k]) == 1;
    if (!qualcuno) return 1;
    std::vector<char> s(DIMENSIONE_S, 0);
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), 1, 0) != 0 ||
        labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, s.data(),
                                                        labor::files::MODO_LEGGI_ESTESO, 0) != 0)
        return 1;
    copiaCampo(destinazione.conguaglio, conguaglio.data(), ab::AB_NC_IMPORTO_CONOR);
    for (int k = 0; k < 4; ++k)
        if (presenti[k]) copiaCampo(destinazione.sbuste, s.data(), sb::SB_ASSISTITO, k);
    return 1;
}

int sbRiportaDatiConorBustaPrecedente(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    RecordConor dati{ctx->datiNuovoConguaglio, ctx->datiSBuste};
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int genere = static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE));
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    using labor::files::fnLAVFunzioneStandardLetturaBusteW32;
    if (numero >= 1)
        return fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "AB", -1, mese, genere,
                                                    numero, 0, fnCallbackRiportoDatiConor, &dati);
    if (mese >= 2)
        return fnLAVFunzioneStandardLetturaBusteW32(anno, mese - 1, dipendente, "AB", -1, mese,
                                                    genere, numero, 0, fnCallbackRiportoDatiConor,
                                                    &dati);
    return fnLAVFunzioneStandardLetturaBusteW32(anno - 1, 12, dipendente, "AB", 0, 12, ' ', 0, 0,
                                                fnCallbackRiportoDatiConor, &dati);
}

}  // namespace kal::payslip
