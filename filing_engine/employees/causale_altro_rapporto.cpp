#include "filing_engine/employees/causale_altro_rapporto.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/employees/stessa_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace cb = pds::cbuste;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;

int intero(const char* record, int offset) {
    return core::caricaInt16(record + offset);
}

bool contieneCausale(int azienda, const char* busta, int codice) {
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, voci.data(), lf::MODO_LEGGI, azienda,
                                                   0) != 0)
        return false;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int c = intero(voci.data(), cb::CB_CODICE.offsetDi(i));
        if (c == 0) break;
        if (c == codice) return true;
    }
    return false;
}

}  // namespace

int fnVisitaBustaAltroRapporto(char* busta, void* contesto) {
    auto* c = static_cast<ContestoAltroRapporto*>(contesto);
    if (busta == nullptr || c == nullptr || c->busta == nullptr || c->dipendente == nullptr)
        return 1;
    const int proprio = intero(c->busta, bu::BU_DIPENDENTE.offset);
    const int visitato = intero(busta, bu::BU_DIPENDENTE.offset);
    if (visitato == proprio && busta[bu::BU_GENERE.offset] == c->busta[bu::BU_GENERE.offset] &&
        intero(busta, bu::BU_NUMERO.offset) == intero(c->busta, bu::BU_NUMERO.offset))
        return 1;
    const int32_t data = core::caricaInt32(busta + bu::BU_DATA_ASSUNZIONE.offset);
    const int32_t assunzione = core::caricaInt32(c->dipendente + dp::DIP_DATA_ASSUNZIONE.offset);
    if (visitato == proprio ? data < assunzione : data <= assunzione) return 1;
    if (PAG_fnBustePagaStessaDenunciaUniemens(c->azienda, c->busta, nullptr, busta) != 1) return 1;
    if (!contieneCausale(c->azienda, busta, c->codiceCausale)) return 1;
    c->trovato = true;
    return 2;
}

int fnItemInAltroRapporto(ContestoAltroRapporto* contesto) {
    if (contesto == nullptr || contesto->busta == nullptr || contesto->dipendente == nullptr)
        return 0;
    contesto->trovato = false;
    const int anno = intero(contesto->busta, bu::BU_ANNO.offset);
    const int mese = intero(contesto->busta, bu::BU_MESE.offset);
    const char* codice = contesto->dipendente + dp::DIP_CODICE_LAVORATORE.offset;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dip", contesto->azienda);
    const std::string buste = fmt::format("/usr/pag/{:04d}/buste", contesto->azienda);

    // The employee numbers first: the payslip walk opens its own archives.
    std::vector<int> numeri;
    {
        isam::ArchivioAperto archivio(percorso, 'r', 'm');
        if (!archivio || archivio.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return 0;
        std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
        r[dp::DIP_TIPO.offset] = 'A';
        core::salvaInt16(r.data() + dp::DIP_ANNO.offset, static_cast<int16_t>(anno));
        std::memcpy(r.data() + dp::DIP_CODICE_LAVORATORE.offset, codice, 16);
        for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
            if (r[dp::DIP_TIPO.offset] != 'A' || intero(r.data(), dp::DIP_ANNO.offset) != anno ||
                std::memcmp(r.data() + dp::DIP_CODICE_LAVORATORE.offset, codice, 16) != 0)
                break;
            numeri.push_back(intero(r.data(), dp::DIP_NUMERO.offset));
        }
    }
    for (int numero : numeri) {
        lf::fnLAVFunzioneStandardLetturaBusteExW32(buste.c_str(), anno, mese, numero, nullptr, 0,
                                                   mese, ' ', 0, 0, fnVisitaBustaAltroRapporto,
                                                   contesto);
        if (contesto->trovato) return 1;
    }
    return 0;
}

}  // namespace kal::filing
