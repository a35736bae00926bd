// The special items of the pay-item mapping: the disabled-worker incentive, the solidarity-fund
// items of the payslip's fund detail and the extraordinary wage-guarantee code.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/cig/voce_cig_straordinaria.hpp"
#include "filing_engine/declarants/recupero_l701.hpp"
#include "filing_engine/exemptions/incentivo_disabili.hpp"
#include "filing_engine/exemptions/incentivo_gargio_2016.hpp"
#include "filing_engine/exemptions/incentivo_occupazionale.hpp"
#include "filing_engine/exemptions/tipo_esonero_busta.hpp"
#include "filing_engine/exemptions/tipo_esonero_tele_rv.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/voce_sezione13_busta.hpp"
#include "filing_engine/tfr_funds/voci_fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr int DIPENDENTE = 7;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Removes every record of the company's tele_da.
// A DM10 code record of section `sezione` with its worker, taxable and amount flags set.
void recordCodice(std::string& r, const char* codice, int sezione) {
    namespace cdm = pds::codm10;
    pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
    pds::setTesto(r.data(), cdm::CDM_FLAG_LAVORATORI, "X");
    pds::setTesto(r.data(), cdm::CDM_UNITA, " ");
    pds::setTesto(r.data(), cdm::CDM_FLAG_IMPONIBILE, "X");
    pds::setTesto(r.data(), cdm::CDM_FLAG_IMPORTO, "X");
    pds::setIntero(r.data(), cdm::CDM_SEZIONE, sezione);
}

void svuotaTeleDA() {
    isam::ArchivioAperto archivio("/usr/lav/0001/tele_da", 'u', 'm');
    ASSERT_TRUE(archivio);
    std::string r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    while (archivio.leggiPrimo(r) == 0)
        ASSERT_EQ(archivio.cancella(r), 0);
}

class VociSpecialiBusta : public ::testing::Test {
  protected:
    VociSpecialiBusta() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"tele_da", "tele_rv", "tele_ril", "tele_s", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("tele_rv", radice.home() + "/telrvtmp");
        for (const char* a : {"buste", "abuste", "busconfs", "busdimd", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "tabe", "fonsol", "fosoltip", "ditte", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"DI79", "DI67", "DI45", "F100", "F200", "CGS1", "FS99", "L029",
                                   "L701", "L221", "L222", "DD16"}) {
            std::string r(512, ' ');
            recordCodice(r, codice, 9);
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        busta = kal::testing::busta(2024, DIPENDENTE, 3, 'B', 0);
        busta.resize(2048, ' ');
        pds::setIntero(busta.data(), pds::buste::BU_POSIZIONE_INPS, 1);
        fnCreaArchivioCodiciPostati();
    }
    ~VociSpecialiBusta() override { sbCancellaArchivioCodiciPostati(); }

    // A payslip of the employee of March 2024 in the company's buste with contribution base
    // `imponibile`.
    void bustaDelMese(char genere, int numero, const char* imponibile) {
        std::string b = kal::testing::busta(2024, DIPENDENTE, 3, genere, numero);
        b.resize(2048, ' ');
        pds::setDec(b.data(), pds::buste::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec(imponibile));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2024, 3);
    std::string mtele = recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
    std::string busta;
};

// --- disabled-worker incentive ---

class IncentivoDisabili : public VociSpecialiBusta {
  protected:
    IncentivoDisabili() {
        supplementari.assign(2048, '\0');
        pds::posto(supplementari.data(), pds::dip::DIP_INCENTIVO_DISABILI)[0] = 'S';
        disabile.assign(2048, '\0');
        periodo(1, 2024, 12, 2024);
        pds::setDec(disabile.data(), pds::dipa::DA_MASSIMALE_DISABILE,
                    kal::testing::dec("1000.00"));
    }
    void periodo(int meseInizio, int annoInizio, int meseFine, int annoFine) {
        pds::setIntero(disabile.data(), pds::dipa::DA_MESE_INIZIO_DISABILE, meseInizio);
        pds::setIntero(disabile.data(), pds::dipa::DA_ANNO_INIZIO_DISABILE, annoInizio);
        pds::setIntero(disabile.data(), pds::dipa::DA_MESE_FINE_DISABILE, meseFine);
        pds::setIntero(disabile.data(), pds::dipa::DA_ANNO_FINE_DISABILE, annoFine);
    }
    void tipo(int t) { pds::setIntero(disabile.data(), pds::dipa::DA_TIPO_DISABILE, t); }
    void posta() {
        sbPostaIncentivoDisabili(par.data(), mtele.data(), supplementari.data(), disabile.data(),
                                 busta.data(), nullptr);
    }
    std::string supplementari, disabile;
};

TEST_F(IncentivoDisabili, CodiceEPercentualePerTipo) {
    struct Caso {
        int tipo;
        const char* codice;
        int percentuale;
    };
    for (const Caso& c : {Caso{1, "DI79", 70}, Caso{2, "DI67", 35}, Caso{3, "DI45", 70},
                          Caso{4, "DI45", 70}, Caso{0, "----", 0}, Caso{5, "----", 0}}) {
        char codice[5] = "----";
        EXPECT_EQ(fnCodiceIncentivoDisabili(c.tipo, codice), c.percentuale) << c.tipo;
        EXPECT_STREQ(codice, c.codice) << c.tipo;
    }
}

TEST_F(IncentivoDisabili, QuotaDellImponibileDelMeseFinoAlMassimale) {
    // The base of the month is the sum of the employee's base and additional payslips.
    bustaDelMese('A', 0, "1000.00");
    bustaDelMese('B', 0, "1000.00");
    bustaDelMese('C', 0, "5000.00");
    struct Caso {
        int tipo;
        const char* massimale;
        const char* atteso;
    };
    for (const Caso& c : {Caso{2, "1000.00", "DI67 700.00;"}, Caso{3, "1000.00", "DI45 1000.00;"},
                          Caso{1, "1500.00", "DI79 1400.00;"}}) {
        svuotaTeleDA();
        tipo(c.tipo);
        pds::setDec(disabile.data(), pds::dipa::DA_MASSIMALE_DISABILE,
                    kal::testing::dec(c.massimale));
        posta();
        EXPECT_EQ(vociTeleDA(false), c.atteso) << c.tipo;
    }
}

TEST_F(IncentivoDisabili, PeriodoConEntrambiGliEstremi) {
    bustaDelMese('B', 0, "100.00");
    tipo(1);
    struct Caso {
        int meseInizio, annoInizio, meseFine, annoFine;
        bool postato;
    };
    for (const Caso& c : {Caso{1, 2024, 3, 2024, true}, Caso{3, 2024, 6, 2024, true},
                          Caso{4, 2024, 6, 2024, false}, Caso{1, 2023, 2, 2024, false}}) {
        svuotaTeleDA();
        periodo(c.meseInizio, c.annoInizio, c.meseFine, c.annoFine);
        posta();
        EXPECT_EQ(vociTeleDA(false), c.postato ? "DI79 70.00;" : "")
            << c.meseInizio << "/" << c.annoInizio << "-" << c.meseFine << "/" << c.annoFine;
    }
}

TEST_F(IncentivoDisabili, SenzaContrassegnoOSenzaTipoNulla) {
    bustaDelMese('B', 0, "100.00");
    tipo(1);
    pds::posto(supplementari.data(), pds::dip::DIP_INCENTIVO_DISABILI)[0] = 'N';
    posta();
    pds::posto(supplementari.data(), pds::dip::DIP_INCENTIVO_DISABILI)[0] = 'S';
    tipo(0);
    posta();
    EXPECT_EQ(vociTeleDA(false), "");
}

// A payslip computed under a hiring exemption declared as worker items (kinds 27 to 41, the kind
// the payroll kept in the payslip's S data) takes the incentive among the worker's items, with
// the exemption's code; a payslip without one leaves it in the company section.
TEST_F(IncentivoDisabili, ConLEsoneroDellaBustaTraLeVociDelLavoratore) {
    kal::testing::creaArchivio("sbuste", "/usr/pag/0001/sbuste");
    bustaDelMese('B', 0, "100.00");
    tipo(1);
    pds::setTesto(disabile.data(), pds::dipa::DA_CODICE_ESONERO, "EG36");
    struct Caso {
        int tipoEsonero;
        const char* teleDA;
        std::size_t vociLavoratore;
    };
    for (const Caso& c : {Caso{0, "DI79 70.00;", 0}, Caso{38, "", 1}}) {
        svuotaTeleDA();
        std::string s(labor::files::LUNGHEZZA_RECORD_SBUSTE, '\0');
        std::memcpy(s.data(), busta.data(), 10);
        *pds::posto(s.data(), pds::sbuste::SB_TIPO) = 'S';
        pds::setIntero(s.data(), pds::sbuste::SB_TIPO_ESONERO, c.tipoEsonero);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(
                      busta.data(), s.data(), labor::files::MODO_SCRIVI_ESTESO, 0),
                  0);
        posta();
        EXPECT_EQ(fnTipoEsoneroBusta(busta.data()), c.tipoEsonero);
        EXPECT_EQ(vociTeleDA(false), c.teleDA) << c.tipoEsonero;
        EXPECT_EQ(tutti(radice.home() + "/telrvtmp").size(), c.vociLavoratore) << c.tipoEsonero;
    }
}

TEST(TipoEsoneroTeleRV, DaVentisetteAQuarantuno) {
    for (auto [tipo, esito] : {std::pair{26, 0}, {27, 1}, {35, 1}, {41, 1}, {42, 0}, {0, 0}})
        EXPECT_EQ(fnIsTipoEsonero27_41(tipo), esito) << tipo;
}

// --- solidarity-fund items ---

class VociFondoSolidarieta : public VociSpecialiBusta {
  protected:
    VociFondoSolidarieta() {
        azienda.assign(2048, '\0');
        pds::setIntero(azienda.data(), pds::ditte::DT_FONDO_SOLIDARIETA, 10);
        std::string f(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
        pds::setTesto(f.data(), pds::fonsol::FS_TIPO, "F");
        pds::setIntero(f.data(), pds::fonsol::FS_CODICE, 10);
        pds::setTesto(f.data(), pds::fonsol::FS_CODICE_DM10_2, "FS99");
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
        conguaglio.assign(2048, '\0');
        pds::setDec(conguaglio.data(), pds::abuste::AB_NC_IMPORTO_FONDO,
                    kal::testing::dec("12.00"));
    }
    // A busconfs record of the payslip of kind `genere` with its code and three amounts.
    void dettaglio(char genere, int progressivo, const char* codice, const char* primo,
                   const char* secondo, const char* terzo) {
        std::string r(1024, '\0');
        namespace bf = pds::busconfs;
        namespace bu = pds::buste;
        pds::posto(r.data(), bf::BF_TIPO)[0] = genere;
        pds::setIntero(r.data(), bf::BF_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
        pds::setIntero(r.data(), bf::BF_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
        pds::setIntero(r.data(), bf::BF_MESE, pds::intero(busta.data(), bu::BU_MESE));
        pds::copia(r.data(), busta.data(), bf::BF_GENERE);
        pds::setIntero(r.data(), bf::BF_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
        pds::setIntero(r.data(), bf::BF_PROGRESSIVO, progressivo);
        pds::setDec(r.data(), bf::BF_IMPORTO_PRIMO, kal::testing::dec(primo));
        pds::setDec(r.data(), bf::BF_IMPORTO_SECONDO, kal::testing::dec(secondo));
        pds::setDec(r.data(), bf::BF_IMPORTO_TERZO, kal::testing::dec(terzo));
        pds::setTesto(r.data(), bf::BF_56, codice);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busconfs", r), 0);
    }
    void posta() {
        sbPostaVociFondoSolidarieta(par.data(), azienda.data(), mtele.data(), busta.data(),
                                    conguaglio.data(), nullptr);
    }
    std::string azienda, conguaglio;
};

TEST_F(VociFondoSolidarieta, GruppiPerCodiceQualunqueSiaLOrdine) {
    // The records of a code are summed even when another code lies between them.
    dettaglio('B', 1, "F100", "100.00", "1.00", "9.00");
    dettaglio('B', 2, "F200", "200.00", "2.00", "0.00");
    dettaglio('B', 3, "F100", "50.00", "0.50", "9.00");
    // Blank, excluded-list and zero-amount groups are not posted.
    dettaglio('B', 4, "    ", "10.00", "1.00", "0.00");
    dettaglio('B', 5, "L029", "10.00", "1.00", "0.00");
    dettaglio('B', 6, "CGS1", "10.00", "0.00", "0.00");
    posta();
    EXPECT_EQ(vociTeleDA(), "F100 150.00/1.50;F200 200.00/2.00;FS99 0.00/12.00;");
}

TEST_F(VociFondoSolidarieta, TerzoImportoSoloPerL221EL222DiGenereC) {
    dettaglio('B', 1, "L221", "100.00", "1.00", "7.00");
    dettaglio('C', 1, "L222", "100.00", "2.00", "8.00");
    dettaglio('C', 2, "F100", "100.00", "3.00", "9.00");
    posta();
    std::vector<GruppoFondoBusta> gruppi;
    EXPECT_EQ(fnGruppiFondoSolidarieta(AZIENDA, busta.data(), &gruppi), 1);
    std::string visti;
    for (const GruppoFondoBusta& g : gruppi)
        visti += std::string(1, g.genere) + std::string(g.codice, 4) + " " + g.primo.testo(2) +
                 "/" + g.secondo.testo(2) + (g.conTerzo ? "+" + g.terzo.testo(2) : "") + ";";
    EXPECT_EQ(visti, "BL221 100.00/1.00;CF100 100.00/3.00;CL222 100.00/2.00+8.00;");
    // The fund fallback is not posted: the payroll left a kind-'C' detail.
    EXPECT_EQ(vociTeleDA(), "L221 100.00/1.00;F100 100.00/3.00;L222 100.00/2.00;");
}

TEST_F(VociFondoSolidarieta, RecordASoloConLaBustaBaseCuiRimanda) {
    // The base payslip pointed at is missing: the record does not count.
    dettaglio('A', 1, "F200", "100.00", "1.00", "0.00");
    posta();
    EXPECT_EQ(vociTeleDA(), "FS99 0.00/12.00;");
}

TEST_F(VociFondoSolidarieta, SenzaDettaglioIlFondoDelLavoratore) {
    isam::rilasciaArchivio("/usr/pag/0001/busconfs");
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/pag/0001")))
        if (f.path().stem() == "busconfs") std::filesystem::remove(f.path());
    posta();
    EXPECT_EQ(vociTeleDA(), "FS99 0.00/12.00;");
    // Nothing when the new-adjustment amount is zero.
    svuotaTeleDA();
    pds::setDec(conguaglio.data(), pds::abuste::AB_NC_IMPORTO_FONDO, Dec{});
    posta();
    EXPECT_EQ(vociTeleDA(), "");
}

// --- extraordinary wage guarantee ---

class VoceCigStraordinaria : public VociSpecialiBusta {
  protected:
    VoceCigStraordinaria() {
        for (auto [codice, classe] : {std::pair{11, "CIGST "}, {12, "ORDIN "}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .intero("CA_CODICE", codice)
                                             .testo("CA_CLASSE", classe)
                                             .dati());
        altri.assign(2048, '\0');
        pds::setDec(altri.data(), pds::abuste::AB_IMPORTO_CIG_STRAORDINARIA,
                    *core::Dec::daTesto("33.00"));
        voci.assign(2048, '\0');
    }
    void tabe(const char* codice) {
        std::string t(2048, ' ');
        pds::setTesto(t.data(), pds::tabe::TE_TIPO, "6");
        pds::setIntero(t.data(), pds::tabe::TE_NUMERO, 1);
        pds::setTesto(t.data(), pds::tabe::TE_CODICE_CIG_STRAORDINARIA, codice);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", t), 0);
    }
    void voce(int i, int codice) { pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, codice, i); }
    void posta() {
        sbPostaVoceCigStraordinaria(par.data(), mtele.data(), busta.data(), altri.data(),
                                    voci.data(), nullptr);
    }
    std::string altri, voci;
};

TEST_F(VoceCigStraordinaria, CodiceDellAziendaConLImportoDegliAltriDati) {
    tabe("CGS1");
    voce(0, 12);
    posta();
    EXPECT_EQ(vociTeleDA(), "") << "no item of the extraordinary classes";
    voce(1, 11);
    pds::setDec(altri.data(), pds::abuste::AB_IMPORTO_CIG_STRAORDINARIA, *core::Dec::daTesto("0"));
    posta();
    EXPECT_EQ(vociTeleDA(), "") << "no amount";
    pds::setDec(altri.data(), pds::abuste::AB_IMPORTO_CIG_STRAORDINARIA,
                *core::Dec::daTesto("33.00"));
    posta();
    EXPECT_EQ(vociTeleDA(), "CGS1 0.00/33.00;");
}

TEST_F(VoceCigStraordinaria, SenzaCodiceInTabellaNulla) {
    tabe("    ");
    voce(0, 11);
    posta();
    EXPECT_EQ(vociTeleDA(), "");
}

// --- L701 recovery ---

class RecuperoL701 : public VociSpecialiBusta {
  protected:
    RecuperoL701() {
        const int fd = fnCreaArchivioLavTmp();
        if (fd >= 0) isam::isamcl(fd);
        dipendente.assign(2048, ' ');
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(dipendente.data(), pds::dip::DIP_CATEGORIA, "SC");
        pds::setTesto(dipendente.data(), pds::dip::DIP_CAUSALE_CESSAZIONE, "2A");
        altri.assign(2048, ' ');
        pds::setDec(altri.data(), pds::abuste::AB_IMPORTO_RECUPERO_L701,
                    kal::testing::dec("45.00"));
        pds::setTesto(mtele.data(), pds::mtele::MT_TIPO_CONTRIBUZIONE, "L3");
    }
    void posta() {
        sbPostaRecuperoL701(par.data(), mtele.data(), dipendente.data(), busta.data(), altri.data(),
                            nullptr);
    }
    int elencati() {
        int n = 0;
        for (const std::string& r : tutti(radice.home() + "/lav_tmp"))
            if (r[0] == LISTA_RECUPERO_L701) ++n;
        return n;
    }
    std::string dipendente, altri;
};

TEST_F(RecuperoL701, CategoriaCausaleEImportoDecidono) {
    struct Caso {
        const char *categoriaAltri, *categoria, *causale, *importo;
        bool postato;
    };
    for (const Caso& c :
         {Caso{"  ", "SC", "2A", "45.00", true}, Caso{"SZ", "AA", "6A", "45.00", true},
          Caso{"AA", "SC", "2A", "45.00", false}, Caso{"  ", "SC", "7A", "45.00", false},
          Caso{"  ", "SC", "1A", "0", false}}) {
        svuotaTeleDA();
        pds::setTesto(altri.data(), pds::abuste::AB_CATEGORIA, c.categoriaAltri);
        pds::setTesto(dipendente.data(), pds::dip::DIP_CATEGORIA, c.categoria);
        pds::setTesto(dipendente.data(), pds::dip::DIP_CAUSALE_CESSAZIONE, c.causale);
        pds::setDec(altri.data(), pds::abuste::AB_IMPORTO_RECUPERO_L701,
                    kal::testing::dec(c.importo));
        posta();
        EXPECT_EQ(vociTeleDA(), c.postato ? "L701 0.00/45.00;" : "")
            << c.categoriaAltri << c.categoria << c.causale << c.importo;
    }
    EXPECT_EQ(elencati(), 0);
}

TEST_F(RecuperoL701, TipoContribuzioneFuoriDaL2L7Segnalato) {
    pds::setTesto(mtele.data(), pds::mtele::MT_TIPO_CONTRIBUZIONE, "L8");
    posta();
    EXPECT_EQ(vociTeleDA(), "L701 0.00/45.00;");
    EXPECT_EQ(elencati(), 1);
}

// --- section-13 item ---

TEST_F(VociSpecialiBusta, VoceSezione13DellAziendaPerIDipendentiSegnati) {
    for (auto [codice, sezione] : {std::pair{"S013", 13}, {"S009", 9}}) {
        std::string r(512, ' ');
        recordCodice(r, codice, sezione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    }
    std::string azienda(2048, ' '), dipendente(2048, ' ');
    pds::setDec(busta.data(), pds::buste::BU_IMPORTO_SEZIONE_13, kal::testing::dec("80.00"));
    const auto sezione13 = [] {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_da"))
            if (pds::testo(r.data(), pds::tele_da::DA_CODICE_QV) == "S013")
                esito += pds::dec(r.data(), pds::tele_da::DA_IMPORTO_QV).testo(2) + "[" +
                         std::string(pds::testo(r.data(), pds::tele_da::DA_QV_246)) + "];";
        return esito;
    };
    struct Caso {
        const char* codice;
        char segnato;
        const char* atteso;
    };
    for (const Caso& c : {Caso{"S013", 'N', ""}, Caso{"S009", 'S', ""}, Caso{"    ", 'S', ""},
                          Caso{"S013", 'S', "80.00[ ];"}}) {
        pds::setTesto(azienda.data(), pds::ditte::DT_CODICE_SEZIONE_13, c.codice);
        pds::posto(dipendente.data(), pds::dip::DIP_SEZIONE_13)[0] = c.segnato;
        sbPostaVoceSezione13Busta(par.data(), mtele.data(), azienda.data(), dipendente.data(),
                                  busta.data(), nullptr);
        EXPECT_EQ(sezione13(), c.atteso) << c.codice << c.segnato;
    }
    EXPECT_EQ(tutti("/usr/lav/0001/tele_da").size(), 1u) << "nothing else posted";
}

// --- 2016 hiring incentive ---

TEST_F(VociSpecialiBusta, IncentivoGargio2016PerLeAssunzioniDiMarzoEAprile) {
    par = parametri(2016, 6);
    mtele = recordTele("mtele", "DC", 2016, 6, POSIZIONE, LAVORATORE);
    for (auto [codice, classe, dm10] :
         {std::tuple{21, "ORDIN ", "DD16"}, {22, "GARGIO", "XX99"}, {23, "GARGIO", "DD16"}})
        kal::testing::aggiungiRecord("/usr/pag/base/causa", kal::testing::CostruttoreRecord("causa")
                                                                .intero("CA_CODICE", codice)
                                                                .testo("CA_CLASSE", classe)
                                                                .testo("CA_CODICE_DM10", dm10)
                                                                .dati());
    std::string voci(2048, '\0');
    for (int i = 0; i < 3; ++i)
        pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, 21 + i, i);
    std::string dipendente(2048, '\0'), disabile(2048, '\0');
    pds::setDec(disabile.data(), pds::dipa::DA_IMPORTO_INCENTIVO_2016,
                kal::testing::dec("1200.00"));
    struct Caso {
        char contrassegno;
        int meseAssunzione, rate;
        const char* atteso;
    };
    for (const Caso& c :
         {Caso{'S', 3, 12, "DD16 0.00/-200.00;"}, Caso{'S', 4, 12, "DD16 0.00/-100.00;"},
          Caso{'S', 5, 12, ""}, Caso{'N', 3, 12, ""}, Caso{'S', 3, 0, ""}}) {
        svuotaTeleDA();
        pds::posto(disabile.data(), pds::dipa::DA_INCENTIVO_2016)[0] = c.contrassegno;
        pds::setIntero(disabile.data(), pds::dipa::DA_RATE_INCENTIVO_2016, c.rate);
        pds::setData(dipendente.data(), pds::dip::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(2016, c.meseAssunzione, 10));
        sbPostaIncentivoGargio2016(par.data(), mtele.data(), dipendente.data(), disabile.data(),
                                   busta.data(), voci.data(), nullptr);
        EXPECT_EQ(vociTeleDA(), c.atteso) << c.contrassegno << c.meseAssunzione << "/" << c.rate;
    }
}

// --- employment incentives of a worker ---

TEST_F(VociSpecialiBusta, IncentivoOccupazionaleDaVociDelLavoratore) {
    int numero = 0;
    const auto voceKC = [&numero](int anno, int mese, const char* codice) {
        std::string r = recordTele("tele_rv", "KC", anno, mese, POSIZIONE, LAVORATORE, 1, ++numero);
        pds::setTesto(r.data(), pds::tele_rv_voce::RVV_CODICE, codice);
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", r), 0);
    };
    const std::string dc = recordTele("mtele", "DC", 2021, 3, POSIZIONE, LAVORATORE);
    ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", dc), 0);
    EXPECT_EQ(fnEsisteIncentivoOccupazionaleDC(AZIENDA, dc.data()), 0);
    EXPECT_EQ(fnEsisteIncentivoOccupazionale(AZIENDA, LAVORATORE, 3, 2021), 0);

    // An item of another code does not count; one of the list does.
    voceKC(2021, 3, "XX01");
    EXPECT_EQ(fnEsisteIncentivoOccupazionaleDC(AZIENDA, dc.data()), 0);
    voceKC(2021, 3, "RIOC");
    EXPECT_EQ(fnEsisteIncentivoOccupazionaleDC(AZIENDA, dc.data()), 1);
    EXPECT_EQ(fnEsisteIncentivoOccupazionale(AZIENDA, LAVORATORE, 3, 2021), 1);

    // The later months of the year looked at for 2021 and 2022.
    voceKC(2021, 11, "GI48");
    voceKC(2022, 9, "ESCA");
    EXPECT_EQ(fnEsisteIncentivoOccupazionale(AZIENDA, LAVORATORE, 1, 2021), 1);
    EXPECT_EQ(fnEsisteIncentivoOccupazionale(AZIENDA, LAVORATORE, 1, 2022), 0)
        << "ESCA counts from October 2022";
    voceKC(2022, 10, "ESCA");
    EXPECT_EQ(fnEsisteIncentivoOccupazionale(AZIENDA, LAVORATORE, 1, 2022), 1);
    EXPECT_EQ(fnEsisteIncentivoOccupazionale(AZIENDA, LAVORATORE, 1, 2023), 0);
}

}  // namespace
}  // namespace kal::filing
