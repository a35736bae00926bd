#include <fmt/format.h>

#include <cstring>
#include <functional>
#include <string>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
namespace mt = pds::mtele;

// The records a payslip of March 2024 brings: employee 7 of contract "01" level 'A', hired in
// 2020, position 1, qualification 1.
struct Ingresso {
    testing::CostruttoreRecord ditta{"ditte"};
    testing::CostruttoreRecord dipendente{"dip"};
    testing::CostruttoreRecord supplementari{"dipa"};
    testing::CostruttoreRecord busta{"buste"};
    std::string altriDati = std::string(2048, ' ');
    std::string conguaglio = std::string(2048, '\0');
    testing::CostruttoreRecord contratto{"tabco"};
    // The contract record's codes that its field list leaves out: the payroll's contract code
    // and the contract's UniEmens code.
    std::string codiceContratto, codiceUniemens;
    int anno = 2024, mese = 3, moduli = 0;
    // Termination already in the worker record from an earlier payslip of the month.
    int giornoCessazioneRecord = 0;
    std::string lavoratore;
    // The supplementary data's code of the month record (a field that the layout's list leaves
    // out, its last byte shared with another).
    std::string codiceSupplementare;
};

struct CasoAnagrafica {
    const char* nome;
    std::function<void(Ingresso&)> prepara;
    int esito;
    std::function<void(const std::string&)> verifica;
};

int giorno2(const std::string& r, const pds::Campo& c) {
    return pds::intero(r, c);
}
using testing::testo;

std::string dec(const std::string& r, const pds::Campo& c, int decimali = 2) {
    return pds::dec(r, c).testo(decimali);
}

class DatiLavoratoreMese : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        kal::testing::creaArchivio("tele_p", "/usr/lav/0001/tele_p");
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1234567890"));
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
        ASSERT_EQ(fnCreaArchivioLavTmp(), 0);
    }

    Ingresso ingresso() {
        Ingresso in;
        in.ditta.testo("DT_TIPO", "A").intero("DT_DITTA", AZIENDA);
        in.dipendente.testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", 7)
            .testo("DIP_COGNOME", "ROSSI")
            .testo("DIP_NOME", "MARIO")
            .testo("DIP_CODICE_LAVORATORE", "TSTRSS80A01H501D")
            .decimale("DIP_ORE_TEMPO_PIENO", "40");
        in.supplementari.testo("DA_TIPO", "A").intero("DA_NUMERO", 7).intero("DA_ANNO", 2024);
        in.busta.testo("BU_TIPO", "B")
            .intero("BU_DIPENDENTE", 7)
            .testo("BU_GENERE", "B")
            .intero("BU_POSIZIONE_INPS", 1)
            .intero("BU_QUALIFICA", 1)
            .testo("BU_CONTRATTO", "01")
            .testo("BU_LIVELLO", "A")
            .data("BU_DATA_ASSUNZIONE", 2020, 1, 1);
        in.contratto.testo("TC_TIPO", "1").testo("TC_CONTRATTO", "01").testo("TC_LIVELLO", "A");
        return in;
    }

    // Fills the worker record of the payslip's month; the contract record goes to tabco first,
    // under the payslip's level.
    int compila(Ingresso& in, std::string& r) {
        auto& b = in.busta;
        b.intero("BU_ANNO", in.anno).intero("BU_MESE", in.mese);
        in.contratto.testo("TC_LIVELLO", std::string(b.record().testo(pds::buste::BU_LIVELLO)));
        std::string contratto = in.contratto.dati();
        if (!in.codiceContratto.empty())
            pds::setTesto(contratto.data(), pds::tabco::TC_CODICE_CONTRATTO, in.codiceContratto);
        if (!in.codiceUniemens.empty())
            pds::setTesto(contratto.data(), pds::tabco::TC_CODICE_UNIEMENS, in.codiceUniemens);
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto);
        if (r.empty()) {
            r = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .intero("MT_MESE", in.mese)
                    .intero("MT_ANNO", in.anno)
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .intero("MT_GIORNO_CESSAZIONE", in.giornoCessazioneRecord)
                    .testo("MT_CODICE_CESSAZIONE", in.giornoCessazioneRecord ? "1A" : "  ")
                    .dati();
        }
        std::string p = parametri(in.anno, in.mese);
        const std::string ditta = in.ditta.dati(), dip = in.dipendente.dati(), busta = b.dati();
        std::string dipa = in.supplementari.dati();
        if (!in.codiceSupplementare.empty())
            pds::setTesto(dipa.data(), pds::dipa::DA_CODICE_492, in.codiceSupplementare);
        const std::string causali(2048, '\0');
        // The payslip's new-adjustment data, where its contribution type is read.
        std::string nc = in.conguaglio;
        nc.resize(2048, ' ');
        nc[0] = 'E';
        nc.replace(1, 9, busta.substr(1, 9));
        const int fd = isam::isamoo("/usr/pag/0001/abuste", 'u', 'm');
        EXPECT_GE(fd, 0);
        if (isam::isamwa(fd, nc.data()) != 0) {
            EXPECT_EQ(isam::isamrw(fd, nc.data()), 0);
        }
        isam::isamcl(fd);
        return fnCompilaDatiLavoratoreMese(
            p.data(), ditta.data(), dip.data(), dipa.data(), busta.data(), in.altriDati.data(),
            in.conguaglio.data(), causali.data(), r.data(), MODO_DATI_LAVORATORE_BUSTA, in.moduli);
    }
};

// A decimal of the contract record where the table keeps it.
void decimaleContratto(Ingresso& in, int offset, const char* valore) {
    char campo[7];
    core::Dec::daTesto(valore)->salva(campo, 7);
    in.contratto.byte(offset, std::string_view(campo, 7));
}

void conOre(Ingresso& in, const char* ore) {
    decimaleContratto(in, 100, ore);
}

TEST_F(DatiLavoratoreMese, RegoleDelMese) {
    const CasoAnagrafica casi[] = {
        {"assunzione nel mese",
         [](Ingresso& in) { in.busta.data("BU_DATA_ASSUNZIONE", 2024, 3, 10); }, 0,
         [](const std::string& r) {
             EXPECT_EQ(giorno2(r, mt::MT_GIORNO_ASSUNZIONE), 10);
             EXPECT_EQ(testo(r, mt::MT_CODICE_ASSUNZIONE), "1 ");
         }},
        {"assunzione dopo la cessazione",
         [](Ingresso& in) {
             in.giornoCessazioneRecord = 5;
             in.busta.data("BU_DATA_ASSUNZIONE", 2024, 3, 20)
                 .data("BU_DATA_CESSAZIONE", 2024, 3, 5)
                 .testo("BU_MOTIVO_CESSAZIONE", "1A");
         },
         0,
         [](const std::string& r) {
             EXPECT_EQ(giorno2(r, mt::MT_GIORNO_ASSUNZIONE), 0);
             EXPECT_EQ(testo(r, mt::MT_CODICE_ASSUNZIONE), "  ");
             EXPECT_EQ(giorno2(r, mt::MT_GIORNO_CESSAZIONE), 0);
             EXPECT_EQ(testo(r, mt::MT_CODICE_CESSAZIONE), "  ");
         }},
        {"cessazione nel mese",
         [](Ingresso& in) {
             in.busta.data("BU_DATA_CESSAZIONE", 2024, 3, 15).testo("BU_MOTIVO_CESSAZIONE", "1A");
         },
         0,
         [](const std::string& r) {
             EXPECT_EQ(giorno2(r, mt::MT_GIORNO_CESSAZIONE), 15);
             EXPECT_EQ(testo(r, mt::MT_CODICE_CESSAZIONE), "1A");
         }},
        {"ore settimanali del contratto", [](Ingresso& in) { conOre(in, "40"); }, 0,
         [](const std::string& r) { EXPECT_EQ(dec(r, mt::MT_ORE_CONTRATTO), "40.00"); }},
        {"ore settimanali oltre il massimo", [](Ingresso& in) { conOre(in, "50"); }, 0,
         [](const std::string& r) { EXPECT_EQ(dec(r, mt::MT_ORE_CONTRATTO), "48.00"); }},
        {"ore dei dati di conguaglio",
         [](Ingresso& in) {
             conOre(in, "50");
             pds::setDec(in.conguaglio.data(), pds::abuste::AB_NC_ORE_CONTRATTO,
                         core::Dec::daIntero(36));
         },
         0, [](const std::string& r) { EXPECT_EQ(dec(r, mt::MT_ORE_CONTRATTO), "36.00"); }},
        {"dodici mensilita' senza tredicesima e quattordicesima", [](Ingresso&) {}, 0,
         [](const std::string& r) { EXPECT_EQ(dec(r, mt::MTDNUMMENS), "12.00"); }},
        {"tredicesima e quattordicesima senza rapporto",
         [](Ingresso& in) {
             in.ditta.testo("DT_TREDICESIMA", "S").testo("DT_QUATTORDICESIMA", "S");
             in.dipendente.testo("DIP_TREDICESIMA", "S").testo("DIP_QUATTORDICESIMA", "S");
         },
         0, [](const std::string& r) { EXPECT_EQ(dec(r, mt::MTDNUMMENS), "14.00"); }},
        {"percentuale part-time dalle ore",
         [](Ingresso& in) { in.busta.testo("BU_PART_TIME", "P").decimale("BU_ORE", "30"); }, 0,
         [](const std::string& r) { EXPECT_EQ(dec(r, mt::MTDPERCPT), "75.00"); }},
        {"rapporto orario semestrale: non si applica a chi non e' intermittente",
         [](Ingresso& in) {
             pds::setTesto(in.conguaglio.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, "A0");
         },
         0, [](const std::string& r) { EXPECT_EQ(dec(r, mt::MT_IMPORTO_TIPI_GH), "-1.00"); }},
        {"rapporto orario semestrale: intermittente senza buste nel semestre",
         [](Ingresso& in) {
             pds::setTesto(in.conguaglio.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, "H1");
         },
         0,
         [](const std::string& r) {
             EXPECT_EQ(testo(r, mt::MT_TIPO_CONTRIBUZIONE), "H1");
             EXPECT_EQ(dec(r, mt::MT_IMPORTO_TIPI_GH), "0.00");
         }},
        {"codice contratto novembre 2021",
         [](Ingresso& in) {
             in.anno = 2021;
             in.mese = 11;
             in.supplementari.intero("DA_ANNO", 2021);
             in.contratto.byte(1662, "123").byte(1987, "C001");
         },
         0,
         [](const std::string& r) {
             EXPECT_EQ(testo(r, mt::MT_CONTRATTO), "123 ");
             EXPECT_EQ(testo(r, mt::MT_TIPO_CODICE_CONTRATTO), "01");
         }},
        {"codice contratto dicembre 2021",
         [](Ingresso& in) {
             in.anno = 2021;
             in.mese = 12;
             in.supplementari.intero("DA_ANNO", 2021);
             in.contratto.byte(1662, "123").byte(1987, "C001");
         },
         0,
         [](const std::string& r) {
             EXPECT_EQ(testo(r, mt::MT_CONTRATTO), "C001");
             EXPECT_EQ(testo(r, mt::MT_TIPO_CODICE_CONTRATTO), "02");
         }},
        {"spettacolo con il modulo",
         [](Ingresso& in) {
             in.dipendente.testo("DIP_SPETTACOLO", "S").testo("DIP_CATEGORIA", "SX");
             in.moduli = MODULO_SPETTACOLO_SPORT;
         },
         0, [](const std::string& r) { EXPECT_EQ(testo(r, mt::MT_SPORTIVO_SPETTACOLO), "D"); }},
    };
    char livello = 'A';
    for (const CasoAnagrafica& c : casi) {
        SCOPED_TRACE(c.nome);
        Ingresso in = ingresso();
        // Each case with a contract record of its own.
        in.busta.testo("BU_LIVELLO", std::string(1, livello++));
        c.prepara(in);
        std::string r;
        ASSERT_EQ(compila(in, r), c.esito);
        c.verifica(r);
    }
}

TEST_F(DatiLavoratoreMese, SpettacoloSenzaModuloVaNellaListaDegliEsclusi) {
    Ingresso in = ingresso();
    in.dipendente.testo("DIP_SPETTACOLO", "S").testo("DIP_CATEGORIA", "SX");
    std::string r;
    EXPECT_EQ(compila(in, r), 1);
    const std::string lista = env::KalGetEnv32("HOME") + "/lav_tmp";
    const int fd = isam::isamoo(lista.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0);
    std::string chiave(128, '\0');
    chiave[0] = 'C';
    core::salvaInt16(chiave.data() + 1, 7);
    EXPECT_EQ(isam::isamrk(fd, chiave.data(), 0), 0);
    EXPECT_EQ(chiave.substr(3, 16), "TSTRSS80A01H501D");
    isam::isamcl(fd);
}

// The worker's code of the month record: the company's history of workers when it keeps a
// filled code for him, else the supplementary data's; without the history, the supplementary data's.
TEST_F(DatiLavoratoreMese, CodiceDelloStoricoLavoratori) {
    auto conSupplementare = [this]() {
        Ingresso in = ingresso();
        in.codiceSupplementare = "SUPPL0000001";
        return in;
    };
    {
        SCOPED_TRACE("senza storico");
        Ingresso in = conSupplementare();
        std::string r;
        ASSERT_EQ(compila(in, r), 0);
        EXPECT_EQ(testo(r, mt::MT_492), "SUPPL0000001");
    }
    kal::testing::creaArchivio("stodip", "/usr/com/0001/stodip");
    auto storico = [](const char* cf, const char* codice) {
        return testing::CostruttoreRecord("stodip")
            .testo("STD_TIPO", "A")
            .testo("STD_CODICE_FISCALE", cf)
            .testo("STD_CODICE_STORICO", codice)
            .dati();
    };
    kal::testing::aggiungiRecord("/usr/com/0001/stodip", storico("BNCLRA85M41F205X", "ALTRO0000009"));
    char livello = 'p';
    {
        SCOPED_TRACE("lavoratore assente dallo storico");
        Ingresso in = conSupplementare();
        in.busta.testo("BU_LIVELLO", std::string(1, livello++));
        std::string r;
        ASSERT_EQ(compila(in, r), 0);
        EXPECT_EQ(testo(r, mt::MT_492), "SUPPL0000001");
    }
    kal::testing::aggiungiRecord("/usr/com/0001/stodip", storico("TSTRSS80A01H501D", ""));
    {
        SCOPED_TRACE("codice dello storico vuoto");
        Ingresso in = conSupplementare();
        in.busta.testo("BU_LIVELLO", std::string(1, livello++));
        std::string r;
        ASSERT_EQ(compila(in, r), 0);
        EXPECT_EQ(testo(r, mt::MT_492), "SUPPL0000001");
    }
    const int fd = isam::isamoo("/usr/com/0001/stodip", 'u', 'm');
    ASSERT_GE(fd, 0);
    std::string rossi = storico("TSTRSS80A01H501D", "STOR00000042");
    EXPECT_EQ(isam::isamrw(fd, rossi.data()), 0);
    isam::isamcl(fd);
    {
        SCOPED_TRACE("codice dello storico");
        Ingresso in = conSupplementare();
        in.busta.testo("BU_LIVELLO", std::string(1, livello++));
        std::string r;
        ASSERT_EQ(compila(in, r), 0);
        EXPECT_EQ(testo(r, mt::MT_492), "STOR00000042");
    }
}

TEST_F(DatiLavoratoreMese, LettureMancantiFermanoIlLavoratore) {
    const struct {
        const char* nome;
        std::function<void(Ingresso&)> prepara;
    } casi[] = {
        {"posizione", [](Ingresso& in) { in.busta.intero("BU_POSIZIONE_INPS", 5); }},
        {"qualifica", [](Ingresso& in) { in.busta.intero("BU_QUALIFICA", 9); }},
        {"contratto", [](Ingresso& in) { in.busta.testo("BU_CONTRATTO", "99"); }},
    };
    char livello = 'a';
    for (const auto& c : casi) {
        Ingresso in = ingresso();
        in.busta.testo("BU_LIVELLO", std::string(1, livello++));
        c.prepara(in);
        std::string r;
        EXPECT_EQ(compila(in, r), 1) << c.nome;
    }
}

TEST_F(DatiLavoratoreMese, FebbraioImportoDellaSchedaNumerica) {
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    auto scheda = [](int numero, const char* piu300, const char* meno118) {
        std::string r(2048, '\0');
        pds::setTesto(r.data(), pds::dip::DIP_TIPO, "N");
        pds::setIntero(r.data(), pds::dip::DIP_NUMERO, numero);
        pds::setIntero(r.data(), pds::dip::DIP_ANNO, 2024);
        pds::setDec(r.data(), pds::dip::DIP_SCHEDA_ACCANTONATO, *core::Dec::daTesto(piu300));
        pds::setDec(r.data(), pds::dip::DIP_SCHEDA_ACCANTONATO_2, core::Dec::daIntero(50));
        pds::setDec(r.data(), pds::dip::DIP_SCHEDA_ANTICIPI_2, *core::Dec::daTesto(meno118));
        pds::setDec(r.data(), pds::dip::DIP_SCHEDA_1540, core::Dec::daIntero(20));
        return r;
    };
    kal::testing::aggiungiRecord("/usr/pag/0001/dip", scheda(7, "100", "30"));
    kal::testing::aggiungiRecord("/usr/pag/0001/dip", scheda(8, "10", "300"));
    const struct {
        int numero, esito;
        const char* importo;
    } casi[] = {{7, 0, "100.00"}, {8, 0, "0.00"}, {9, 1, nullptr}};
    char livello = 'a';
    for (const auto& c : casi) {
        Ingresso in = ingresso();
        in.mese = 2;
        in.dipendente.intero("DIP_NUMERO", c.numero).intero("DIP_ANNO", 2024);
        in.busta.testo("BU_LIVELLO", std::string(1, livello++));
        std::string r;
        ASSERT_EQ(compila(in, r), c.esito) << c.numero;
        if (c.importo) {
            EXPECT_EQ(dec(r, mt::MT_IMPORTO_CARTA_FEBBRAIO), c.importo) << c.numero;
        }
    }
}

TEST_F(DatiLavoratoreMese, OreTempoPienoAZeroDannoZeroEUnAvviso) {
    testing::RegistroReport registro;
    sbAvviaReport(&testing::RegistroReport::callback, 0);
    Ingresso in = ingresso();
    in.dipendente.decimale("DIP_ORE_TEMPO_PIENO", "0");
    in.busta.testo("BU_PART_TIME", "P").decimale("BU_ORE", "30");
    std::string r;
    EXPECT_EQ(compila(in, r), 0);
    fnChiudiReport();
    EXPECT_EQ(dec(r, mt::MTDPERCPT), "0.00");
    std::string testo;
    for (const std::string& riga : registro.righe())
        testo += riga;
    EXPECT_NE(testo.find("TSTRSS80A01H501D"), std::string::npos) << testo;
    EXPECT_NE(testo.find("part-time"), std::string::npos) << testo;
}

// From December 2021 an individual declaration carries the national-contracts (CNEL) code of the
// worker's contract, before that INPS's own contract code; INPS refuses one without it. A contract
// that gives none (no code at all, or a payroll code that neither the contract's UniEmens code nor
// the contract codes' table turns into a CNEL code) leaves the code blank, so that the file run
// leaves the worker out, and the report names him, his payslip and his contract.
TEST_F(DatiLavoratoreMese, ContrattoSenzaCodiceCnelNominatoNelReport) {
    kal::testing::creaArchivio("codcontr", "/usr/lav/base/codcontr");
    kal::testing::creaArchivio("codcnel", "/usr/lav/base/codcnel");
    // The metalworking contract "011" of the table, whose CNEL code is C011.
    kal::testing::aggiungiRecord("/usr/lav/base/codcontr", testing::CostruttoreRecord("codcontr")
                                                               .testo("CC_TIPO", "A")
                                                               .testo("CC_CODICE", "011")
                                                               .testo("CC_CODICE_UNIEMENS", "C011")
                                                               .dati());
    const struct {
        const char* nome;
        int anno, mese;
        const char* codicePaghe;
        const char* codiceUniemens;
        const char* codice;
        const char* tipoCodice;
        const char* avviso;  // empty: no warning
    } casi[] = {
        {"codice delle paghe che nessuna tabella fa CNEL", 2024, 3, "DIR", "", "    ", "  ",
         "non ha il codice CNEL dei contratti nazionali"},
        {"contratto senza alcun codice", 2024, 3, "", "", "    ", "  ",
         "non ha il codice CNEL dei contratti nazionali"},
        {"codice UniEmens del contratto anche senza codice delle paghe", 2024, 3, "", "H011",
         "H011", "02", ""},
        {"codice delle paghe e suo codice CNEL nella tabella", 2024, 3, "011", "", "C011", "02",
         ""},
        {"prima di dicembre 2021 senza codice", 2021, 11, "", "", "    ", "  ",
         "non ha il codice contratto INPS"},
    };
    char livello = 'K';
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Ingresso in = ingresso();
        in.anno = c.anno;
        in.mese = c.mese;
        in.supplementari.intero("DA_ANNO", c.anno);
        in.busta.testo("BU_LIVELLO", std::string(1, livello++));
        in.contratto.testo("TC_DESCRIZIONE", "Dirigenti industria");
        in.codiceContratto = c.codicePaghe;
        in.codiceUniemens = c.codiceUniemens;
        testing::RegistroReport registro;
        sbAvviaReport(&testing::RegistroReport::callback, 0);
        std::string r;
        ASSERT_EQ(compila(in, r), 0);
        fnChiudiReport();
        EXPECT_EQ(testo(r, mt::MT_CONTRATTO), c.codice);
        EXPECT_EQ(testo(r, mt::MT_TIPO_CODICE_CONTRATTO), c.tipoCodice);
        // The messages' text without the report's margin, each run of blanks as one.
        std::string report;
        for (const std::string& riga : registro.righe())
            if (riga.size() > 11 && riga.compare(8, 3, ":  ") == 0)
                for (const char ch : riga.substr(11) + " ")
                    if (ch != ' ' || (!report.empty() && report.back() != ' ')) report += ch;
        if (*c.avviso == '\0') {
            EXPECT_EQ(report.find("CodiceContratto"), std::string::npos) << report;
            continue;
        }
        // The worker, his payslip and his contract, and what is missing.
        EXPECT_NE(report.find("Per il dip. 0007 ROSSI MARIO"), std::string::npos) << report;
        EXPECT_NE(report.find(fmt::format("la busta B0 del mese {:02d}/{:04d}", c.mese, c.anno)),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find(fmt::format("contratto 01 livello {} (Dirigenti industria)",
                                          static_cast<char>(livello - 1))),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find(c.avviso), std::string::npos) << report;
        EXPECT_NE(report.find("senza CodiceContratto e non sara' esportata"), std::string::npos)
            << report;
    }
}

class RecordDelMese : public FixturePaghe {
  protected:
    std::string b, dip, dipa = std::string(2048, ' ');

    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1234567890"));
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
        b = busta(2024, 7, 3, 'B').intero("BU_QUALIFICA", 1).testo("BU_PART_TIME", "F").dati();
        std::string nc(2048, ' ');
        nc[0] = 'E';
        nc.replace(1, 9, b.substr(1, 9));
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nc);
        dip = testing::CostruttoreRecord("dip").intero("DIP_NUMERO", 7).dati();
    }

    static std::string candidato(int progressivo, const char* posizione, const char* partTime,
                                 const char* cognome = "", const char* tipo = "  ") {
        return testing::CostruttoreRecord("mtele")
            .testo("MT_TIPO", "DC")
            .intero("MT_MESE", 3)
            .intero("MT_ANNO", 2024)
            .testo("MT_POSIZIONE", posizione)
            .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
            .intero("MT_PROGRESSIVO", progressivo)
            .testo("MT_PART_TIME", partTime)
            .testo("MT_TIPO_CONTRIBUZIONE", tipo)
            .testo("MT_COMUNE", "H501")
            .testo("MT_COGNOME", cognome)
            .dati();
    }

    int cerca(std::string& r, const std::string& busta) {
        const std::string p = parametri(2024, 3);
        const int fd = isam::isamoo("/usr/lav/0001/mtele", 'r', 'm');
        EXPECT_GE(fd, 0);
        const int esito = fnCercaRecordMteleLavoratore(r.data(), p.data(), fd, busta.data(),
                                                       nullptr, dip.data(), dipa.data());
        isam::isamcl(fd);
        return esito;
    }
};

TEST_F(RecordDelMese, TrovaIlRecordDellaStessaPosizioneECodici) {
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                 candidato(1, "9999999999", "F", "ALTRA POSIZIONE"));
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                 candidato(2, "1234567890", "P", "PART TIME"));
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele", candidato(3, "1234567890", "F", "TROVATO"));
    std::string r = candidato(9, "1234567890", "F");
    ASSERT_EQ(cerca(r, b), 1);
    EXPECT_EQ(pds::testo(r, pds::mtele::MT_COGNOME).substr(0, 7), "TROVATO");
    EXPECT_EQ(pds::intero(r.data(), pds::mtele::MT_PROGRESSIVO), 3);

    std::string altro = candidato(9, "1234567890", "F");
    pds::setTesto(altro, pds::mtele::MT_LAVORATORE, "ALTROLAVORATORE");
    EXPECT_EQ(cerca(altro, b), 0);

    const std::string senzaPosizione =
        busta(2024, 7, 3, 'B', 0, 5).intero("BU_QUALIFICA", 1).dati();
    EXPECT_EQ(cerca(r, senzaPosizione), -1);
}

TEST_F(RecordDelMese, PassaIRecordDegliAltriLavoratori) {
    // The month's records by position and worker: the walk from the record's own position reaches
    // the worker's records under the payslip's position past the other workers' records.
    const auto di = [](const char* lavoratore, int progressivo, const char* posizione,
                       const char* partTime, const char* cognome = "") {
        std::string r = candidato(progressivo, posizione, partTime, cognome);
        pds::setTesto(r, pds::mtele::MT_LAVORATORE, lavoratore);
        return r;
    };
    for (const std::string& r :
         {di("BNCLRD70A01H501A", 1, "0000000001", "F"),
          di("VRDGPP85M41F205X", 1, "0000000001", "F"),
          di("BNCLRD70A01H501A", 1, "1234567890", "F"),
          candidato(2, "1234567890", "P", "PART TIME"), candidato(3, "1234567890", "F", "TROVATO"),
          di("VRDGPP85M41F205X", 1, "1234567890", "F"),
          di("BNCLRD70A01H501A", 1, "5555555555", "F"), candidato(1, "5555555555", "F", "ALTRA")})
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r);
    std::string r = candidato(9, "0000000001", "F");
    ASSERT_EQ(cerca(r, b), 1);
    EXPECT_EQ(pds::testo(r, pds::mtele::MT_COGNOME).substr(0, 7), "TROVATO");
    EXPECT_EQ(pds::intero(r.data(), pds::mtele::MT_PROGRESSIVO), 3);
    // A worker with no record of his own under the position, between the others in key order.
    std::string nessuno = candidato(1, "0000000001", "F");
    pds::setTesto(nessuno, pds::mtele::MT_LAVORATORE, "MRNLCU90C12L219F");
    const std::string prima = nessuno;
    EXPECT_EQ(cerca(nessuno, b), 0);
    EXPECT_EQ(nessuno, prima);
}

// On a handle that locks each record it reads, a record of another worker of the month held by
// another handle does not end the search: the other workers' records are passed over by the key,
// so the worker's record past the held one is found, with the other handle holding it or not.
TEST_F(RecordDelMese, RecordDiAltriTenutoNonFermaLaRicercaABloccoAutomatico) {
    const auto di = [](const char* lavoratore, const char* posizione) {
        std::string r = candidato(1, posizione, "F", "ALTRO");
        pds::setTesto(r, pds::mtele::MT_LAVORATORE, lavoratore);
        return r;
    };
    const std::string tenuto = di("ZNNMRA60A01F205L", "0000000001");
    for (const std::string& r : {di("VRDGPP85M41F205X", "0000000001"), tenuto,
                                 candidato(3, "1234567890", "F", "TROVATO")})
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r);
    const int altro = isam::isamoo("/usr/lav/0001/mtele", 'u', 'a');
    ASSERT_GE(altro, 0);
    std::string chiave = tenuto;
    ASSERT_EQ(isam::isamrk(altro, chiave.data(), 0), 0);
    const std::string p = parametri(2024, 3);
    for (bool tenutoAncora : {true, false}) {
        if (!tenutoAncora) isam::isamcl(altro);
        std::string r = candidato(9, "0000000001", "F");
        const int fd = isam::isamoo("/usr/lav/0001/mtele", 'u', 'a');
        ASSERT_GE(fd, 0);
        EXPECT_EQ(fnCercaRecordMteleLavoratore(r.data(), p.data(), fd, b.data(), nullptr,
                                               dip.data(), dipa.data()),
                  1)
            << (tenutoAncora ? "held" : "let go");
        EXPECT_EQ(pds::testo(r, pds::mtele::MT_COGNOME).substr(0, 7), "TROVATO");
        isam::isamcl(fd);
    }
}

TEST_F(RecordDelMese, TipoContribuzioneDelCandidato) {
    const std::string p = parametri(2024, 3);
    const struct {
        const char* tipoCandidato;
        const char* segno1797;
        int atteso;
    } casi[] = {{"  ", " ", 0}, {"55", " ", 1}, {"55", "S", 0}, {"  ", "S", 1}};
    for (const auto& c : casi) {
        const std::string candidatoR = candidato(1, "1234567890", "F", "", c.tipoCandidato);
        std::string payslip = b;
        pds::setLettera(payslip, pds::buste::BU_MEZZO_SGRAVIO, c.segno1797[0]);
        EXPECT_EQ(fnQualificaContribuzioneDiversa(candidatoR.data(), dipa.data(), payslip.data(),
                                                  p.data()),
                  c.atteso)
            << c.tipoCandidato << "/" << c.segno1797;
    }
    // Without the payslip's adjustment data the comparison cannot be made.
    const std::string senzaDati = busta(2024, 8, 3, 'B').intero("BU_QUALIFICA", 1).dati();
    const std::string candidatoR = candidato(1, "1234567890", "F");
    EXPECT_EQ(
        fnQualificaContribuzioneDiversa(candidatoR.data(), dipa.data(), senzaDati.data(), p.data()),
        -1);
}

TEST(RegoleTipoContribuzione, PeriodoDellaBusta) {
    const struct {
        int anno, mese;
        const char* tipo;
        char segno1797;
        const char* atteso;
        char tipoLavoratore;
    } casi[] = {
        {2011, 5, "94", ' ', "94", 'x'},  {2011, 6, "94", ' ', "  ", '4'},
        {2014, 12, "L1", ' ', "L1", 'x'}, {2015, 1, "L1", ' ', "  ", 'x'},
        {2024, 3, "  ", 'S', "55", 'x'},  {2024, 3, "A1", 'S', "A1", 'x'},
    };
    for (const auto& c : casi) {
        const std::string b = testing::CostruttoreRecord("buste")
                                  .intero("BU_ANNO", c.anno)
                                  .intero("BU_MESE", c.mese)
                                  .testo("BU_MEZZO_SGRAVIO", std::string(1, c.segno1797))
                                  .dati();
        char tipo[2] = {c.tipo[0], c.tipo[1]};
        char tipoLavoratore = 'x';
        sbRegoleTipoContribuzione(b.data(), &tipoLavoratore, tipo);
        EXPECT_EQ(std::string(tipo, 2), c.atteso) << c.anno << "/" << c.mese << " " << c.tipo;
        EXPECT_EQ(tipoLavoratore, c.tipoLavoratore) << c.anno << "/" << c.mese << " " << c.tipo;
    }
}

}  // namespace
}  // namespace kal::filing
