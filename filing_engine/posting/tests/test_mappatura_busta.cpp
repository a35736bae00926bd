// The mapping of a whole payslip through the posting engine into the declaration archives.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/pay_records/mappatura_causali_busta.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

// A DM10 code record of section `sezione` with every counting flag set.
std::string codiceDM10(const char* codice, int sezione) {
    namespace cdm = pds::codm10;
    // Filled with blanks and not zeros, so the text fields that are not set below read as empty
    // text.
    std::string r(512, ' ');
    pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
    for (const pds::Campo* flag : {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_UNITA,
                                   &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
        pds::setTesto(r.data(), *flag, "X");
    pds::setIntero(r.data(), cdm::CDM_SEZIONE, sezione);
    return r;
}

// The folder "0001" is written out in the paths below and must stay in step with this number.
constexpr int AZIENDA = 1;
// Serves both to create the archives and to read them back: a declaration archive left out here
// would be neither prepared nor searched.
constexpr const char* ARCHIVI[] = {"tele_da", "tele_cig", "tele_r",  "tele_p",
                                   "tele_rv", "tele_s",   "tele_ril"};

std::string decimale7(const char* valore) {
    char campo[7];
    core::Dec::daTesto(valore).value().salva(campo, 7);
    // The length is given explicitly because the stored decimal may contain zero bytes, which
    // would cut a string built from the pointer alone.
    return {campo, 7};
}

// Every record of the company's declaration archives.
std::vector<std::string> dichiarato() {
    // Archives are read in the order of ARCHIVI and the raw records collected in one list, so an
    // empty result means that nothing was declared in any of them.
    std::vector<std::string> esito;
    for (const char* nome : ARCHIVI) {
        const std::string percorso = std::string("/usr/lav/0001/") + nome;
        const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
        // An archive that cannot be opened counts as one without records.
        if (fd < 0) continue;
        std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
        // isamrf reads the first record and isamrn the following ones; a return other than 0 ends
        // the scan, so an empty archive adds nothing.
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
            esito.push_back(r);
        isam::isamcl(fd);
    }
    return esito;
}

bool dichiaratoCodice(const std::string& codice) {
    // Looks for the bytes anywhere in the record, not in a given field. The codes used by the
    // tests must therefore not occur inside other data, such as the worker's tax code.
    for (const std::string& r : dichiarato())
        if (r.find(codice) != std::string::npos) return true;
    return false;
}

// Company 1, employee 7 of March 2024 with a base payslip of 2,000.00 and its pay items, the
// item table and one DM10 code per section family.
class MappaturaBusta : public ::testing::Test {
  protected:
    // The folders come first, then the archives, then their records, since each step needs the one
    // before. The members are already built when this body runs, so the temporary root is in
    // place.
    MappaturaBusta() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : ARCHIVI)
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // The company of the report's heading.
        kal::testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        kal::testing::aggiungiRecord("/usr/lav/base/lavditte",
                                     testing::CostruttoreRecord("lavditte")
                                         .testo("LD_TIPO", "A")
                                         .intero("LD_DITTA", AZIENDA)
                                         .dati());
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("rectfrso", "/usr/pag/0001/rectfrso");
        for (auto [codice, sezione] : {std::pair{"AD01", 9}, {"AD02", 9}, {"RT01", 5}}) {
            const std::string r = codiceDM10(codice, sezione);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        // Three items for three outcomes: 101 has a valid code but the class CIGOR, which is not
        // posted; 102 is an ordinary item of section 9; 103 one of section 5.
        voce(101, "AD01", "CIGOR ");
        voce(102, "AD02", "      ");
        voce(103, "RT01", "      ");
        // Code 1 is the qualification that busta() puts in the payslip.
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .intero("MT_MESE", 3)
                    .intero("MT_ANNO", 2024)
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        parametri.assign(512, ' ');
        pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 3);
        pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
        // Employee 7 is also the one in busta() and vociBusta(), and the number looked for in the
        // report as "0007".
        pds::setIntero(parametri.data(), pds::parametri::PAR_DIPENDENTE, 7);
        pds::setIntero(parametri.data(), pds::parametri::PAR_LAVORO_3, 1);
        // These indicators are global and outlive a test, so they are blanked here to keep one
        // test's sections from influencing the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        // The report is opened last and closed by the destructor, so each test has its own; what
        // is reported reaches the test through the callback.
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    ~MappaturaBusta() override { fnChiudiReport(); }

    static void voce(int numero, const char* codice, const char* classe) {
        kal::testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                .intero("CA_CODICE", numero)
                                                                .testo("CA_CODICE_DM10", codice)
                                                                .testo("CA_CLASSE", classe)
                                                                .dati());
    }

    // Only the relationship state and the taxable pay vary, the two values that decide whether a
    // payslip is mapped at all. Year, month, employee and kind match those of vociBusta().
    static std::string busta(char stato218, const char* imponibile) {
        return testing::CostruttoreRecord("buste")
            .testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2024)
            .intero("BU_DIPENDENTE", 7)
            .intero("BU_MESE", 3)
            .testo("BU_GENERE", "B")
            .intero("BU_POSIZIONE_INPS", 1)
            .intero("BU_QUALIFICA", 1)
            .testo("BU_STATO_RAPPORTO", std::string(1, stato218))
            .decimale("BU_IMPONIBILE_CONTRIBUTI", imponibile)
            .dati();
    }

    // Fills slots 0 to 2 with 30, -40 and 50 for items 101, 102 and 103. Slot 3 stays free, and
    // the recovery test puts its own item there.
    static std::string vociBusta() {
        return testing::CostruttoreRecord("cbuste")
            .testo("CB_TIPO", "C")
            .intero("CB_ANNO", 2024)
            .intero("CB_DIPENDENTE", 7)
            .intero("CB_MESE", 3)
            .testo("CB_GENERE", "B")
            .intero("CB_CODICE", 101, 0)
            .decimale("CB_IMPORTO", "30", 0)
            .intero("CB_CODICE", 102, 1)
            .decimale("CB_IMPORTO", "-40", 1)
            .intero("CB_CODICE", 103, 2)
            .decimale("CB_IMPORTO", "50", 2)
            .dati();
    }

    // Short form for the tests that need nothing from the company or the employee: a blank company
    // record and a zeroed employee record.
    void mappa(const std::string& b, std::string lavoratore) {
        mappa(b, std::move(lavoratore), std::string(2048, ' '), std::string(2048, '\0'));
    }
    // The worker's record is taken by value because the mapping receives a writable pointer: what
    // it may change stays in this copy, and the caller's record can be used for another call. The
    // adjustment buffer is likewise new for each call and then dropped.
    void mappa(const std::string& b, std::string lavoratore, const std::string& ditta,
               const std::string& dip) {
        const std::string altri(2048, '\0');
        std::string conguaglio(2048, '\0');
        const std::string voci = vociBusta();
        sbMappaCausaliBusta(parametri.data(), ditta.data(), dip.data(), dip.data(), b.data(),
                            altri.data(), conguaglio.data(), voci.data(), 0, lavoratore.data(),
                            nullptr, 0);
    }

    // Declared first, so the temporary root is built before the other members and destroyed after
    // them.
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
    std::string mtele;
    std::string parametri;
};

// Item 102 is negative and must still be declared. No prompt may appear, since a payslip with
// known codes needs no answer from the user.
TEST_F(MappaturaBusta, VociDellaBustaNeiCodiciDM10) {
    mappa(busta('1', "2000"), mtele);
    EXPECT_FALSE(dichiaratoCodice("AD01")) << "CIGOR item posted";
    EXPECT_TRUE(dichiaratoCodice("AD02"));
    EXPECT_TRUE(dichiaratoCodice("RT01"));
    EXPECT_TRUE(prompt.mostrati().empty());
}

// The company's code and the employee's mark are both needed. The unmarked run has to come first,
// because the archives keep their records between the two calls and a declared S013 would still be
// found.
TEST_F(MappaturaBusta, VoceSezione13DellAziendaDopoLeVociAnnuali) {
    const std::string r = codiceDM10("S013", 13);
    kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
    std::string ditta(2048, ' '), dip(2048, '\0');
    pds::setTesto(ditta.data(), pds::ditte::DT_CODICE_SEZIONE_13, "S013");
    mappa(busta('1', "2000"), mtele, ditta, dip);
    EXPECT_FALSE(dichiaratoCodice("S013")) << "employee not marked";
    pds::setTesto(dip.data(), pds::dip::DIP_SEZIONE_13, "S");
    mappa(busta('1', "2000"), mtele, ditta, dip);
    EXPECT_TRUE(dichiaratoCodice("S013"));
}

// States '2' and '4' with no taxable pay leave the archives empty, while state '1' with the same
// zero is mapped. The empty cases come first because postings stay in the archives.
TEST_F(MappaturaBusta, BustaSenzaRetribuzioneNonMappaNulla) {
    for (char stato : {'2', '4'}) {
        mappa(busta(stato, "0"), mtele);
        EXPECT_TRUE(dichiarato().empty()) << stato;
    }
    // With taxable pay, or in another relationship state, the items are mapped.
    mappa(busta('1', "0"), mtele);
    EXPECT_TRUE(dichiaratoCodice("AD02"));
}

// The same payslip as in the first test, with only the worker's option changed: the section 9 item
// still goes through and the section 5 one is left out.
TEST_F(MappaturaBusta, OpzioneSpettacoloSoloSezioniAmmesse) {
    std::string soloSpettacolo = mtele;
    pds::setTesto(soloSpettacolo.data(), pds::mtele::MT_OPZIONE_S, "S");
    mappa(busta('1', "2000"), soloSpettacolo);
    EXPECT_TRUE(dichiaratoCodice("AD02"));
    EXPECT_FALSE(dichiaratoCodice("RT01"));
}

TEST_F(MappaturaBusta, QualificaSoloPerIGeneriCheLaHanno) {
    // The agricultural kinds take their qualification from their own field; a payslip of any other
    // kind has none, whatever its bytes hold.
    std::vector<char> qualifica(2048, 0);
    for (auto [genere, attesa] : {std::pair{'B', 1}, {'M', 1}, {'Z', 0}, {'D', 0}}) {
        // Both qualification fields hold 1 in every case, BU_QUALIFICA from busta() and
        // BU_QUALIFICA_MN from here, so a result of 0 can come only from the kind.
        std::string b = busta('1', "2000");
        pds::setLettera(b, pds::buste::BU_GENERE, genere);
        pds::setIntero(b.data(), pds::buste::BU_QUALIFICA_MN, 1);
        EXPECT_EQ(fnPreparaDatiQualifica(b.data(), nullptr, qualifica.data()), attesa) << genere;
    }
}

TEST_F(MappaturaBusta, ArchivioCodiciPostatiMancanteSegnalato) {
    // The work folder does not exist: the payslip is left out and the report says so.
    const char* precedente = std::getenv("KAL_HOME");
    // Copied at once, because the pointer returned by getenv may no longer be valid after setenv.
    const std::string salvato = precedente ? precedente : "";
    setenv("KAL_HOME", (radice.cartella() + "/manca/ancora").c_str(), 1);
    mappa(busta('1', "2000"), mtele);
    // The variable is put back before the checks, so that neither they nor later tests run with
    // the missing folder. One that was not set before is removed, not left empty.
    if (precedente)
        setenv("KAL_HOME", salvato.c_str(), 1);
    else
        unsetenv("KAL_HOME");
    EXPECT_TRUE(dichiarato().empty());
    bool segnalato = false;
    // Employee number and word must be on the same line, so two unrelated lines cannot satisfy the
    // check together.
    for (const std::string& riga : report.righe())
        if (riga.find("0007") != std::string::npos && riga.find("busta") != std::string::npos)
            segnalato = true;
    EXPECT_TRUE(segnalato);
}

// The posting of `codice` in the worker's section-9 items ("" when not posted).
std::string voceTeleDA(const std::string& codice) {
    // The items come as text, each a code, a blank, base/amount and a closing ';'. Searching for
    // the code with its blank avoids stopping at a longer code that begins the same way.
    const std::string voci = prova::vociTeleDA();
    const std::size_t inizio = voci.find(codice + " ");
    if (inizio == std::string::npos) return "";
    // Takes the text up to the ';', or to the end when there is none, since substr limits the
    // length by itself.
    return voci.substr(inizio, voci.find(';', inizio) - inizio);
}

// A sports worker's recovery item lowers the contributions of the three slots of the payslip's
// other data (150.00, 50.00 and 25.00): M950 declares what is left of the second slot, "*E02" of
// the third, a recovery beyond the first slot going on to the second and then the third.
TEST_F(MappaturaBusta, RecuperiSprecNeiContributiDiCategoria) {
    kal::testing::creaArchivio("codm10", "/usr/lav/base/codtele");
    // Codes starting with '*' go into codtele under the lav folder, the others into codm10 under
    // the pag one; both archives use the same record layout.
    for (const char* codice : {"*E01", "*E02", "M950"}) {
        const std::string r = codiceDM10(codice, 9);
        kal::testing::aggiungiRecord(
            codice[0] == '*' ? "/usr/lav/base/codtele" : "/usr/pag/base/codm10", r);
    }
    // The recovery item has no DM10 code, so it is recognised by its class alone.
    voce(110, "    ", "SPREC2");
    std::string sportivo = mtele;
    pds::setTesto(sportivo.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "D");
    std::string dip(2048, '\0');
    pds::setTesto(dip.data(), pds::dip::DIP_CATEGORIA, "SX");
    std::string altri(2048, '\0');
    // One row per slot: the base and the two contributions that make up its total, 50 + 100 = 150,
    // 20 + 30 = 50 and 10 + 15 = 25.
    const char* slot[3][3] = {{"1000", "50", "100"}, {"500", "20", "30"}, {"200", "10", "15"}};
    namespace ab = pds::abuste;
    const pds::Campo* parti[3] = {&ab::AB_IMPONIBILE_PARTE, &ab::AB_CONTRIBUTO_B,
                                  &ab::AB_CONTRIBUTO_C};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            pds::setTesto(altri.data(), *parti[j], decimale7(slot[i][j]), i);
    // The base declared with M950 comes from this field and not from the 500 of the second slot's
    // row, which happens to be equal.
    pds::setTesto(altri.data(), ab::AB_IMPONIBILE_M950, decimale7("500"));

    struct Caso {
        const char* recupero;
        const char* m950;
        const char* e02;
    };
    // A recovery of 20 is absorbed by the first slot, so 50 and 25 remain. With 180 the first
    // takes 150 and the second 30, leaving 20 and 25. With 210 the first two are used up and the
    // third gives 10, leaving 15; M950 then has nothing to declare and is not posted.
    const Caso casi[] = {
        {"-20", "M950 500.00/50.00", "*E02 0.00/25.00"},
        {"-180", "M950 500.00/20.00", "*E02 0.00/25.00"},
        {"-210", "", "*E02 0.00/15.00"},
    };
    for (const Caso& c : casi) {
        // Created again for each case, so that voceTeleDA finds the posting of this case and not
        // that of the one before.
        for (const char* a : ARCHIVI)
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        std::string voci = vociBusta();
        pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, 110, 3);
        pds::setDec(voci.data(), pds::cbuste::CB_IMPORTO, kal::testing::dec(c.recupero), 3);
        std::string conguaglio(2048, '\0');
        const std::string ditta(2048, ' ');
        const std::string b = busta('1', "2000");
        // Called directly because mappa() passes zeroed other data and the three standard items,
        // while this test needs its own slots and recovery.
        sbMappaCausaliBusta(parametri.data(), ditta.data(), dip.data(), dip.data(), b.data(),
                            altri.data(), conguaglio.data(), voci.data(), 0, sportivo.data(),
                            nullptr, 0);
        EXPECT_EQ(voceTeleDA("M950"), c.m950) << c.recupero;
        EXPECT_EQ(voceTeleDA("*E02"), c.e02) << c.recupero;
    }
    // The fund amounts belong to the engine and not to the fixture, so they are cleared here to
    // keep them out of later tests.
    sbAzzeraImportiFondo(importiFondoBusta());
}

}  // namespace
}  // namespace kal::filing
