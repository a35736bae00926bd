// Contributions of a CIG event, the CDSR items of a payslip and the debit-code test.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/cig_contributi.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using base::GenereMessaggio;
using core::Dec;
namespace lf = labor::files;

// Checks what a CIG event and the CDSR items of a payslip leave in tele_da, compared as code and
// amount. SetUp builds the archives and one set of linked records, and each test alters a few
// fields before it calls the posting routine. The event tests go through one helper with fixed
// hours and amounts, so their expected figures all start from the same 80.00. Rows pile up from
// one call to the next, so a test that runs several cases must empty the archive between them.
constexpr int QUALIFICA = 5;

class ContributiCig : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        for (const char* a : {"codm10", "tabe", "tabqu", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"rbuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Includes every code the event and CDSR tests expect to see posted, except CV01, which
        // its own test adds.
        for (const char* c : {"C180", "C181", "C182", "C183", "C298", "D128", "D132", "A198",
                              "GF01", "GF02", "GF03", "GF04", "CDS1", "CDS2"})
            aggiungiCodice(c, ' ', ' ');
        // These two differ only in the debit flag, which is what the debit-code test needs to tell
        // them apart.
        aggiungiCodice("DBX1", 'D', 'X');
        aggiungiCodice("DBX2", 'D', ' ');

        std::string tabe(2048, ' ');
        namespace te = pds::tabe;
        *pds::posto(tabe.data(), te::TE_TIPO) = '6';
        pds::setIntero(tabe.data(), te::TE_NUMERO, 1);
        // Each repetition gets its own code, C180, C181 and so on, so the code posted shows which
        // index was read: event index 1 gives C181 and index 3 gives C183.
        for (int k = 0; k < te::TE_CODICE_EVENTO_AUTORIZZATO.ripetizioni; ++k)
            pds::setTesto(tabe.data(), te::TE_CODICE_EVENTO_AUTORIZZATO, "C18" + std::to_string(k),
                          k);
        pds::setTesto(tabe.data(), te::TE_CODICE_EVENTO, "C298");
        pds::setTesto(tabe.data(), te::TE_CODICE_DEDUZIONI, "D128");
        pds::setTesto(tabe.data(), te::TE_CODICE_DEDUZIONI_AUTORIZZATE, "D132");
        pds::setTesto(tabe.data(), te::TE_CODICE_ADDIZIONALE, "A198");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);

        std::string qualifica(2048, '\0');
        *pds::posto(qualifica.data(), pds::tabqu::TQ_TIPO) = '2';
        // Must be the number that the payslip holds in BU_QUALIFICA.
        pds::setIntero(qualifica.data(), pds::tabqu::TQ_CODICE, QUALIFICA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);

        azienda_.assign(2048, ' ');
        namespace dt = pds::ditte;
        pds::setIntero(azienda_.data(), dt::DT_DITTA, prova::AZIENDA);
        std::memcpy(pds::posto(azienda_.data(), dt::DT_RAGIONE_SOCIALE), "ALFA SRL", 8);
        // A rate of 2 per cent: on the base of 80.00 used here it gives the 1.60 expected under
        // A198.
        pds::setDec(azienda_.data(), dt::DT_ALIQUOTA_CIG, *core::Dec::daTesto("2"));
        busta_.assign(2048, '\0');
        namespace bu = pds::buste;
        *pds::posto(busta_.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(busta_.data(), bu::BU_ANNO, 2016);
        pds::setIntero(busta_.data(), bu::BU_DIPENDENTE, 7);
        pds::setIntero(busta_.data(), bu::BU_MESE, 3);
        *pds::posto(busta_.data(), bu::BU_GENERE) = 'B';
        pds::setIntero(busta_.data(), bu::BU_QUALIFICA, QUALIFICA);
        pds::setDec(busta_.data(), bu::BU_PAGA_ORARIA, *core::Dec::daTesto("10"));
        parametri_ = prova::parametri(2016, 3);
        pds::setIntero(parametri_.data(), pds::parametri::PAR_DIPENDENTE, 7);
        mtele_ = prova::recordTele("mtele", "DC", 2016, 3, "1234567890", "RSSMRA80A01H501U");
        // This flag lives outside the fixture, so it is set again for each test. Otherwise a test
        // that had used up the warning could keep it from appearing in a later one.
        statoCalcolo().avvisoAliquotaCigDeroga = true;
    }

    // Adds a code with its three X flags fixed, leaving type and debit flag to the caller. An
    // ASSERT that fails here leaves only this function, so SetUp goes on with the failure
    // recorded.
    static void aggiungiCodice(const char* codice, char tipo, char debito) {
        std::string r(512, ' ');
        namespace cdm = pds::codm10;
        pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
        *pds::posto(r.data(), cdm::CDM_TIPO) = tipo;
        for (const pds::Campo* f :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            *pds::posto(r.data(), *f) = 'X';
        *pds::posto(r.data(), cdm::CDM_FLAG_DEBITO) = debito;
        pds::setIntero(r.data(), cdm::CDM_SEZIONE, 5);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << codice;
    }

    // Gives the posted amounts by code. If a code had two rows, the one read last would win, so an
    // expected sum also shows that the amounts were merged into one row. Rows of 0.00 are kept and
    // must be listed by the tests.
    static std::map<std::string, std::string> postati() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci[std::string(pds::testo(r.data(), pds::tele_da::DA_CODICE_RT))] =
                pds::dec(r.data(), pds::tele_da::DA_IMPORTO_RT).testo(2);
        return voci;
    }
    static void svuota() {
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'u', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        // Reads the first row again after each deletion, until none is left. The ASSERT leaves the
        // function when a deletion fails, which would otherwise make the loop read the same row
        // forever.
        while (a.leggiPrimo(r) == 0)
            ASSERT_EQ(a.cancella(r), 0);
    }

    // Builds one event and its adjustment data, then posts it. The index selects the authorised
    // code, the character tells authorised events from the others, and the deduction is the only
    // amount set in the adjustment data.
    void evento(int indice, char autorizzato, const char* deduzione) {
        std::string ev(2048, ' ');
        pds::setIntero(ev.data(), pds::evcig::EC_SOTTOTIPO, indice);
        *pds::posto(ev.data(), pds::evcig::EC_264) = autorizzato;
        std::string nc(2048, '\0');
        pds::setDec(nc.data(), pds::abuste::AB_NC_DEDUZIONI, *core::Dec::daTesto(deduzione));
        // Eight hours, and amounts of 100 and 20 whose difference of 80 is the base of every
        // expected figure.
        const std::string ore = dec7("8"), a = dec7("100"), b = dec7("20");
        sbPostaContributiCigEvento(parametri_.data(), mtele_.data(), azienda_.data(), nullptr,
                                   busta_.data(), nc.data(), nullptr, ore.data(), a.data(),
                                   b.data(), ev.data());
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, busta_, parametri_, mtele_;
};

using Voci = std::map<std::string, std::string>;

TEST_F(ContributiCig, ContributiDellEvento) {
    // Index 4 posts nothing, even when authorised. With the company's flag, the 80.00 splits into
    // 70.00 and a deduction of 10.00. Without it the whole 80.00 goes under C183 and the deduction
    // is ignored. An unauthorised event uses C298 and D128 and has no A198 row. The additional
    // amount is 1.60 with or without the deduction, so it is computed on the full 80.00.
    struct Caso {
        const char* nome;
        int indice;
        char autorizzato;
        char deduzioni;  // company 2047
        const char* deduzione;
        Voci attese;
    } const casi[] = {
        {"indice 4: nulla", 4, 'S', 'S', "10", {}},
        // 100 - 20 = 80, less the 10.00 of the new adjustment posted apart; 2 % of 80.
        {"autorizzato con deduzioni",
         1,
         'S',
         'S',
         "10",
         {{"C181", "70.00"}, {"D132", "10.00"}, {"A198", "1.60"}, {"GF01", "0.00"}}},
        {"deduzioni non chieste dall'azienda",
         3,
         'S',
         ' ',
         "10",
         {{"C183", "80.00"}, {"A198", "1.60"}, {"GF04", "0.00"}}},
        {"non autorizzato",
         0,
         ' ',
         'S',
         "10",
         {{"C298", "70.00"}, {"D128", "10.00"}, {"GF02", "0.00"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Needed because repeated postings add up: C180 reaches 160.00 after two identical events
        // in the missing-rate test.
        svuota();
        *pds::posto(azienda_.data(), pds::ditte::DT_DEDUZIONI_NC) = c.deduzioni;
        evento(c.indice, c.autorizzato, c.deduzione);
        // Compares the whole map, so an extra code fails the case as much as a missing or wrong
        // one.
        EXPECT_EQ(postati(), c.attese);
    }
}

TEST_F(ContributiCig, AddizionaleDelMeseSospesoSullaPosizione) {
    // Employee 7 suspended from March 2016; position 1 has the Covid code "CV01".
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    std::string d(2048, '\0');
    *pds::posto(d.data(), pds::dip::DIP_TIPO) = 'A';
    pds::setIntero(d.data(), pds::dip::DIP_NUMERO, 7);
    pds::setIntero(d.data(), pds::dip::DIP_ANNO, 2016);
    *pds::posto(d.data(), pds::dip::DIP_SOSPENSIONE_COVID) = 'S';
    // The suspension starts on the first day of the month being posted, March 2016.
    pds::setData(d.data(), pds::dip::DIP_DATA_SOSPENSIONE, core::numeroGiorno(2016, 3, 1));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
    std::string posizione = testing::CostruttoreRecord("inps")
                                .testo("IN_TIPO", "A")
                                .intero("IN_DITTA", prova::AZIENDA)
                                .intero("IN_NUMERO", 1)
                                .testo("IN_CODICE", "1234567890")
                                .testo("IN_CODICE_COVID", "CV01")
                                .dati();
    namespace in = pds::inps;
    // The interval runs from January to December 2016 and so takes in March. Only the first
    // element spells out the pair type, which the others take from it.
    for (auto [campo, valore] : {std::pair{&in::IN_ESENZIONE_ANNO_DAL, 2016},
                                 {&in::IN_ESENZIONE_MESE_DAL, 1},
                                 {&in::IN_ESENZIONE_ANNO_AL, 2016},
                                 {&in::IN_ESENZIONE_MESE_AL, 12}})
        pds::setIntero(posizione.data(), *campo, valore);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione), 0);
    aggiungiCodice("CV01", ' ', ' ');
    // Links the payslip to the position record numbered 1 above.
    pds::setIntero(busta_.data(), pds::buste::BU_POSIZIONE_INPS, 1);
    evento(1, 'S', "0");
    // The same 2 per cent of 80.00 is expected twice, once under the ordinary code and once under
    // the position's own. If a code were absent, at() would throw and the test would fail.
    EXPECT_EQ(postati().at("A198"), "1.60");
    EXPECT_EQ(postati().at("CV01"), "1.60");
}

TEST_F(ContributiCig, AliquotaMancanteAvvisataUnaVolta) {
    pds::setDec(azienda_.data(), pds::ditte::DT_ALIQUOTA_CIG, *core::Dec::daTesto("0"));
    // One warning is queued for two events, and it must have been used up by the end.
    prompt.atteso(GenereMessaggio::Avviso,
                  "Per l'azienda [0001] [ALFA SRL], all'interno dei \"Parametri azienda\", sezione "
                  "Dati INPS - C.I.G./Contr.solid. non \xe8 stata indicata l'aliquota per il "
                  "calcolo del contributo addizionale per CIG in deroga.");
    evento(0, 'S', "0");
    evento(0, 'S', "0");
    EXPECT_TRUE(prompt.esaurito());
    // Two runs of 80.00 make 160.00 under C180. With a zero rate there is no A198 row at all,
    // while GF02 is still written at 0.00.
    EXPECT_EQ(postati(), (Voci{{"C180", "160.00"}, {"GF02", "0.00"}}));
}

TEST_F(ContributiCig, CodiciCDSR) {
    // Only the alternative code is filled in. The blank fill leaves the preferred one empty, which
    // is what makes CDS1 the code posted.
    std::string tabe(2048, ' ');
    *pds::posto(tabe.data(), pds::tabe::TE_TIPO) = 'S';
    pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 4);
    pds::setTesto(tabe.data(), pds::tabe::TE_CODICE_CDSR_ALTERNATIVO, "CDS1");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
    // The class decides which items count. Codes 501 and 503 enter the sum and 502, of class
    // CDSR17, stays out.
    for (auto [codice, classe] : {std::pair{501, "CDSR13"}, {502, "CDSR17"}, {503, "CDSR16"}}) {
        std::string causa(2048, ' ');
        *pds::posto(causa.data(), pds::causa::CA_TIPO) = ' ';
        pds::setIntero(causa.data(), pds::causa::CA_CODICE, codice);
        pds::setTesto(causa.data(), pds::causa::CA_CLASSE, classe);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);
    }
    std::string voci(2048, '\0');
    namespace cb = pds::cbuste;
    *pds::posto(voci.data(), cb::CB_TIPO) = 'C';
    // Copies the key fields from the payslip, so that the items are found as belonging to it.
    for (const pds::Campo* c :
         {&cb::CB_ANNO, &cb::CB_DIPENDENTE, &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO})
        pds::copia(voci.data(), busta_.data(), *c);
    // The amounts go in order to codes 501, 502 and 503, so the expected total is -12.50 + 3 =
    // -9.50. Had the 5 been counted too, it would be -4.50.
    const char* importi[] = {"-12.50", "5", "3"};
    for (int i = 0; i < 3; ++i) {
        pds::setIntero(voci.data(), cb::CB_CODICE, 501 + i, i);
        pds::setDec(voci.data(), cb::CB_IMPORTO, *core::Dec::daTesto(importi[i]), i);
    }
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    std::vector<char> datiR(2048, 0);
    // Points to the table record of type 'S' and number 4 written above. The two numbers must
    // agree for CDS1 to be reached.
    pds::setIntero(datiR.data(), pds::rbuste::RB_TABELLA_FONDO, 4);
    ASSERT_EQ(lf::fnLAVAccessoDatiArchivioRBusteWithPathNameW32(busta_.data(), datiR.data(),
                                                                lf::MODO_SCRIVI, 1, 0),
              0);
    // Without the company's flag nothing; with it the blank code at 97 gives way to the one at
    // 17, and the two CDSR items add up with their signs.
    sbPostaCodiciCDSR(parametri_.data(), mtele_.data(), azienda_.data(), busta_.data(), nullptr);
    EXPECT_EQ(postati(), Voci{});
    *pds::posto(azienda_.data(), pds::ditte::DT_VOCI_CDSR) = 'S';
    sbPostaCodiciCDSR(parametri_.data(), mtele_.data(), azienda_.data(), busta_.data(), nullptr);
    // A negative total is posted with its sign, and CDS2, though present in the code table, is not
    // used.
    EXPECT_EQ(postati(), (Voci{{"CDS1", "-9.50"}}));
}

// The answer is 1 only when type 'D' and the debit flag are both there. DBX2 lacks the flag, C180
// has neither, and NOPE is not in the table, which gives 0 like the others.
TEST_F(ContributiCig, CodiceDebitoConImporto) {
    EXPECT_EQ(fnIsCodiceDebitoConImporto("DBX1"), 1);
    EXPECT_EQ(fnIsCodiceDebitoConImporto("DBX2"), 0);
    EXPECT_EQ(fnIsCodiceDebitoConImporto("C180"), 0);
    EXPECT_EQ(fnIsCodiceDebitoConImporto("NOPE"), 0);
}

}  // namespace
}  // namespace kal::filing
