// The export of the deductions worked out again for the desk: without the caller's grid or a
// context it refuses and leaves the grid and the host record as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/interfaccia/ricalcolo_detrazioni_host.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bh = pds::busta_host;

TEST(RicalcoloDetrazioniHost, SenzaGrigliaOContestoNienteCambia) {
    testing::RadiceTemporanea radice;  // no company archive: the context cannot be made
    std::vector<char> righe(sizeof(TabellaRigheCausali), '\x5a');
    const uint32_t handle =
        core::registraHandle(reinterpret_cast<TabellaRigheCausali*>(righe.data()));
    std::vector<char> ambiente(ambiente_host::DIMENSIONE_MINIMA, '\0');
    std::vector<char> record(host::DIMENSIONE, '\x33');
    scriviParola(record.data(), bh::BH_AZIENDA, 7);
    scriviParola(record.data(), bh::BH_MODO, 1);
    scriviParola(record.data(), bh::BH_CALLBACK, 0);
    const std::vector<char> grigliaPrima = righe, recordPrima = record;

    void* nessuno = nullptr;
    EXPECT_EQ(trovaEsportazione("sbDatiRicalcoloDetrazioni"),
              trovaEsportazione("_sbDatiRicalcoloDetrazioniW32@8"));
    EXPECT_EQ(sbDatiRicalcoloDetrazioni(&nessuno, record.data()), 1);
    void* puntatore = ambiente.data();
    scriviParola(ambiente.data(), pds::ambiente_host::AH_TABELLA_RIGHE,
                 static_cast<int32_t>(handle + 1000));
    EXPECT_EQ(sbDatiRicalcoloDetrazioni(&puntatore, record.data()), 1);
    scriviParola(ambiente.data(), pds::ambiente_host::AH_TABELLA_RIGHE,
                 static_cast<int32_t>(handle));
    EXPECT_EQ(sbDatiRicalcoloDetrazioni(&puntatore, record.data()), 1);
    EXPECT_EQ(righe, grigliaPrima);
    EXPECT_EQ(record, recordPrima);
    core::rilasciaHandle(handle);
}

}  // namespace
}  // namespace kal::payslip
