// The refund of the NASpI additional contribution when a fixed-term relationship becomes
// open-ended: the contributions of the relationship's last months (payslips and UniEmens M7
// items), the months without a payslip, the refund already given in the month, the relationship
// a new hire continues, and the youth-incentive warning.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributo_addizionale_naspi.hpp"
#include "payslip_engine/contributi/rimborso_addizionale_naspi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
using testing::giorno;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace mt = pds::mtele;
namespace rv = pds::tele_rv;
namespace lf = labor::files;

constexpr int DIPENDENTE = 7;
constexpr const char* LAVORATRICE = "BNCLCU90C41F205D";

// Lucia Bianchi, hired for a fixed term on 1 September 2023 at 2,150.00 a month (contribution
// 1.40 % = 30.10 a month), made open-ended in March 2024: the March payslip refunds the last
// six months of the relationship.
class RimborsoAddizionaleNaspi : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dinps", "tabqu"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "dipa", "dipc", "diptpdet", "buste", "abuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"mtele", "tele_rv"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        anagrafica_ = anagrafica(2024, DIPENDENTE, giorno(2023, 9, 1));
        for (int anno : {2023, 2024})
            ASSERT_EQ(
                testing::aggiungiRecord(
                    "/usr/pag/0001/dip",
                    std::string(anagrafica(anno, DIPENDENTE, giorno(2023, 9, 1)).data(), 2048)),
                0);
        pds::recordVuoto(da::tracciato, supplementari_.data());
        pds::setIntero(supplementari_.data(), da::DA_MESE_RIMBORSO_NASPI, 3);
        pds::setIntero(supplementari_.data(), da::DA_ANNO_RIMBORSO_NASPI, 2024);
        pds::setIntero(supplementari_.data(), da::DA_MESI_RIMBORSO_NASPI, 6);
        // The fixed-term payslips, September 2023 to February 2024; in October the youth
        // incentive bore half the contribution.
        for (int k = 0; k < 6; ++k) {
            const int anno = k < 4 ? 2023 : 2024;
            const int mese = k < 4 ? 9 + k : k - 3;
            bustaArchivio(anno, mese, DIPENDENTE, 0, giorno(2023, 9, 1), 'D', "30.10",
                          mese == 10 ? "15.05" : "0", "0");
        }
        // The UniEmens of November: M7 items of renewal counters 1, 2 and 2 (only the two of
        // counter 2 count: 7.00) and an item code that is not an M7; December has only counter
        // 1, below the ceiling already seen, and March is the refund's own month.
        dichiarazione(2023, 11);
        dichiarazione(2023, 12);
        dichiarazione(2024, 3);
        voce(2023, 11, 1, "M701", 1, "10.00");
        voce(2023, 11, 2, "M702", 2, "3.00");
        voce(2023, 11, 3, "M7XX", 2, "4.00");
        voce(2023, 11, 4, "M7AB", 2, "50.00");
        voce(2023, 12, 1, "M701", 1, "5.00");
        voce(2024, 3, 1, "M701", 2, "8.00");
        nuova(0, giorno(2023, 9, 1));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    static std::vector<char> anagrafica(int anno, int numero, int32_t assunzione) {
        std::vector<char> a(2048, '\0');
        pds::recordVuoto(di::tracciato, a.data());
        pds::setLettera(a.data(), di::DIP_TIPO, 'A');
        pds::setIntero(a.data(), di::DIP_NUMERO, numero);
        pds::setIntero(a.data(), di::DIP_ANNO, anno);
        pds::setTesto(a.data(), di::DIP_CODICE_LAVORATORE, LAVORATRICE);
        pds::setData(a.data(), di::DIP_DATA_ASSUNZIONE, assunzione);
        return a;
    }
    static std::vector<char> bustaVuota(int anno, int mese, int dipendente, char genere, int numero,
                                        int32_t assunzione) {
        std::vector<char> b(2048, '\0');
        pds::recordVuoto(bu::tracciato, b.data());
        pds::setLettera(b.data(), bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b.data(), bu::BU_GENERE, genere);
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, assunzione);
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, giorno(anno, mese, 1));
        pds::setData(b.data(), bu::BU_PERIODO_FINE,
                     giorno(anno, mese, core::giorniNelMese(anno, mese)));
        return b;
    }
    // A stored base payslip with its new-adjustment data: contribution, exempt quota, refund.
    static void bustaArchivio(int anno, int mese, int dipendente, int numero, int32_t assunzione,
                              char lettera, const char* contributo, const char* esente,
                              const char* rimborso, char senzaMeta = ' ') {
        std::vector<char> b = bustaVuota(anno, mese, dipendente, 'B', numero, assunzione);
        pds::setLettera(b.data(), bu::BU_CATEGORIA, lettera);
        pds::setLettera(b.data(), bu::BU_MEZZO_SGRAVIO, senzaMeta);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), 2048)), 0);
        std::vector<char> nc(2048, '\0');
        pds::recordVuoto(ab::tracciato, nc.data());
        pds::setDec(nc.data(), ab::AB_NC_IMPORTO_1, dec(contributo));
        pds::setDec(nc.data(), ab::AB_QUOTA_ASPI, dec(esente));
        pds::setDec(nc.data(), ab::AB_NC_RIMBORSO, dec(rimborso));
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(), lf::MODO_SCRIVI, 1),
                  0);
    }
    static void dichiarazione(int anno, int mese) {
        pds::Record r(mt::tracciato);
        r.setTesto(mt::MT_TIPO, "DC");
        r.setIntero(mt::MT_MESE, mese);
        r.setIntero(mt::MT_ANNO, anno);
        r.setTesto(mt::MT_POSIZIONE, "4900123456");
        r.setTesto(mt::MT_LAVORATORE, LAVORATRICE);
        r.setIntero(mt::MT_PROGRESSIVO, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/mtele", r.immagine()), 0);
    }
    static void voce(int anno, int mese, int progressivo, const char* codice, int contatore,
                     const char* importo) {
        std::vector<char> r(512, '\0');
        pds::recordVuoto(rv::tracciato, r.data());
        pds::setTesto(r.data(), rv::RV_TIPO, "NC");
        pds::setIntero(r.data(), rv::RV_MESE, mese);
        pds::setIntero(r.data(), rv::RV_ANNO, anno);
        pds::setTesto(r.data(), rv::RV_POSIZIONE, "4900123456");
        pds::setTesto(r.data(), rv::RV_LAVORATORE, LAVORATRICE);
        pds::setIntero(r.data(), rv::RV_PROGRESSIVO, progressivo);
        pds::setTesto(r.data(), rv::RV_CODICE_N, codice);
        pds::setIntero(r.data(), rv::RV_CONTEGGIO_N, contatore);
        pds::setDec(r.data(), rv::RV_IMPORTO_N, dec(importo));
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/tele_rv", std::string(r.data(), 512)), 0);
    }
    // The payslip in work: the base payslip of March 2024 with that number.
    void nuova(int numero, int32_t assunzione, int anno = 2024, int mese = 3) {
        busta_ = bustaVuota(anno, mese, pds::intero(anagrafica_.data(), di::DIP_NUMERO), 'B',
                            numero, assunzione);
    }
    std::string rimborso(int memorizzata = 0) {
        const int numero = pds::intero(anagrafica_.data(), di::DIP_NUMERO);
        const int anno = pds::intero(anagrafica_.data(), di::DIP_ANNO);
        if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari_.data(), anno,
                                                                 numero, lf::MODO_SCRIVI, 1) != 0 ||
            lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc_.data(), anno, numero,
                                                               lf::MODO_SCRIVI, 1) != 0)
            ADD_FAILURE() << "employee records not written";
        char base[7], uscite[3][7];
        dec("2150").salva(base, 7);
        for (auto& u : uscite)
            dec("9.99").salva(u, 7);
        std::vector<char> nc(2048, '\0');
        sbContributoAddizionaleNASpI(busta_.data(), anagrafica_.data(), nc.data(), base, uscite[0],
                                     uscite[1], uscite[2], 0, memorizzata, &avvisoGiovani_, 1,
                                     &avvisoLettera_);
        return Dec::carica(uscite[1], 7).testo(2);
    }

    testing::RadiceTemporanea radice_;
    std::vector<char> anagrafica_;
    std::vector<char> supplementari_ = std::vector<char>(2048, '\0');
    std::vector<char> dipc_ = std::vector<char>(4096, '\0');
    std::vector<char> busta_;
    int avvisoGiovani_ = 0;
    int avvisoLettera_ = 0;
};

// Six months of 30.10 less the 15.05 the incentive bore, plus the 7.00 of the November UniEmens:
// 172.55. Four months: February back to November, 4 x 30.10 + 7.00 = 127.40.
TEST_F(RimborsoAddizionaleNaspi, MesiDelRapporto) {
    EXPECT_EQ(rimborso(), "172.55");
    pds::setIntero(supplementari_.data(), da::DA_MESI_RIMBORSO_NASPI, 4);
    EXPECT_EQ(rimborso(), "127.40");
}

// No refund: another refund month, no months to refund, an additional payslip, an employee
// still on the fixed term who names no refund month.
TEST_F(RimborsoAddizionaleNaspi, SenzaRimborso) {
    struct Caso {
        const char* perche;
        int meseRimborso, mesi;
        char genere;
    } casi[] = {
        {"refund named for April", 4, 6, 'B'},
        {"no months to refund", 3, 0, 'B'},
        {"additional payslip of the refund month", 3, 6, 'A'},
        {"still fixed-term, no refund month", 0, 0, 'B'},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        pds::setIntero(supplementari_.data(), da::DA_MESE_RIMBORSO_NASPI, c.meseRimborso);
        pds::setIntero(supplementari_.data(), da::DA_MESI_RIMBORSO_NASPI, c.mesi);
        pds::setLettera(busta_.data(), bu::BU_GENERE, c.genere);
        EXPECT_EQ(rimborso(), "0.00");
    }
}

// A month of the relationship without a payslip (December): five months with a payslip,
// 5 x 30.10 - 15.05 + 7.00 = 142.45, over the four months that remain: 142.45 / 5 x 4 = 113.96.
// An opened payslip of March that is not in the archive leaves March itself without one:
// 172.55 / 6 x 5 = 143.79.
TEST_F(RimborsoAddizionaleNaspi, MesiSenzaBusta) {
    EXPECT_EQ(rimborso(1), "143.79");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    for (int k = 0; k < 6; ++k) {
        const int anno = k < 4 ? 2023 : 2024;
        const int mese = k < 4 ? 9 + k : k - 3;
        if (mese != 12)
            bustaArchivio(anno, mese, DIPENDENTE, 0, giorno(2023, 9, 1), 'D', "30.10",
                          mese == 10 ? "15.05" : "0", "0");
    }
    EXPECT_EQ(rimborso(), "113.96");
}

// The second base payslip of March, the first of the open-ended relationship, after a payslip
// of March still on the fixed term (30.10): the window runs from March back to October,
// 6 x 30.10 - 15.05 + 7.00 = 172.55, less what the first payslip already refunded.
TEST_F(RimborsoAddizionaleNaspi, RimborsatoStessoMese) {
    struct Caso {
        const char* rimborsato;
        const char* atteso;
    } casi[] = {{"0", "172.55"}, {"142.45", "30.10"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.rimborsato);
        SetUp();
        bustaArchivio(2024, 3, DIPENDENTE, 0, giorno(2023, 9, 1), 'D', "30.10", "0", c.rimborsato);
        nuova(1, giorno(2023, 9, 1));
        EXPECT_EQ(rimborso(), c.atteso);
    }
}

// A new hire under another employee code after the fixed term: the relationship refunded is the
// one before the latest start, the fixed term of employee 7.
TEST_F(RimborsoAddizionaleNaspi, NuovaAssunzione) {
    anagrafica_ = anagrafica(2024, 8, giorno(2024, 3, 1));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(anagrafica_.data(), 2048)),
              0);
    nuova(0, giorno(2024, 3, 1));
    EXPECT_EQ(rimborso(), "172.55");
}

// The youth-employment incentive still to be settled by the UniEmens on the fixed-term payslip
// of the month: the user is told, once, to move the refund to April 2024.
TEST_F(RimborsoAddizionaleNaspi, AvvisoIncentivoGiovani) {
    bustaArchivio(2024, 3, DIPENDENTE, 0, giorno(2023, 9, 1), 'D', "30.10", "0", "0");
    nuova(1, giorno(2023, 9, 1));
    char* s = supplementari_.data();
    pds::setLettera(s, da::DA_ESONERO_PRESENTE, 'S');
    pds::setIntero(s, da::DA_TIPO_ESONERO, 13);
    pds::setData(s, da::DA_DATA_ASSUNZIONE, giorno(2023, 9, 1));
    pds::setData(s, da::DA_FINE_ESONERO, giorno(2025, 8, 31));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "Indicare come \"Mese di rimborso\" sulla scheda anagrafica il mese di "
                  "Aprile/2024");
    rimborso();
    rimborso();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(avvisoGiovani_, 1);
}

// A fixed term of February to July 2013 under the L.92/2012 hiring incentive, refunded in
// August: the contributions of 30.15 are given back halved, 15.075 rounded to 15.08, except the
// July payslip marked as not halved: 5 x 15.08 + 30.15 = 105.55.
TEST_F(RimborsoAddizionaleNaspi, IncentivoL92Del2013) {
    for (const char* a : {"dip", "buste", "abuste"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    anagrafica_ = anagrafica(2013, DIPENDENTE, giorno(2013, 2, 1));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(anagrafica_.data(), 2048)),
              0);
    for (int mese = 2; mese <= 7; ++mese)
        bustaArchivio(2013, mese, DIPENDENTE, 0, giorno(2013, 2, 1), 'D', "30.15", "0", "0",
                      mese == 7 ? 'S' : ' ');
    nuova(0, giorno(2013, 2, 1), 2013, 8);
    pds::setIntero(supplementari_.data(), da::DA_MESE_RIMBORSO_NASPI, 8);
    pds::setIntero(supplementari_.data(), da::DA_ANNO_RIMBORSO_NASPI, 2013);
    pds::setLettera(supplementari_.data(), da::DA_INCENTIVO_L92, 'S');
    EXPECT_EQ(rimborso(), "105.55");
}

TEST(CausaleM7XX, Codici) {
    struct Caso {
        const char* codice;
        int atteso;
    } casi[] = {{"M7XX", 1}, {"M705", 1}, {"M799", 1}, {"M700", 0}, {"M7AB", 0}, {"M8XX", 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnIsCausaleM7XX(c.codice), c.atteso) << c.codice;
}

// The two latest starts: a later start moves the latest to second place, one between them
// replaces the second, an equal or an earlier one is ignored.
TEST(DateRapporti, UltimaESeconda) {
    DateRapporti d;
    sbAzzeraDateRapporti(&d);
    sbAggiornaDateRapporti(&d, 7, giorno(2023, 9, 1));
    EXPECT_EQ(d.dipendenteSecondo, 7);
    sbAggiornaDateRapporti(&d, 5, giorno(2022, 1, 10));
    EXPECT_EQ(d.dipendenteSecondo, 5);
    EXPECT_EQ(d.dipendenteUltimo, 7);
    sbAggiornaDateRapporti(&d, 8, giorno(2024, 3, 1));
    EXPECT_EQ(d.dipendenteUltimo, 8);
    EXPECT_EQ(d.dipendenteSecondo, 7);
    sbAggiornaDateRapporti(&d, 6, giorno(2023, 12, 1));
    EXPECT_EQ(d.dipendenteSecondo, 6);
    sbAggiornaDateRapporti(&d, 4, giorno(2021, 1, 1));
    sbAggiornaDateRapporti(&d, 9, giorno(2024, 3, 1));
    EXPECT_EQ(d.dipendenteUltimo, 8);
    EXPECT_EQ(d.dipendenteSecondo, 6);
}

}  // namespace
}  // namespace kal::payslip
