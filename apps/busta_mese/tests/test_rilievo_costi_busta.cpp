// The wage-cost survey of the sample installation's stored payslips: the clerk's March 2024
// payslip broken down into its cost elements as the cost reports read them from the payslip's R
// data, and the youth-guarantee incentive recomputed on the month's salary cost.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contributi/incentivo_garanzia_giovani.hpp"
#include "payslip_engine/contributi/rilievo_contributi.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/inail.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabebi.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"
#include "tools/generatore/archivi.hpp"

namespace {

using namespace kal;
using core::Dec;
using kal::testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace rb = pds::rbuste;
namespace lf = labor::files;

// The stored March 2024 main base payslip of an employee with its companions and master.
struct BustaEsempio {
    std::string busta;
    std::vector<char> anagrafica = std::vector<char>(2048, '\0');
    std::vector<char> altriDati = std::vector<char>(2048, '\0');
    std::vector<char> nuovoConguaglio = std::vector<char>(2048, '\0');
    std::vector<char> rbuste = std::vector<char>(2048, '\0');
    std::vector<char> sbuste = std::vector<char>(4096, '\0');
    std::vector<char> busteCE = std::vector<char>(4096, '\0');

    bool leggi(int dipendente) {
        env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
        busta = app::prova::bustaMemorizzata(dipendente, 3);
        if (busta.empty()) return false;
        char* b = busta.data();
        return lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), 2024, dipendente, 1, 0) ==
                   0 &&
               lf::fnLAVAccessoAltriDatiBustaW32(b, altriDati.data(), 1, 0) == 0 &&
               lf::fnLAVAccessoDatiNuovoConguaglioW32(b, nuovoConguaglio.data(), 1, 0) == 0 &&
               lf::fnLAVAccessoDatiArchivioRBusteW32(b, rbuste.data(), 1, 0) == 0 &&
               lf::fnLAVAccessoDatiArchivioSBusteW32(b, sbuste.data(), 5, 0) == 0;
    }
    // The survey of the stored payslip, on its stored pay items.
    int rileva() {
        return payslip::fnAdeguaBustaPaga_RilSalari(
            anagrafica.data(), 1, busta.data(), altriDati.data(), nuovoConguaglio.data(),
            rbuste.data(), sbuste.data(), 1, nullptr, busteCE.data());
    }
};

struct Elemento {
    int codice;
    const char* importo;  // A2 of a first-stage element, A1 of element 59, B1 of an accrual
    const char* base;     // A3 of a first-stage element, B2 of an accrual
};

void controllaPrimaFase(const std::vector<char>& r, std::initializer_list<Elemento> attesi) {
    int i = 0;
    for (const Elemento& e : attesi) {
        SCOPED_TRACE("elemento " + std::to_string(e.codice));
        ASSERT_EQ(pds::intero(r.data(), rb::RB_CODICE_ELEMENTO, i), e.codice);
        const pds::Campo& colonna = e.codice == 59 ? rb::RB_IMPORTO_A1 : rb::RB_IMPORTO_ELEMENTO;
        EXPECT_EQ(pds::dec(r.data(), colonna, i).testo(2), e.importo);
        EXPECT_EQ(pds::dec(r.data(), rb::RB_IMPORTO_A3, i).testo(2), e.base);
        ++i;
    }
    EXPECT_EQ(pds::intero(r.data(), rb::RB_CODICE_ELEMENTO, i), 0);
}

void controllaRatei(const std::vector<char>& r, std::initializer_list<Elemento> attesi) {
    int k = 0;
    for (const Elemento& e : attesi) {
        SCOPED_TRACE("rateo " + std::to_string(e.codice));
        ASSERT_EQ(pds::intero(r.data(), rb::RB_CODICE_RATEO, k), e.codice);
        EXPECT_EQ(pds::dec(r.data(), rb::RB_IMPORTO_RATEO, k).testo(2), e.importo);
        EXPECT_EQ(pds::dec(r.data(), rb::RB_BASE_RATEO, k).testo(2), e.base);
        ++k;
    }
    EXPECT_EQ(pds::intero(r.data(), rb::RB_CODICE_RATEO, k), 0);
}

class RilievoCostiBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        ASSERT_TRUE(impiegato_.leggi(1));
    }

    kal::testing::RadiceTemporanea radice_;
    BustaEsempio impiegato_;
};

// The clerk's March 2024, paid 2,150.00, worked by hand:
//   1  pay of the month: the gross 2,150.00, no item left to other elements.
//   2  employer INPS: the qualification's 37.43 % less the worker's 9.19 %, 28.24 % of the
//      contribution base 2,150.00 = 607.16 (no reduction, fiscalisation or relief applies).
//   59 the 0.50 % that the TFR pays to the pension fund, 10.75, listed apart (not in the total).
//   Total of the first stage 2,150.00 + 607.16 = 2,757.16.
// Accruals, at the hourly pay 2,150.00 / 173 = 12.42775:
//   36 holidays: 160 hours a year, 13.333 in the month: 165.70; 37 their contributions at
//      28.24 % = 46.79;
//   42 permits: 104 hours a year, 8.667 in the month: 107.71; 43 contributions 30.42;
//   45 TFR: the month's 2,150.00 / 13.5 = 159.26 less 0.50 % of 2,150.00 = 10.75, 148.51, plus
//      the TFR accrued on the two accruals: 165.70 / 13.5 = 12.27 less 0.83 = 11.44 and
//      107.71 / 13.5 = 7.98 less 0.54 = 7.44: 167.39.
//   Total of the accruals 165.70 + 46.79 + 107.71 + 30.42 + 167.39 = 518.01.
// The sample's position carries no INAIL rate, and its March payslip no 13th-pay accrual.
TEST_F(RilievoCostiBusta, ImpiegatoDiMarzo) {
    ASSERT_EQ(impiegato_.rileva(), 0);
    const std::vector<char>& r = impiegato_.rbuste;
    controllaPrimaFase(r,
                       {{1, "2150.00", "0.00"}, {2, "607.16", "2150.00"}, {59, "10.75", "0.00"}});
    EXPECT_EQ(pds::dec(r.data(), rb::RB_TOTALE_ELEMENTI).testo(2), "2757.16");
    controllaRatei(r, {{36, "165.70", "0.00"},
                       {37, "46.79", "165.70"},
                       {42, "107.71", "0.00"},
                       {43, "30.42", "107.71"},
                       {45, "167.39", "0.00"}});
    EXPECT_EQ(pds::dec(r.data(), rb::RB_TOTALE_RATEI).testo(2), "518.01");
    const char* nc = impiegato_.nuovoConguaglio.data();
    EXPECT_EQ(pds::dec(nc, ab::AB_NC_TFR_MESE).testo(2), "148.51");
    EXPECT_EQ(pds::dec(nc, ab::AB_NC_TFR_RATEI_ASSENZE, 0).testo(2), "11.44");
    EXPECT_EQ(pds::dec(nc, ab::AB_NC_TFR_RATEI_ASSENZE, 2).testo(2), "7.44");
    // A second run rebuilds the same areas.
    ASSERT_EQ(impiegato_.rileva(), 0);
    EXPECT_EQ(pds::dec(r.data(), rb::RB_TOTALE_ELEMENTI).testo(2), "2757.16");
    EXPECT_EQ(pds::dec(r.data(), rb::RB_TOTALE_RATEI).testo(2), "518.01");
}

// The final recalculation of the month's payslip runs the survey, so the payslip the sample
// stored already carries it: the same elements as above, with the clerk's NASpI additional
// contribution at zero (he is hired for an indefinite term).
TEST_F(RilievoCostiBusta, RilievoDelRicalcoloFinale) {
    const std::vector<char>& r = impiegato_.rbuste;
    controllaPrimaFase(r,
                       {{1, "2150.00", "0.00"}, {2, "607.16", "2150.00"}, {59, "10.75", "0.00"}});
    EXPECT_EQ(pds::dec(r.data(), rb::RB_TOTALE_ELEMENTI).testo(2), "2757.16");
    EXPECT_EQ(pds::dec(r.data(), rb::RB_TOTALE_RATEI).testo(2), "518.01");
    EXPECT_EQ(pds::dec(impiegato_.nuovoConguaglio.data(), ab::AB_NC_IMPORTO_1).testo(2), "0.00");
}

// The solidarity-contract ceilings share their bytes with the fourth amount of first-stage slots
// 11 to 14: a survey run keeps them as they stand.
TEST_F(RilievoCostiBusta, MassimaliSolidarietaConservati) {
    char* r = impiegato_.rbuste.data();
    const char* massimali[] = {"1176.00", "1250.00", "1300.50"};
    for (int k = 0; k < 3; ++k)
        pds::setDec(r, rb::RB_MASSIMALE_SOLIDARIETA, dec(massimali[k]), k);
    ASSERT_EQ(impiegato_.rileva(), 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(pds::dec(r, rb::RB_MASSIMALE_SOLIDARIETA, k).testo(2), massimali[k]) << k;
    EXPECT_EQ(pds::dec(r, rb::RB_TOTALE_ELEMENTI).testo(2), "2757.16");
}

// An amount kept from an earlier survey (element 46) survives a new run, sorted among the
// others by its code, and joins the total.
TEST_F(RilievoCostiBusta, ElementoQuarantaseiConservato) {
    pds::setIntero(impiegato_.rbuste.data(), rb::RB_CODICE_ELEMENTO, 46, 5);
    pds::setDec(impiegato_.rbuste.data(), rb::RB_IMPORTO_ELEMENTO, dec("120"), 5);
    ASSERT_EQ(impiegato_.rileva(), 0);
    controllaPrimaFase(impiegato_.rbuste, {{1, "2150.00", "0.00"},
                                           {2, "607.16", "2150.00"},
                                           {46, "120.00", "0.00"},
                                           {59, "10.75", "0.00"}});
    EXPECT_EQ(pds::dec(impiegato_.rbuste.data(), rb::RB_TOTALE_ELEMENTI).testo(2), "2877.16");
}

// The clerk's row of a bilateral body in March: the company's and his part, and the solidarity
// base and contribution on them.
void rigaEnteBilaterale(const char* b, int ente, const char* azienda, const char* dipendente,
                        const char* solidarieta) {
    namespace en = pds::enbilbus;
    std::vector<char> riga(256, '\0');
    pds::setLettera(riga.data(), en::EN_TIPO, pds::lettera(b, bu::BU_TIPO));
    pds::setIntero(riga.data(), en::EN_ANNO, pds::intero(b, bu::BU_ANNO));
    pds::setIntero(riga.data(), en::EN_DIPENDENTE, pds::intero(b, bu::BU_DIPENDENTE));
    pds::setIntero(riga.data(), en::EN_MESE, pds::intero(b, bu::BU_MESE));
    pds::setLettera(riga.data(), en::EN_GENERE, pds::lettera(b, bu::BU_GENERE));
    pds::setIntero(riga.data(), en::EN_NUMERO, pds::intero(b, bu::BU_NUMERO));
    pds::setIntero(riga.data(), en::EN_DITTA, 1);
    pds::setIntero(riga.data(), en::EN_CODICE_ENTE, ente);
    pds::setDec(riga.data(), en::EN_TOTALE_AZIENDA, dec(azienda));
    pds::setDec(riga.data(), en::EN_TOTALE_DIPENDENTE, dec(dipendente));
    pds::setDec(riga.data(), en::EN_IMPONIBILE_SOLIDARIETA, dec(azienda));
    pds::setDec(riga.data(), en::EN_CONTRIBUTO_SOLIDARIETA, dec(solidarieta));
    if (!isam::ArchivioAperto("/usr/pag/0001/enbilbus", 'r', 'm'))
        kal::testing::creaArchivio("enbilbus", "/usr/pag/0001/enbilbus");
    ASSERT_EQ(labor::bilaterali::fnScriviRigaENBILBUS_W32(1, riga.data()), 0);
}

// The clerk enrolled in a bilateral body that takes 15.48 from the company and 7.74 from him in
// March: the company's 15.48 is a cost of the payslip (element 49), the worker's is part of his
// pay already. Total of the first stage 2,757.16 + 15.48 = 2,772.64.
TEST_F(RilievoCostiBusta, ContributoEnteBilateraleDellAzienda) {
    rigaEnteBilaterale(impiegato_.busta.data(), 7, "15.48", "7.74", "0");
    ASSERT_EQ(impiegato_.rileva(), 0);
    controllaPrimaFase(impiegato_.rbuste, {{1, "2150.00", "0.00"},
                                           {2, "607.16", "2150.00"},
                                           {49, "15.48", "0.00"},
                                           {59, "10.75", "0.00"}});
    EXPECT_EQ(pds::dec(impiegato_.rbuste.data(), rb::RB_TOTALE_ELEMENTI).testo(2), "2772.64");
}

// A bilateral body whose solidarity table (10 %, declared monthly under M940) covers it: the
// payslip's row gives its 15.48 to the base of the solidarity contribution.
TEST_F(RilievoCostiBusta, SolidarietaDellEnteBilaterale) {
    namespace eb = pds::tabebi;
    namespace ts = pds::tcosol;
    pds::Record ente(eb::tracciato);
    ente.setTesto(eb::EB_TIPO, "E");
    ente.setIntero(eb::EB_CODICE, 7);
    ente.setIntero(eb::EB_ALIQUOTA, 95);
    if (!isam::ArchivioAperto("/usr/pag/base/tabebi", 'r', 'm'))
        kal::testing::creaArchivio("tabebi", "/usr/pag/base/tabebi");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabebi", ente.immagine()), 0);
    pds::Record tabella(ts::tracciato);
    tabella.setTesto(ts::TS_TIPO, "A");
    tabella.setIntero(ts::TS_CODICE, 95);
    tabella.setTesto(ts::TS_CODICE_DM10, "M940");
    tabella.setDec(ts::TS_ALIQUOTA, dec("10"));
    tabella.setTesto(ts::TS_PERIODICITA, "1");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tcosol", tabella.immagine()), 0);
    payslip::RecordRilievo r;
    r.anagrafica = impiegato_.anagrafica.data();
    r.ditta = 1;
    r.busta = impiegato_.busta.data();
    r.altriDati = impiegato_.altriDati.data();
    r.nuovoConguaglio = impiegato_.nuovoConguaglio.data();
    r.rbuste = impiegato_.rbuste.data();
    r.sbuste = impiegato_.sbuste.data();
    r.busteCE = impiegato_.busteCE.data();
    r.modo = 1;
    const payslip::VociRilievo voci = payslip::fnVociRilievoSalari(r);
    const Dec senza = payslip::sbBaseContributoSolidarieta(r, voci, nullptr);
    rigaEnteBilaterale(impiegato_.busta.data(), 7, "15.48", "7.74", "15.48");
    EXPECT_EQ((payslip::sbBaseContributoSolidarieta(r, voci, nullptr) - senza).testo(2), "15.48");
}

// The clerk's 13th-pay accrual of the month (2,150.00 / 12 = 179.17) on an INAIL position at
// 4.00 per thousand:
//   23 INAIL on the pay: 2,150.00 x 4 / 1000 = 8.60, plus the 1 % surcharge, 8.69;
//   24 the accrual 179.17; 25 its contributions at 28.24 % = 50.60; 26 its premium 0.72;
//   38 and 44 the premiums of the holiday and permit accruals, 0.67 and 0.44;
//   its TFR share 179.17 / 13.5 = 13.27 less 0.50 % = 0.90: 12.37, which element 45 adds
//   (167.39 + 12.37 = 179.76).
// A position the INAIL table keeps out of the survey gives no premium.
TEST_F(RilievoCostiBusta, TredicesimaEPremioInail) {
    struct Caso {
        const char* nome;
        char esclusa;
        std::initializer_list<Elemento> ratei;
    } casi[] = {
        {"posizione con premio",
         ' ',
         {{23, "8.69", "2150.00"},
          {24, "179.17", "0.00"},
          {25, "50.60", "179.17"},
          {26, "0.72", "179.17"},
          {36, "165.70", "0.00"},
          {37, "46.79", "165.70"},
          {38, "0.67", "165.70"},
          {42, "107.71", "0.00"},
          {43, "30.42", "107.71"},
          {44, "0.44", "107.71"},
          {45, "179.76", "0.00"}}},
        {"posizione esclusa dal rilievo",
         'S',
         {{24, "179.17", "0.00"},
          {25, "50.60", "179.17"},
          {36, "165.70", "0.00"},
          {37, "46.79", "165.70"},
          {42, "107.71", "0.00"},
          {43, "30.42", "107.71"},
          {45, "179.76", "0.00"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::Record inail(pds::inail::tracciato);
        inail.setTesto(pds::inail::IN_TIPO, "E");
        inail.setIntero(pds::inail::IN_DITTA, 1);
        inail.setIntero(pds::inail::IN_TABELLA, 1);
        inail.setIntero(pds::inail::IN_NUMERO, 0);
        inail.setTesto(pds::inail::IN_ESCLUSO_RILIEVO, std::string(1, c.esclusa));
        isam::rilasciaArchivio("/usr/pag/base/inail");
        ASSERT_EQ(generatore::scriviArchivio("/usr/pag/base/inail", pds::inail::tracciato, {inail}),
                  0);
        BustaEsempio b;
        ASSERT_TRUE(b.leggi(1));
        pds::setIntero(b.busta.data(), bu::BU_POSIZIONE_INAIL, 1);
        pds::setDec(b.busta.data(), bu::BU_TASSO_INAIL, dec("4"));
        pds::setIntero(b.altriDati.data(), ab::AB_CODICE_INAIL, 1);
        pds::setDec(b.altriDati.data(), ab::AB_IMPORTI_FSTA, dec("179.17"), 0);
        ASSERT_EQ(b.rileva(), 0);
        controllaRatei(b.rbuste, c.ratei);
        EXPECT_EQ(pds::dec(b.nuovoConguaglio.data(), ab::AB_NC_TFR_RATEO_13).testo(2), "12.37");
    }
}

// The elements that carry contributions of their own (here the 13th pay paid, 300.00, and the
// holiday hours taken, 200.00) share the payslip's additional-rate base (400.00) in list order:
// the 13th pay wholly, the holidays for the 100.00 left; the rest of the holidays is ordinary
// base. Without an additional-rate base every element is ordinary base. (Above the first pension
// band the worker pays 1 % more: 38.43 % in all, 10.19 % his.)
TEST_F(RilievoCostiBusta, BaseAggiuntivaDivisaTraGliElementi) {
    payslip::RecordRilievo r{nullptr,
                             impiegato_.anagrafica.data(),
                             1,
                             impiegato_.busta.data(),
                             impiegato_.altriDati.data(),
                             impiegato_.nuovoConguaglio.data(),
                             impiegato_.rbuste.data(),
                             impiegato_.sbuste.data(),
                             impiegato_.busteCE.data(),
                             1,
                             nullptr};
    const payslip::VociRilievo voci = payslip::fnVociRilievoSalari(r);
    struct Caso {
        const char* aggiuntiva;
        const char* basi[4];  // ordinary and additional base of element 10, then of 18
    } casi[] = {{"400", {"0.00", "300.00", "100.00", "100.00"}},
                {"0", {"300.00", "0.00", "200.00", "0.00"}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.aggiuntiva);
        pds::setDec(impiegato_.busta.data(), bu::BU_ECCEDENZA_MASSIMALE, dec(c.aggiuntiva));
        // Above the first pension band the worker pays 1 % more; the employer's rate stays.
        pds::setDec(impiegato_.busta.data(), bu::BU_ALIQUOTA_MASSIMALE, dec("38.43"));
        pds::setDec(impiegato_.busta.data(), bu::BU_ALIQUOTA_DIPENDENTE_MASSIMALE, dec("10.19"));
        std::vector<payslip::ElementoRilSalari> elenco = {{9, {}, dec("300"), {}, {}},
                                                          {17, {}, dec("200"), {}, {}}};
        payslip::RiduzioniContributiveBusta rid;
        ASSERT_TRUE(payslip::sbRilSalariContributiElementi(r, voci, rid, elenco));
        ASSERT_EQ(elenco.size(), 4u);
        EXPECT_EQ(elenco[2].codice, 10);
        EXPECT_EQ(elenco[3].codice, 18);
        EXPECT_EQ(elenco[2].a3.testo(2), c.basi[0]);
        EXPECT_EQ(elenco[2].a4.testo(2), c.basi[1]);
        EXPECT_EQ(elenco[3].a3.testo(2), c.basi[2]);
        EXPECT_EQ(elenco[3].a4.testo(2), c.basi[3]);
    }
}

// The youth-guarantee incentive of the clerk, hired under the programme for 8,060.00 over twelve
// months (671.67 a month), on his stored main base payslip after the month's additional payslip
// was deleted, so that his own payslip is the month's only one:
//   salary cost 2,150.00 (element 1) + 607.16 (element 2) = 2,757.16, half of it 1,378.58;
//   used as relief of the employer contributions: 28.24 % of 2,150.00 = 607.16; limit 771.42.
// Relief use: the quota 671.67 stands within the limit and replaces the stored 500.00. A
// total of 12,000.00 (1,000.00 a month) is limited to 771.42, and a limited quota leaves a
// stored payslip's item as it is. Taken as it stands (no relief use), the quota is written whole.
TEST_F(RilievoCostiBusta, IncentivoGaranziaGiovaniDopoLaCancellazione) {
    // The survey's elements of the stored payslip.
    ASSERT_EQ(impiegato_.rileva(), 0);
    ASSERT_EQ(lf::fnLAVAccessoDatiArchivioRBusteW32(impiegato_.busta.data(),
                                                    impiegato_.rbuste.data(), 3, 0),
              0);
    // The incentive's item and its place on the stored payslip.
    constexpr int GARGIO = 9351;
    pds::Record definizione(pds::causa::tracciato);
    definizione.setTesto(pds::causa::CA_TIPO, " ");
    definizione.setIntero(pds::causa::CA_CODICE, GARGIO);
    definizione.setTesto(pds::causa::CA_DESCRIZIONE, "Incentivo garanzia giovani");
    definizione.setTesto(pds::causa::CA_CLASSE, "GARGIO");
    definizione.setTesto(pds::causa::CA_CODICE_DM10, "GAGI");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", definizione.immagine()), 0);

    std::vector<char> ditta(2048, '\0');
    ASSERT_EQ(payslip::fnLeggiArchivioBaseAzienda(1, ditta.data(), "pag", "ditte", 0), 0);
    struct Caso {
        const char* nome;
        const char* totale;
        char relief;
        const char* atteso;
    } casi[] = {{"quota nel limite", "8060", 'S', "671.67"},
                {"quota oltre il limite", "12000", 'S', "500.00"},
                {"incentivo senza limite", "12000", 'N', "1000.00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        {
            isam::ArchivioAperto cbuste("/usr/pag/0001/cbuste", 'u', 'm');
            ASSERT_TRUE(cbuste);
            std::string r(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
            std::memcpy(r.data(), impiegato_.busta.data(), 10);
            pds::setTesto(r.data(), pds::cbuste::CB_TIPO, "C");
            ASSERT_EQ(cbuste.leggiEsatto(r), 0);
            int j = 0;
            while (pds::intero(r.data(), pds::cbuste::CB_CODICE, j) != 0 &&
                   pds::intero(r.data(), pds::cbuste::CB_CODICE, j) != GARGIO)
                ++j;
            pds::setIntero(r.data(), pds::cbuste::CB_CODICE, GARGIO, j);
            pds::setDec(r.data(), pds::cbuste::CB_TARIFFA, dec("500"), j);
            pds::setDec(r.data(), pds::cbuste::CB_IMPORTO, dec("500"), j);
            ASSERT_EQ(cbuste.riscrivi(r), 0);
        }
        std::vector<char> supplementari(2048, '\0');
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), 2024,
                                                                       1, 1, 0),
                  0);
        char* s = supplementari.data();
        pds::setLettera(s, pds::dipa::DA_GARANZIA, 'S');
        pds::setIntero(s, pds::dipa::DA_RATE_INCENTIVO_2016, 12);
        pds::setDec(s, pds::dipa::DA_IMPORTO_INCENTIVO_2016, dec(c.totale));
        pds::setData(s, pds::dipa::DA_INIZIO_GARANZIA, core::numeroGiorno(2024, 1, 1));
        pds::setData(s, pds::dipa::DA_FINE_GARANZIA, core::numeroGiorno(2024, 12, 31));
        pds::setLettera(s, pds::dipa::DA_RECUPERO_FONDO, c.relief);

        payslip::sbRicalcolaIncentivoGaranziaGiovani(nullptr, s, impiegato_.busta.data(),
                                                     ditta.data(), impiegato_.anagrafica.data());
        std::vector<char> causali(2048, '\0');
        ASSERT_EQ(lf::fnLAVLeggiRecordCausaleW32(impiegato_.busta.data(), causali.data(), 1, 0), 0);
        char importo[7];
        ASSERT_EQ(lf::fnLAVLeggiImportoCausaleW32(causali.data(), importo, "GARGIO", 0), 0);
        EXPECT_EQ(Dec::carica(importo, 7).testo(2), c.atteso);
    }
}

}  // namespace
