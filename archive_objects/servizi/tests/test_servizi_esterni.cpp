// Our own services for the outside objects the archive classes make by name: the bar-code check,
// the user signed in and the invoicing product's web log, each by itself and through the step of
// the class that uses it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "archive_objects/base/servizi_contabili.hpp"
#include "archive_objects/causali/causali.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/fatture_elettroniche/archivio_documenti.hpp"
#include "archive_objects/servizi/codice_a_barre.hpp"
#include "archive_objects/servizi/coefficienti_redditivita.hpp"
#include "archive_objects/servizi/registro_anagrafiche.hpp"
#include "archive_objects/servizi/registro_web.hpp"
#include "archive_objects/servizi/servizi_esterni.hpp"
#include "archive_objects/tabelle_generali/configurazione_servizi.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_aziende.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/causali_magazzino.hpp"
#include "platform/descriptors/uniarc01/registro_anagrafiche.hpp"
#include "platform/descriptors/uniarc01/registro_web.hpp"
#include "platform/descriptors/uniarc01/tabelle_codici_esterni.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

constexpr int AZIENDA = 12;
const std::string MESSAGGIO_BARCODE = "Codice a barre non conforme alle codifiche EAN8 ed EAN13.";

void costruisci(const std::string& percorso, const pds::Tracciato& t) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

// Writes one record of `t` into the archive at `percorso`, its fields given by name.
void scrivi(const std::string& percorso, const pds::Tracciato& t,
            std::initializer_list<std::pair<std::string_view, std::string>> testi,
            std::initializer_list<std::pair<std::string_view, long>> interi) {
    toolbox::AISArchivio a;
    ASSERT_TRUE(a.OpenTable(percorso, 3, 1, 0));
    toolbox::AISRecord r(t);
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    for (const auto& [nome, v] : testi)
        r.Campo(nome)->ImpostaValore(v);
    for (const auto& [nome, v] : interi)
        r.Campo(nome)->ImpostaIntero(v);
    ASSERT_EQ(r.Save(2), 0);
}

class ServiziEsterni : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        installaServiziEsterni();
    }
    void TearDown() override {
        impostaCreaControlloCodiceABarre({});
        impostaCreaShellUtilita({});
        impostaCreaWebLog({});
        impostaCreaAzienda({});
        impostaCreaTabellaPaesi({});
        impostaCreaArchivioCodici({});
        impostaCreaLettoreCausaleCollegata({});
        impostaCoefficienteRedditivita({});
        impostaCreaPianoDeiConti({});
        impostaServiziContabili({});
        impostaCreaDecifraturaPassword({});
        impostaCreaRegistroAnagrafiche({});
    }
    // The invoicing product installed, with company 12 among its own.
    void conFatturazione() {
        std::filesystem::create_directories(radice.programmi() + "/Bin");
        std::ofstream(radice.programmi() + "/Bin/fatturazione.cmp") << "x";
        std::ofstream(radice.programmi() + "/etc/fatturazione.mnu") << "release=02.18.10\n";
        costruisci("/usr/mag/base/pers", pds::uniarc01::basper01::tracciato);
        scrivi("/usr/mag/base/pers", pds::uniarc01::basper01::tracciato,
               {{pds::uniarc01::basper01::PTIPORECORD.nome, "A"}},
               {{pds::uniarc01::basper01::PCODI.nome, AZIENDA}});
    }
    // The web log holding these codes of company `azienda` under their record letters.
    void registroWeb(std::initializer_list<std::tuple<const char*, int32_t, int32_t>> codici) {
        namespace w = pds::uniarc01::registro_web;
        costruisci(std::string(w::PERCORSO), w::tracciato);
        for (const auto& [tipo, azienda, codice] : codici)
            scrivi(std::string(w::PERCORSO), w::tracciato, {{w::WLTIPOREC.nome, tipo}},
                   {{w::WLAZIENDA.nome, azienda}, {w::WLCODICE.nome, codice}});
    }
    // The country tables and company 12's grouping and withholding codes.
    void tabelleCodici() {
        namespace pu = pds::uniarc01;
        const auto paese = [](std::string_view percorso, const pds::Tracciato& t,
                              const pds::Campo& codice, const pds::Campo& descrizione,
                              const pds::Campo& cee,
                              std::initializer_list<std::array<const char*, 3>> voci) {
            costruisci(std::string(percorso), t);
            for (const auto& [c, d, e] : voci)
                scrivi(std::string(percorso), t,
                       {{codice.nome, c}, {descrizione.nome, d}, {cee.nome, e}}, {});
        };
        paese(pu::paesi_esteri::PERCORSO, pu::paesi_esteri::tracciato, pu::paesi_esteri::PAECODICE,
              pu::paesi_esteri::PAEDESCR, pu::paesi_esteri::PAECEE,
              {{"029", "Francia", "S"}, {"071", "Svizzera", "N"}});
        paese(pu::paesi_iso::PERCORSO, pu::paesi_iso::tracciato, pu::paesi_iso::ISOCODICE,
              pu::paesi_iso::ISODESCR, pu::paesi_iso::ISOCEE,
              {{"FR", "Francia", "S"}, {"CH", "Svizzera", "N"}});
        const std::string raggrup = "/usr/cont/00012/raggrup", ritacc = "/usr/cont/00012/ritacc";
        costruisci(raggrup, pu::raggruppamenti::tracciato);
        scrivi(raggrup, pu::raggruppamenti::tracciato,
               {{pu::raggruppamenti::RAGCODICE.nome, "ROMA"},
                {pu::raggruppamenti::RAGDESCR.nome, "Clienti di Roma"}},
               {});
        costruisci(ritacc, pu::ritenute::tracciato);
        scrivi(ritacc, pu::ritenute::tracciato,
               {{pu::ritenute::RITDESCR.nome, "Prestazioni di lavoro autonomo"}},
               {{pu::ritenute::RITCODICE.nome, 1040}});
    }
    testing::RadiceTemporanea radice;
};

TEST(CodiceABarre, CifraDiControlloEan) {
    // The check digit: weights 3 and 1 alternately from the digit next to it, leftwards; the
    // check digit tops the weighted sum up to a multiple of 10.
    //   4006381333931: 4+0+0+18+3+24+1+9+3+9+9+9 = 89, check 1.
    //   96385074 (EAN-8): 27+6+9+8+15+0+21 = 86, check 4.
    //   0036000291452 (UPC-A 036000291452 as EAN-13): 0+0+3+18+0+0+0+6+9+3+4+15 = 58, check 2.
    struct Caso {
        const char* codice;
        int esito;
    };
    const Caso casi[] = {
        {"4006381333931", CODICE_A_BARRE_VALIDO},
        {"4006381333931      ", CODICE_A_BARRE_VALIDO},  // as the fixed-width field holds it
        {"96385074", CODICE_A_BARRE_VALIDO},
        {"0036000291452", CODICE_A_BARRE_VALIDO},
        {"4006381333932", CODICE_A_BARRE_CIFRA_ERRATA},
        {"96385075", CODICE_A_BARRE_CIFRA_ERRATA},
        {"036000291452", CODICE_A_BARRE_NON_EAN},  // 12 digits: no EAN-8 nor EAN-13
        {"40063813339A1", CODICE_A_BARRE_NON_EAN},
        {"400 381333931", CODICE_A_BARRE_NON_EAN},
        {"", CODICE_A_BARRE_NON_EAN},
    };
    ControlloCodiceABarreEan controllo;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(controllo.ControllaValiditaBC(c.codice, 1, 1), c.esito);
    }
}

TEST(CoefficientiRedditivita, PerGruppoDiAttivitaAteco) {
    // Law 190/2014, annex 4: the share of revenue a flat-rate taxpayer declares as income.
    struct Caso {
        const char* codice;
        int coefficiente;
    };
    const Caso casi[] = {
        {"10.71.10", 40},  // bakery: food industry
        {"47.11.10", 40},  // supermarket: retail trade 47.1 to 47.7
        {"47.91.10", 40},  // mail-order retail: 47.9
        {"46.90.00", 40},  // wholesale: 46.2 to 46.9
        {"47.81.01", 40},  // street trade of food
        {"47.82.01", 54},  // street trade of textiles
        {"46.19.01", 62},  // commercial agents: 46.1
        {"41.20.00", 86},  // building construction
        {"68.20.01", 86},  // letting of real estate
        {"56.10.11", 40},  // restaurant
        {"69.20.11", 78},  // accountant
        {"86.21.00", 78},  // general practitioner
        {"62.01.00", 67},  // software development: other activities
        {"620100", 67},    // the same code without points
        {"96.02.01", 67},  // hairdresser
        {"04.00.00", 0},   // no such division
        {"47.8", 0},       // street trade without its class
        {"", 0},          {"AB.CD", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(coefficienteRedditivitaAteco(c.codice), c.coefficiente);
    }
    // Into the 7-byte decimal at the start of the caller's 10-character buffer.
    std::string attivita = "69.20.11", buffer(10, ' ');
    EXPECT_EQ(coefficienteRedditivita(attivita, buffer), 1);
    EXPECT_EQ(core::Dec::carica(buffer.data(), 7), core::Dec::daIntero(78));
    EXPECT_EQ(buffer.substr(7), "   ");
    attivita = "04.00.00";
    buffer.assign(10, ' ');
    EXPECT_EQ(coefficienteRedditivita(attivita, buffer), 0);
    EXPECT_EQ(buffer, std::string(10, ' '));
}

TEST_F(ServiziEsterni, LUtenteCollegatoEQuelloDelProgramma) {
    EXPECT_EQ(shellUtilita().UtenteCorrente(), static_cast<int32_t>(::getuid()));
}

TEST_F(ServiziEsterni, IlRegistroWebCercaPerAziendaTipoECodice) {
    registroWeb({{"c", AZIENDA, 5}, {"C", AZIENDA, 6}, {"c", 13, 7}});
    auto log = creaWebLog();
    auto errore = std::make_shared<cError>();
    log->ImpostaError(errore);
    log->ImpostaCodiceAzienda(AZIENDA);
    EXPECT_LT(log->Fd(), 0);
    ASSERT_GE(log->OpenArchivio(1, 1, 0), 0);
    EXPECT_EQ(log->Index(), 0);
    struct Caso {
        const char* tipo;
        int32_t codice;
        int esito;
    };
    const Caso casi[] = {
        {"c", 5, 0}, {"C", 6, 0}, {"C", 5, 1},  // the letter is part of the key
        {"c", 7, 1},                            // another company's code
        {"c", 8, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + std::to_string(c.codice));
        log->SetKey0(c.tipo, c.codice, false);
        EXPECT_EQ(log->Read(), c.esito);
    }
    log->CloseArchivio();
    EXPECT_LT(log->Fd(), 0);
    EXPECT_EQ(errore->ErrorCount(), 0);
    // A read of the closed log fails: it does not answer that the code is absent.
    log->SetKey0("c", 5, false);
    EXPECT_EQ(log->Read(), -1);
    EXPECT_EQ(errore->ErrorCount(), 1);
}

TEST_F(ServiziEsterni, UnRegistroWebMancanteEUnErroreDApertura) {
    auto log = creaWebLog();
    auto errore = std::make_shared<cError>();
    log->ImpostaError(errore);
    EXPECT_LT(log->OpenArchivio(1, 1, 0), 0);
    EXPECT_LT(log->Fd(), 0);
    ASSERT_EQ(errore->ErrorCount(), 1);
    EXPECT_EQ(errore->Voci()[0].membro, "cMagBusWEBLOG.OpenArchivio()");
    EXPECT_EQ(errore->Voci()[0].numero, 2);
    EXPECT_EQ(errore->Voci()[0].percorso, "/usr/mag/base/weblog");
}

TEST_F(ServiziEsterni, LeTabelleDeiPaesiDescrivonoICodici) {
    tabelleCodici();
    struct Caso {
        std::string_view progId;
        const char* codice;
        int esito;
        const char* descrizione;
        bool cee;
    };
    const Caso casi[] = {
        {PROGID_PAESI, "029", 0, "Francia", true},
        {PROGID_PAESI, "071", 0, "Svizzera", false},
        {PROGID_PAESI, "999", 1, "", false},
        {PROGID_PAESI, "02999", 1, "", false},  // longer than any code of the table
        {PROGID_ISO, "FR", 0, "Francia", true},
        {PROGID_ISO, "CH", 0, "Svizzera", false},
        {PROGID_ISO, "DE", 1, "", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.progId) + " " + c.codice);
        auto t = creaTabellaPaesi(c.progId);
        EXPECT_FALSE(t->HaArchivio());
        t->OpenArc(1, 1, 0);
        EXPECT_TRUE(t->HaArchivio());
        EXPECT_EQ(t->Index(), 0);
        t->SetKey0(c.codice);
        ASSERT_EQ(t->Read(), c.esito);
        if (c.esito == 0) {
            EXPECT_EQ(t->Descrizione(), c.descrizione);
            EXPECT_EQ(t->PaeseCEE(), c.cee);
        }
        t->CloseArc();
    }
    // A table whose archive is missing fails its reads.
    std::filesystem::remove(env::percorsoReale("/usr/base/paesiiso") + ".dat");
    auto t = creaTabellaPaesi(PROGID_ISO);
    t->OpenArc(1, 1, 0);
    t->SetKey0("FR");
    EXPECT_EQ(t->Read(), -1);
}

TEST_F(ServiziEsterni, ICodiciDellAziendaSiLeggonoNelSuoArchivio) {
    tabelleCodici();
    struct Caso {
        std::string_view progId;
        int32_t azienda;
        const char* codice;
        int esito;
        const char* descrizione;
    };
    const Caso casi[] = {
        {PROGID_RAGGRUPPAMENTI, AZIENDA, "ROMA", 0, "Clienti di Roma"},
        {"KalLedgerObjects10.cCntBusRAGGRUP", AZIENDA, "ROMA", 0, "Clienti di Roma"},
        {PROGID_RAGGRUPPAMENTI, AZIENDA, "MILANO", 1, ""},
        {PROGID_RITENUTE, AZIENDA, "1040", 0, "Prestazioni di lavoro autonomo"},
        {PROGID_RITENUTE, AZIENDA, "1041", 1, ""},
        {PROGID_RITENUTE, AZIENDA, "10x", 1, ""},  // no withholding code
        {PROGID_RITENUTE, 13, "1040", -1, ""},     // a company without the archive
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.progId) + " " + c.codice);
        auto a = creaArchivioCodici(c.progId);
        auto errore = std::make_shared<cError>();
        a->ImpostaError(errore);
        a->ImpostaCodiceAzienda(c.azienda);
        EXPECT_EQ(a->Leggi(c.codice), c.esito);
        EXPECT_EQ(a->FldDescrizione(), c.descrizione);
        EXPECT_EQ(errore->ErrorCount(), c.esito < 0 ? 1 : 0);
        a->CloseArchivio();
    }
}

// The descriptions of the master data's codes, which stopped at making the tables, are filled.
TEST_F(ServiziEsterni, LeAnagraficheCompletanoLeDescrizioniDeiCodici) {
    tabelleCodici();
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(AZIENDA);
    a.SetDefault(1, true);
    a.ImpostaFldCodicePaeseEstero("071");
    a.ImpostaFldCodiceIso("CH");
    a.ImpostaFldCodiceRaggruppamento("ROMA");
    a.ImpostaFldCodiceRitenutaAcconto(1040);
    int32_t completati = 0;
    a.DatiCompleti(0, completati);
    EXPECT_EQ(a.FldCodicePaeseEsteroDescrizione(), "Svizzera");
    EXPECT_EQ(a.FldCodiceIsoDescrizione(), "Svizzera");
    EXPECT_EQ(a.FldCodiceRaggruppamentoDescrizione(), "Clienti di Roma");
    EXPECT_EQ(a.Record()->Campo("CFANADESRIT1")->Valore(), "Prestazioni di lavoro autonomo");
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
}

// The master data's bar-code rule, which stopped at making the check, now checks the code.
TEST_F(ServiziEsterni, LaValidazioneDelleAnagraficheControllaIlCodiceABarre) {
    conFatturazione();
    const auto conBarcode = [](cUniBusCFANA& a) {
        for (const auto& m : *a.Messages())
            if (m->Campo() == "CFANABARCODE") return m->Testo() == MESSAGGIO_BARCODE;
        return false;
    };
    const auto validazione = [](const std::string& codice) {
        auto a = std::make_unique<cUniBusCFANA>();
        a->ImpostaCodiceAzienda(AZIENDA);
        a->SetDefault(1, true);
        a->ImpostaFldCodiceCF(1);
        a->ImpostaFldBarCode(codice);
        a->IsValid(0);
        return a;
    };
    auto valido = validazione("4006381333931");
    EXPECT_FALSE(conBarcode(*valido));
    EXPECT_EQ(valido->Error()->ErrorCount(), 0);
    auto errato = validazione("4006381333932");
    EXPECT_TRUE(conBarcode(*errato));
    EXPECT_EQ(errato->Error()->ErrorCount(), 0);

    // Without the service the step fails: the object cannot be made.
    impostaCreaControlloCodiceABarre({});
    auto senza = validazione("4006381333931");
    ASSERT_EQ(senza->Error()->ErrorCount(), 1);
    EXPECT_EQ(senza->Error()->Voci()[0].testo,
              "Creazione istanza <" + std::string(PROGID_BARCODE) + ">");
}

// The highest subject code of a company the accounting products keep: 9,999,999, unless the
// company's accounting module is the one limited to 32,767 subjects.
TEST_F(ServiziEsterni, IlCodiceMassimoSegueIlModuloContabileDellAzienda) {
    namespace cm = pds::uniarc01::conmain1;
    std::filesystem::create_directories(radice.programmi() + "/Bin");
    std::ofstream(radice.programmi() + "/Bin/contabilita.cmp") << "x";
    std::ofstream(radice.programmi() + "/etc/contabilita.mnu") << "release=02.28.90\n";
    costruisci("/usr/cont/base/azie", cm::tracciato);
    scrivi("/usr/cont/base/azie", cm::tracciato, {{cm::DITIRECAZI.nome, "A"}},
           {{cm::DICODNOM.nome, AZIENDA}, {cm::DITIPOMODCONT.nome, 0}});
    scrivi("/usr/cont/base/azie", cm::tracciato, {{cm::DITIRECAZI.nome, "A"}},
           {{cm::DICODNOM.nome, 13}, {cm::DITIPOMODCONT.nome, 1}});
    struct Caso {
        int32_t azienda, massimo;
    };
    for (const Caso c : {Caso{AZIENDA, 9999999}, Caso{13, 32767}, Caso{14, 32767}}) {
        SCOPED_TRACE(c.azienda);
        cUniBusCFANA a;
        a.ImpostaCodiceAzienda(c.azienda);
        EXPECT_EQ(a.MaxCodice(), c.massimo);
    }
    // Without the company object the setting of the company cannot complete.
    impostaCreaAzienda({});
    cUniBusCFANA a;
    EXPECT_THROW(a.ImpostaCodiceAzienda(AZIENDA), ErroreArchivio);
}

// The free customer codes keep clear of the codes the web log holds for the company.
TEST_F(ServiziEsterni, INuoviCodiciDeiClientiSaltanoQuelliDelRegistroWeb) {
    conFatturazione();
    costruisci(radice.dati() + "/Cont/00012/CFAna", pds::uniarc01::cfana::anagrafiche);
    {
        cUniBusCFANA a;
        a.ImpostaCodiceAzienda(AZIENDA);
        ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
        for (int32_t codice : {1, 2, 3, 4}) {
            a.SetDefault(1, true);
            a.SetKey0("C", codice);
            ASSERT_EQ(a.Save(2), 0);
        }
    }
    // 5 and 6 taken by web orders of company 12, 7 by another company's.
    registroWeb({{"c", AZIENDA, 5}, {"C", AZIENDA, 6}, {"c", 13, 7}});
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(AZIENDA);
    EXPECT_EQ(a.CF_NewCode(1), 7);
    EXPECT_EQ(a.ExistInWebLog(6), 0);
    EXPECT_EQ(a.ExistInWebLog(7), 1);
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
}

// A causal's warehouse causal is described from the warehouse causal archive; the travel
// agencies' library is not installed, so that step completes nothing and fails nothing.
TEST_F(ServiziEsterni, LaCausaleDiMagazzinoSiDescriveDallArchivioDelMagazzino) {
    namespace bc = pds::uniarc01::bascau01;
    const std::string causa(bc::PERCORSO);
    costruisci(causa, bc::tracciato);
    scrivi(causa, bc::tracciato,
           {{bc::CATIPOREC.nome, "M"}, {bc::CADESCAUS.nome, "CARICO DA PRODUZIONE"}},
           {{bc::CACDMVMG.nome, 5}});
    // The same code under another record kind is no warehouse causal.
    scrivi(causa, bc::tracciato, {{bc::CATIPOREC.nome, "X"}, {bc::CADESCAUS.nome, "ALTRO"}},
           {{bc::CACDMVMG.nome, 6}});
    struct Caso {
        int32_t magazzino, agenzie;
        int esito;
        int32_t completati;
        const char* descrizione;
    };
    const Caso casi[] = {
        {5, 0, 0, 64, "CARICO DA PRODUZIONE"},
        {6, 0, 1, 0, ""},
        {5, 3, 0, 64, "CARICO DA PRODUZIONE"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.magazzino);
        cUniBusCAUSAB causale;
        causale.ImpostaFldCausaleMagazzino(c.magazzino);
        causale.ImpostaFldCausaleAgenzieDiViaggio(c.agenzie);
        int32_t completati = 0;
        EXPECT_EQ(causale.DatiCompleti(0, &completati), c.esito);
        EXPECT_EQ(completati, c.completati);
        EXPECT_EQ(causale.FldDescrizioneCausaleMagazzino(), c.descrizione);
        EXPECT_EQ(causale.FldDescrizioneCausaleAgenzieDiViaggio(), "");
        EXPECT_EQ(causale.Error()->ErrorCount(), 0);
    }
    // Without the warehouse archive the step fails, and says why.
    std::filesystem::remove(env::percorsoReale(causa) + ".dat");
    std::filesystem::remove(env::percorsoReale(causa) + ".idx");
    cUniBusCAUSAB causale;
    causale.ImpostaFldCausaleMagazzino(5);
    EXPECT_EQ(causale.DatiCompleti(64), -1);
    EXPECT_EQ(causale.FldDescrizioneCausaleMagazzino(), "");
    ASSERT_EQ(causale.Error()->ErrorCount(), 1);
    EXPECT_EQ(causale.Error()->Voci()[0].membro, "BasCau01.Apri()");
    EXPECT_EQ(causale.Error()->Voci()[0].numero, 2);
}

TEST_F(ServiziEsterni, IlDocumentoArchiviatoSiCompletaDalRegistroDelleAnagrafiche) {
    namespace ua = pds::uniarc01::registro_anagrafiche;
    costruisci(std::string(ua::PERCORSO), ua::tracciato);
    scrivi(std::string(ua::PERCORSO), ua::tracciato,
           {{ua::UATIPOREC.nome, "S"},
            {ua::UARAGSOC.nome, "Rossi"},
            {ua::UANOME.nome, "Mario"},
            {ua::UACODFIS.nome, "RSSMRA80A01H501U"},
            {ua::UAPARTIVA.nome, "01234567890"}},
           {{ua::UACODICE.nome, 1045}});
    scrivi(std::string(ua::PERCORSO), ua::tracciato,
           {{ua::UATIPOREC.nome, "S"},
            {ua::UARAGSOC.nome, "Bianchi Srl"},
            {ua::UACODFIS.nome, "09876543210"},
            {ua::UACODFISSTAMPE.nome, "IT09876543210"}},
           {{ua::UACODICE.nome, 2001}});
    cUniBusARCDOC a;
    a.SetDefault(true);
    int32_t completati = 0;
    a.ImpostaFldCodiceAnagrafica(1045);
    EXPECT_EQ(a.DatiCompleti(2, completati), 0);
    EXPECT_EQ(a.FldAnagraficaDenominazione(), "Rossi Mario");
    EXPECT_EQ(a.FldAnagraficaCodiceFiscale(), "RSSMRA80A01H501U");
    EXPECT_EQ(a.FldAnagraficaPartitaIVA(), "01234567890");
    // The tax code for prints stands in for the tax code when filled.
    a.ImpostaFldCodiceAnagrafica(2001);
    EXPECT_EQ(a.DatiCompleti(2, completati), 0);
    EXPECT_EQ(a.FldAnagraficaCodiceFiscale(), "IT09876543210");
    a.ImpostaFldCodiceAnagrafica(3000);
    // A subject the registry does not hold is named so on the document.
    EXPECT_EQ(a.DatiCompleti(2, completati), 1);
    EXPECT_EQ(a.FldAnagraficaDenominazione(), "*** Anagrafica non trovata ***");
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
}

TEST_F(ServiziEsterni, UnRegistroDelleAnagraficheMancanteEUnErrore) {
    RegistroAnagraficheArchivio r;
    auto errore = std::make_shared<cError>();
    r.ImpostaError(errore);
    EXPECT_EQ(r.ReadAnagrafica(1045), -1);
    ASSERT_EQ(errore->ErrorCount(), 1);
    EXPECT_EQ(errore->Voci()[0].membro, "cUniBusUniAna.ReadAnagrafica()");
}

}  // namespace
}  // namespace kal::archivi
