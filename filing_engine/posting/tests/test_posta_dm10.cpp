// The posting engine: code look-up, routing by section into the declaration archives, merging
// into the record of the same code and key or numbering a new one, the reconciliation line, and
// the failures it reports to its caller.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/fusione_voci.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using core::Dec;
using namespace prova;
namespace da = pds::tele_da;
namespace tril = pds::tele_ril;
namespace rv = pds::tele_rv;
namespace ts = pds::tele_s;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

struct Codice {
    const char* codice;
    int sezione;
    char unita = ' ';
    const char* flag = "XXX";  // count, base, amounts
    char tipo = ' ';
};

// One code per section family; "NOIM" carries no amounts.
const Codice codiciTabella[] = {
    {"RT01", 5},   {"RT02", 5},   {"AD01", 9, 'G'}, {"AD02", 9, 'H'}, {"D001", 107},
    {"D002", 107}, {"P201", 201}, {"S014", 14},     {"S141", 141},    {"P400", 5},
    {"V140", 140}, {"N123", 123}, {"X143", 143},    {"Q101", 101},    {"NOIM", 5, ' ', "XX "},
    {"FI02", 2},   {"M7XX", 123}, {"A000", 12},     {"CC16", 16},
};

// The code table of the payroll area with one code per section family, and the company's
// declaration archives from their templates.
class PostaDM10 : public ::testing::Test {
  protected:
    PostaDM10() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_cig", "tele_r", "tele_p", "tele_rv", "tele_s",
                              "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const Codice& c : codiciTabella)
            aggiungiCodice(c);
        // The company of the report's heading.
        prova::registraAziendaLavoro(AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }
    ~PostaDM10() override {
        fnChiudiReport();
        PostingSospeso = 0;
    }

    static void aggiungiCodice(const Codice& c) {
        namespace cd = pds::codm10;
        std::string r(cd::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), cd::CDM_CODICE, c.codice);
        pds::setTesto(r.data(), cd::CDM_TIPO, std::string(1, c.tipo));
        pds::setTesto(r.data(), cd::CDM_FLAG_LAVORATORI, std::string(1, c.flag[0]));
        pds::setTesto(r.data(), cd::CDM_UNITA, std::string(1, c.unita));
        pds::setTesto(r.data(), cd::CDM_FLAG_IMPONIBILE, std::string(1, c.flag[1]));
        pds::setTesto(r.data(), cd::CDM_FLAG_IMPORTO, std::string(1, c.flag[2]));
        pds::setIntero(r.data(), cd::CDM_SEZIONE, c.sezione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << c.codice;
    }

    // A posting of the worker of employee 7, March 2024.
    static VoceDM10 voce(const char* codice, const char* importo = "10.00") {
        VoceDM10 v;
        std::memset(&v, 0, sizeof v);
        const std::string p = parametri(2024, 3);
        std::string chiave = recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
        std::string par = p;
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        sbInizializzaVoceDM10(&v, par.data(), chiave.data());
        std::memcpy(v.Codice, codice, 4);
        Dec::daTesto(importo)->salva(v.Importo, 7);
        return v;
    }

    // Every record of an archive, in key order.
    static std::vector<std::string> records(const std::string& archivio) {
        std::vector<std::string> tutti;
        isam::ArchivioAperto a("/usr/lav/0001/" + archivio, 'r', 'm');
        if (!a) return tutti;
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            tutti.push_back(r);
        return tutti;
    }

    static Dec decimale(const std::string& r, const pds::Campo& campo, int ripetizione = 0) {
        return pds::dec(r.data(), campo, ripetizione);
    }
    static int intero(const std::string& r, const pds::Campo& campo) {
        return pds::intero(r.data(), campo);
    }
    static std::string_view testo(const std::string& r, const pds::Campo& campo,
                                  int ripetizione = 0) {
        return pds::testo(r.data(), campo, ripetizione);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
};

TEST_F(PostaDM10, LoStessoCodiceDueVolteSommaInUnRecord) {
    VoceDM10 v = voce("RT01", "10.00");
    EXPECT_EQ(fnPostaVoceDM10(&v), 1);
    v = voce("RT01", "2.50");
    EXPECT_EQ(fnPostaVoceDM10(&v), 1);
    const auto r = records("tele_da");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], da::DA_TIPO), "RT");
    EXPECT_EQ(testo(r[0], da::DA_CODICE_RT), "RT01");
    EXPECT_EQ(decimale(r[0], da::DA_IMPORTO_RT), *Dec::daTesto("12.50"));
    EXPECT_EQ(intero(r[0], da::DA_PROGRESSIVO), 1);
}

TEST_F(PostaDM10, CodiciDiversiDellaSezione107NumeranoIRecord) {
    VoceDM10 v = voce("D001");
    fnPostaVoceDM10(&v);
    v = voce("D002");
    fnPostaVoceDM10(&v);
    const auto r = records("tele_rv");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(testo(r[0], rv::RV_TIPO), "DC");
    EXPECT_EQ(intero(r[0], rv::RV_PROGRESSIVO_3), 1);
    EXPECT_EQ(intero(r[1], rv::RV_PROGRESSIVO_3), 2);
    EXPECT_EQ(testo(r[1], rv::RV_CODICE_D), "D002");
    EXPECT_EQ(IndicatoriSezioniLavoratore[42], 'S');
}

TEST_F(PostaDM10, Sezione201ScriveTeleDAETeleP) {
    VoceDM10 v = voce("P201", "7.00");
    EXPECT_EQ(fnPostaVoceDM10(&v), 1);
    const auto da = records("tele_da");
    ASSERT_EQ(da.size(), 1u);
    EXPECT_EQ(testo(da[0], da::DA_TIPO), "RT");
    EXPECT_EQ(decimale(da[0], da::DA_IMPORTO_RT), *Dec::daTesto("7.00"));
    const auto p = records("tele_p");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(testo(p[0], pds::tele_p::TP_TIPO), "PC");
    EXPECT_EQ(decimale(p[0], pds::tele_p::TP_IMPORTO_201), *Dec::daTesto("7.00"));
}

TEST_F(PostaDM10, SezioniSenzaArchivioNonPostanoNulla) {
    for (const char* codice : {"S014", "S141"}) {
        VoceDM10 v = voce(codice);
        EXPECT_EQ(fnPostaVoceDM10(&v), 0) << codice;
    }
    for (const char* a : {"tele_da", "tele_r", "tele_p", "tele_rv", "tele_s", "tele_ril"})
        EXPECT_TRUE(records(a).empty()) << a;
}

TEST_F(PostaDM10, PostingSospesoNonScriveNeMostraNulla) {
    PostingSospeso = 1;
    for (const char* codice : {"RT01", "ZZZZ"}) {
        VoceDM10 v = voce(codice);
        EXPECT_EQ(fnPostaVoceDM10(&v), 0);
    }
    EXPECT_TRUE(records("tele_da").empty());
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(PostaDM10, CodiceMancanteMostraIlMessaggio) {
    prompt.atteso(GenereMessaggio::Errore,
                  "Attenzione!! Cod. DM/10 <ZZZZ> non presente in archivio");
    VoceDM10 v = voce("ZZZZ");
    EXPECT_EQ(fnPostaVoceDM10(&v), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(PostaDM10, CodiceMensileConvertito) {
    VoceDM10 v = voce("P40M");
    EXPECT_EQ(fnPostaVoceDM10(&v), 1);
    const auto r = records("tele_da");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], da::DA_CODICE_RT), "P400");
}

TEST_F(PostaDM10, ArchivioMancanteEUnFallimento) {
    std::remove((radice.cartellaDati("/usr/lav/0001") + "/tele_da.dat").c_str());
    std::remove((radice.cartellaDati("/usr/lav/0001") + "/tele_da.idx").c_str());
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio");
    VoceDM10 v = voce("RT01");
    EXPECT_EQ(fnPostaVoceDM10(&v), -1);
    EXPECT_TRUE(prompt.esaurito());
}

// The quantities a code does not carry stay out of the record, and the caller's posting keeps
// what it set so that it can be posted again.
TEST_F(PostaDM10, LaSezioneADSommaSoloCioCheIlCodicePorta) {
    VoceDM10 v = voce("AD01", "3.00");
    v.Giorni = 5;
    Dec::daTesto("2.5")->salva(v.Ore, 7);
    v.Settimane = 2;
    v.NumeroLavoratori = 1;
    Dec::daTesto("100.00")->salva(v.Imponibile, 7);
    fnPostaVoceDM10(&v);
    fnPostaVoceDM10(&v);
    EXPECT_EQ(Dec::carica(v.Ore, 7), *Dec::daTesto("2.5"));
    VoceDM10 h = voce("AD02", "1.00");
    Dec::daTesto("2.5")->salva(h.Ore, 7);
    h.Giorni = 5;
    fnPostaVoceDM10(&h);
    fnPostaVoceDM10(&h);
    EXPECT_EQ(Dec::carica(h.Ore, 7), *Dec::daTesto("2.5"));

    const auto r = records("tele_da");
    ASSERT_EQ(r.size(), 2u);
    const std::string& giorni = testo(r[0], da::DA_CODICE_AD) == "AD01" ? r[0] : r[1];
    const std::string& ore = testo(r[0], da::DA_CODICE_AD) == "AD02" ? r[0] : r[1];
    EXPECT_EQ(intero(giorni, da::DA_GIORNI_AD), 10);
    EXPECT_EQ(decimale(giorni, da::DA_ORE_AD), Dec());
    EXPECT_EQ(intero(giorni, da::DA_NUMERO_AD), 2);
    EXPECT_EQ(decimale(giorni, da::DA_BASE_AD), *Dec::daTesto("200.00"));
    EXPECT_EQ(decimale(giorni, da::DA_IMPORTO_AD), *Dec::daTesto("6.00"));
    EXPECT_EQ(intero(ore, da::DA_GIORNI_AD), 0);
    EXPECT_EQ(decimale(ore, da::DA_ORE_AD), *Dec::daTesto("500"));
}

TEST_F(PostaDM10, CodiceSenzaFlagImportoNonPortaImporti) {
    VoceDM10 v = voce("NOIM", "9.00");
    fnPostaVoceDM10(&v);
    const auto r = records("tele_da");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(decimale(r[0], da::DA_IMPORTO_RT), Dec());
    EXPECT_EQ(Dec::carica(v.Importo, 7), *Dec::daTesto("9.00"));
}

TEST_F(PostaDM10, Sezione140SommaIlNegativoInValoreAssoluto) {
    VoceDM10 v = voce("V140", "-5.00");
    fnPostaVoceDM10(&v);
    v = voce("V140", "3.00");
    fnPostaVoceDM10(&v);
    const auto r = records("tele_rv");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], rv::RV_TIPO).front(), 'V');
    EXPECT_EQ(decimale(r[0], rv::RV_IMPORTO_V_2), *Dec::daTesto("5.00"));
    EXPECT_EQ(decimale(r[0], rv::RV_IMPORTO_V), *Dec::daTesto("3.00"));
}

TEST_F(PostaDM10, SeiPostiDellaSezione143PieniNonSommanoEAvvisano) {
    const char* codici[] = {"A01A", "A02A", "A03A", "A04A", "A05A", "A06A"};
    std::string p = recordTele("tele_p", "PC", 2024, 3, POSIZIONE, LAVORATORE, 1, 1);
    for (int i = 0; i < 6; ++i) {
        pds::setTesto(p.data(), pds::tele_p::TP_CODICE_143, std::string(codici[i] + 1, 2), i);
        pds::setTesto(p.data(), pds::tele_p::TP_MARCA_143, "A", i);
    }
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_p", p), 0);
    VoceDM10 v = voce("X143", "4.00");
    EXPECT_EQ(fnPostaVoceDM10(&v), 0);
    const auto r = records("tele_p");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], p);
    ASSERT_FALSE(report.righe().empty());
    bool avvisato = false;
    for (const auto& riga : report.righe())
        avvisato |= riga.find("X143") != std::string::npos;
    EXPECT_TRUE(avvisato);
}

TEST_F(PostaDM10, LaSezione143OccupaIlPrimoPostoLibero) {
    VoceDM10 v = voce("X143", "4.00");
    Dec::daTesto("40.00")->salva(v.Imponibile, 7);
    fnPostaVoceDM10(&v);
    fnPostaVoceDM10(&v);
    const auto r = records("tele_p");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], pds::tele_p::TP_CODICE_143, 0), "14");
    EXPECT_EQ(testo(r[0], pds::tele_p::TP_MARCA_143, 0), "3");
    EXPECT_EQ(decimale(r[0], pds::tele_p::TP_IMPONIBILE_143, 0), *Dec::daTesto("80.00"));
    EXPECT_EQ(decimale(r[0], pds::tele_p::TP_IMPORTO_143, 0), *Dec::daTesto("8.00"));
    EXPECT_EQ(IndicatoriSezioniLavoratore[6], 'S');
}

TEST_F(PostaDM10, LaSezioneFIDistingueQualificatori) {
    VoceDM10 v = voce("FI02");
    v.Qualificatore = 'A';
    v.NumeroLavoratori = 1;
    fnPostaVoceDM10(&v);
    fnPostaVoceDM10(&v);
    const auto r = records("tele_da");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], da::DA_TIPO), "FI");
    EXPECT_EQ(intero(r[0], da::TDAFONINTDIP), 2);
}

TEST_F(PostaDM10, LaVoceEntraNellaQuadratura) {
    VoceDM10 v = voce("RT01", "10.00");
    fnPostaVoceDM10(&v);
    v = voce("RT01", "5.00");
    fnPostaVoceDM10(&v);
    const auto r = records("tele_ril");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(intero(r[0], tril::RIL_DIPENDENTE), 7);
    EXPECT_EQ(intero(r[0], tril::RIL_NUMERO_POSIZIONE), 1);
    EXPECT_EQ(testo(r[0], tril::RIL_CODICE, 0), "RT01");
    EXPECT_EQ(decimale(r[0], tril::RIL_IMPORTO, 0), *Dec::daTesto("15.00"));
}

TEST_F(PostaDM10, SenzaQuadraturaNonScriveLaRiconciliazione) {
    VoceDM10 v = voce("RT01");
    v.AggiornaQuadratura = 0;
    fnPostaVoceDM10(&v);
    EXPECT_TRUE(records("tele_ril").empty());
}

TEST_F(PostaDM10, CodiciPostatiContanoUnaVoltaPerCodice) {
    ASSERT_GE(fnCreaArchivioCodiciPostati(), 0);
    EXPECT_EQ(fnRegistraCodicePostato("RT01"), 0);
    EXPECT_NE(fnRegistraCodicePostato("RT01"), 0);
    EXPECT_EQ(fnRegistraCodicePostato("RT02"), 0);
    ASSERT_GE(fnCreaArchivioCodiciPostati(), 0);
    EXPECT_EQ(fnRegistraCodicePostato("RT01"), 0);
    // Between two payslips' lists every code counts as new, as with no archive at all; the next
    // payslip's list starts empty although the archive was kept.
    sbChiudiArchivioCodiciPostati();
    EXPECT_EQ(fnRegistraCodicePostato("RT01"), 0);
    EXPECT_EQ(fnRegistraCodicePostato("RT01"), 0);
    ASSERT_GE(fnCreaArchivioCodiciPostati(), 0);
    EXPECT_EQ(fnRegistraCodicePostato("RT01"), 0);
    EXPECT_NE(fnRegistraCodicePostato("RT01"), 0);
    sbCancellaArchivioCodiciPostati();
    EXPECT_EQ(fnRegistraCodicePostato("RT01"), 0);
    EXPECT_FALSE(std::filesystem::exists(env::KalGetEnv32("HOME") + "/uniemedm.dat"));
}

// The 'N' records of an M7XX-class item keep the count in their code; a record holding days
// takes no hours and one holding hours takes no days.
TEST_F(PostaDM10, IRecordNDelleVociM7XX) {
    auto posta = [](int giorni, const char* ore) {
        VoceDM10 v = voce("M720", "1.00");
        v.Sezione = 123;
        v.Conteggio = 20;
        v.Giorni = static_cast<int16_t>(giorni);
        Dec::daTesto(ore)->salva(v.Ore, 7);
        fnPostaVoceDM10(&v);
        EXPECT_EQ(std::string(v.Codice, 4), "M720");
    };
    posta(3, "0");
    posta(0, "1.5");
    posta(1, "0");
    const auto r = records("tele_rv");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(testo(r[0], rv::RV_CODICE_N), "$020");
    EXPECT_EQ(intero(r[0], rv::RV_GIORNI_N), 4);
    EXPECT_EQ(decimale(r[0], rv::RV_ORE_N), Dec());
    EXPECT_EQ(intero(r[0], rv::RV_CONTEGGIO_N), 20);
    EXPECT_EQ(decimale(r[0], rv::RV_IMPORTO_N), *Dec::daTesto("2.00"));
    EXPECT_EQ(intero(r[1], rv::RV_GIORNI_N), 0);
    EXPECT_EQ(decimale(r[1], rv::RV_ORE_N), *Dec::daTesto("150"));
    EXPECT_EQ(intero(r[1], rv::RV_PROGRESSIVO_3), 2);
}

TEST_F(PostaDM10, Sezione9003NelRecordHDiTeleS) {
    auto posta = [](const char* testo, int v1, int v2, const char* importo) {
        VoceDM10 v = voce("9003", importo);
        std::memcpy(v.Testo, testo, 4);
        v.Valore1 = v1;
        v.Valore2 = v2;
        Dec::daTesto("2.00")->salva(v.ImportoRiferimento, 7);
        EXPECT_EQ(fnPostaVoceDM10(&v), 1);
    };
    posta("T001", 4, 5, "1.00");
    posta("T001", 4, 5, "2.00");
    posta("T001", 6, 5, "1.00");  // other values: another record
    posta("T002", 0, 0, "1.00");
    const auto r = records("tele_s");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(testo(r[0], ts::TS_TIPO).front(), 'H');
    EXPECT_EQ(testo(r[0], ts::TS_CODICE_H), "T001");
    EXPECT_EQ(intero(r[0], ts::TSCBMESE), 5);
    EXPECT_EQ(intero(r[0], ts::TSCBANNO), 4);
    EXPECT_EQ(decimale(r[0], ts::TS_IMPORTO_H), *Dec::daTesto("3.00"));
    EXPECT_EQ(decimale(r[0], ts::TSCBIMP), *Dec::daTesto("4.00"));
    EXPECT_EQ(intero(r[1], ts::TSCBANNO), 6);
    EXPECT_EQ(testo(r[2], ts::TS_CODICE_H), "T002");
    EXPECT_EQ(intero(r[2], ts::TSCBMESE), 0);
}

TEST_F(PostaDM10, Sezione12PeriodoPrecedenteECausale) {
    VoceDM10 v = voce("A000", "3.00");
    Dec::daTesto("30.00")->salva(v.Imponibile, 7);
    EXPECT_EQ(fnPostaVoceDM10(&v), 1);
    const auto r = records("tele_rv");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], rv::RV_TIPO).front(), 'A');
    EXPECT_EQ(intero(r[0], rv::RV_ANNO_RIFERIMENTO), 2023);
    EXPECT_EQ(intero(r[0], rv::RV_MESE_RIFERIMENTO), 12);
    EXPECT_EQ(testo(r[0], rv::RV_DENOMINAZIONE), "AUMIMP");
    EXPECT_EQ(decimale(r[0], rv::RV_278), *Dec::daTesto("30.00"));
    EXPECT_EQ(decimale(r[0], rv::RV_285), *Dec::daTesto("3.00"));
}

TEST_F(PostaDM10, LaSezioneCCDaIlNumeroDelRecordAllaQuadratura) {
    auto posta = [](const char* testo) {
        VoceDM10 v = voce("CC16", "1.00");
        std::memcpy(v.Testo, testo, std::strlen(testo));
        fnPostaVoceDM10(&v);
        return v.NumeroRecord;
    };
    EXPECT_EQ(posta("CAUSA1"), 1);
    EXPECT_EQ(posta("CAUSA2"), 2);
    EXPECT_EQ(posta("CAUSA1"), 1);
    const auto ril = records("tele_ril");
    ASSERT_EQ(ril.size(), 1u);
    EXPECT_EQ(testo(ril[0], tril::RIL_CODICE, 0), "CC16");
    EXPECT_EQ(testo(ril[0], tril::RIL_CODICE, 1), "CC16");
    EXPECT_EQ(decimale(ril[0], tril::RIL_IMPORTO, 0), *Dec::daTesto("2.00"));
}

TEST_F(PostaDM10, EsistenzaDelCodice) {
    EXPECT_EQ(fnEsisteCodiceDM10("RT01", 1), 1);
    EXPECT_EQ(fnEsisteCodiceDM10("M705", 1), 1);  // the record of "M7XX"
    EXPECT_EQ(fnEsisteCodiceDM10("ZZZZ", 0), 0);
    prompt.atteso(GenereMessaggio::Errore, "Cod. DM/10 <ZZZZ> non presente in archivio");
    EXPECT_EQ(fnEsisteCodiceDM10("ZZZZ", 1), 0);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/codtele");
    EXPECT_EQ(fnEsisteCodiceDM10("*ABC", 1), 0);
}

// Every section with an archive has its merge rule and the other way round.
TEST(RegoleSezioni, OgniSezioneInstradataHaLaSuaRegola) {
    for (int sezione = 0; sezione <= 10200; ++sezione)
        for (int passo = 1; passo <= 2; ++passo) {
            if (passo == 2 && sezione != 201) continue;
            const bool instradata =
                instradamentoSezione(sezione, passo).gruppo != GruppoSezione::Nessuno;
            EXPECT_EQ(instradata, regolaSezione(sezione, passo) != nullptr) << sezione;
        }
    for (int sezione : {14, 26, 100, 141, 152, 200, 202, 9000, 9007, 10123, 10141})
        EXPECT_EQ(instradamentoSezione(sezione, 1).gruppo, GruppoSezione::Nessuno) << sezione;
    EXPECT_EQ(instradamentoSezione(201, 2).gruppo, GruppoSezione::TeleP);
    EXPECT_EQ(instradamentoSezione(125, 1).gruppo, GruppoSezione::TeleP);
    EXPECT_EQ(instradamentoSezione(9003, 1).gruppo, GruppoSezione::TeleS);
    EXPECT_EQ(instradamentoSezione(10140, 1).gruppo, GruppoSezione::TelRVTmp);
}

}  // namespace
}  // namespace kal::filing
