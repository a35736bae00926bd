// The letter of the employee's last base payslip before the one being computed: taken from his
// earlier base payslips of the year or of the years before, never from another employee's, and
// found with as many reads in a company of 10 employees as in one of 200.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/interfaccia/progressivi_numerica.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

struct Busta {
    int anno;
    int mese;
    char genere;
    char lettera;  // the ANF documentation letter
};

class UltimaBustaBase : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
    }
    void busta(int dipendente, const Busta& b) {
        std::string r(bu::tracciato.lunghezza, '\0');
        pds::recordVuoto(bu::tracciato, r.data());
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, b.anno);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(r.data(), bu::BU_MESE, b.mese);
        pds::setLettera(r.data(), bu::BU_GENERE, b.genere);
        pds::setIntero(r.data(), bu::BU_NUMERO, 0);
        pds::setLettera(r.data(), bu::BU_DOCUMENTAZIONE_ANF, b.lettera);
        ASSERT_EQ(testing::aggiungiRecord("buste", r), 0);
    }
    // A company of `dipendenti` employees, each with his base payslips of December 2023 and of
    // January and February 2024 (letter 'N'), but `senza`, who has only `proprie`.
    void azienda(int dipendenti, int senza, const std::vector<Busta>& proprie) {
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        for (int d = 1; d <= dipendenti; ++d) {
            if (d == senza) {
                for (const Busta& b : proprie)
                    busta(d, b);
                continue;
            }
            for (const Busta& b :
                 {Busta{2023, 12, 'B', 'N'}, Busta{2024, 1, 'B', 'N'}, Busta{2024, 2, 'B', 'N'}})
                busta(d, b);
        }
    }
    // The letter found for the employee's March 2024 payslip ('?' when none is found), and the
    // record manager's reads it took.
    char letteraMarzo(int dipendente, long* letture = nullptr) {
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
        ctx_->progressivi.carattereUltimaBustaBase = '?';
        const long prima = isam::lettureArchivi();
        EXPECT_EQ(fnFlagUltimaBustaBase(ctx_.get()), 0);
        if (letture != nullptr) *letture = isam::lettureArchivi() - prima;
        return ctx_->progressivi.carattereUltimaBustaBase;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(UltimaBustaBase, LaPropriaBustaBasePrecedenteNonQuellaDiAltri) {
    struct Caso {
        const char* nome;
        std::vector<Busta> proprie;
        char attesa;
    } casi[] = {
        {"febbraio dell'anno", {{2024, 1, 'B', 'A'}, {2024, 2, 'B', 'S'}}, 'S'},
        // An additional payslip of February is not a base payslip: January's letter.
        {"aggiuntiva di febbraio saltata", {{2024, 1, 'B', 'A'}, {2024, 2, 'A', 'X'}}, 'A'},
        // Nothing in 2024: his December 2023, past the other employees of 2024 and of 2023.
        {"dicembre dell'anno prima", {{2023, 11, 'B', 'A'}, {2023, 12, 'B', 'S'}}, 'S'},
        // Two years back, with only additional payslips in 2023.
        {"due anni prima", {{2022, 6, 'B', 'S'}, {2023, 12, 'A', 'X'}}, 'S'},
        // March itself and later months are not before the payslip.
        {"solo mesi successivi", {{2024, 3, 'B', 'X'}, {2024, 4, 'B', 'X'}}, '?'},
        {"nessuna busta", {}, '?'},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        azienda(10, 5, c.proprie);
        EXPECT_EQ(letteraMarzo(5), c.attesa);
    }
    // The first and the last employee of the company.
    azienda(10, 1, {{2023, 12, 'B', 'S'}});
    EXPECT_EQ(letteraMarzo(1), 'S');
    azienda(10, 10, {{2023, 12, 'B', 'S'}});
    EXPECT_EQ(letteraMarzo(10), 'S');
}

TEST_F(UltimaBustaBase, LettureUgualiA10EA200Dipendenti) {
    // The employee without a payslip in 2024 or 2023: the other employees' 600 payslips lie
    // between his March and his June 2022; the reads stay as many as with 30.
    long a10 = 0, a200 = 0;
    azienda(10, 5, {{2022, 6, 'B', 'S'}});
    EXPECT_EQ(letteraMarzo(5, &a10), 'S');
    azienda(200, 100, {{2022, 6, 'B', 'S'}});
    EXPECT_EQ(letteraMarzo(100, &a200), 'S');
    EXPECT_EQ(a10, a200);
    EXPECT_LE(a200, 12);
    // And when he has none at all.
    azienda(10, 5, {});
    EXPECT_EQ(letteraMarzo(5, &a10), '?');
    azienda(200, 100, {});
    EXPECT_EQ(letteraMarzo(100, &a200), '?');
    EXPECT_EQ(a10, a200);
}

}  // namespace
}  // namespace kal::payslip
