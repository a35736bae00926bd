// The holiday residues of a payslip that become subject to contribution: one record per dated
// accrual period of the ledger balance with the month from which it owes contributions (18
// months on for periods before 2019, 12 from 2019), the leave taken from earlier residues using
// them up in order, and no records for a kind without a balance.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/contributi/residui_contributivi_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/residui_contributivi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace fp = pds::feper;
namespace rc = pds::residui_contributivi;

constexpr int DIPENDENTE = 12;
constexpr const char* LIBRO = "/usr/pag/0001/feper";
constexpr const char* RESIDUI = "/usr/pag/0001/rescon";

std::string movimento(char tipo, int mese, char sotto, const char* giorni) {
    pds::Record r(fp::tracciato);
    r.setTesto(fp::FP_FAMIGLIA, std::string(1, tipo));
    r.setIntero(fp::FP_ANNO, 2024);
    r.setIntero(fp::FP_MESE, mese);
    r.setIntero(fp::FP_DIPENDENTE, DIPENDENTE);
    r.setTesto(fp::FP_CODICE_MOVIMENTO, "8");
    r.setTesto(fp::FP_SOTTOCODICE, std::string(1, sotto));
    r.setTesto(fp::FP_ORIGINE, "A");
    r.setIntero(fp::FP_CAUSALE, 10100 + mese);
    r.setTesto(fp::FP_SEGNO, "-");
    pds::setDec(r.dati(), fp::FP_QUANTITA, testing::dec(giorni));
    r.setTesto(fp::FP_UNITA, "G");
    return r.immagine();
}

class ResiduiContributivi : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record ditta(pds::ditte::tracciato);
        ditta.setTesto(pds::ditte::DT_TIPO, "A");
        ditta.setIntero(pds::ditte::DT_DITTA, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        pds::Record a(di::tracciato);
        a.setTesto(di::DIP_TIPO, "A");
        a.setIntero(di::DIP_NUMERO, DIPENDENTE);
        a.setIntero(di::DIP_ANNO, 2024);
        a.setTesto(di::DIP_PERMESSI_IN_ORE, "G");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
        testing::creaArchivio("feper", LIBRO);
        testing::creaArchivio("rescon", RESIDUI);

        // The holiday balance opening 2024: 3 days left of 2018, 20 of 2023, and the 2024
        // entitlement of 26 days still to accrue.
        pds::Record saldo(fp::tracciato);
        saldo.setTesto(fp::FP_FAMIGLIA, "F");
        saldo.setIntero(fp::FP_ANNO, 2024);
        saldo.setIntero(fp::FP_MESE, 1);
        saldo.setIntero(fp::FP_DIPENDENTE, DIPENDENTE);
        saldo.setTesto(fp::FP_CODICE_MOVIMENTO, "1");
        saldo.setTesto(fp::FP_SOTTOCODICE, " ");
        saldo.setTesto(fp::FP_ORIGINE, "A");
        saldo.setTesto(fp::FP_SEGNO, "+");
        saldo.setTesto(fp::FP_UNITA, "G");
        const struct {
            int anno;
            const char* giorni;
        } periodi[] = {{2018, "3"}, {2023, "20"}, {2024, "26"}};
        for (int k = 0; k < 3; ++k) {
            pds::setIntero(saldo.dati(), fp::FP_ANNO_MATURAZIONE, periodi[k].anno, k);
            pds::setDec(saldo.dati(), fp::FP_RESIDUO, testing::dec(periodi[k].giorni), k);
        }
        pds::setDec(saldo.dati(), fp::FP_RESIDUO_2, testing::dec("1"), 0);
        ASSERT_EQ(testing::aggiungiRecord(LIBRO, saldo.immagine()), 0);
        busta_.setTesto(bu::BU_TIPO, "B");
        busta_.setIntero(bu::BU_ANNO, 2024);
        busta_.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        busta_.setIntero(bu::BU_MESE, 3);
        busta_.setTesto(bu::BU_GENERE, "B");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The records written, one line each: kind, sequence, residue, period, still to use up,
    // contribution month, used up.
    std::vector<std::string> righe() {
        std::vector<std::string> fuori;
        isam::ArchivioAperto a(RESIDUI, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
        for (int e = a.leggiPrimo(r); e == 0; e = a.leggiSuccessivo(r)) {
            const char* d = r.data();
            fuori.push_back(std::string(1, pds::lettera(d, rc::RC_ASSENZA)) + " " +
                            std::to_string(pds::intero(d, rc::RC_SEQUENZA)) + " " +
                            pds::dec(d, rc::RC_RESIDUO).testo(2) + " " +
                            std::to_string(pds::intero(d, rc::RC_MESE_PERIODO)) + "/" +
                            std::to_string(pds::intero(d, rc::RC_ANNO_PERIODO)) + " " +
                            pds::dec(d, rc::RC_DA_SMALTIRE).testo(2) + " " +
                            std::to_string(pds::intero(d, rc::RC_MESE_CONTRIBUZIONE)) + "/" +
                            std::to_string(pds::intero(d, rc::RC_ANNO_CONTRIBUZIONE)) + " " +
                            pds::dec(d, rc::RC_SMALTITO).testo(2));
        }
        return fuori;
    }

    testing::RadiceTemporanea radice_{true};
    pds::Record busta_{bu::tracciato};
};

TEST_F(ResiduiContributivi, PeriodiDatatiEScadenzaContributiva) {
    // No leave taken from earlier residues: 2018 owes contributions from June 2020, 2023 from
    // December 2024; the 2024 period ends after the payslip's month and carries no date.
    ASSERT_EQ(fnScriviResiduiContributiviBusta(RESIDUI, 1, busta_.dati()), 0);
    EXPECT_EQ(righe(), (std::vector<std::string>{"F 1 3.00 12/2018 3.00 6/2020 0.00",
                                                 "F 2 20.00 12/2023 20.00 12/2024 0.00",
                                                 "F 3 26.00 0/0 26.00 0/0 0.00"}));
}

TEST_F(ResiduiContributivi, LeFerieGoduteSmaltisconoIResiduiInOrdine) {
    // 8 days in February and 2 in March taken from earlier residues (the current year's takings
    // do not count): the 3 days of 2018 are used up and lose their contribution month, 7 of the
    // 20 of 2023 go.
    for (const auto& m :
         {movimento('F', 2, 'P', "8"), movimento('F', 3, 'P', "2"), movimento('F', 3, 'C', "1")})
        ASSERT_EQ(testing::aggiungiRecord(LIBRO, m), 0);
    using Routine = int32_t (*)(const char*, int32_t, const char*);
    const auto esportata = reinterpret_cast<Routine>(
        trovaEsportazione("ResiduiContributiviBustaPaga_fnScriviFileTempW32"));
    ASSERT_NE(esportata, nullptr);
    ASSERT_EQ(esportata(RESIDUI, 1, busta_.dati()), 0);
    EXPECT_EQ(righe(), (std::vector<std::string>{"F 1 3.00 12/2018 0.00 0/0 3.00",
                                                 "F 2 20.00 12/2023 13.00 12/2024 7.00",
                                                 "F 3 26.00 0/0 26.00 0/0 0.00"}));
    // A second writing of the same payslip rewrites its records.
    ASSERT_EQ(esportata(RESIDUI, 1, busta_.dati()), 0);
    EXPECT_EQ(righe().size(), 3u);
}

TEST_F(ResiduiContributivi, SenzaDipendenteOArchivioNienteDaScrivere) {
    busta_.setIntero(bu::BU_DIPENDENTE, 44);
    EXPECT_EQ(fnScriviResiduiContributiviBusta(RESIDUI, 1, busta_.dati()), 0);
    EXPECT_TRUE(righe().empty());
    busta_.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    EXPECT_EQ(fnScriviResiduiContributiviBusta("/usr/pag/0001/manca", 1, busta_.dati()), 0);
    EXPECT_EQ(fnScriviResiduiContributiviBusta(RESIDUI, 2, busta_.dati()), 0);
    EXPECT_TRUE(righe().empty());
}

}  // namespace
}  // namespace kal::payslip
