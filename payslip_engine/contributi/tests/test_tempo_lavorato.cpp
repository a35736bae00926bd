// Worked time and earlier taxable amounts: the year's taxable amounts here and in the group's
// other companies, the pension-fund benefit on them, the worked hours of the attendance archive,
// the payslip's period from the payslips before it and the working days of a month.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contributi/tempo_lavorato.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace da = pds::dipa;
namespace pr = pds::pres;

constexpr int DIPENDENTE = 12;

std::string busta(int anno, int mese, char genere, int numero, const char* imponibile = "0",
                  int32_t assunzione = 0, char conta = ' ', int dipendente = DIPENDENTE) {
    std::string r(bu::tracciato.lunghezza, '\0');
    pds::recordVuoto(bu::tracciato, r.data());
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::setIntero(r, bu::BU_ANNO, anno);
    pds::setIntero(r, bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r, bu::BU_MESE, mese);
    pds::setLettera(r, bu::BU_GENERE, genere);
    pds::setIntero(r, bu::BU_NUMERO, numero);
    pds::setDec(r, bu::BU_IMPONIBILE_CONTRIBUTI, testing::dec(imponibile));
    pds::setData(r, bu::BU_DATA_ASSUNZIONE, assunzione);
    pds::setLettera(r, bu::BU_MEZZO_SGRAVIO, conta);
    return r;
}

std::string precedente(int numero, char conta, int azienda, int dipendente) {
    std::string r(pds::dipprec::tracciato.lunghezza, '\0');
    pds::setLettera(r, pds::dipprec::DPR_TIPO, 'N');
    pds::setIntero(r, pds::dipprec::DPR_ANNO, 2020);
    pds::setIntero(r, pds::dipprec::DPR_DIPENDENTE, DIPENDENTE);
    pds::setIntero(r, pds::dipprec::DPR_PROGRESSIVO, numero);
    pds::setLettera(r, pds::dipprec::DPR_PASSAGGIO_DIRETTO, conta);
    pds::setIntero(r, pds::dipprec::DPR_ALTRA_AZIENDA, azienda);
    pds::setIntero(r, pds::dipprec::DPR_ALTRO_DIPENDENTE, dipendente);
    return r;
}

class TempoLavorato : public ::testing::Test {
  protected:
    TempoLavorato() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        pds::setIntero(anagrafica, dip::DIP_NUMERO, DIPENDENTE);
        pds::setData(anagrafica, dip::DIP_DATA_ASSUNZIONE, assunzione);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void scriviBuste(const std::string& percorso, std::initializer_list<std::string> buste) {
        testing::creaArchivio("buste", percorso);
        for (const std::string& b : buste)
            ASSERT_EQ(testing::aggiungiRecord(percorso, b), 0);
    }
    testing::RadiceTemporanea radice;
    const int32_t assunzione = core::numeroGiorno(2015, 3, 1);
    char anagrafica[2048] = {};
};

TEST_F(TempoLavorato, ImponibiliDellAnnoQuiENelleAltreAziende) {
    scriviBuste("buste", {busta(2020, 1, 'B', 0, "1000", assunzione, 'S'),
                          busta(2020, 2, 'A', 0, "300", assunzione),
                          busta(2020, 2, 'B', 0, "1100", assunzione, 'S'),
                          // an earlier employment of the same worker in this company
                          busta(2020, 2, 'B', 1, "50", core::numeroGiorno(2010, 1, 1), 'S'),
                          busta(2020, 3, 'B', 0, "1200", assunzione, 'S'),
                          busta(2020, 2, 'B', 0, "999", assunzione, 'S', DIPENDENTE + 1)});
    char totale[7];
    sbSommaImponibileBusteAnno(2020, anagrafica, 2, totale, 'S');
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "2400.00");
    // Without the flag only the payslips marked for the benefit count.
    sbSommaImponibileBusteAnno(2020, anagrafica, 2, totale, ' ');
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "2100.00");

    // The other employments: the one marked to count, read in the other company's payslips.
    testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", precedente(0, 'S', 2, 30)), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", precedente(1, 'N', 3, 31)), 0);
    scriviBuste("/usr/pag/0002/buste",
                {busta(2020, 1, 'B', 0, "700", core::numeroGiorno(2019, 6, 1), 'S', 30),
                 busta(2020, 4, 'B', 0, "800", 0, 'S', 30)});
    scriviBuste("/usr/pag/0003/buste", {busta(2020, 1, 'B', 0, "900", 0, 'S', 31)});
    sbSommaImponibileAziendePrecedenti(1, 2020, anagrafica, 2, totale, 'S');
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "700.00");
    // A company without the archive of other employments: nothing.
    sbSommaImponibileAziendePrecedenti(9, 2020, anagrafica, 2, totale, 'S');
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "0.00");
}

TEST_F(TempoLavorato, BeneficioDelFondoPensione) {
    const int32_t nel2013 = core::numeroGiorno(2013, 1, 1);
    scriviBuste("buste", {busta(2020, 1, 'B', 0, "1000", assunzione, 'S'),
                          busta(2020, 6, 'B', 0, "2000", assunzione),
                          busta(2014, 1, 'B', 0, "500", nel2013, 'S'),
                          busta(2014, 2, 'B', 0, "600", nel2013)});
    struct Caso {
        char conLimite;
        int meseLimite, annoLimite;
        int32_t assunzione;
        int anno;
        int esito;
        const char* percentuale;
        const char* importo;
    };
    const Caso casi[] = {
        {'S', 3, 2020, assunzione, 2019, 1, "50.00", "0.00"},
        {'S', 3, 2020, assunzione, 2020, 2, "50.00", "1000.00"},  // up to the limit month
        {'S', 6, 2020, assunzione, 2020, 2, "50.00", "3000.00"},
        {'S', 3, 2020, assunzione, 2021, 0, "0.00", "0.00"},
        {' ', 3, 2013, assunzione, 2013, 0, "0.00", "0.00"},      // before 2014
        {' ', 0, 0, assunzione, 2020, 0, "0.00", "0.00"},         // limits required
        {' ', 6, 2020, assunzione, 2020, 2, "50.00", "1000.00"},  // only the marked payslips
        {' ', 0, 0, nel2013, 2014, 2, "50.00", "500.00"},         // 2014, hired after 2012
        {' ', 0, 0, core::numeroGiorno(2012, 1, 1), 2014, 0, "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        char supplementari[2048] = {};
        pds::setLettera(supplementari, da::DA_RECUPERO_FONDO, c.conLimite);
        pds::setIntero(supplementari, da::DA_MESE_ALLINEAMENTO, c.meseLimite);
        pds::setIntero(supplementari, da::DA_ANNO_ALLINEAMENTO, c.annoLimite);
        pds::setData(anagrafica, dip::DIP_DATA_ASSUNZIONE, c.assunzione);
        char importo[7], percentuale[7];
        EXPECT_EQ(
            fnBeneficioFondoPensione(1, anagrafica, supplementari, c.anno, importo, percentuale),
            c.esito)
            << c.conLimite << " " << c.anno;
        EXPECT_EQ(core::Dec::carica(percentuale, 7).testo(2), c.percentuale) << c.anno;
        EXPECT_EQ(core::Dec::carica(importo, 7).testo(2), c.importo) << c.anno;
    }
}

TEST_F(TempoLavorato, PeriodoDalleBustePrecedenti) {
    const auto giorno = [](int g) { return core::numeroGiorno(2024, 3, g); };
    std::string febbraio = busta(2024, 2, 'B', 0);
    pds::setLettera(febbraio, bu::BU_MALATTIA, 'S');
    std::string prima = busta(2024, 3, 'B', 0);
    pds::setData(prima, bu::BU_PERIODO_FINE, giorno(14));
    pds::setLettera(prima, bu::BU_INFORTUNIO, 'S');
    scriviBuste("buste", {febbraio, prima});
    testing::creaArchivio("ripres", "ripres");

    struct Caso {
        int numero;
        int assunzione, cessazione;
        int inizio, fine;
        char malattia, infortunio;
    };
    const Caso casi[] = {
        {0, 0, 0, 1, 31, 'S', ' '},   // the whole month; the statement of February's payslip
        {0, 5, 20, 5, 20, 'S', ' '},  // never before the hiring, never past the termination
        {1, 0, 0, 15, 31, 'S', 'S'},  // the day after the month's earlier payslip
    };
    for (const Caso& c : casi) {
        std::string b = busta(2024, 3, 'B', c.numero);
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, c.assunzione ? giorno(c.assunzione) : 0);
        pds::setData(b, bu::BU_DATA_CESSAZIONE, c.cessazione ? giorno(c.cessazione) : 0);
        char malattia = ' ', infortunio = ' ';
        EXPECT_EQ(fnImpostaPeriodoBustaDaPrecedenti(&malattia, &infortunio, b.data(), 2024, 3), 1);
        EXPECT_EQ(pds::data(b, bu::BU_PERIODO_INIZIO), giorno(c.inizio)) << c.numero;
        EXPECT_EQ(pds::data(b, bu::BU_PERIODO_FINE), giorno(c.fine)) << c.numero;
        EXPECT_EQ(malattia, c.malattia);
        EXPECT_EQ(infortunio, c.infortunio);
    }

    // A month whose timetable resumption carries its date keeps the month's end.
    std::string ripresa(pds::ripres::tracciato.lunghezza, '\0');
    pds::setLettera(ripresa, pds::ripres::RP_TIPO, 'R');
    pds::setIntero(ripresa, pds::ripres::RP_ANNO, 2024);
    pds::setIntero(ripresa, pds::ripres::RP_MESE, 3);
    pds::setIntero(ripresa, pds::ripres::RP_DIPENDENTE, DIPENDENTE);
    pds::setData(ripresa, pds::ripres::RP_DATA_358, giorno(20));
    ASSERT_EQ(testing::aggiungiRecord("ripres", ripresa), 0);
    std::string b = busta(2024, 3, 'B', 0);
    pds::setData(b, bu::BU_DATA_CESSAZIONE, giorno(20));
    EXPECT_EQ(fnImpostaPeriodoBustaDaPrecedenti(nullptr, nullptr, b.data(), 2024, 3), 1);
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_FINE), giorno(31));
}

TEST_F(TempoLavorato, OreLavorateDaPresenze) {
    testing::creaArchivio("eventi", ARCHIVIO_EVENTI);
    std::string malattia(pds::eventi::tracciato.lunghezza, '\0'), ferie = malattia;
    for (auto [r, codice, classe] :
         {std::tuple{&malattia, 1, "MAL"}, std::tuple{&ferie, 2, "FER"}}) {
        pds::setLettera(*r, pds::eventi::EV_TIPO, 'A');
        pds::setIntero(*r, pds::eventi::EV_CODICE, codice);
        pds::setTesto(*r, pds::eventi::EV_MARCA, classe);
        pds::setLettera(*r, pds::eventi::EV_GENERE, 'A');
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_EVENTI, *r), 0);
    }
    scriviBuste("buste", {busta(2024, 3, 'B', 0)});
    testing::creaArchivio("pres", "pres");
    auto giornata = [](int giorno, int dipendente, const char* ore, char festivo, int evento = 0,
                       const char* oreEvento = "0") {
        std::string r(pr::tracciato.lunghezza, '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 3);
        pds::setIntero(r, pr::PR_GIORNO, giorno);
        pds::setIntero(r, pr::PR_DIPENDENTE, dipendente);
        pds::setDec(r, pr::PR_ORE, testing::dec(ore));
        pds::setLettera(r, pr::PR_FESTIVO, festivo);
        pds::setIntero(r, pr::PR_EVENTO, evento, 1);
        pds::setDec(r, pr::PR_ORE_EVENTO, testing::dec(oreEvento), 1);
        return r;
    };
    for (const std::string& r :
         {giornata(4, DIPENDENTE, "8", 'N'), giornata(4, DIPENDENTE + 1, "8", 'N'),
          giornata(5, DIPENDENTE, "4", 'N', 1, "4"),  // half a day of sickness counts whole
          giornata(6, DIPENDENTE, "0", 'N', 2, "8"),  // holidays are not worked
          giornata(10, DIPENDENTE, "5", 'S'),         // a holiday day is not counted
          giornata(18, DIPENDENTE, "8", 'N'), giornata(29, DIPENDENTE, "8", 'N')})
        ASSERT_EQ(testing::aggiungiRecord("pres", r), 0);

    struct Caso {
        int numero;
        int inizio, data;
        const char* ore;
    };
    const Caso casi[] = {
        {0, 0, 31, "32.00"},
        {0, 0, 20, "24.00"},   // up to the payslip's date
        {1, 18, 31, "16.00"},  // a later payslip of the month from its period's first day
    };
    for (const Caso& c : casi) {
        std::string b = busta(2024, 3, 'B', c.numero);
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, c.data));
        pds::setData(b, bu::BU_PERIODO_INIZIO,
                     c.inizio ? core::numeroGiorno(2024, 3, c.inizio) : 0);
        char ore[7];
        EXPECT_EQ(fnOreLavorateDaPresenze(2024, 3, b.data(), ore), -1);
        EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), c.ore) << c.numero << " " << c.data;
    }
}

TEST_F(TempoLavorato, SenzaArchivioPresenze) {
    scriviBuste("buste", {});
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: pres");
    std::string b = busta(2024, 3, 'B', 0);
    char ore[7];
    EXPECT_EQ(fnOreLavorateDaPresenze(2024, 3, b.data(), ore), 0);
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), "0.00");
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(TempoLavorato, GiorniLavorativiDelMeseFuoriDalCalcolo) {
    testing::creaArchivio("calenda", ARCHIVIO_CALENDA);
    char calendario[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, calendario), 0);
    pds::setIntero(calendario, pds::calenda::CA_CODICE, 5);
    ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_CALENDA, std::string(calendario, 768)), 0);
    pds::setIntero(anagrafica, dip::DIP_CODICE_ORARIO, 5);
    pds::setDec(anagrafica, dip::DIP_ORE_MENSILI, testing::dec("26"));
    char ditta[2048] = {};
    pds::recordVuoto(pds::ditte::tracciato, ditta);

    // April 2024 on a five-day calendar: 22 working days, Easter Monday the 1st and the 25th
    // holidays.
    struct Caso {
        int anno;
        int assunzione, cessazione;
        int giorni;
    };
    const Caso casi[] = {
        {2024, 0, 0, 20},   // the month's working days
        {2024, 0, 10, 7},   // up to the 10th, less the holiday of the 1st
        {2024, 15, 0, 11},  // from Monday the 15th, the 25th a holiday
        {2023, 0, 0, 26},   // no calendar of the year: the master's days
        {2023, 0, 10, 26},
    };
    for (const Caso& c : casi) {
        std::string b = busta(c.anno, 4, 'B', 0);
        pds::setData(b, bu::BU_DATA_ASSUNZIONE,
                     c.assunzione ? core::numeroGiorno(c.anno, 4, c.assunzione) : 0);
        pds::setData(b, bu::BU_DATA_CESSAZIONE,
                     c.cessazione ? core::numeroGiorno(c.anno, 4, c.cessazione) : 0);
        int giorni = -1;
        sbGiorniLavorativiCalendarioMese(ditta, anagrafica, b.data(), c.anno, 4, &giorni);
        EXPECT_EQ(giorni, c.giorni) << c.anno << " " << c.assunzione << " " << c.cessazione;
    }
}

TEST(GiorniLavorativiSenzaCalendario, ErroreDiApertura) {
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/calenda");
    char ditta[2048] = {}, anagrafica[2048] = {};
    std::string b = busta(2024, 4, 'B', 0);
    int giorni = -1;
    sbGiorniLavorativiCalendarioMese(ditta, anagrafica, b.data(), 2024, 4, &giorni);
    EXPECT_EQ(giorni, 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
