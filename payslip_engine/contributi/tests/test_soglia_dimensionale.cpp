// The workforce threshold of a solidarity fund: the six months counted, the month values of
// full-time, part-time and intermittent workers, the positions of a fund group, the company's
// default, the bands of the fund type, the rates of the band with the 2022 FIS reduction, the
// host's detail and the warning when the band changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "payslip_engine/contributi/aliquote_fondo_solidarieta.hpp"
#include "payslip_engine/contributi/soglia_dimensionale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/reqdim.hpp"
#include "platform/descriptors/pag/righe_forza_media.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/dipendente_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bd = pds::busdimd;
namespace bu = pds::buste;
namespace fs = pds::fonsol;
namespace ft = pds::fosoltip;
namespace rf = pds::righe_forza_media;
using core::Dec;
using testing::dec;
using testing::importo;

constexpr int AZIENDA = 1;
constexpr const char* BUSDIMD = "/usr/pag/0001/busdimd";

// A company with FIS tables of 2024: up to 5 workers 0.50 % (employee 0.17), from 5.01 to 50
// workers 0.80 % (0.27; 0.65 and 0.22 before 2022), from 50.01 workers 1.10 % (0.37); in 2021
// the fund 10016 of up to 3 workers at 0.45 % (0.15).
class SogliaDimensionale : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"busdimd", "dip", "buste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"inps", "ditte", "fonsol", "fosoltip"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        posizione(1, 0);
        posizione(2, 5);
        posizione(3, 5);
        pds::Record ditta(pds::ditte::tracciato);
        ditta.setTesto(pds::ditte::DT_TIPO, "A");
        ditta.setIntero(pds::ditte::DT_DITTA, AZIENDA);
        ditta.setIntero(pds::ditte::DT_FONDO_SOLIDARIETA, 10018);
        ditta.setTesto(pds::ditte::DT_RIDUZIONE_FIS, "S");
        ditta.setDec(pds::ditte::DT_SOGLIA_PREDEFINITA, dec("4.00"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);
        fondo(10016, "FIS fino a 3 dip. 2021", {{1, 2016, "0.45", "0.15"}});
        fondo(10018, "FIS fino a 5 dip.", {{1, 2022, "0.50", "0.17"}});
        fondo(10019, "FIS da 5 a 50 dip.", {{1, 2016, "0.65", "0.22"}, {1, 2022, "0.80", "0.27"}});
        fondo(10020, "FIS oltre 50 dip.", {{1, 2022, "1.10", "0.37"}});
        pds::Record t(ft::tracciato);
        t.setTesto(ft::FT_TIPO, "A");
        t.setTesto(ft::FT_CODICE, "11");
        t.setDec(ft::FT_FASCIA0_DA, dec("0"));
        t.setDec(ft::FT_FASCIA0_A, dec("5.00"));
        t.setIntero(ft::FT_FASCIA0_FONDO, 10018);
        t.setDec(ft::FT_FASCIA1_DA, dec("5.01"));
        t.setDec(ft::FT_FASCIA1_A, dec("50.00"));
        t.setIntero(ft::FT_FASCIA1_FONDO, 10019);
        t.setDec(ft::FT_FASCIA2_DA, dec("50.01"));
        t.setIntero(ft::FT_FASCIA2_FONDO, 10020);
        tipologia_ = t.immagine();
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fosoltip", tipologia_), 0);
    }
    void posizione(int numero, int gruppo) {
        pds::Record p(pds::inps::tracciato);
        p.setTesto(pds::inps::IN_TIPO, "A");
        p.setIntero(pds::inps::IN_DITTA, AZIENDA);
        p.setIntero(pds::inps::IN_NUMERO, numero);
        p.setIntero(pds::inps::IN_GRUPPO_FONDO, gruppo);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", p.immagine()), 0);
    }
    struct Insieme {
        int mese, anno;
        const char *totale, *dipendente;
    };
    void fondo(int codice, const char* descrizione, std::vector<Insieme> insiemi) {
        pds::Record f(fs::tracciato);
        f.setTesto(fs::FS_TIPO, "F");
        f.setIntero(fs::FS_CODICE, codice);
        f.setTesto(fs::FS_DESCRIZIONE, descrizione);
        f.setTesto(fs::FS_TIPO_FONDO, "11");
        f.setTesto(fs::FS_FORZA_AZIENDALE, "S");
        const pds::Campo* campi[3][4] = {
            {&fs::FS_MESE, &fs::FS_ANNO, &fs::FS_ALIQUOTA, &fs::FS_ALIQUOTA_DIP},
            {&fs::FS_MESE_2, &fs::FS_ANNO_2, &fs::FS_ALIQUOTA_2, &fs::FS_ALIQUOTA_DIP_2},
            {&fs::FS_MESE_3, &fs::FS_ANNO_3, &fs::FS_ALIQUOTA_3, &fs::FS_ALIQUOTA_DIP_3}};
        for (std::size_t i = 0; i < insiemi.size(); ++i) {
            f.setIntero(*campi[i][0], insiemi[i].mese);
            f.setIntero(*campi[i][1], insiemi[i].anno);
            f.setDec(*campi[i][2], dec(insiemi[i].totale));
            f.setDec(*campi[i][3], dec(insiemi[i].dipendente));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
        fondi_[codice] = f.immagine();
    }
    // The registration of a base payslip: kind 'F', 'P' (percentage) or 'I' (equivalent).
    void registra(int posizione, int anno, int mese, int dipendente, char genere,
                  const char* valore = "0") {
        pds::Record r(bd::tracciato);
        r.setTesto(bd::BD_TIPO, "A");
        r.setIntero(bd::BD_POSIZIONE, posizione);
        r.setIntero(bd::BD_ANNO, anno);
        r.setIntero(bd::BD_MESE, mese);
        r.setIntero(bd::BD_DIPENDENTE, dipendente);
        r.setTesto(bd::BD_GENERE, std::string(1, genere));
        r.setDec(bd::BD_VALORE, dec(valore));
        r.setTesto(bd::BD_COGNOME, "ROSSI");
        r.setTesto(bd::BD_NOME, "MARIO");
        ASSERT_EQ(testing::aggiungiRecord(BUSDIMD, r.immagine()), 0);
    }
    std::string conteggio(int posizione, int anno, int mese) {
        std::string uscita(static_cast<std::size_t>(rf::tracciato.lunghezza), '\0');
        char soglia[7] = {};
        EXPECT_EQ(
            fnElaboraPosizioniINPSAzienda(AZIENDA, posizione, anno, mese, uscita.data(), soglia),
            0);
        EXPECT_EQ(Dec::carica(soglia, 7), pds::dec(uscita.data(), rf::RFM_MEDIA));
        return uscita;
    }

    testing::RadiceTemporanea radice_{true};
    std::string tipologia_;
    std::map<int, std::string> fondi_;
};

TEST_F(SogliaDimensionale, SeiMesiPrimaDelMeseDiElaborazione) {
    const struct {
        int mese;
        int primoMese, primoAnno, ultimoMese, ultimoAnno;
    } casi[] = {{3, 9, 2023, 2, 2024}, {7, 1, 2024, 6, 2024}, {1, 7, 2023, 12, 2023}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mese);
        const std::string u = conteggio(1, 2024, c.mese);
        EXPECT_EQ(pds::intero(u.data(), rf::RFM_MESE, 0), c.primoMese);
        EXPECT_EQ(pds::intero(u.data(), rf::RFM_ANNO, 0), c.primoAnno);
        EXPECT_EQ(pds::intero(u.data(), rf::RFM_MESE, 5), c.ultimoMese);
        EXPECT_EQ(pds::intero(u.data(), rf::RFM_ANNO, 5), c.ultimoAnno);
    }
}

// March 2024 counts September 2023 to February 2024 of position 1 (no fund group) and of
// position 0:
//   September: 3 full-time + one part-time at 50 %: 3 + (50 - 0.01) / 100 = 3.4999... the
//              part-time value 0.50, the month 3.50, rounded to 4;
//   October:   the part-timer at 50 % alone counts one worker: 1;
//   November:  2 full-time + part-timers at 75 % and 75.50 %: (150.50 - 0.01) / 100 = 1.5049
//              gives 1.50; 3.50 rounded to 4;
//   December:  nobody: the month does not count;
//   January:   1 full-time + an intermittent equivalent of 0.25 (position 0): 1.25, rounded 1;
//   February:  2 full-time; the class-7 "Z000" worker, a worker of position 2 (fund group 5) and
//              the March registration do not count: 2.
// Sum 4 + 1 + 4 + 1 + 2 = 12 over 5 months: 2.40.
TEST_F(SogliaDimensionale, MediaDeiMesiConLavoratori) {
    for (int d : {1, 2, 3})
        registra(1, 2023, 9, d, 'F');
    registra(1, 2023, 9, 4, 'P', "50");
    registra(1, 2023, 10, 4, 'P', "50");
    registra(1, 2023, 11, 1, 'F');
    registra(1, 2023, 11, 2, 'F');
    registra(1, 2023, 11, 4, 'P', "75");
    registra(1, 2023, 11, 5, 'P', "75.50");
    registra(1, 2024, 1, 1, 'F');
    registra(0, 2024, 1, 7, 'I', "0.25");
    registra(1, 2024, 2, 1, 'F');
    registra(1, 2024, 2, 2, 'F');
    registra(1, 2024, 2, 9, 'F');
    registra(2, 2024, 2, 8, 'F');
    registra(1, 2024, 3, 3, 'F');
    registra(1, 2023, 8, 3, 'F');
    // The employee 9 of class 7 with the fund item "Z000" in the master of 2024.
    std::string dip = testing::recordDipendente(pds::dip::tracciato, 'A', 9, 2024);
    pds::setTesto(dip.data(), pds::dip::DIP_CLASSE_LAVORATORE, "7");
    pds::setTesto(dip.data(), pds::dip::DIP_VOCE_FONDO, "Z000");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", dip), 0);

    const std::string u = conteggio(1, 2024, 3);
    const char* totali[] = {"4.00", "1.00", "4.00", "0.00", "1.00", "2.00"};
    const char* parziali[] = {"0.50", "1.00", "1.50", "0.00", "0.00", "0.00"};
    const int pieni[] = {3, 0, 2, 0, 1, 2};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(importo(u.data(), rf::RFM_TOTALE, i), totali[i]);
        EXPECT_EQ(importo(u.data(), rf::RFM_TEMPO_PARZIALE, i), parziali[i]);
        EXPECT_EQ(pds::intero(u.data(), rf::RFM_TEMPO_PIENO, i), pieni[i]);
    }
    EXPECT_EQ(importo(u.data(), rf::RFM_ALTRO, 4), "0.25");
    EXPECT_EQ(importo(u.data(), rf::RFM_SOMMA), "12.00");
    EXPECT_EQ(pds::intero(u.data(), rf::RFM_MESI_CONTATI), 5);
    EXPECT_EQ(importo(u.data(), rf::RFM_MEDIA_MESI), "2.40");
    EXPECT_EQ(importo(u.data(), rf::RFM_MEDIA), "2.40");

    // Position 2 shares its fund with position 3 (group 5): their February workers, 2, and
    // January's intermittent 0.25 of position 0, a month above zero that rounds to no worker but
    // still counts: (0 + 2) / 2 = 1.00.
    registra(3, 2024, 2, 6, 'F');
    const std::string gruppo = conteggio(2, 2024, 3);
    EXPECT_EQ(importo(gruppo.data(), rf::RFM_TOTALE, 4), "0.00");
    EXPECT_EQ(importo(gruppo.data(), rf::RFM_TOTALE, 5), "2.00");
    EXPECT_EQ(pds::intero(gruppo.data(), rf::RFM_MESI_CONTATI), 2);
    EXPECT_EQ(importo(gruppo.data(), rf::RFM_MEDIA), "1.00");
}

TEST_F(SogliaDimensionale, SenzaLavoratoriLaSogliaPredefinitaDellaDitta) {
    const std::string u = conteggio(1, 2024, 3);
    EXPECT_EQ(pds::intero(u.data(), rf::RFM_MESI_CONTATI), 0);
    EXPECT_EQ(importo(u.data(), rf::RFM_MEDIA_MESI), "0.00");
    EXPECT_EQ(importo(u.data(), rf::RFM_MEDIA), "4.00");
    char soglia[7];
    EXPECT_EQ(fnSogliaPredefinitaAzienda(AZIENDA, soglia), 1);
    EXPECT_EQ(Dec::carica(soglia, 7), dec("4"));
    EXPECT_EQ(fnSogliaPredefinitaAzienda(7, soglia), 0);
    EXPECT_TRUE(Dec::carica(soglia, 7).zero());
}

TEST_F(SogliaDimensionale, FasceDellaTipologia) {
    const struct {
        const char* soglia;
        int fascia;
    } casi[] = {{"0", 0},     {"5.00", 0},  {"5.005", -1}, {"5.01", 1},
                {"50.00", 1}, {"50.01", 2}, {"120", 2}};
    for (const auto& c : casi)
        EXPECT_EQ(fnFasciaSoglia(tipologia_.data(), dec(c.soglia)), c.fascia) << c.soglia;
    std::string senzaTerza = tipologia_;
    pds::setDec(senzaTerza.data(), ft::FT_FASCIA2_DA, Dec{});
    EXPECT_EQ(fnFasciaSoglia(senzaTerza.data(), dec("120")), -1);
}

// The rates of the company's fund 10018 by the band of the threshold. Above 50 workers in 2022
// the FIS takes the rates of January 2023 less 0.56: 1.10 - 0.56 = 0.54, employee 0.54 / 3 =
// 0.18; 50.00 workers are band 1 and keep 0.80 (0.27).
TEST_F(SogliaDimensionale, AliquoteDellaFasciaERiduzione2022) {
    const struct Caso {
        int mese, anno;
        const char* soglia;
        char flag;
        int modo2022;
        int codice;
        const char *totale, *dipendente;
        int riduzione;
    } casi[] = {
        {7, 2022, "50.00", 'S', 0, 10019, "0.80", "0.27", 0},
        {7, 2022, "50.01", 'S', 0, 10020, "0.54", "0.18", 1},
        {3, 2022, "50.01", 'S', 0, 10020, "1.10", "0.37", 0},
        {3, 2022, "50.01", 'S', 1, 10020, "0.54", "0.18", 1},
        {3, 2024, "50.01", 'S', 0, 10020, "1.10", "0.37", 0},
        {3, 2024, "3.00", 'S', 0, 10018, "0.50", "0.17", 0},
        {3, 2024, "20.00", 'N', 0, 10018, "0.50", "0.17", 0},
        {3, 2021, "20.00", 'S', 0, 10019, "0.65", "0.22", 0},
        {3, 2021, "3.00", 'S', 1, 10016, "0.45", "0.15", 0},
        {3, 2021, "3.01", 'S', 1, 10019, "0.65", "0.22", 0},
        {12, 2021, "3.00", 'S', 1, 10016, "0.45", "0.15", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.mese) + "/" + std::to_string(c.anno) + " " + c.soglia);
        char soglia[7], totale[7], dipendente[7];
        dec(c.soglia).salva(soglia, 7);
        EXPECT_EQ(fnAliquoteFondoSolidarieta(AZIENDA, c.mese, c.anno, fondi_[10018].data(), c.flag,
                                             soglia, totale, dipendente, c.modo2022),
                  c.codice);
        EXPECT_EQ(Dec::carica(totale, 7).testo(2), c.totale);
        EXPECT_EQ(Dec::carica(dipendente, 7).testo(2), c.dipendente);
        EXPECT_EQ(fnRiduzione2022FondoSolidarieta(AZIENDA, c.mese, c.anno, fondi_[10018].data(),
                                                  c.flag, soglia, c.modo2022),
                  c.riduzione);
    }
    // A company that does not ask for the reduction pays the full rate.
    char soglia[7], totale[7], dipendente[7];
    dec("50.01").salva(soglia, 7);
    EXPECT_EQ(fnRiduzione2022FondoSolidarieta(0, 7, 2022, fondi_[10018].data(), 'S', soglia, 0), 0);
    fnAliquoteFondoSolidarieta(0, 7, 2022, fondi_[10018].data(), 'S', soglia, totale, dipendente,
                               0);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "1.10");
}

// The host's detail of March 2024: one record per worker counted, with the kind's caption.
TEST_F(SogliaDimensionale, DettaglioPerLHost) {
    registra(1, 2023, 9, 1, 'F');
    registra(1, 2023, 9, 4, 'P', "50");
    registra(1, 2024, 2, 7, 'I', "0.25");
    registra(2, 2024, 2, 8, 'F');
    sbSogliaDimensionaleDettaglio(AZIENDA, 1, 2024, 3);
    isam::ArchivioAperto reqdim(env::KalGetEnv32("HOME") + "/reqdim", 'r', 'm');
    ASSERT_TRUE(reqdim);
    std::vector<char> r(static_cast<std::size_t>(pds::reqdim::tracciato.lunghezza), '\0');
    std::vector<std::string> letti;
    for (int rc = reqdim.leggiPrimo(r); rc == 0; rc = reqdim.leggiSuccessivo(r))
        letti.push_back(std::to_string(pds::intero(r.data(), pds::reqdim::RD_MESE)) + " " +
                        std::to_string(pds::intero(r.data(), pds::reqdim::RD_DIPENDENTE)) + " " +
                        std::string(pds::testo(r.data(), pds::reqdim::RD_DESCRIZIONE_GENERE)) +
                        importo(r.data(), pds::reqdim::RD_VALORE) + " " +
                        std::string(pds::testo(r.data(), pds::reqdim::RD_COGNOME).substr(0, 5)));
    const std::vector<std::string> attesi = {"9 1 Full-time           0.00 ROSSI",
                                             "9 4 Part-time           50.00 ROSSI",
                                             "2 7 Intermittenti       0.25 ROSSI"};
    EXPECT_EQ(letti.size(), attesi.size());
    // The records follow the key (year, month, employee): February 2024 comes after 2023.
    for (std::size_t i = 0; i < std::min(letti.size(), attesi.size()); ++i)
        EXPECT_EQ(letti[i], attesi[i]);
}

// Employee 12 had a base payslip of February 2024 in position 1. In February the threshold over
// August 2023 - January 2024 was 5.00 (five full-time workers each month: band 0, fund 10018 at
// 0.50 %, employee 0.17 %); in March it is 6.00 (band 1, fund 10019 at 0.80 %, 0.27 %).
TEST_F(SogliaDimensionale, AvvisoDelCambioDiFascia) {
    for (int mese : {8, 9, 10, 11, 12})
        for (int d = 1; d <= 5; ++d)
            registra(1, 2023, mese, d, 'F');
    for (int d = 1; d <= 5; ++d)
        registra(1, 2024, 1, d, 'F');
    pds::Record febbraio(bu::tracciato);
    febbraio.setTesto(bu::BU_TIPO, "B");
    febbraio.setIntero(bu::BU_ANNO, 2024);
    febbraio.setIntero(bu::BU_DIPENDENTE, 12);
    febbraio.setIntero(bu::BU_MESE, 2);
    febbraio.setTesto(bu::BU_GENERE, "B");
    febbraio.setIntero(bu::BU_POSIZIONE_INPS, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", febbraio.immagine()), 0);
    pds::Record marzo(bu::tracciato);
    marzo.setTesto(bu::BU_TIPO, "B");
    marzo.setIntero(bu::BU_ANNO, 2024);
    marzo.setIntero(bu::BU_DIPENDENTE, 12);
    marzo.setIntero(bu::BU_MESE, 3);
    marzo.setTesto(bu::BU_GENERE, "B");
    marzo.setIntero(bu::BU_POSIZIONE_INPS, 1);
    pds::Record ditta(pds::ditte::tracciato);
    ditta.setIntero(pds::ditte::DT_DITTA, AZIENDA);
    ditta.setIntero(pds::ditte::DT_FONDO_SOLIDARIETA, 10018);

    char soglia[7];
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "Nel mese precedente");
        dec("6.00").salva(soglia, 7);
        fnMessaggioCambioFascia(ditta.immagine().data(), fondi_[10018].data(),
                                marzo.immagine().data(), soglia);
        ASSERT_EQ(prompt.mostrati().size(), 1u);
        EXPECT_EQ(prompt.mostrati()[0].testo,
                  "Nel mese precedente la soglia dimensionale era di 5,00 unit\xe0 corrispondente "
                  "ad una contribuzione totale del 0,500% (di cui c/dip. 0,170%).\nNel mese in "
                  "elaborazione, la soglia dimensionale \xe8 di 6,00 unit\xe0 corrispondente ad "
                  "una contribuzione totale del 0,800% (di cui c/dip. 0,270%).\nSar\xe0 di "
                  "conseguenza applicata la nuova contribuzione.");
    }
    // The same band, or the same threshold, says nothing.
    for (const char* s : {"4.00", "5.00"}) {
        testing::PromptScriptato prompt;
        dec(s).salva(soglia, 7);
        EXPECT_EQ(fnMessaggioCambioFascia(ditta.immagine().data(), fondi_[10018].data(),
                                          marzo.immagine().data(), soglia),
                  0);
        EXPECT_TRUE(prompt.mostrati().empty()) << s;
    }
}

TEST_F(SogliaDimensionale, TabellaDelFondoDellaBusta) {
    EXPECT_EQ(fnIsFondoTipo11(fondi_[10018].data()), 1);
    std::string altro = fondi_[10018];
    pds::setTesto(altro.data(), fs::FS_TIPO_FONDO, "12");
    EXPECT_EQ(fnIsFondoTipo11(altro.data()), 0);
    // A base payslip whose other data name the fund 10020 reads that table; an additional
    // payslip without one, or a payslip of another kind, the company's.
    std::vector<char> busta(2048, '\0'), altriDati(2048, '\0'), letto(2048, '\0');
    pds::setLettera(busta.data(), bu::BU_GENERE, 'B');
    pds::setIntero(altriDati.data(), pds::abuste::AB_CODICE_FONDO, 10020);
    EXPECT_EQ(fnLeggiTabellaFondoSolidarietaBusta(AZIENDA, 10018, 1, letto.data(), busta.data(),
                                                  altriDati.data()),
              1);
    EXPECT_EQ(pds::intero(letto.data(), fs::FS_CODICE), 10020);
    pds::setLettera(busta.data(), bu::BU_GENERE, 'C');
    EXPECT_EQ(fnLeggiTabellaFondoSolidarietaBusta(AZIENDA, 10018, 1, letto.data(), busta.data(),
                                                  altriDati.data()),
              1);
    EXPECT_EQ(pds::intero(letto.data(), fs::FS_CODICE), 10018);
}

}  // namespace
}  // namespace kal::payslip
