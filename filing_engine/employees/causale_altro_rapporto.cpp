/*
 * Searches a worker's employments in one company for a pay item already paid in the month.
 * fnItemInAltroRapporto gathers the employee numbers that share the worker code and starts a
 * payslip walk for each of them. The walk calls fnVisitaBustaAltroRapporto, which narrows the
 * payslips down and reports a hit through `trovato` in the shared context.
 */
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

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace cb = pds::cbuste;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;

// An item record that cannot be read counts as not holding the code. With the codes 12, 40, 0, 77
// a search for 40 succeeds and one for 77 ends at the 0; a search for 0 never succeeds.
bool contieneCausale(int azienda, const char* busta, int codice) {
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, voci.data(), lf::MODO_LEGGI, azienda,
                                                   0) != 0)
        return false;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int c = pds::intero(voci.data(), cb::CB_CODICE, i);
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
    const int proprio = pds::intero(c->busta, bu::BU_DIPENDENTE);
    const int visitato = pds::intero(busta, bu::BU_DIPENDENTE);
    if (visitato == proprio &&
        pds::lettera(busta, bu::BU_GENERE) == pds::lettera(c->busta, bu::BU_GENERE) &&
        pds::intero(busta, bu::BU_NUMERO) == pds::intero(c->busta, bu::BU_NUMERO))
        return 1;
    const int32_t data = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const int32_t assunzione = pds::data(c->dipendente, dp::DIP_DATA_ASSUNZIONE);
    // Equal dates are decided by the employee number. With a hiring date of 10 March, a payslip
    // dated 10 March stays in for the same number and is passed over for another; one dated 11
    // March stays in for both.
    if (visitato == proprio ? data < assunzione : data <= assunzione) return 1;
    if (PAG_fnBustePagaStessaDenunciaUniemens(c->azienda, c->busta, nullptr, busta) != 1) return 1;
    // The items are looked at last because this takes an archive read for each payslip that gets
    // so far.
    if (!contieneCausale(c->azienda, busta, c->codiceCausale)) return 1;
    c->trovato = true;
    return 2;
}

int fnItemInAltroRapporto(ContestoAltroRapporto* contesto) {
    if (contesto == nullptr || contesto->busta == nullptr || contesto->dipendente == nullptr)
        return 0;
    // The flag is tested after each walk, so a value left from an earlier use of the context would
    // give a false hit.
    contesto->trovato = false;
    const int anno = pds::intero(contesto->busta, bu::BU_ANNO);
    const int mese = pds::intero(contesto->busta, bu::BU_MESE);
    const char* codice = pds::posto(contesto->dipendente, dp::DIP_CODICE_LAVORATORE);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dip", contesto->azienda);
    const std::string buste = fmt::format("/usr/pag/{:04d}/buste", contesto->azienda);

    // The employee numbers first: the payslip walk opens its own archives.
    std::vector<int> numeri;
    {
        isam::ArchivioAperto archivio(percorso, 'r', 'm');
        if (!archivio || archivio.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return 0;
        std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
        pds::setLettera(r, dp::DIP_TIPO, 'A');
        pds::setIntero(r.data(), dp::DIP_ANNO, anno);
        std::memcpy(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codice, 16);
        for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
            if (pds::lettera(r, dp::DIP_TIPO) != 'A' ||
                pds::intero(r.data(), dp::DIP_ANNO) != anno ||
                std::memcmp(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codice, 16) != 0)
                break;
            // The payslip's own employee number is gathered too, which is why the visitor has to
            // recognise the payslip in work.
            numeri.push_back(pds::intero(r.data(), dp::DIP_NUMERO));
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
