// Totals over the employee's stored payslips of the year: the S-data amount of the same
// employment and the building-fund amounts of every kind of payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/somme_sbuste.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dataSalvata;
using testing::importoSalvato;

// The stored payslips and the queries share this number; the totals would find nothing if the two
// differed.
constexpr int DIPENDENTE = 7;

// Two hiring dates of the same employee stand for two employments. The totals are expected to tell
// them apart by this date alone, as every record carries the same employee number and year.
const std::string ASSUNTO_2020 = dataSalvata(2020, 2, 1);
const std::string ASSUNTO_2024 = dataSalvata(2024, 2, 15);

// A payslip of 2024 of the employee; for kinds A and B `data` is the date of hiring (1540), for C,
// I and L the record's own date (12) and `importo` its building-fund amount (107).
struct Busta {
    int mese;
    char genere;
    int numero;
    std::string data;
    const char* importo = nullptr;    // C, I, L: at 107
    // Null here means that no S record is written at all, so the value for 447 counts only when
    // this one is given too.
    const char* sbuste498 = nullptr;  // A, B: S data, when stored
    const char* sbuste447 = nullptr;
};

// GoogleTest builds a new fixture for each test, so both tests start from the same ten payslips,
// six of them with S data, and nothing one test stores is seen by the other.
class SommeSBuste : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        // The empty archives must be in the company folder before "buste" is opened below; a
        // result that is not above zero stops the setup.
        for (const char* nome : {"buste", "sbuste"})
            ASSERT_GT(
                base::MCopy((std::string("/usr/pag/idx/") + nome + ".*").c_str(), "/usr/pag/0001"),
                0);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // The amounts differ in size so that a wrong total shows which payslip slipped in or fell
        // out: 1000 and 2000 belong to April number 1, 50000 to May, which no case may reach.
        const Busta buste[] = {
            {1, 'B', 0, ASSUNTO_2020, nullptr, "10", "1"},
            {2, 'A', 0, ASSUNTO_2020, nullptr, "5", "2"},
            {2, 'B', 0, ASSUNTO_2024, nullptr, "100", "40"},  // another employment
            {3, 'B', 0, ASSUNTO_2020},                        // no S data
            {3, 'C', 0, ASSUNTO_2020, "300"},
            {3, 'I', 1, ASSUNTO_2024, "900"},  // another employment
            {3, 'L', 2, ASSUNTO_2020, "20"},
            {4, 'B', 0, ASSUNTO_2020, nullptr, "7", "8"},
            {4, 'B', 1, ASSUNTO_2020, nullptr, "1000", "2000"},
            {5, 'B', 0, ASSUNTO_2020, nullptr, "50000", "50000"},  // after the month
        };
        const int fd = isam::isamoo("buste", 'u', 'm');
        ASSERT_GE(fd, 0);
        // Each payslip is written first, and the same record then goes to the S-data access, which
        // stores the S amounts for it.
        for (const Busta& b : buste) {
            const std::string r = record(b);
            ASSERT_EQ(isam::isamwa(fd, r.data()), 0);
            if (b.sbuste498 == nullptr) continue;
            std::vector<char> s(pds::sbuste::tracciato.lunghezza, '\0');
            pds::setDec(s.data(), pds::sbuste::SB_FONDO_PENSIONE_SGRAVATO,
                        kal::testing::dec(b.sbuste498));
            pds::setDec(s.data(), pds::sbuste::SB_IMPORTO_2, kal::testing::dec(b.sbuste447));
            ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(r.data(), s.data(), 7, 0), 0);
        }
        isam::isamcl(fd);
    }

    // Builds a zeroed payslip record of 2024. SetUp stores the result, while the second test
    // passes it straight to the routine as the payslip in work, without storing it.
    static std::string record(const Busta& b) {
        namespace bu = pds::buste;
        std::string r(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        pds::setTesto(r.data(), bu::BU_TIPO, "B");
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(r.data(), bu::BU_MESE, b.mese);
        *pds::posto(r.data(), bu::BU_GENERE) = b.genere;
        pds::setIntero(r.data(), bu::BU_NUMERO, b.numero);
        const bool ab = b.genere == 'A' || b.genere == 'B';
        // The kind decides which field receives the date, and the same byte count is copied into
        // either one, so `data` must hold at least that many bytes.
        std::memcpy(pds::posto(r.data(), ab ? bu::BU_DATA_ASSUNZIONE : bu::BU_DATA_ASSUNZIONE_CIL),
                    b.data.data(), bu::BU_DATA_ASSUNZIONE.lunghezza);
        if (b.importo != nullptr)
            pds::setDec(r.data(), bu::BU_IMPORTO_CIL_2, kal::testing::dec(b.importo));
        return r;
    }

    testing::RadiceTemporanea radice_{true};
};

// The total starts at 1, which every expected value includes. Without a filter it is 1 + 10 + 5 +
// 100 + 7 + 1000 = 1123. The 2020 employment drops the 100 and gives 1023; limit -1 with kind 'B'
// number 1 also drops that payslip's own 1000 and gives 23. The 2024 employment gives 1 + 100 =
// 101.
TEST_F(SommeSBuste, ImportoDelleSBusteDellaStessaAssunzione) {
    struct Caso {
        const char* nome;
        int limite, aMese, genere, numero;
        const std::string* filtro;
        const char* atteso;
    } casi[] = {
        {"whole months, no filter", 0, 4, ' ', 0, nullptr, "1123.00"},
        {"same employment", 0, 4, ' ', 0, &ASSUNTO_2020, "1023.00"},
        {"before the payslip in work", -1, 4, 'B', 1, &ASSUNTO_2020, "23.00"},
        {"another employment", 0, 4, ' ', 0, &ASSUNTO_2024, "101.00"},
    };
    for (const Caso& c : casi) {
        char totale[7];
        Dec::daIntero(1).salva(totale, 7);  // added to, not cleared
        sbSommaImportoSBuste(2024, 1, c.aMese, DIPENDENTE, c.limite, c.genere, c.numero, totale,
                             c.filtro != nullptr ? c.filtro->data() : nullptr);
        EXPECT_EQ(importoSalvato(totale), c.atteso) << c.nome;
    }
}

TEST_F(SommeSBuste, ImportiFondoDiOgniGenereDiBusta) {
    struct Caso {
        const char* nome;
        // Only month, kind, number and hiring date are given, with no amounts. What the total
        // gains for this payslip therefore comes from its stored counterpart.
        Busta busta;
        int limite;
        const char* atteso;
    } casi[] = {
        // S data 447 of January, February A and April B 0, plus C 300 and L 20 of March.
        {"base payslip, whole months", {4, 'B', 1, ASSUNTO_2020}, 0, "2331.00"},
        {"base payslip, earlier ones", {4, 'B', 1, ASSUNTO_2020}, -1, "331.00"},
        {"collaborator-kind record", {3, 'I', 1, ASSUNTO_2024}, 0, "940.00"},
        {"no payslip of its employment", {4, 'B', 1, dataSalvata(2019, 1, 1)}, 0, "0.00"},
    };
    for (const Caso& c : casi) {
        char totale[7];
        Dec().salva(totale, 7);
        sbSommaImportiBusteFondo(record(c.busta).data(), c.limite, totale);
        EXPECT_EQ(importoSalvato(totale), c.atteso) << c.nome;
    }
}

}  // namespace
}  // namespace kal::payslip
