// The supplementary funds of the payslip through the posting engine: a monthly fund posted by its
// payslip, a quarterly fund posted by the base payslip of the payment month for the whole
// quarter, and the fund-class pay items.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/fondi_integrativi.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

// The archive paths spell the company out as 0001, so changing this number means changing those
// paths too.
constexpr int AZIENDA = 1;
constexpr int DIPENDENTE = 7;
constexpr int ANNO = 2024;

// A code of section 9 in tele_da: code at 75, workers at 83, base at 85, contribution at 92.
struct Dichiarato {
    // These defaults are also what a missing code returns; tests check trovato before they rely on
    // the amounts.
    bool trovato = false;
    int lavoratori = 0;
    std::string imponibile, importo;
};

// A DM10 code of section 9 that carries workers, unit, base and amount.
void codiceDm10(std::string& r, const char* codice) {
    namespace cdm = pds::codm10;
    // Fills a record supplied by the caller and leaves the other fields as they were. The type
    // stays blank unless the caller sets it afterwards, as the Covid test does.
    pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
    for (const pds::Campo& c : {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_UNITA, cdm::CDM_FLAG_IMPONIBILE,
                                cdm::CDM_FLAG_IMPORTO})
        pds::setTesto(r.data(), c, "X");
    pds::setIntero(r.data(), cdm::CDM_SEZIONE, 9);
}

// Scans the whole archive for the code. An archive that cannot be opened gives the same answer as
// an absent code, and if several records had the code the last one read would win, without
// summing.
Dichiarato dichiarato(const char* codice) {
    Dichiarato esito;
    const int fd = isam::isamoo("/usr/lav/0001/tele_da", 'r', 'm');
    if (fd < 0) return esito;
    // The buffer is sized from the open archive, so the reads below have room for a full record.
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0)) {
        if (pds::testo(r.data(), pds::tele_da::DA_CODICE_AD) != codice) continue;
        esito.trovato = true;
        esito.lavoratori = pds::intero(r.data(), pds::tele_da::DA_NUMERO_AD);
        esito.imponibile = kal::testing::importo(r.data(), pds::tele_da::DA_BASE_AD);
        esito.importo = kal::testing::importo(r.data(), pds::tele_da::DA_IMPORTO_AD);
    }
    // Reached on every path after a successful open, since the only earlier return is the one for
    // a failed open.
    isam::isamcl(fd);
    return esito;
}

// The tables form a chain that the expected amounts follow: the payslip names a fund, the fund
// names one or two rate records, and the rate record gives the percentage and the code to look up
// in tele_da.
class FondiIntegrativi : public ::testing::Test {
  protected:
    FondiIntegrativi() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "tabqu", "fondo", "tcosol", "foncau"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Each code used by a rate record gets its entry in codm10, built on a blank record of 512
        // bytes.
        for (const char* codice : {"FQ01", "FM01", "FM02"}) {
            std::string r(512, ' ');
            codiceDm10(r, codice);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        // Rate 1 quarterly (paid in 3, 6, 9, 12), rate 2 and 3 monthly.
        aliquota(1, "FQ01", "10", '2', {3, 6, 9, 12});
        // A monthly rate has no payment months, so its four slots are filled with zeros.
        aliquota(2, "FM01", "10", '1', {0, 0, 0, 0});
        aliquota(3, "FM02", "5", '1', {0, 0, 0, 0});
        // The arguments are fund, subcode, first rate and second rate, with 0 for no rate. Fund 5
        // leads to FQ01 at 10%, fund 6 to FM01 at 10%, and fund 7 only to FM02 at 5%.
        fondo(5, 1, 1, 0);  // quarterly fund
        fondo(6, 1, 2, 0);  // monthly fund
        fondo(7, 1, 0, 3);  // monthly fund with its second rate only
        // Four spaces mean that the item has no code of its own. A PRVPRE item without one goes to
        // the fund of the payslip, while the 2F classes reach their fund through the foncau
        // mapping.
        causa(201, "PRVPRE", "    ");
        causa(202, "PRVPRE", "XX01");  // a pay item with a code of its own is not a fund item
        causa(203, "2FPART", "    ");
        causa(204, "2FPARC", "    ");
        causa(205, "2FAARC", "    ");
        // Reads as: under fund 6, subcode 1, item 203 belongs to fund 7, subcode 1. The lookup
        // starts from the payslip's fund, which is why the tests on items use payslips with fund 6
        // even when its contributions are zero.
        kal::testing::aggiungiRecord("/usr/pag/base/foncau",
                                     testing::CostruttoreRecord("foncau")
                                         .testo("FC_TIPO", "A")
                                         .intero("FC_FONDO", 6)
                                         .intero("FC_SOTTOCODICE", 1)
                                         .intero("FC_CAUSALE", 203)
                                         .intero("FC_MAPPATA", 1)
                                         .intero("FC_FONDO_MAPPATO", 7)
                                         .intero("FC_SOTTOCODICE_MAPPATO", 1)
                                         .dati());
        // 204 and 205 map to the quarterly fund 5.
        for (int voce : {204, 205})
            kal::testing::aggiungiRecord("/usr/pag/base/foncau",
                                         testing::CostruttoreRecord("foncau")
                                             .testo("FC_TIPO", "A")
                                             .intero("FC_FONDO", 6)
                                             .intero("FC_SOTTOCODICE", 1)
                                             .intero("FC_CAUSALE", voce)
                                             .intero("FC_MAPPATA", 1)
                                             .intero("FC_FONDO_MAPPATO", 5)
                                             .intero("FC_SOTTOCODICE_MAPPATO", 1)
                                             .dati());
        // A template without month and year; posta() sets them on a copy.
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        // This array is not a member of the fixture, so it is blanked here to keep values left by
        // an earlier test out of the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // Stores one rate record. The periodicity is a character, '1' for monthly and '2' for
    // quarterly, and the months fill the repeated field from slot 0.
    static void aliquota(int chiave, const char* codice, const char* valore, char periodicita,
                         std::initializer_list<int> mesi) {
        testing::CostruttoreRecord r("tcosol");
        r.testo("TS_TIPO", "A").intero("TS_CODICE", chiave).testo("TS_CODICE_DM10", codice);
        r.decimale("TS_ALIQUOTA", valore).testo("TS_PERIODICITA", std::string(1, periodicita));
        int k = 0;
        for (int m : mesi)
            r.intero("TS_MESE_VERSAMENTO", m, k++);
        kal::testing::aggiungiRecord("/usr/pag/base/tcosol", r.dati());
    }
    // Stores a fund whose rates are keys of tcosol records, so each non-zero number must match one
    // added with aliquota().
    static void fondo(int codice, int sottocodice, int prima, int seconda) {
        kal::testing::aggiungiRecord("/usr/pag/base/fondo",
                                     testing::CostruttoreRecord("fondo")
                                         .testo("FO_TIPO", "S")
                                         .intero("FO_CODICE", codice)
                                         .intero("FO_SOTTOCODICE", sottocodice)
                                         .intero("FO_ALIQUOTA_PRIMA", prima)
                                         .intero("FO_ALIQUOTA_SECONDA", seconda)
                                         .dati());
    }
    static void causa(int numero, const char* classe, const char* codice) {
        kal::testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                .intero("CA_CODICE", numero)
                                                                .testo("CA_CODICE_DM10", codice)
                                                                .testo("CA_CLASSE", classe)
                                                                .dati());
    }

    // A payslip of the employee with its fund and two contributions, stored with its
    // new-adjustment data.
    static std::string busta(int mese, char genere, int numero, int codiceFondo, const char* prima,
                             const char* seconda = "0") {
        // Stores the payslip and also returns its bytes, which the tests pass on to voci() and
        // posta(). Changes made later to the returned string do not reach the stored payslip.
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", ANNO)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .intero("BU_QUALIFICA", 1)
                            .intero("BU_CODICE_FONDO", codiceFondo)
                            .intero("BU_SOTTOCODICE_FONDO", 1)
                            .decimale("BU_FONDO", prima)
                            .decimale("BU_FONDO_2", seconda)
                            .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        // The adjustment data are a zeroed block, written with the payslip record itself as the
        // argument that identifies them.
        std::vector<char> conguaglio(2048, 0);
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), conguaglio.data(),
                                                         labor::files::MODO_SCRIVI, 0);
        return b;
    }

    // Adds the pay items of a payslip. Year, employee, month, kind and number are copied from it,
    // so that the items are found under the same payslip.
    static void voci(const std::string& b, std::initializer_list<std::pair<int, const char*>> v) {
        testing::CostruttoreRecord r("cbuste");
        namespace bu = pds::buste;
        r.testo("CB_TIPO", "C")
            .intero("CB_ANNO", pds::intero(b.data(), bu::BU_ANNO))
            .intero("CB_DIPENDENTE", pds::intero(b.data(), bu::BU_DIPENDENTE))
            .intero("CB_MESE", pds::intero(b.data(), bu::BU_MESE))
            .testo("CB_GENERE", pds::testo(b.data(), bu::BU_GENERE))
            .intero("CB_NUMERO", pds::intero(b.data(), bu::BU_NUMERO));
        int k = 0;
        for (auto [codice, importo] : v) {
            r.intero("CB_CODICE", codice, k);
            // The slot advances here, after the code has been written, so that code and amount of
            // an item share one index.
            r.decimale("CB_IMPORTO", importo, k++);
        }
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", r.dati());
    }

    // Maps the payslip's funds in the run of `mese`.
    void posta(const std::string& b, int mese) {
        namespace pr = pds::parametri;
        // The month of the run is separate from the month in the payslip. Tests pass different
        // values to post a payslip of April in the run of May.
        std::string parametri(pr::tracciato.lunghezza, ' ');
        pds::setIntero(parametri.data(), pr::PAR_ANNO, ANNO);
        pds::setIntero(parametri.data(), pr::PAR_MESE, mese);
        pds::setIntero(parametri.data(), pr::PAR_AZIENDA, AZIENDA);
        pds::setIntero(parametri.data(), pr::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(parametri.data(), pr::PAR_LAVORO_3, 1);
        // A copy, so the month of one run does not stay in the template for the next call.
        std::string m = mtele;
        pds::setIntero(m.data(), pds::mtele::MT_MESE, mese);
        pds::setIntero(m.data(), pds::mtele::MT_ANNO, ANNO);
        std::vector<char> qualifica(2048, 0);
        // Done before every posting, so two calls of posta() in one test do not share a list of
        // posted codes.
        fnCreaArchivioCodiciPostati();
        sbPostaContributiFondo(parametri.data(), m.data(), b.data(), qualifica.data());
    }

    // Built before the other members and destroyed last, so the temporary root outlasts them.
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string mtele;
};

// The period is collected from the stored payslips, not from the one passed in. All four are
// therefore stored before the first posting, and the June base payslip finds 100 + 100 + 50 + 100
// = 350, which at 10% gives 35.00.
TEST_F(FondiIntegrativi, TrimestralePostatoDallaBustaBaseDelMeseDiVersamento) {
    const std::string aprile = busta(4, 'B', 0, 5, "100");
    const std::string maggio = busta(5, 'B', 0, 5, "100");
    const std::string giugnoA = busta(6, 'A', 1, 5, "50");
    const std::string giugno = busta(6, 'B', 0, 5, "100");
    posta(aprile, 4);
    posta(maggio, 5);
    EXPECT_FALSE(dichiarato("FQ01").trovato) << "April and May post nothing";
    // The kind-'A' payslip beside the base payslip starts no scan.
    posta(giugnoA, 6);
    // June is a payment month, yet this payslip posts nothing: a base payslip exists for the same
    // month and the period is left to it.
    EXPECT_FALSE(dichiarato("FQ01").trovato);
    posta(giugno, 6);
    const Dichiarato d = dichiarato("FQ01");
    ASSERT_TRUE(d.trovato);
    EXPECT_EQ(d.imponibile, "350.00") << "April, May and both June payslips";
    EXPECT_EQ(d.importo, "35.00");
    // Four payslips of one employee still count as a single worker.
    EXPECT_EQ(d.lavoratori, 1);
    // The whole sequence must also run without showing a message.
    EXPECT_TRUE(prompt.mostrati().empty());
}

// With no base payslip in March, the additional one takes over the posting of the period: 40 at
// 10% gives 4.00. The same kind and number are refused in June in the test above, where a base
// payslip is stored.
TEST_F(FondiIntegrativi, BustaAggiuntivaSenzaBustaBaseAvviaLaScansione) {
    const std::string marzo = busta(3, 'A', 1, 5, "40");
    EXPECT_TRUE(fnBustaPostaPeriodo(marzo.data(), AZIENDA));
    posta(marzo, 3);
    const Dichiarato d = dichiarato("FQ01");
    ASSERT_TRUE(d.trovato);
    EXPECT_EQ(d.imponibile, "40.00");
    EXPECT_EQ(d.importo, "4.00");
}

// Among the payslips of a month only kind 'B' with number 0 posts the period here. The three are
// stored before the first check because the answer for the additional one depends on whether a
// base payslip is present.
TEST_F(FondiIntegrativi, QualeBustaPostaIlPeriodo) {
    const std::string base = busta(6, 'B', 0, 5, "1");
    const std::string seconda = busta(6, 'B', 1, 5, "1");
    const std::string aggiuntiva = busta(6, 'A', 1, 5, "1");
    EXPECT_TRUE(fnBustaPostaPeriodo(base.data(), AZIENDA));
    EXPECT_FALSE(fnBustaPostaPeriodo(seconda.data(), AZIENDA));
    EXPECT_FALSE(fnBustaPostaPeriodo(aggiuntiva.data(), AZIENDA));
}

TEST_F(FondiIntegrativi, MensilePostatoDallaBusta) {
    // The first contribution zero: only the second (under the second rate record) is posted.
    posta(busta(5, 'B', 0, 7, "0", "80"), 5);
    EXPECT_FALSE(dichiarato("FM01").trovato);
    // The second contribution is posted under the code of the second rate record, FM02, at its own
    // 5%: 80 gives 4.00.
    const Dichiarato d = dichiarato("FM02");
    ASSERT_TRUE(d.trovato);
    EXPECT_EQ(d.imponibile, "80.00");
    EXPECT_EQ(d.importo, "4.00");
    EXPECT_EQ(d.lavoratori, 1);
}

// An April payslip in the run of May still posts its contribution, 100 at 10%, but adds no worker
// to the code.
TEST_F(FondiIntegrativi, BustaDiUnAltroMeseNonContaIlLavoratore) {
    posta(busta(4, 'B', 0, 6, "100"), 5);
    const Dichiarato d = dichiarato("FM01");
    ASSERT_TRUE(d.trovato);
    EXPECT_EQ(d.importo, "10.00");
    EXPECT_EQ(d.lavoratori, 0);
}

TEST_F(FondiIntegrativi, CausaliDelFondo) {
    // A negative PRVPRE item is posted with a positive base; an item with its own code is not a
    // fund item; the 2FPART item maps to fund 7, whose only rate record is the second one.
    const std::string b = busta(5, 'B', 0, 6, "0");
    // The payslip's own contributions are zero, so the bases below come from these items alone.
    // Item 202 is the trap: if it were taken as a fund item, its 99 would change the base of FM01.
    voci(b, {{201, "-30"}, {202, "99"}, {203, "60"}});
    posta(b, 5);
    const Dichiarato fondo = dichiarato("FM01");
    ASSERT_TRUE(fondo.trovato);
    // The base comes from the -30 of item 201 with its sign turned, and 10% of it gives 3.00.
    EXPECT_EQ(fondo.imponibile, "30.00");
    EXPECT_EQ(fondo.importo, "3.00");
    const Dichiarato mappata = dichiarato("FM02");
    ASSERT_TRUE(mappata.trovato);
    // The 60 of item 203 is taken to fund 7 by the mapping and posted at 5%, giving 3.00 under
    // FM02 instead of 6.00 under FM01.
    EXPECT_EQ(mappata.imponibile, "60.00");
    EXPECT_EQ(mappata.importo, "3.00");
}

// Scanning the period once for each quarterly item would count the same amounts twice.
TEST_F(FondiIntegrativi, CausaliMappateTrimestraliPostateUnaVolta) {
    // Two items of the quarterly fund and one of a monthly fund in the June base payslip: the
    // period is posted once for both quarterly items, the monthly item only by its payslip.
    const std::string maggio = busta(5, 'B', 0, 6, "0");
    voci(maggio, {{204, "40"}});
    const std::string giugno = busta(6, 'B', 0, 6, "0");
    voci(giugno, {{204, "100"}, {205, "50"}, {203, "60"}});
    posta(maggio, 5);
    // May is not a payment month, so its item waits for June even though it is mapped to the
    // quarterly fund.
    EXPECT_FALSE(dichiarato("FQ01").trovato);
    posta(giugno, 6);
    const Dichiarato trimestrale = dichiarato("FQ01");
    ASSERT_TRUE(trimestrale.trovato);
    // 40 from May plus 100 and 50 from June, at 10%. The two items have different numbers but map
    // to the same fund 5, so they end in one base.
    EXPECT_EQ(trimestrale.imponibile, "190.00");
    EXPECT_EQ(trimestrale.importo, "19.00");
    const Dichiarato mensile = dichiarato("FM02");
    ASSERT_TRUE(mensile.trovato);
    // Item 203 is monthly and takes no part in the scan of the quarter, so its base is the 60 of
    // the June payslip alone.
    EXPECT_EQ(mensile.imponibile, "60.00");
}

// Three things must agree before an amount goes under the position's code: the employee is
// suspended, the position carries the code for the month, and the fund has the Covid flag. The
// last case removes only the flag.
TEST_F(FondiIntegrativi, SospensioneCovidSottoIlCodiceDellaPosizione) {
    // Employee 7 suspended up to December 2024; position 1 has the Covid code CV01.
    for (const char* a : {"dip"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
    // The suspension date lies after the months 1 to 3 used by the cases, so the employee counts
    // as suspended in all of them.
    std::vector<char> dipendente(2048, ' ');
    pds::setTesto(dipendente.data(), pds::dip::DIP_SOSPENSIONE_COVID, "S");
    pds::setData(dipendente.data(), pds::dip::DIP_DATA_SOSPENSIONE,
                 core::numeroGiorno(2024, 12, 1));
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(dipendente.data(), ANNO, DIPENDENTE,
                                                                labor::files::MODO_SCRIVI, 0),
              0);
    // The range from January 2020 to December 2030 covers the three runs, and number 1 is the
    // position that the payslips name below.
    std::string posizione = testing::CostruttoreRecord("inps")
                                .testo("IN_TIPO", "A")
                                .intero("IN_DITTA", AZIENDA)
                                .intero("IN_NUMERO", 1)
                                .testo("IN_CODICE_COVID", "CV01")
                                .intero("IN_ESENZIONE_ANNO_DAL", 2020)
                                .intero("IN_ESENZIONE_MESE_DAL", 1)
                                .intero("IN_ESENZIONE_ANNO_AL", 2030)
                                .intero("IN_ESENZIONE_MESE_AL", 12)
                                .dati();
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione);
    // FD02 is given type 'D', while FM01 keeps the blank type from the constructor. CV01 is the
    // same in every case, so the change of sign comes from the code of the fund's rate, not from
    // the position's code.
    for (auto [codice, tipo] : {std::pair{"CV01", ' '}, {"FD02", 'D'}}) {
        std::string r(512, ' ');
        codiceDm10(r, codice);
        pds::setTesto(r.data(), pds::codm10::CDM_TIPO, std::string(1, tipo));
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
    }
    aliquota(8, "FD02", "5", '1', {0, 0, 0, 0});
    // Fund 9 pairs rate 2 (FM01, 10%) with rate 8 (FD02, 5%), so one fund can show both signs.
    kal::testing::aggiungiRecord("/usr/pag/base/fondo", testing::CostruttoreRecord("fondo")
                                                            .testo("FO_TIPO", "S")
                                                            .intero("FO_CODICE", 9)
                                                            .intero("FO_SOTTOCODICE", 1)
                                                            .intero("FO_ALIQUOTA_PRIMA", 2)
                                                            .intero("FO_ALIQUOTA_SECONDA", 8)
                                                            .testo("FO_SOSPENSIONE_COVID", "S")
                                                            .dati());
    fondo(10, 1, 2, 8);  // the same fund without the Covid flag
    struct Caso {
        const char* nome;
        int fondo;
        const char* prima;
        const char* seconda;
        const char* covid;  // "" when nothing is posted under the position's code
    };
    // The first contribution gives 100 at 10% with a minus sign, the second 80 at 5% with a plus
    // sign. Fund 10 has both contributions and the same rates, but nothing may appear under CV01.
    const Caso casi[] = {
        {"prima quota, codice a credito: segno meno", 9, "100", "0", "-10.00"},
        {"seconda quota, codice a debito: segno piu'", 9, "0", "80", "4.00"},
        {"fondo senza il segno: nulla", 10, "100", "80", ""},
    };
    // A different month for each case keeps the payslips from sharing a key in the archive.
    int mese = 1;
    for (const Caso& c : casi) {
        // Starts the case with no declared codes; otherwise the CV01 of an earlier case could be
        // found in the last one, which expects none.
        kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
        std::string b = busta(mese, 'B', 0, c.fondo, c.prima, c.seconda);
        // Set on the returned record after the payslip has been stored, so the position reaches
        // the posting through the record that posta() passes on.
        pds::setIntero(b.data(), pds::buste::BU_POSIZIONE_INPS, 1);
        posta(b, mese);
        const Dichiarato d = dichiarato("CV01");
        EXPECT_EQ(d.trovato ? d.importo : "", c.covid) << c.nome;
        ++mese;
    }
}

// Item 203 under fund 6, subcode 1 returns 1 and the mapped key 7/1. An item without a mapping,
// such as 999, returns 0.
TEST_F(FondiIntegrativi, FondoCausaleNonMappata) {
    char chiave[5] = {};
    EXPECT_EQ(fnLeggiFondoCausale(6, 1, 203, chiave), 1);
    // The five-byte key has the layout of the start of a fund record, so the fund's field
    // descriptors can read it directly.
    EXPECT_EQ(pds::intero(chiave, pds::fondo::FO_CODICE), 7);
    EXPECT_EQ(pds::intero(chiave, pds::fondo::FO_SOTTOCODICE), 1);
    EXPECT_EQ(fnLeggiFondoCausale(6, 1, 999, chiave), 0);
}

// A plain TEST, because the fixture would create foncau. Here the root has no such archive, and -1
// keeps a table that cannot be opened apart from the 0 of an unmapped item.
TEST(FondiIntegrativiSenzaTabella, MappaNonApribile) {
    testing::RadiceTemporanea radice{false};
    char chiave[5] = {};
    EXPECT_EQ(fnLeggiFondoCausale(6, 1, 203, chiave), -1);
}

}  // namespace
}  // namespace kal::filing
