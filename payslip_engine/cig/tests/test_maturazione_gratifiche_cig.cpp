// The wage-supplement items that reduce the accrual of the additional pays: the hours or days of
// one item by its event's accrual class and the worker's pay type, and the CIG days of the month
// from the attendance sheet (the Sundays after a CIG day at once, the Saturdays between two CIG
// days when the second comes), which decide the 15-day class.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/cig/maturazione_gratifiche_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace pr = pds::pres;

constexpr int DIPENDENTE = 12;

// A clerk of 173 hours, 26 days and 8 hours a day, his March 2024 payslip and its pay-item record
// with one ordinary CIG item.
class GratificheCig : public ::testing::Test {
  protected:
    GratificheCig()
        : ditta_(2048, '\0'),
          anagrafica_(2048, '\0'),
          busta_(2048, '\0'),
          causali_(2048, '\0'),
          definizione_(2048, '\0') {
        pds::setIntero(ditta_.data(), pds::ditte::DT_DITTA, 1);
        char* a = anagrafica_.data();
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec("86.5"));
        char* b = busta_.data();
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::setIntero(causali_.data(), cb::CB_CODICE, 20, 0);
        pds::setTesto(definizione_.data(), ca::CA_CLASSE, "CIGORH");
        pds::setTesto(definizione_.data(), ca::CA_DESCRIZIONE, "Cassa integrazione ordinaria");
    }

    std::string riduci(char tipo, char classe, char unita, const char* q, int partTime,
                       const char* oreCig, const char* iniziale) {
        pds::setLettera(anagrafica_.data(), di::DIP_TIPO_TREDICESIMA, tipo);
        pds::setLettera(definizione_.data(), ca::CA_UNITA, unita);
        pds::setDec(causali_.data(), cb::CB_QUANTITA, dec(q), 0);
        char assenza[7], ore[7];
        dec(iniziale).salva(assenza, 7);
        dec(oreCig).salva(ore, 7);
        sbMaturazioneGratifiche_MensilitaAggiuntive(
            ditta_.data(), anagrafica_.data(), busta_.data(), causali_.data(), 0,
            definizione_.data(), classe, partTime, assenza, 0, ore, nullptr);
        return Dec::carica(assenza, 7).testo(2);
    }

    // The attendance sheet of the employee: the CIG days (8 hours each) and the worked days (8
    // ordinary hours) given, each with its weekday name.
    void foglio(const std::vector<int>& cig, const std::vector<int>& lavorati,
                const std::vector<int>& liberi = {}) {
        isam::rilasciaArchivio("/usr/pag/0001/pres");
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        auto giorno = [&](int g, const char* ore, const char* marca) {
            std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
            pds::setLettera(r.data(), pr::PR_TIPO, 'A');
            pds::setIntero(r.data(), pr::PR_ANNO, 2024);
            pds::setIntero(r.data(), pr::PR_MESE, 3);
            pds::setIntero(r.data(), pr::PR_GIORNO, g);
            pds::setIntero(r.data(), pr::PR_DIPENDENTE, DIPENDENTE);
            pds::setTesto(r.data(), pr::PR_GIORNO_SETTIMANA, testing::nomeGiorno(2024, 3, g));
            pds::setDec(r.data(), pr::PR_ORE, dec(ore));
            if (marca != nullptr) {
                pds::setDec(r.data(), pr::PR_ORE_EVENTO, dec("8"), 0);
                pds::setTesto(r.data(), pr::PR_MARCA_EVENTO, marca, 0);
            }
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        };
        for (int g : cig)
            giorno(g, "0", "CIG");
        for (int g : lavorati)
            giorno(g, "8", nullptr);
        for (int g : liberi)
            giorno(g, "0", nullptr);
    }

    std::vector<char> ditta_, anagrafica_, busta_, causali_, definizione_;
};

TEST_F(GratificheCig, OreOGiorniPerClasseETipoDiPaga) {
    struct Caso {
        const char* perche;
        char tipo, classe, unita;
        const char* q;
        int partTime;
        const char* oreCig;
        const char* iniziale;
        const char* atteso;
    };
    const Caso casi[] = {
        {"class 1 accrues: the field is cleared", 'M', '1', 'H', "40", 0, "40", "5", "0.00"},
        {"class 2, hourly: the month's hours", 'H', '2', 'H', "40", 0, "40", "0", "173.00"},
        {"class 2, daily: the month's days", 'G', '2', 'H', "40", 0, "40", "2", "28.00"},
        {"class 2, monthly: 30 days", 'M', '2', 'H', "40", 0, "40", "0", "30.00"},
        {"class 2, part-time: the payslip's own hours", 'H', '2', 'H', "40", 1, "40", "10",
         "80.00"},
        {"class 4, hourly, item in hours", 'H', '4', 'H', "40", 0, "40", "0", "40.00"},
        {"class 4, hourly, item in days: 3 x 8", 'H', '4', 'G', "3", 0, "24", "0", "24.00"},
        {"class 4, daily, item in days", 'G', '4', 'G', "3", 0, "24", "1", "4.00"},
        {"class 4, daily, 40 hours of 8", 'G', '4', 'H', "40", 0, "40", "0", "5.00"},
        {"class 4, daily, the month's hours: all days", 'G', '4', 'H', "173", 0, "173", "3",
         "26.00"},
        {"class 4, monthly, item in days", 'M', '4', 'G', "3", 0, "24", "0", "3.00"},
        {"class 4, monthly, 20 hours of 8", 'M', '4', 'H', "20", 0, "20", "1", "3.50"},
        {"class 4, monthly, the hours reach the month: 30, not 30 + 12", 'M', '4', 'H', "40", 0,
         "200", "12", "30.00"},
        {"class 4, monthly item in months: nothing", 'M', '4', 'M', "1", 0, "40", "0", "0.00"},
        {"an unknown class: nothing", 'M', '5', 'H', "40", 0, "40", "7", "7.00"},
        {"an unknown pay type: nothing", ' ', '2', 'H', "40", 0, "40", "0", "0.00"},
    };
    pds::setDec(busta_.data(), bu::BU_ORE, dec("80"));
    for (const Caso& c : casi)
        EXPECT_EQ(riduci(c.tipo, c.classe, c.unita, c.q, c.partTime, c.oreCig, c.iniziale),
                  c.atteso)
            << c.perche;
    // A part-time payslip without its own monthly hours adds the master's part-time figure.
    pds::setDec(busta_.data(), bu::BU_ORE, dec("0"));
    EXPECT_EQ(riduci('H', '2', 'H', "40", 1, "40", "10"), "96.50");
}

TEST_F(GratificheCig, EsportateSottoIlLoroNome) {
    // The two routines as other programs reach them: a whole-month class for a monthly-paid
    // worker gives 30 days; an hourly event class for holidays adds the item's 3 days at 8
    // hours.
    using Mensilita = void (*)(const char*, const char*, const char*, const char*, int32_t,
                               const char*, int32_t, int32_t, char*, int32_t, const char*);
    using Ferie = void (*)(const char*, const char*, const char*, const char*, int32_t, const char*,
                           int32_t, char*, char*);
    const auto mensilita = reinterpret_cast<Mensilita>(
        trovaEsportazione("sbMaturazioneGratifiche_MensilitaAggiuntiveW32"));
    const auto ferie =
        reinterpret_cast<Ferie>(trovaEsportazione("sbMaturazioneGratifiche_FeriePermessiW32"));
    ASSERT_NE(mensilita, nullptr);
    ASSERT_NE(ferie, nullptr);
    pds::setLettera(anagrafica_.data(), di::DIP_TIPO_TREDICESIMA, 'M');
    char assenza[7] = {}, ore[7] = {};
    Dec{}.salva(assenza, 7);
    Dec{}.salva(ore, 7);
    mensilita(ditta_.data(), anagrafica_.data(), busta_.data(), causali_.data(), 0,
              definizione_.data(), '2', 0, assenza, 0, ore);
    EXPECT_EQ(Dec::carica(assenza, 7).testo(2), "30.00");
    pds::setLettera(definizione_.data(), ca::CA_UNITA, 'G');
    pds::setDec(causali_.data(), cb::CB_QUANTITA, dec("3"), 0);
    char classe = ' ', accumulatore[7];
    Dec{}.salva(accumulatore, 7);
    ferie(ditta_.data(), anagrafica_.data(), busta_.data(), causali_.data(), 0, definizione_.data(),
          '4', &classe, accumulatore);
    EXPECT_EQ(classe, '4');
    EXPECT_EQ(Dec::carica(accumulatore, 7).testo(2), "24.00");
}

TEST_F(GratificheCig, GiorniCigDalFoglioPresenze) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    // CIG on Friday 8 and Monday 11 March with a free weekend: Sunday counts at once, Saturday
    // when Monday comes: four days. A CIG Friday 15 followed by a worked Monday 18: Saturday 16
    // stays pending, Sunday 17 counts.
    foglio({8, 11, 15}, {4, 5, 6, 7, 12, 13, 14, 18}, {9, 10, 16, 17});
    int giorni = -1;
    EXPECT_EQ(fnGiorniCigPresenze(busta_.data(), &giorni), 0);
    EXPECT_EQ(giorni, 6);
    // Without the sheet: the open error, no days.
    testing::RadiceTemporanea vuota;
    env::impostaCartellaCorrente(vuota.cartellaDati("/usr/pag/0001"));
    EXPECT_LT(fnGiorniCigPresenze(busta_.data(), &giorni), 0);
    EXPECT_EQ(giorni, 0);
    env::impostaCartellaCorrente("");
}

TEST_F(GratificheCig, ClasseDeiQuindiciGiorni) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    // The company counts the CIG days from the attendance sheet.
    pds::setLettera(ditta_.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    const std::vector<int> quindici = {4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22};
    foglio(quindici, {});
    EXPECT_EQ(riduci('M', '3', 'H', "120", 0, "120", "4"), "0.00") << "15 days: no reduction";
    std::vector<int> sedici = quindici;
    sedici.push_back(25);
    foglio(sedici, {});
    EXPECT_EQ(riduci('M', '3', 'H', "128", 0, "128", "4"), "30.00") << "16 days: the month";
    EXPECT_EQ(riduci('M', ' ', 'H', "128", 0, "128", "0"), "30.00") << "blank as class 3";
    env::impostaCartellaCorrente("");
}

TEST_F(GratificheCig, GiorniCigDagliEventi) {
    // The item's event runs from Friday 8 to Monday 11 March; its 16 hours are 2 days of 8
    // hours, and the weekend it spans adds Saturday and Sunday when the calendar can be read.
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    prova::scriviDefinizioni({prova::definizione(20, "CIGORH", '+', 'H')});
    pds::setLettera(busta_.data(), bu::BU_GENERE, 'B');
    char percorso[260] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(0, percorso), 0);
    testing::creaArchivio("evcigbs", percorso);
    std::string legame(2048, '\0');
    prova::copiaChiave(legame.data(), busta_.data(), 'A');
    pds::setIntero(legame.data(), pds::evcigbs::EB_CAUSALE, 20);
    pds::setIntero(legame.data(), pds::evcigbs::EB_EVENTO, 5);
    ASSERT_EQ(testing::aggiungiRecord(percorso, legame), 0);
    testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    std::string evento(static_cast<std::size_t>(pds::evcig::tracciato.lunghezza), '\0');
    pds::setIntero(evento.data(), pds::evcig::EC_ANNO, 2024);
    pds::setIntero(evento.data(), pds::evcig::EC_MESE, 3);
    pds::setIntero(evento.data(), pds::evcig::EC_EVENTO, 5);
    pds::setData(evento.data(), pds::evcig::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 8));
    pds::setData(evento.data(), pds::evcig::EC_PERIODO_FINE, core::numeroGiorno(2024, 3, 11));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", evento), 0);
    pds::setDec(causali_.data(), cb::CB_QUANTITA, dec("16"), 0);
    int giorni = -1;
    EXPECT_EQ(fnGiorniCigEventi(ditta_.data(), anagrafica_.data(), busta_.data(), causali_.data(),
                                0, &giorni),
              2)
        << "without the calendar archive";
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    EXPECT_EQ(fnGiorniCigEventi(ditta_.data(), anagrafica_.data(), busta_.data(), causali_.data(),
                                0, &giorni),
              4);
    EXPECT_EQ(giorni, 4);
    // An item without an event: no days.
    pds::setIntero(causali_.data(), cb::CB_CODICE, 21, 0);
    EXPECT_EQ(fnGiorniCigEventi(ditta_.data(), anagrafica_.data(), busta_.data(), causali_.data(),
                                0, &giorni),
              0);
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
