// The days of compulsory paternity leave (10 working days in 2024) a father has already had for
// his child by his March 2024 payslip: those his family record keeps for the child and the
// paternity items of his earlier payslips of the year entered for that child.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/eventi/giorni_congedo_parentale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace df = pds::detrfam;
namespace sb = pds::sbuste;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int PATERNITA_1 = 501;   // paternity, child of the first slot of the S record
constexpr int PATERNITA_2 = 502;   // paternity, child of the second slot
constexpr int CONGEDO_L062 = 503;  // parental leave, not paternity
constexpr const char* FIGLIO = "RSSMRC23C15H501D";
constexpr const char* FRATELLO = "RSSLCU17A10H501A";

class GiorniPaternita : public ::testing::Test {
  protected:
    GiorniPaternita() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        pds::Record p1 = prova::definizione(PATERNITA_1, "CONOR2", '+', 'G');
        pds::setTesto(p1.dati(), pds::causa::CA_CODICE_DM10, "L327");
        pds::Record p2 = prova::definizione(PATERNITA_2, "CONOR3", '+', 'G');
        pds::setTesto(p2.dati(), pds::causa::CA_CODICE_DM10, "L327");
        pds::Record c = prova::definizione(CONGEDO_L062, "CONOR2", '+', 'G');
        pds::setTesto(c.dati(), pds::causa::CA_CODICE_DM10, "L062");
        prova::scriviDefinizioni({p1, p2, c});
        for (const char* a : {"buste", "cbuste", "sbuste", "detrfam"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The family records: 2 + 1 days for the child, 4 for his brother.
        familiare(1, FIGLIO, "2", "1");
        familiare(2, FRATELLO, "4", "0");
        // January: 3 paternity days for the child. February: 2 for the brother and 5 of
        // parental leave entered for the child. April, after the payslip: 1 day for the child.
        busta(1, {{PATERNITA_1, "3"}});
        busta(2, {{PATERNITA_2, "2"}, {CONGEDO_L062, "5"}});
        busta(4, {{PATERNITA_1, "1"}});
    }
    ~GiorniPaternita() override { env::impostaCartellaCorrente(""); }

    void familiare(int progressivo, const char* codice, const char* giorni1, const char* giorni2) {
        std::string m(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
        pds::setLettera(m, df::DF_TIPO, 'A');
        pds::setIntero(m, df::DF_ANNO, 2024);
        pds::setIntero(m, df::DF_DIPENDENTE, DIPENDENTE);
        pds::setIntero(m, df::DF_PROGRESSIVO, progressivo);
        pds::setLettera(m, df::DF_PARENTELA, 'F');
        pds::setTesto(m, df::DF_CODICE_FISCALE, codice);
        pds::setDec(m.data(), df::DF_GIORNI_PATERNITA, dec(giorni1), 0);
        pds::setDec(m.data(), df::DF_GIORNI_PATERNITA, dec(giorni2), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detrfam", m), 0);
    }
    // A base payslip of 2024 with its items; its S record names the child in the first slot and
    // his brother in the second.
    void busta(int mese, const std::vector<std::pair<int, const char*>>& voci) {
        pds::Record p(bu::tracciato);
        p.setTesto(bu::BU_TIPO, "B");
        p.setIntero(bu::BU_ANNO, 2024);
        p.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        p.setIntero(bu::BU_MESE, mese);
        p.setTesto(bu::BU_GENERE, "B");
        p.setIntero(bu::BU_NUMERO, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p.immagine()), 0);
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), p.dati(), 'C');
        for (std::size_t i = 0; i < voci.size(); ++i) {
            pds::setIntero(c.dati(), cb::CB_CODICE, voci[i].first, static_cast<int>(i));
            pds::setDec(c.dati(), cb::CB_QUANTITA, dec(voci[i].second), static_cast<int>(i));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
        pds::Record s(sb::tracciato);
        prova::copiaChiave(s.dati(), p.dati(), 'S');
        pds::setTesto(s.dati(), sb::SB_ASSISTITO, FIGLIO, 0);
        pds::setTesto(s.dati(), sb::SB_ASSISTITO, FRATELLO, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/sbuste", s.immagine()), 0);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(GiorniPaternita, GiorniGiaFruitiPerFiglio) {
    struct Caso {
        const char* codice;
        const char* giorni;
    };
    const Caso casi[] = {
        // 2 + 1 on the family record, 3 in January; the April day is after the payslip.
        {FIGLIO, "6"},
        // 4 on the family record, 2 in February.
        {FRATELLO, "6"},
        {"                ", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        char giorni[7];
        dec("99").salva(giorni, 7);
        EXPECT_EQ(
            NuovoCongedoPaternitaObbligatorio_fnTotGiorniFruiti(1, ctx.busta(), c.codice, giorni),
            0);
        EXPECT_EQ(Dec::carica(giorni, 7).testo(), dec(c.giorni).testo());
    }
}

}  // namespace
}  // namespace kal::payslip
