/*
 * Decides whether a payslip's contribution joins the record just before it, and writes the further
 * record for contracts with a second relationship type. The first function only reads and leaves
 * merging and writing to its caller; the second works on a copy and writes it, so the caller's
 * record stays as it was. Both put rates in the four-digit form stored in the record.
 */
#include "filing_engine/declarants/collaboratori_secondo_record.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::contratt;
namespace cb = pds::sub_contrib;
namespace mt = pds::mtele;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = mt::tracciato.lunghezza;
constexpr int LAYOUT_CONTRIB = 65;

// A rate as stored in the worker record: x 100, four digits.
std::string cifreAliquota(Dec aliquota) {
    return fmt::format("{:04d}", (aliquota * Dec::daIntero(100)).parteIntera() % 10000);
}

// Gives zero when the table of the contribution code cannot be read, which the caller takes as no
// rate.
Dec aliquotaTabella(const char* busta) {
    std::vector<char> tabella(cb::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, sb::SB_CODICE_CONTRIBUTO), 0,
                                            LAYOUT_CONTRIB, "/usr/sub/base/contrib", tabella.data(),
                                            1) <= 0)
        return {};
    return pds::dec(tabella.data(), cb::CB_ALIQUOTA_MEZZO_IMPONIBILE);
}

}  // namespace

int fnStessoRecordCollaboratore(char* record, const char* /*parametri*/, int mteleHandle,
                                const char* busta, const char* contratto, int secondo) {
    std::vector<char> precedente(record, record + LUNGHEZZA_RECORD);
    const int progressivo = pds::intero(record, mt::MT_PROGRESSIVO);
    pds::setIntero(precedente.data(), mt::MT_PROGRESSIVO, progressivo - 1);
    // A failed key selection, or no record one progressive lower, means there is nothing to join.
    if (isam::isamkey(mteleHandle, 0) != 0 || isam::isamrk(mteleHandle, precedente.data(), 0) != 0)
        return 0;
    const int k = secondo != 0 ? 1 : 0;
    const std::string aliquota = cifreAliquota(pds::dec(busta, sb::SB_ALIQUOTA, k));
    if (std::memcmp(pds::posto(precedente.data(), mt::MT_ALIQUOTA_COLLABORATORE), aliquota.data(),
                    4) != 0 ||
        std::memcmp(pds::posto(precedente.data(), mt::MT_TIPO_RAPPORTO),
                    pds::posto(contratto, sc::CO_TIPO_RAPPORTO), 2) != 0)
        return 0;
    // The copy brings the earlier record's progressive with it, so the caller's write goes to that
    // record and its amounts so far are kept.
    std::memcpy(record, precedente.data(), LUNGHEZZA_RECORD);
    return 1;
}

int fnScriviSecondoRecordCollaboratore(int mteleHandle, const char* record, const char* contratto,
                                       const char* busta, int progressivo) {
    std::vector<char> secondo(record, record + LUNGHEZZA_RECORD);
    char* r = secondo.data();
    pds::setIntero(r, mt::MT_PROGRESSIVO, progressivo);
    std::memcpy(pds::posto(r, mt::MT_TIPO_RAPPORTO), pds::posto(contratto, sc::CO_TIPO_SECONDO), 2);
    Dec aliquota = pds::dec(busta, sb::SB_ALIQUOTA_SECONDO_RECORD);
    // Order of choice: the payslip's own rate, the table's rate, and failing both the rate already
    // in the copied record.
    if (aliquota.zero()) aliquota = aliquotaTabella(busta);
    if (!aliquota.zero())
        std::memcpy(pds::posto(r, mt::MT_ALIQUOTA_COLLABORATORE), cifreAliquota(aliquota).data(),
                    4);
    // This base replaces the copied one. If the payslip states none, the plain and the forced base
    // are summed: 600.00 and 400.00 give 1,000.00.
    Dec base = pds::dec(busta, sb::SB_IMPONIBILE_SECONDO_RECORD);
    if (base.zero())
        base = pds::dec(busta, sb::SB_IMPONIBILE) + pds::dec(busta, sb::SB_IMPONIBILE_FORZATO);
    pds::setDec(r, mt::MT_IMPONIBILE_COLLABORATORE, base);
    return fnScriviRecord(mteleHandle, r, "mtele");
}

}  // namespace kal::filing
