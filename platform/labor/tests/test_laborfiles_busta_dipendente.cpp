// The employee records that the payslip reads beside its companions: the supplementary data of the
// year (on the supplementary master's record) and the other data of the year (dipd).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace lf = labor::files;

// The other data of the year, keyed by the year and the employee.
constexpr const pds::Tracciato& dipd = pds::dipd::tracciato;

// Each test starts from a company folder holding the copied dipa files and an empty dipd archive,
// so a record it finds is one it wrote itself.
class DatiDipendente : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        // The folder has to exist before the copy. A count of zero means that nothing was copied,
        // and the test would then run without its master archive.
        ASSERT_GT(base::MCopy("/usr/pag/idx/dipa.*", "/usr/pag/0001"), 0);
        const auto chiavi = pds::descrizioniChiavi(dipd);
        ASSERT_EQ(isam::ais_build("/usr/pag/0001/dipd", dipd.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
        // The calls without a path name no folder, so they depend on this setting to reach the
        // archives prepared above.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    }

    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(DatiDipendente, DatiSupplementariSulRecordDellAnagraficaSupplementare) {
    // Operation 3 writes and operation 1 reads. The mark goes in through the supplementary data
    // call and comes back through the supplementary master's call, which shows that both work on
    // the same record of 2024/12.
    std::vector<char> dati(2048, ' ');
    dati[1623] = 'S';
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), 2024, 12, 3, 1), 0);
    std::vector<char> letto(2048, 0);
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(letto.data(), 2024, 12, 1, 1),
              0);
    EXPECT_EQ(letto[1623], 'S');
    EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(letto.data(), 2023, 12, 1, 1),
              isam::ENOREC);
    EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(letto.data(), 2024, 12, 5, 1), -1);
}

TEST_F(DatiDipendente, AltriDatiDellAnnoPerAnnoEDipendente) {
    std::vector<char> dati(2048, ' ');
    // Year and employee stay blank in this buffer, yet they read back as 2024 and 12, so the write
    // fills the key from its arguments and keeps the caller's other bytes.
    core::salvaInt16(dati.data() + 6, 4);
    // The last byte of the record shows that its full length is stored.
    dati[2047] = 'z';
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(dati.data(), 2024, 12, 3, 1), 0);
    dati[2047] = 'y';
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(dati.data(), 2024, 12, 3, 1), 0)
        << "a second write rewrites";
    struct Caso {
        int anno, numero, esito;
    } casi[] = {{2024, 12, 0}, {2023, 12, isam::ENOREC}, {2024, 13, isam::ENOREC}};
    for (const Caso& c : casi) {
        // The fill of 'x' keeps a value left over from an earlier case from passing as data just
        // read.
        std::vector<char> letto(2048, 'x');
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(letto.data(), c.anno, c.numero, 1, 1),
                  c.esito)
            << c.anno << "/" << c.numero;
        if (c.esito != 0) continue;
        EXPECT_EQ(pds::intero(letto.data(), pds::dipd::DD_ANNO), 2024);
        EXPECT_EQ(pds::intero(letto.data(), pds::dipd::DD_DIPENDENTE), 12);
        EXPECT_EQ(core::caricaInt16(letto.data() + 6), 4);
        EXPECT_EQ(letto[2047], 'y');
    }
    std::vector<char> letto(2048, 0);
    // The form with a path finds the record that the form without one wrote. In a folder that was
    // never created the answer is a missing archive, not a missing record.
    EXPECT_EQ(lf::fnLAVAccessoAltriDatiDipendentiExW32("/usr/pag/0001/dipd", letto.data(), 2024, 12,
                                                       1, 1),
              0);
    EXPECT_EQ(lf::fnLAVAccessoAltriDatiDipendentiExW32("/usr/pag/0002/dipd", letto.data(), 2024, 12,
                                                       1, 1),
              isam::ENOENT_ARCHIVIO);
    EXPECT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(letto.data(), 2024, 12, 4, 1), -1);
    EXPECT_EQ(lf::fnLAVAccessoAltriDatiDipendentiExW32(nullptr, letto.data(), 2024, 12, 1, 1), -1);
}

}  // namespace
