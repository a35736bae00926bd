#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/dati_retributivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/busta_recente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;

Dec dec(const char* testo) {
    return *Dec::daTesto(testo);
}

TEST(ReleaseBusta, RecenteDal14270) {
    struct Caso {
        int principale, secondaria, revisione, atteso;
    } casi[] = {{14, 26, 9, 0}, {14, 27, 0, 1}, {14, 27, 1, 1}, {15, 0, 0, 1}, {0, 0, 0, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.principale) + "." + std::to_string(c.secondaria) + "." +
                     std::to_string(c.revisione));
        const std::string busta = CostruttoreRecord("buste")
                                      .intero("BU_RILASCIO", c.principale, 0)
                                      .intero("BU_RILASCIO", c.secondaria, 1)
                                      .intero("BU_RILASCIO", c.revisione, 2)
                                      .dati();
        EXPECT_EQ(labor::fnIsBustaReleaseRecente(busta.data()), c.atteso);
    }
    EXPECT_EQ(labor::fnIsBustaReleaseRecente(nullptr), 0);
}

TEST(CategorieRetributive, SenzaOreContratto) {
    for (const char* c : {"BR", "CF", "CR", "CS", "CX", "E2", "FX", "MF", "PM", "PT"})
        EXPECT_EQ(fnIsCategoriaSenzaOreContratto(c), 1) << c;
    for (const char* c : {"  ", "PX", "SX", "00"})
        EXPECT_EQ(fnIsCategoriaSenzaOreContratto(c), 0) << c;
}

// The pay record of one payslip: the worker's tele_r 'R' record of the month.
class DatiRetributivi : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::creaArchiviAzienda(1);
        for (const char* a : {"buste", "cbuste", "busconfs", "feper"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        kal::testing::aggiungiRecord(
            "/usr/pag/base/tabqu",
            CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 1).dati());
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (auto [codice, classe] :
             {std::pair{30, "AUTOTR"}, std::pair{31, "RECAS4"}, std::pair{32, "AUMIMP"}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                                    .testo("CA_TIPO", " ")
                                                                    .intero("CA_CODICE", codice)
                                                                    .testo("CA_CLASSE", classe)
                                                                    .dati());
        parametri.assign(512, ' ');
        pds::setTesto(parametri.data(), pds::parametri::PAR_SEZIONE, "D");
        pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 3);
        pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, 1);
        azienda = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        lavoratore = CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "DC")
                         .intero("MT_MESE", 3)
                         .intero("MT_ANNO", 2024)
                         .testo("MT_POSIZIONE", "1234567890")
                         .testo("MT_LAVORATORE", "TSTRSS80A01H501Z")
                         .intero("MT_PROGRESSIVO", 1)
                         .decimale("MT_ORE_CONTRATTO", "40")
                         .dati();
        busta = CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2024)
                    .intero("BU_DIPENDENTE", 1)
                    .intero("BU_MESE", 3)
                    .testo("BU_GENERE", "B")
                    .decimale("BU_IMPONIBILE_CONTRIBUTI", "2000")
                    .intero("BU_QUALIFICA", 1)
                    .dati();
        causali = CostruttoreRecord("cbuste").dati();
    }
    // The worker's tele_r 'R' record, with `categoria` at 80, before the builder runs.
    void recordEsistente(const char* categoria) {
        std::string r(2048, ' ');
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE),
                  0);
        Dec{}.salva(r.data() + 82, 7);
        r.replace(80, 2, categoria);
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    }
    int costruisci(const char* imponibile = nullptr) {
        return fnCostruisciDatiRetributiviLavoratore(
            parametri.data(), azienda.data(), dipendente.data(), supplementari.data(), busta.data(),
            altri.data(), nuovo.data(), sbuste.data(), lavoratore.data(), imponibile, nullptr,
            nullptr, nullptr, causali.data(), 0);
    }
    std::string teleR() {
        std::string r(2048, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        return r;
    }
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string parametri, azienda, lavoratore, busta, causali;
    std::string dipendente = std::string(2048, ' ');
    std::string supplementari = std::string(2048, ' ');
    std::string altri = std::string(2048, ' ');
    std::string nuovo = std::string(2048, ' ');
    std::string sbuste = std::string(4096, '\0');
};

// The month's main payslip takes the termination payslip of the month: its taxable pay and its
// second part join the worker's record.
TEST_F(DatiRetributivi, BustaDiCessazioneDelMese) {
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    kal::testing::creaArchivio("rectfrso", "/usr/pag/0001/rectfrso");
    std::string cessazione = CostruttoreRecord("buste")
                                 .testo("BU_TIPO", "B")
                                 .intero("BU_ANNO", 2024)
                                 .intero("BU_DIPENDENTE", 1)
                                 .intero("BU_MESE", 3)
                                 .testo("BU_GENERE", "C")
                                 .intero("BU_NUMERO_POSIZIONE", 1)
                                 .dati();
    core::salvaInt16(cessazione.data() + 571, 1);
    dec("500").salva(cessazione.data() + 437, 7);
    dec("60").salva(cessazione.data() + 451, 7);
    dec("10").salva(cessazione.data() + 79, 7);
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", cessazione);
    ASSERT_EQ(costruisci(), 0);
    const std::string r = teleR();
    EXPECT_EQ(Dec::carica(r.data() + 82, 7), dec("2500"));
    EXPECT_EQ(Dec::carica(r.data() + 1322, 7), dec("50"));
    // A payslip given its taxable pay is not the month's own: nothing is taken twice.
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    char dato[7];
    dec("100").salva(dato, 7);
    ASSERT_EQ(costruisci(dato), 0);
    EXPECT_EQ(Dec::carica(teleR().data() + 82, 7), dec("100"));
}

TEST_F(DatiRetributivi, ImponibileDelMeseEVoci) {
    struct Caso {
        const char* nome;
        int codice;
        const char* importo;
        const char* imponibile;
    } casi[] = {
        {"pay of the month", 0, "0", "2000"},
        {"AUTOTR adds", 30, "150", "2150"},
        {"RECAS is taken off, rounded", 31, "100.004", "1900"},
        {"10526 is taken off", 10526, "-80", "1920"},
        {"10527 is added", 10527, "-80", "2080"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        CostruttoreRecord voci("cbuste");
        voci.intero("CB_CODICE", c.codice, 0).decimale("CB_IMPORTO", c.importo, 0);
        causali = voci.dati();
        ASSERT_EQ(costruisci(), 0);
        const std::string r = teleR();
        EXPECT_EQ(Dec::carica(r.data() + 82, 7), dec(c.imponibile));
        EXPECT_EQ(r[1399], 'N');
        EXPECT_EQ(r[1827], 'N');
    }
}

// An increase of the taxable pay paid in March belongs to February: it is a pay variation of
// February, made positive, and leaves March's taxable pay alone.
TEST_F(DatiRetributivi, AumentoImponibileVariazioneDelMesePrecedente) {
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    CostruttoreRecord voci("cbuste");
    voci.intero("CB_CODICE", 32, 0).decimale("CB_IMPORTO", "-120", 0);
    causali = voci.dati();
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(Dec::carica(teleR().data() + 82, 7), dec("2000"));
    const auto v = prova::tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(core::caricaInt16(v[0].data() + 38), 2024);
    EXPECT_EQ(core::caricaInt16(v[0].data() + 40), 2);
    EXPECT_EQ(v[0].substr(272, 6), "AUMIMP");
    EXPECT_EQ(Dec::carica(v[0].data() + 278, 7), dec("120"));
}

TEST_F(DatiRetributivi, SportivoDichiaraGliAltriDati) {
    struct Caso {
        const char* nome;
        char spettacolo, tipo;
        const char* categoria;
        const char* imponibile;
    } casi[] = {
        {"other worker", ' ', ' ', "  ", "2000"},
        {"entertainment worker", 'D', ' ', "  ", "1700"},
        {"type 5 of category SP", 'D', '5', "SP", "2000"},
        {"type 5 of another category", 'D', '5', "SX", "1700"},
    };
    dec("1700").salva(altri.data() + 1406, 7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        lavoratore[210] = c.spettacolo;
        lavoratore[126] = c.tipo;
        recordEsistente(c.categoria);
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(Dec::carica(teleR().data() + 82, 7), dec(c.imponibile));
    }
}

TEST_F(DatiRetributivi, ImponibileDatoENegativoAZero) {
    char dato[7];
    dec("1500").salva(dato, 7);
    ASSERT_EQ(costruisci(dato), 0);
    EXPECT_EQ(Dec::carica(teleR().data() + 82, 7), dec("1500"));
    // An S-archive reduction larger than the pay leaves no taxable pay.
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    dec("2500").salva(sbuste.data() + 196, 7);
    ASSERT_EQ(costruisci(), 0);
    const std::string r = teleR();
    EXPECT_TRUE(Dec::carica(r.data() + 82, 7).zero());
}

TEST_F(DatiRetributivi, QualificaAssente) {
    busta[1747] = 0;
    busta[1748] = 9;
    EXPECT_EQ(costruisci(), 1);
}

TEST_F(DatiRetributivi, CategoriaPTSenzaOreContratto) {
    struct Caso {
        const char* categoria;
        const char* ore;
    } casi[] = {{"PT", "0"}, {"  ", "40"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.categoria);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        dec("40").salva(lavoratore.data() + 267, 7);
        recordEsistente(c.categoria);
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(Dec::carica(lavoratore.data() + 267, 7), dec(c.ore));
    }
}

// Paid days of a base payslip: from the payslip for most companies, 26 (none when it ends the
// employment) for the companies that declare the previous month's weeks, none when the taxable
// pay is given.
TEST_F(DatiRetributivi, GiorniRetribuitiDellaBusta) {
    kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                            .testo("TC_TIPO", "1")
                                                            .testo("TC_CONTRATTO", "  ")
                                                            .testo("TC_LIVELLO", " ")
                                                            .dati());
    dec("21.6").salva(busta.data() + 48, 7);
    for (char lettera : {'D', 'E'}) {
        std::string companion(2048, ' ');
        companion[0] = lettera;
        companion.replace(1, 9, busta.substr(1, 9));
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", companion);
    }
    struct Caso {
        const char* nome;
        char flagAzienda;
        bool cessazione, imponibileDato;
        int giorni;
    } casi[] = {
        {"days of the payslip", ' ', false, false, 22},
        {"previous month's weeks", 'S', false, false, 26},
        {"previous month's weeks, employment ended", 'S', true, false, 0},
        {"taxable pay given", ' ', false, true, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        azienda[569] = c.flagAzienda;
        isam::stlong(c.cessazione ? core::numeroGiorno(2024, 3, 15) : 0, busta.data() + 1765);
        char dato[7];
        dec("2000").salva(dato, 7);
        ASSERT_EQ(costruisci(c.imponibileDato ? dato : nullptr), 0);
        EXPECT_EQ(isam::ldint(teleR().data() + 89), c.giorni);
    }
}

// A company that declares the previous month's weeks completes the worker's "RP" records of the
// previous month with the payslip's days and its new-adjustment data.
TEST_F(DatiRetributivi, RecordMesePrecedenteDallaBusta) {
    kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                            .testo("TC_TIPO", "1")
                                                            .testo("TC_CONTRATTO", "  ")
                                                            .testo("TC_LIVELLO", " ")
                                                            .dati());
    dec("21.6").salva(busta.data() + 48, 7);
    dec("38").salva(nuovo.data() + 48, 7);
    dec("100").salva(nuovo.data() + 92, 7);
    nuovo[0] = 'E';
    nuovo.replace(1, 9, busta.substr(1, 9));
    kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nuovo);
    std::string altriD(2048, ' ');
    altriD[0] = 'D';
    altriD.replace(1, 9, busta.substr(1, 9));
    kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altriD);
    azienda[569] = 'S';
    // Progressive 1 refers to February, progressive 2 to January.
    for (auto [n, mese] : {std::pair{1, 2}, std::pair{2, 1}}) {
        std::string rp(2048, '\0');
        ASSERT_EQ(
            fnAccessoRecordTeleRAnno(1, lavoratore.data(), rp.data(), 'P', n, ACCESSO_SOLO_CHIAVE),
            0);
        isam::stint(2024, rp.data() + 1329);
        isam::stint(mese, rp.data() + 1331);
        ASSERT_EQ(fnAccessoRecordTeleRAnno(1, lavoratore.data(), rp.data(), 'P', n, ACCESSO_SCRIVI),
                  0);
    }
    ASSERT_EQ(costruisci(), 0);
    std::string rp(2048, '\0');
    ASSERT_EQ(fnAccessoRecordTeleRAnno(1, lavoratore.data(), rp.data(), 'P', 1, ACCESSO_LEGGI), 0);
    EXPECT_EQ(isam::ldint(rp.data() + 89), 22);
    EXPECT_EQ(Dec::carica(rp.data() + 1355, 7), dec("38"));
    EXPECT_EQ(Dec::carica(rp.data() + 800, 7), dec("100"));
    ASSERT_EQ(fnAccessoRecordTeleRAnno(1, lavoratore.data(), rp.data(), 'P', 2, ACCESSO_LEGGI), 0);
    EXPECT_EQ(isam::ldint(rp.data() + 89), 0);
    EXPECT_TRUE(Dec::carica(rp.data() + 1355, 7).zero());
    // The month's own record has the 26 days of the month.
    EXPECT_EQ(isam::ldint(teleR().data() + 89), 26);
}

// The theoretical pay: the new-adjustment data's amount for the companies that declare the
// month's own weeks when the data carry it, else the payslip's own (here the payroll's, flag 530
// of the employee: the payslip's 698); the amount at 1630 of the new-adjustment data only for the
// former.
TEST_F(DatiRetributivi, RetribuzioneTeoricaDalConguaglio) {
    dec("40").salva(nuovo.data() + 1539, 7);
    dipendente[530] = 'S';
    struct Caso {
        char flagAzienda;
        const char* conguaglio;
        const char* teorica;
        const char* importo1630;
    } casi[] = {{' ', "1800", "1800", "40"}, {' ', "0", "2000", "40"}, {'S', "1800", "2000", "0"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.flagAzienda) + c.conguaglio);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        azienda[569] = c.flagAzienda;
        dec(c.conguaglio).salva(nuovo.data() + 92, 7);
        ASSERT_EQ(costruisci(), 0);
        std::string r(2252, '\0');
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        EXPECT_EQ(Dec::carica(r.data() + 800, 7), dec(c.teorica));
        EXPECT_EQ(Dec::carica(r.data() + 1630, 7), dec(c.importo1630));
    }
}

// The further items of the payslip: a leave item of its pay items and the ELAM item of its pay
// item 10510; option S on the worker record keeps the latter only.
TEST_F(DatiRetributivi, VociUlterioriDellaBusta) {
    kal::testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
    isam::stint(1, dipendente.data() + 2);
    isam::stint(2022, dipendente.data() + 1821);
    std::string f(2048, '\0');
    f[1] = 'A';
    isam::stint(1, f.data() + 2);
    isam::stint(2022, f.data() + 1821);
    isam::stdata("20221001", f.data() + 249, 8);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
    kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                            .testo("CA_TIPO", " ")
                                                            .intero("CA_CODICE", 40)
                                                            .testo("CA_CLASSE", "CONORE")
                                                            .testo("CA_CODICE_DM10", "L072")
                                                            .dati());
    pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, 2022);
    pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 11);
    isam::stint(11, lavoratore.data() + 2);
    isam::stint(2022, lavoratore.data() + 4);
    isam::stint(2022, busta.data() + 1);
    isam::stint(11, busta.data() + 5);
    causali = CostruttoreRecord("cbuste")
                  .intero("CB_CODICE", 40, 0)
                  .decimale("CB_IMPORTO", "50", 0)
                  .intero("CB_CODICE", 10510, 1)
                  .decimale("CB_IMPORTO", "-30", 1)
                  .dati();
    Dec::daIntero(1).salva(causali.data() + 690, 7);  // the leave row's first amount
    auto voci = []() {
        std::string esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
            esito += r.substr(454, 4) + " " + Dec::carica(r.data() + 147, 7).testo(2) + ";";
        return esito;
    };
    for (char opzione : {' ', 'S'}) {
        SCOPED_TRACE(opzione);
        for (const char* a : {"tele_r", "tele_rv"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        lavoratore[516] = opzione;
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(voci(), opzione == 'S' ? "ELAM 30.00;" : "L072 50.00;ELAM 30.00;");
    }
}

// The hours of the month: the new-adjustment hours are added to the record's, capped at the
// employee's full-time hours when the general table asks for it; a company that declares the
// previous month's weeks takes them from the attendance sheet, which is missing here.
TEST_F(DatiRetributivi, OreDelMeseDalConguaglio) {
    dec("120").salva(nuovo.data() + 78, 7);
    dec("100").salva(dipendente.data() + 657, 7);
    struct Caso {
        char flagAzienda, tetto;
        long long atteso;
    } casi[] = {{' ', ' ', 12000}, {' ', 'S', 10000}, {'S', 'S', 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.flagAzienda) + c.tetto);
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string tabe(2048, ' ');
        tabe[0] = '1';
        isam::stint(1, tabe.data() + 1);
        tabe[173] = c.tetto;
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
        azienda[569] = c.flagAzienda;
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(Dec::carica(teleR().data() + 1441, 7), Dec::daIntero(c.atteso));
    }
}

}  // namespace
}  // namespace kal::filing
