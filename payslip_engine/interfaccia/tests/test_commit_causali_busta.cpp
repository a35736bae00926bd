// The pay items of a finished payslip handed to the company's committed pay-item store: the
// rows of the grid under the payslip's key, and nothing for a payslip of status '2'.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/interfaccia/commit_causali_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscommit.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bc = pds::buscommit;
namespace cb = pds::cbuste;
const std::string ARCHIVIO = "/usr/pag/0003/buscommit";

// The stored records as (employee, month, kind, number, the codes of the first two items).
std::vector<std::vector<int>> memorizzati() {
    std::vector<std::vector<int>> r;
    isam::ArchivioAperto a(ARCHIVIO, 'r', 'm');
    std::vector<char> rec(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    for (int rc = a.leggiPrimo(rec); rc == 0; rc = a.leggiSuccessivo(rec))
        r.push_back({pds::intero(rec, bc::BC_DIPENDENTE), pds::intero(rec, bc::BC_MESE),
                     pds::lettera(rec, bc::BC_GENERE), pds::intero(rec, bc::BC_NUMERO),
                     pds::intero(rec, cb::CB_CODICE, 0), pds::intero(rec, cb::CB_CODICE, 1)});
    return r;
}

TEST(CommitCausaliBusta, LeVociDellaBustaVannoNelloStoreSottoLaSuaChiave) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("buscommit", ARCHIVIO);
    prova::Contesto ctx;
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 3);
    // The ordinary pay and the IVS contribution reduction of the clerk's March payslip.
    prova::riga(ctx.get(), 0, 'C', 1);
    prova::riga(ctx.get(), 1, 'C', 10465, "ESONER");
    struct Caso {
        const char* nome;
        char stato;  // byte 218
        std::vector<std::vector<int>> attesi;
    };
    const Caso casi[] = {
        {"busta di stato 2: nulla", '2', {}},
        {"busta ordinaria", ' ', {{12, 3, 'B', 0, 1, 10465}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(ctx.busta(), pds::buste::BU_STATO_RAPPORTO, c.stato);
        EXPECT_EQ(fnScriviCommitCausaliBusta(ctx.get()), 0);
        EXPECT_EQ(memorizzati(), c.attesi);
    }
}

}  // namespace
}  // namespace kal::payslip
