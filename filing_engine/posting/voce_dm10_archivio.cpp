#include "filing_engine/posting/voce_dm10_archivio.hpp"

#include <cstring>
#include <span>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace cig = pds::tele_cig;
namespace da = pds::tele_da;
namespace rv = pds::tele_rv;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;
namespace ts = pds::tele_s;

// Where the record of each section keeps the amount that a posting of the section adds.
struct ImportoSezione {
    int sezione;
    const pds::Campo* campo;
};

constexpr ImportoSezione importiSezioni[] = {
    {4, &da::DA_IMPORTO_VT},
    {5, &da::DA_IMPORTO_RT},
    {17, &cig::CIG_IMPORTO_AC},
    {20, &cig::CIG_IMPORTO_AC},
    {23, &cig::CIG_IMPORTO_AC},
    {25, &cig::CIG_IMPORTO_AC},
    {6, &da::DA_IMPORTO_QV},
    {13, &da::DA_IMPORTO_QV},
    {7, &da::DA_IMPORTO_BV},
    {8, &da::DA_IMPORTO_BR},
    {9, &da::DA_IMPORTO_AD},
    {10, &da::DA_IMPORTO_AC},
    {11, &da::DA_IMPORTO_RS},
    {12, &rv::RV_285},
    {15, &cig::CIG_IMPORTO_AD},
    {18, &cig::CIG_IMPORTO_AD},
    {21, &cig::CIG_IMPORTO_AD},
    {16, &da::TDACIGIMP},
    {19, &da::TDACIGIMP},
    {22, &da::TDACIGIMP},
    {24, &da::TDACIGIMP},
    {102, &tp::TP_IMPORTO_102},
    {103, &tr::TR_IMPORTO_103},
    {104, &tr::TR_IMPORTO_104},
    {105, &tr::TR_IMPORTO_105},
    {106, &tr::TR_IMPORTO_106},
    {107, &rv::RV_IMPORTO_D},
    {108, &rv::RV_IMPORTO_E},
    {109, &rv::RV_IMPORTO_F},
    {110, &tr::TR_IMPORTO_110},
    {111, &tr::TR_IMPORTO_111},
    {112, &tr::TR_IMPORTO_112},
    {113, &rv::RV_IMPORTO_G},
    {114, &rv::RV_IMPORTO_H},
    {115, &rv::RV_IMPORTO_I},
    {116, &rv::RV_IMPORTO_P},
    {117, &rv::RV_IMPORTO_Q},
    {118, &rv::RV_IMPORTO_S},
    {119, &rv::RV_IMPORTO_T},
    {121, &rv::RV_IMPORTO_L},
    {122, &tr::TR_IMPORTO_122},
    {123, &rv::RV_IMPORTO_N},
    {124, &rv::RV_IMPORTO_O},
    {10124, &rv::RV_IMPORTO_O},
    {126, &tp::TP_COMPENSAZIONE_1},
    {127, &ts::TS_IMPORTO_F},
    {128, &ts::TS_IMPORTO_G},
    {130, &tr::TR_IMPORTO_130},
    {131, &tr::TR_IMPORTO_131},
    {132, &tr::TR_IMPORTO_132},
    {133, &tr::TR_IMPORTO_133},
    {134, &tr::TR_IMPORTO_MALATTIA},
    {135, &tr::TR_IMPORTO_135},
    {136, &tr::TR_IMPORTO_136},
    {137, &tr::TR_IMPORTO_137},
    {138, &tr::TR_IMPORTO_138},
    {139, &tp::TP_CONTRIBUTO},
    {142, &tr::TR_IMPORTO_142},
    {144, &tr::TR_IMPORTO_144},
    {145, &tp::TP_CONTRIBUTO_2},
    {146, &tp::TP_IMPORTO_146},
    {147, &tp::TP_CONTRIBUTO_3},
    {148, &tp::TP_IMPORTO_148},
    {149, &tp::TP_CONTRIBUTO_4},
    {150, &tr::TR_949},
    {151, &tp::TP_968},
    {9003, &ts::TS_IMPORTO_H},
    {9004, &tp::TP_IMPORTO_9004},
    {9005, &tp::TP_PF10},
    {9006, &tp::TP_PF30},
};

// The amount of the record's field, in the posting's width.
void copiaDecimale(const char* record, const pds::Campo& campo, char* a) {
    pds::dec(record, campo).salva(a, LUNGHEZZA_DECIMALE_VOCE);
}

}  // namespace

int fnLeggiVoceDM10Archivio(VoceDM10* voce) {
    if (fnLeggiTabellaCodiceDM10(voce, voce->RecordCodice) == 0) return 0;
    voce->Sezione = pds::intero(voce->RecordCodice, pds::codm10::CDM_SEZIONE);
    voce->Passo = 1;
    if (fnImpostaRecordSezione(voce) == 0) return 0;
    fnPathArchivioSezione(voce);
    if (voce->PathArchivio[0] == '\0') return 0;
    isam::ArchivioAperto archivio(voce->PathArchivio, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                             voce->PathArchivio);
        return -1;
    }
    const int lunghezza = archivio.lunghezzaRecord();
    if (lunghezza <= 0 || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE) return 0;
    char letto[LUNGHEZZA_RECORD_ARCHIVIO_VOCE];
    std::memcpy(letto, voce->RecordArchivio, sizeof letto);
    const std::span<char> record(letto, static_cast<std::size_t>(lunghezza));
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        const int confronto = fnConfrontaRecordSezione(voce, letto, 0);
        if (confronto == 1) {
            std::memcpy(voce->RecordArchivio, letto, static_cast<std::size_t>(lunghezza));
            return 1;
        }
        if (confronto != 3) break;
    }
    return 0;
}

void sbCopiaImportoRecordSezione(VoceDM10* voce) {
    const char* record = voce->RecordArchivio;
    if (voce->Sezione == 140 || voce->Sezione == 10140) {
        copiaDecimale(record, rv::RV_IMPORTO_V, voce->Importo);
        copiaDecimale(record, rv::RV_IMPORTO_V_2, voce->ImportoAggiuntivo);
        return;
    }
    if (voce->Sezione == 201) {
        copiaDecimale(record, voce->Passo == 2 ? tp::TP_IMPORTO_201 : da::DA_IMPORTO_RT,
                      voce->Importo);
        return;
    }
    for (const ImportoSezione& s : importiSezioni)
        if (s.sezione == voce->Sezione) {
            copiaDecimale(record, *s.campo, voce->Importo);
            return;
        }
}

}  // namespace kal::filing
