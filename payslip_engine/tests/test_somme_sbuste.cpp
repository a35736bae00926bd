// Totals over the employee's stored payslips of the year: the S-data amount of the same
// employment and the building-fund amounts of every kind of payslip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/somme_sbuste.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;

// Builds a small archive of one employee's 2024 payslips and checks two summing functions against
// totals worked out by hand. Each row of the fixture becomes a raw record written through isam,
// and a row with S data also has a second buffer stored against that same record. The tests then
// ask for a total, either by year, months and employee or by a payslip record, and read it back
// from a seven-byte decimal. The amounts differ in size, so a payslip wrongly counted or left out
// shows in the total.
constexpr int DIPENDENTE = 7;

std::string data(int anno, int mese, int giorno) {
    // The four bytes hold a binary day number, which may include zeros, so the string is used for
    // its bytes and length and not as text.
    std::string campo(4, '\0');
    core::salvaInt32(campo.data(), core::numeroGiorno(anno, mese, giorno));
    return campo;
}
const std::string ASSUNTO_2020 = data(2020, 2, 1);
const std::string ASSUNTO_2024 = data(2024, 2, 15);

std::string testo(const char* campo) {
    return Dec::carica(campo, 7).testo(2);
}

// A payslip of 2024 of the employee; for kinds A and B `data` is the date of hiring (1540), for C,
// I and L the record's own date (12) and `importo` its building-fund amount (107).
struct Busta {
    int mese;
    char genere;
    int numero;
    std::string data;
    const char* importo = nullptr;    // C, I, L: at 107
    const char* sbuste498 = nullptr;  // A, B: S data, when stored
    const char* sbuste447 = nullptr;
};

class SommeSBuste : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        // The folder has to exist before the copy, and each pattern must match at least one file;
        // otherwise the fatal assertion ends SetUp and gtest skips the test body.
        for (const char* nome : {"buste", "sbuste"})
            ASSERT_GT(
                base::MCopy((std::string("/usr/pag/idx/") + nome + ".*").c_str(), "/usr/pag/0001"),
                0);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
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
        for (const Busta& b : buste) {
            const std::string r = record(b);
            ASSERT_EQ(isam::isamwa(fd, r.data()), 0);
            // A row without 498 stores no S data at all. A row that sets 498 must set 447 too,
            // since both are read below.
            if (b.sbuste498 == nullptr) continue;
            std::vector<char> s(4096, '\0');
            Dec::daTesto(b.sbuste498)->salva(s.data() + 498, 7);
            Dec::daTesto(b.sbuste447)->salva(s.data() + 447, 7);
            ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(r.data(), s.data(), 7, 0), 0);
        }
        isam::isamcl(fd);
    }

    static std::string record(const Busta& b) {
        std::string r(static_cast<std::size_t>(pds::trovaTracciato("buste")->lunghezza), '\0');
        r[0] = 'B';
        core::salvaInt16(r.data() + 1, 2024);
        core::salvaInt16(r.data() + 3, DIPENDENTE);
        core::salvaInt16(r.data() + 5, static_cast<int16_t>(b.mese));
        r[7] = b.genere;
        core::salvaInt16(r.data() + 8, static_cast<int16_t>(b.numero));
        const bool ab = b.genere == 'A' || b.genere == 'B';
        // The date is exactly four bytes, so the replacement keeps the record's length; a longer
        // or shorter one would shift the fields after it, such as the amount at 107.
        r.replace(ab ? 1540 : 12, 4, b.data);
        if (b.importo != nullptr) Dec::daTesto(b.importo)->salva(r.data() + 107, 7);
        return r;
    }

    testing::RadiceTemporanea radice_{true};
};

TEST_F(SommeSBuste, ImportoDelleSBusteDellaStessaAssunzione) {
    struct Caso {
        const char* nome;
        // With limite 0 the whole last month counts. With -1 genere and numero name the payslip in
        // work, here April B 1, whose 1000 drops out: 1 + 10 + 5 + 7 gives 23.
        int limite, aMese, genere, numero;
        const std::string* filtro;
        const char* atteso;
    } casi[] = {
        {"whole months, no filter", 0, 4, ' ', 0, nullptr, "1123.00"},
        {"same employment", 0, 4, ' ', 0, &ASSUNTO_2020, "1023.00"},
        {"before the payslip in work", -1, 4, 'B', 1, &ASSUNTO_2020, "23.00"},
        {"another employment", 0, 4, ' ', 0, &ASSUNTO_2024, "101.00"},
    };
    // The 1 already in the total is part of each expected value: without a filter 1 + 10 + 5 + 100
    // + 7 + 1000 gives 1123, and May's 50000 stays out because the last month is 4.
    for (const Caso& c : casi) {
        char totale[7];
        Dec::daIntero(1).salva(totale, 7);  // added to, not cleared
        sbSommaImportoSBuste(2024, 1, c.aMese, DIPENDENTE, c.limite, c.genere, c.numero, totale,
                             c.filtro != nullptr ? c.filtro->data() : nullptr);
        EXPECT_EQ(testo(totale), c.atteso) << c.nome;
    }
}

TEST_F(SommeSBuste, ImportiFondoDiOgniGenereDiBusta) {
    struct Caso {
        const char* nome;
        Busta busta;
        int limite;
        const char* atteso;
    } casi[] = {
        // S data 447 of January, February A and April B 0, plus C 300 and L 20 of March.
        {"base payslip, whole months", {4, 'B', 1, ASSUNTO_2020}, 0, "2331.00"},
        {"base payslip, earlier ones", {4, 'B', 1, ASSUNTO_2020}, -1, "331.00"},
        {"collaborator-kind record", {3, 'I', 1, ASSUNTO_2024}, 0, "940.00"},
        {"no payslip of its employment", {4, 'B', 1, data(2019, 1, 1)}, 0, "0.00"},
    };
    for (const Caso& c : casi) {
        char totale[7];
        Dec().salva(totale, 7);
        // The temporary record lives until the call returns, so the pointer taken from it stays
        // valid throughout.
        sbSommaImportiBusteFondo(record(c.busta).data(), c.limite, totale);
        EXPECT_EQ(testo(totale), c.atteso) << c.nome;
    }
}

}  // namespace
}  // namespace kal::payslip
