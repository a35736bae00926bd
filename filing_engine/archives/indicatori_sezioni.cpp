#include "filing_engine/archives/indicatori_sezioni.hpp"

#include <initializer_list>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;

// Flags 0-39 live in the mtele record, the others in the tele_r record.
constexpr int INDICATORI_MTELE = mt::MT_INDICATORI_SEZIONE.ripetizioni;

bool qualcunoPresente(const char* indicatori, std::initializer_list<int> numeri) {
    for (int n : numeri)
        if (indicatori[n] == 'S') return true;
    return false;
}

// A target that already holds 'S' keeps it.
void copiaIndicatore(char* record, const pds::Campo& campo, int i, char valore) {
    char* destinazione = pds::posto(record, campo, i);
    if (*destinazione != 'S') *destinazione = valore;
}

}  // namespace

void sbImpostaIndicatoreSezioniAggiuntive(char* indicatori) {
    if (qualcunoPresente(indicatori, {63, 64, 65, 66, 67, 68, 69, 70, 71, 77, 95, 97}))
        indicatori[80] = 'S';
}

void sbImpostaIndicatoriSezioni(char* indicatori, char* primoRecord, char* secondoRecord,
                                int opzioni) {
    if (qualcunoPresente(indicatori, {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
                                      58, 59, 72, 73, 75, 76, 78, 88, 89, 92, 93, 94, 96}))
        indicatori[79] = 'S';
    sbImpostaIndicatoreSezioniAggiuntive(indicatori);
    if (opzioni & 1) indicatori[90] = 'S';
    for (int i = 0; i < NUMERO_INDICATORI_SEZIONE; ++i) {
        if (i < INDICATORI_MTELE) {
            if (primoRecord == nullptr) continue;
            copiaIndicatore(primoRecord, mt::MT_INDICATORI_SEZIONE, i, indicatori[i]);
            copiaIndicatore(primoRecord, mt::MT_INDICATORI_SEZIONE_2, i, indicatori[i]);
        } else {
            if (secondoRecord == nullptr) continue;
            const int j = i - INDICATORI_MTELE;
            copiaIndicatore(secondoRecord, tr::TR_INDICATORI_SEZIONE, j, indicatori[i]);
            copiaIndicatore(secondoRecord, tr::TR_INDICATORI_SEZIONE_2, j, indicatori[i]);
        }
    }
}

void sbImpostaIndicatoriNonPresenti(char* recordLavoratore) {
    for (const pds::Campo* campo :
         {&mt::MT_208, &mt::MT_209, &mt::MT_507, &mt::MT_508, &mt::MT_OPZIONE_N, &mt::MT_OPZIONE_S})
        pds::setTesto(recordLavoratore, *campo, "N");
    pds::setTesto(recordLavoratore, mt::MT_206, "");
}

void sbAzzeraIndicatoriDatiAggiuntivi(char* record) {
    for (const pds::Campo* campo :
         {&tr::TR_834, &tr::TR_1399, &tr::TR_1468, &tr::TR_ESONERO_DIMEZZATO})
        pds::setTesto(record, *campo, "N");
}

void sbImpostaIndicatoriNonPresentiDatiAggiuntivi(char* record) {
    for (const pds::Campo* campo : {&tp::TP_186, &tp::TP_DATI_FONDO, &tp::TP_1300})
        pds::setTesto(record, *campo, "N");
    for (int i = 0; i < tp::TP_INDICATORI_1128.ripetizioni; ++i)
        pds::setTesto(record, tp::TP_INDICATORI_1128, "N", i);
    pds::setTesto(record, tp::TP_515, "");
}

}  // namespace kal::filing
