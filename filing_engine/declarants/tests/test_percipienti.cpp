// The other payees of the monthly declaration: the payments that qualify, the "PC" records they
// group into, the company's payee record of atele and its deletion, the temporary archive.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/cancellazioni_atele_dichiaranti.hpp"
#include "filing_engine/declarants/percipienti.hpp"
#include "filing_engine/declarants/tests/archivi_fiscali_prova.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/anacin.hpp"
#include "platform/descriptors/base/qcom.hpp"
#include "platform/descriptors/base/qterzi.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
namespace at = pds::atele;
namespace mt = pds::mtele;
namespace qt = pds::qterzi;
namespace qc = pds::qcom;
namespace ac = pds::anacin;

using prova::aggiungiNominativo;
using prova::aggiungiPagamento;
using prova::archiviFiscali;
using prova::costruisci;
using prova::immagine;
using prova::Pagamento;
using prova::parte;

// Holds the output archives and the company's master data; the payment archives are created by
// each test, because their folder depends on the set, cin or red7. The tests mostly go through
// passo() and then read what was left in atele and mtele.
class Percipienti : public ::testing::Test {
  protected:
    void SetUp() override {
        // Folders of both sets are made up front, so one test can run the same payments through
        // cin and then red7.
        for (const char* c :
             {"/usr/lav/base", "/usr/lav/0001", "/usr/base", "/usr/cin", "/usr/red7"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        // mtele lies in the company's own folder, while atele and lavditte are shared under base
        // and tell companies apart by a field.
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        kal::testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        std::string ditta(2048, '\0');
        // Gives the fields their empty form before the few that matter are set; the buffer starts
        // as plain zero bytes.
        pds::recordVuoto(*pds::trovaTracciato("lavditte"), ditta.data());
        pds::setTesto(ditta.data(), pds::lavditte::LD_TIPO, "A");
        pds::setIntero(ditta.data(), pds::lavditte::LD_DITTA, prova::AZIENDA);
        // 77 is the sender code that RecordAteleDellAzienda expects to find again in the atele
        // record.
        pds::setIntero(ditta.data(), pds::lavditte::LD_CODICE_MITTENTE, 77);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/lavditte", ditta), 0);

        namespace un = pds::unica;
        // The unica archive is built here with a single key, record type plus company number, the
        // two fields that are filled below to identify the company.
        isam::DescrizioneChiave chiaveAzienda{};
        parte(chiaveAzienda, un::AUTR);
        parte(chiaveAzienda, un::AUCODNO);
        costruisci("/usr/base/unica", un::tracciato.lunghezza, {chiaveAzienda});
        std::string unica(un::tracciato.lunghezza, ' ');
        pds::setTesto(unica.data(), un::AUTR, "A");
        pds::setIntero(unica.data(), un::AUCODNO, prova::AZIENDA);
        // The two codes have different texts, so the atele test can tell which master field
        // reached which atele field.
        pds::setTesto(unica.data(), un::AU_CAP_131, "U0131");
        pds::setTesto(unica.data(), un::AU_1106, "UNI106");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/base/unica", unica), 0);
    }

    // The payee step of the company as the monthly computation runs it; the temporary archive's
    // records are kept in `terzi` before it is deleted. The count of payments copied.
    int passo(int insieme, std::vector<std::string>* terzi = nullptr, int anno = 2024) {
        // The order matters: both source archives are opened and the temporary one created before
        // the copy, its records are read before it is deleted, and mtele is built from it while it
        // is still open.
        const std::string par = prova::parametri(anno, 3, 'P');
        const PercorsiPercipienti p = percorsiPercipienti(insieme);
        const int fdAnagrafica = isam::isamoo(p.anagrafica, 'r', 'm');
        const int fdPagamenti = isam::isamoo(p.pagamenti, 'r', 'm');
        // These are EXPECT and not ASSERT because a fatal assertion needs a function returning
        // void, and this one returns the count.
        EXPECT_GE(fdAnagrafica, 0);
        EXPECT_GE(fdPagamenti, 0);
        // The temporary archive is made anew at each call, so the count and the records in it
        // belong to this run only.
        const int fdTerzi = fnCreaArchivioTerzi(insieme);
        EXPECT_GE(fdTerzi, 0);
        const int copiati = fnCopiaPagamentiPercipienti(insieme, fdTerzi, fdAnagrafica, fdPagamenti,
                                                        prova::AZIENDA, par.data());
        if (terzi) {
            std::string r(qt::tracciato.lunghezza, '\0');
            // Reads the first record, then the following ones until a call returns non-zero; an
            // empty archive leaves `terzi` as it was.
            for (int rc = isam::isamrf(fdTerzi, r.data(), 0); rc == 0;
                 rc = isam::isamrn(fdTerzi, r.data(), 0))
                terzi->push_back(r);
        }
        // With no payment copied, atele is not written either. A failure to write atele, any
        // result but 0, keeps the "PC" records from being built.
        if (copiati > 0 && fnScriviAtelePercipienti(insieme, par.data()) == 0)
            sbCostruisciMtelePercipienti(insieme, fdTerzi, par.data());
        // Closed before its files are deleted.
        isam::isamcl(fdTerzi);
        sbCancellaArchivioTerzi();
        isam::isamcl(fdAnagrafica);
        isam::isamcl(fdPagamenti);
        // Counts payments, not the records made of them: in RecordPCRaggruppati four payments are
        // copied and three "PC" records result.
        return copiati;
    }

    // Within namespace kal the name `testing` finds kal::testing, which is why gtest's own classes
    // are written with leading colons.
    testing::RadiceTemporanea radice{false};
};

// Type 'C' gives "13" whatever the code, as 1 and 99 show. Otherwise the code decides, and one
// without a match, such as 2 or 0, gives two blanks.
TEST_F(Percipienti, TipoRapporto) {
    const struct {
        int codice;
        char tipoA;
        const char* atteso;
    } casi[] = {{1, 'C', "13"},  {99, 'C', "13"}, {1, 'M', "01"}, {3, 'M', "02"},
                {4, ' ', "03"},  {27, 'M', "04"}, {5, 'M', "05"}, {28, 'M', "07"},
                {29, 'M', "09"}, {2, 'M', "  "},  {0, 'M', "  "}};
    for (const auto& c : casi) {
        // Starts as "xx" so that a code without a match must really overwrite both characters with
        // blanks, not just leave the field alone.
        char campo[3] = "xx";
        fnCodiceTipoRapportoPercipiente(c.codice, campo, c.tipoA);
        // The length is given, so the comparison does not depend on a terminator after the two
        // characters.
        EXPECT_EQ(std::string(campo, 2), c.atteso) << c.codice << " " << c.tipoA;
    }
}

// Each case starts from the default payment, which qualifies in both sets, and changes one
// condition or a pair that belongs together. A failure therefore points at the condition named in
// the case.
TEST_F(Percipienti, PagamentiQualificati) {
    struct Caso {
        const char* nome;
        // A plain function pointer suffices because the lambdas capture nothing; the payment to
        // alter is passed in.
        void (*modifica)(Pagamento&);
        bool cin, red7;  // qualifies in each folder set
    };
    // The sets disagree in three cases: digit 5 with P and a stored relationship type count only
    // in cin, a zero rate only in red7.
    const Caso casi[] = {
        {"base", [](Pagamento&) {}, true, true},
        {"cifra 5 con P", [](Pagamento& p) { p.cifra = '5'; }, true, false},
        {"cifra 3 con P", [](Pagamento& p) { p.cifra = '3'; }, false, false},
        {"L con cifra 3",
         [](Pagamento& p) {
             // Type 'L' turns the digit rule round: 3 is refused with P just above but accepted
             // here in both sets.
             p.tipoB = 'L';
             p.cifra = '3';
         },
         true, true},
        {"L con cifra 1",
         [](Pagamento& p) {
             // The counterpart: digit 1 does not qualify together with 'L'.
             p.tipoB = 'L';
             p.cifra = '1';
         },
         false, false},
        {"importo zero", [](Pagamento& p) { p.importo = "0"; }, false, false},
        {"senza data 45", [](Pagamento& p) { p.registrazione = "00000000"; }, false, false},
        {"altro mese", [](Pagamento& p) { p.mese = 4; }, false, false},
        {"stato 1", [](Pagamento& p) { p.stato = '1'; }, false, false},
        {"altro dichiarante", [](Pagamento& p) { p.dichiarante = "ALTRO           "; }, false,
         false},
        {"aliquota zero", [](Pagamento& p) { p.aliquota = 0; }, false, true},
        {"rapporto 2", [](Pagamento& p) { p.rapporto = 2; }, false, false},
        {"rapporto 2 tipo C",
         [](Pagamento& p) {
             // Code 2 has no relationship type of its own, so alone it is refused; type 'C' gives
             // "13" whatever the code, and the payment counts again.
             p.rapporto = 2;
             p.tipoA = 'C';
         },
         true, true},
        {"rapporto 2 con tipo",
         [](Pagamento& p) {
             // Here the type "05" is already stored in the payment. cin accepts it in place of the
             // one code 2 cannot give; red7 still refuses.
             p.rapporto = 2;
             p.tipoRapporto = "05";
         },
         true, false},
        {"tipo B altro",
         [](Pagamento& p) {
             // Both type letters are changed, since an accepted tipoA such as 'C' has an effect of
             // its own.
             p.tipoB = 'X';
             p.tipoA = 'X';
         },
         false, false},
        {"altro anno", [](Pagamento& p) { p.anno = 2023; }, false, false},
    };
    for (const int insieme : {ARCHIVI_CIN, ARCHIVI_RED7}) {
        for (const Caso& c : casi) {
            // The payment archives are prepared again for each case, so the count is 1 or 0 for
            // the one payment added next. atele and mtele are not renewed, as only the count is
            // compared.
            archiviFiscali(insieme);
            Pagamento p;
            c.modifica(p);
            aggiungiPagamento(insieme, p);
            const bool atteso = insieme == ARCHIVI_CIN ? c.cin : c.red7;
            EXPECT_EQ(passo(insieme), atteso ? 1 : 0) << c.nome << " insieme " << insieme;
        }
    }
}

// Looks inside the temporary archive, which passo() hands out before deleting it: code 28 without
// a stored type must already be "07" there, as in the table of TipoRapporto.
TEST_F(Percipienti, TipoRapportoDerivatoNelTemporaneo) {
    archiviFiscali(ARCHIVI_CIN);
    Pagamento p;
    p.rapporto = 28;
    aggiungiPagamento(ARCHIVI_CIN, p);
    std::vector<std::string> terzi;
    ASSERT_EQ(passo(ARCHIVI_CIN, &terzi), 1);
    // Guards the access to terzi[0] below.
    ASSERT_EQ(terzi.size(), 1u);
    EXPECT_EQ(pds::testo(terzi[0].data(), qt::QT_TIPO_RAPPORTO), "07");
}

// The payment itself would qualify; only the company's record in the anacin archive is taken away,
// and that alone must stop the copy.
TEST_F(Percipienti, AnagraficaSenzaAzienda) {
    archiviFiscali(ARCHIVI_CIN);
    aggiungiPagamento(ARCHIVI_CIN, Pagamento{});
    const int fdAnagrafica = isam::isamoo("/usr/cin/anacin", 'u', 'm');
    std::string r(ac::tracciato.lunghezza, '\0');
    pds::setTesto(r.data(), ac::AC_TIPO, "A");
    pds::setIntero(r.data(), ac::AC_AZIENDA, prova::AZIENDA);
    // The read by key fills `r` with the stored record, found by type and company number, before
    // it is deleted.
    ASSERT_EQ(isam::isamrk(fdAnagrafica, r.data(), 0), 0);
    ASSERT_EQ(isam::isamdr(fdAnagrafica, r.data()), 0);
    // The update handle is closed before passo() opens the same archive for reading.
    isam::isamcl(fdAnagrafica);
    EXPECT_EQ(passo(ARCHIVI_CIN), 0);
    // With a count of 0 passo() calls neither writing step, so both archives stay as SetUp made
    // them.
    EXPECT_TRUE(prova::tutti("/usr/lav/base/atele").empty());
    EXPECT_TRUE(prova::tutti("/usr/lav/0001/mtele").empty());
}

// Two payments of one group, one of another code, and a second payee without a name record.
TEST_F(Percipienti, RecordPCRaggruppati) {
    for (const int insieme : {ARCHIVI_CIN, ARCHIVI_RED7}) {
        SCOPED_TRACE(insieme);
        archiviFiscali(insieme);
        // Emptied for each set, otherwise the three records of the cin run would still be there
        // when red7 is checked.
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        Pagamento a1;
        // Cents chosen to expose the rounding: 10.40 twice is 20.80, which rounds to 21, while
        // rounding each payment first would give 20.
        a1.importo = "10.40";
        a1.inizio = "20240305";
        a1.fine = "20240310";
        a1.registrazione = "20240312";
        a1.quattro = "AAAA";
        a1.treCifre = 101;
        a1.secondo = "X1";
        a1.tipoRapporto = "02";
        Pagamento a2 = a1;
        // Same payee and rate as a1, so the two share a group. Its period, 1 to 8 March, overlaps
        // 5 to 10 March, and the record takes the earliest start and the latest end, 1 to 10
        // March.
        a2.progressivo = 1;
        a2.inizio = "20240301";
        a2.fine = "20240308";
        a2.registrazione = "20240311";  // earlier: its code does not replace the group's
        a2.quattro = "BBBB";
        Pagamento a3 = a1;
        a3.progressivo = 2;
        // A different rate opens a second group for the same payee, with progressive number 2.
        a3.aliquota = 3372;
        a3.importo = "5.00";
        // Zero is written as three blanks, whereas the 7 of the second payee is padded to "007".
        a3.treCifre = 0;
        Pagamento b;
        b.percipiente = "VRDLGU80A01F205T";
        b.treCifre = 7;
        // Type 'C' makes the relationship "13" in both sets, unlike the first payee, whose stored
        // "02" is used by cin and passed over by red7.
        b.tipoA = 'C';
        b.rapporto = 99;
        for (const Pagamento& p : {a1, a2, a3, b})
            aggiungiPagamento(insieme, p);
        // Only the first payee gets a name record; the second must still produce a declaration
        // record, with blank names.
        aggiungiNominativo(insieme, a1, "ROSSI", "MARIO");
        ASSERT_EQ(passo(insieme), 4);

        const auto pc = prova::tutti("/usr/lav/0001/mtele");
        // Has to be fatal, because the loop below indexes three records.
        ASSERT_EQ(pc.size(), 3u);
        const bool cin = insieme == ARCHIVI_CIN;
        // Listed in the order in which mtele is read: payee code, then progressive number.
        // Amounts, dates and rates not set above come from the defaults of Pagamento.
        const struct {
            const char* lavoratore;
            int progressivo;
            const char* importo;
            const char* inizio;
            const char* fine;
            const char* aliquota;
            const char* treCifre;
            const char* tipo;
            const char* codice213;
            const char* cognome;
        } attesi[] = {
            // 10.40 + 10.40: the rounding of the total, 21, not of the partial sums.
            {"RSSMRA70A01H501S", 1, "21.00", "20240301", "20240310", "2400", "101",
             cin ? "02" : "01", cin ? "AAAA" : "    ", "ROSSI"},
            {"RSSMRA70A01H501S", 2, "5.00", "20240305", "20240310", "3372", "   ",
             cin ? "02" : "01", cin ? "AAAA" : "    ", "ROSSI"},
            {"VRDLGU80A01F205T", 1, "100.00", "20240301", "20240331", "2400", "007", "13", "    ",
             ""},
        };
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& r = pc[i];
            const auto& e = attesi[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(pds::testo(r.data(), mt::MT_TIPO), "PC");
            EXPECT_EQ(pds::intero(r.data(), mt::MT_MESE), 3);
            EXPECT_EQ(pds::intero(r.data(), mt::MT_ANNO), 2024);
            EXPECT_EQ(pds::testo(r.data(), mt::MT_POSIZIONE), std::string(10, ' '));
            EXPECT_EQ(pds::testo(r.data(), mt::MT_LAVORATORE), e.lavoratore);
            // The progressive number starts again at 1 for each payee, giving 1, 2, 1.
            EXPECT_EQ(pds::intero(r.data(), mt::MT_PROGRESSIVO), e.progressivo);
            // Text fields come back at full width, so the expected surname is padded with blanks
            // to 30 characters; an empty one becomes 30 blanks.
            EXPECT_EQ(pds::testo(r.data(), mt::MT_COGNOME),
                      (std::string(e.cognome) + std::string(30, ' ')).substr(0, 30));
            // An empty expected surname stands for the payee without a name record, so the first
            // name is then expected blank as well.
            EXPECT_EQ(
                pds::testo(r.data(), mt::MT_NOME),
                (std::string(*e.cognome ? "MARIO" : "") + std::string(20, ' ')).substr(0, 20));
            EXPECT_EQ(pds::dec(r.data(), mt::MT_IMPONIBILE_COLLABORATORE).testo(2), e.importo);
            // Eight characters of date and one spare. The array is not initialised, so the strings
            // below are built with an explicit length of 8.
            char testo[9];
            isam::lddata(pds::posto(r.data(), mt::MT_DATA_INIZIO_COLLABORAZIONE), testo, 8);
            EXPECT_EQ(std::string(testo, 8), e.inizio);
            isam::lddata(pds::posto(r.data(), mt::MT_DATA_FINE_COLLABORAZIONE), testo, 8);
            EXPECT_EQ(std::string(testo, 8), e.fine);
            EXPECT_EQ(pds::testo(r.data(), mt::MT_ALIQUOTA_COLLABORATORE), e.aliquota);
            EXPECT_EQ(pds::testo(r.data(), mt::MT_CONTRATTO_COLLABORATORE), e.treCifre);
            EXPECT_EQ(pds::testo(r.data(), mt::MT_TIPO_RAPPORTO), e.tipo);
            // The value "X1" reaches the record only from cin and only for the first payee; red7
            // leaves the field blank although its payments were given the same value.
            EXPECT_EQ(pds::testo(r.data(), mt::MT_ATTIVITA), cin && i < 2 ? "X1" : "  ");
            EXPECT_EQ(pds::testo(r.data(), mt::MT_CODICE_COMUNE), e.codice213);
            EXPECT_EQ(std::string(pds::posto(r.data(), mt::MT_INDICATORI_SEZIONE), 4), "SSSS");
            EXPECT_EQ(std::string(pds::posto(r.data(), mt::MT_INDICATORI_SEZIONE_2), 4), "SSSS");
        }
        // passo() must have removed the temporary archive in both runs.
        EXPECT_FALSE(std::filesystem::exists(radice.home() + "/terzi.dat"));
    }
}

// The four-letter code "AAAA" is set as in the 2024 test, where cin copies it; for 2006 the field
// must stay blank.
TEST_F(Percipienti, Codice213PrimaDel2007) {
    archiviFiscali(ARCHIVI_CIN);
    Pagamento p;
    p.anno = 2006;
    // The dates move to 2006 along with the year, so the payment still qualifies for March of the
    // year passed to passo().
    p.inizio = "20060301";
    p.fine = "20060331";
    p.registrazione = "20060310";
    p.quattro = "AAAA";
    aggiungiPagamento(ARCHIVI_CIN, p);
    // Without the name archive the record is written with blank names.
    isam::rilasciaArchivio("/usr/cin/qcom");
    std::filesystem::remove(radice.dati() + "/cin/qcom.dat");
    std::filesystem::remove(radice.dati() + "/cin/qcom.idx");
    ASSERT_EQ(passo(ARCHIVI_CIN, nullptr, 2006), 1);
    const auto pc = prova::tutti("/usr/lav/0001/mtele");
    ASSERT_EQ(pc.size(), 1u);
    EXPECT_EQ(pds::testo(pc[0].data(), mt::MT_CODICE_COMUNE), "    ");
    // The expected width is taken from the descriptor, so the check covers the whole field.
    EXPECT_EQ(pds::testo(pc[0].data(), mt::MT_COGNOME), std::string(mt::MT_COGNOME.lunghezza, ' '));
    EXPECT_EQ(pds::testo(pc[0].data(), mt::MT_NOME), std::string(mt::MT_NOME.lunghezza, ' '));
}

// Builds a type "A" record of 2024 for the test company. The 7.00 serves as a marker: if it is
// still there after an update, the record was changed in place and not rebuilt.
std::string recordAtele(int mese, char categoria, const char* codice118, char emens = ' ') {
    return kal::testing::CostruttoreRecord("atele")
        .testo("AT_TIPO", "A")
        .intero("AT_ANNO", 2024)
        .intero("AT_MESE", mese)
        .intero("AT_DITTA", prova::AZIENDA)
        .testo("AT_CATEGORIA", std::string(1, categoria))
        .testo("AT_CODICE_ANAGRAFICO_2", codice118)
        .testo("AT_EMENS", std::string(1, emens))
        .decimale("ATDADATQUADEB", "7.00")
        .dati();
}

TEST_F(Percipienti, RecordAteleDellAzienda) {
    const std::string par = prova::parametri(2024, 3, 'T');
    // cin: the stored payee record is updated in place; the codes come from the master data.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", recordAtele(3, 'C', "")), 0);
    // The stored March record of category C is the one the function has to find, which is why it
    // is added before the call.
    ASSERT_EQ(fnScriviAtelePercipienti(ARCHIVI_CIN, par.data()), 0);
    auto atele = prova::tutti("/usr/lav/base/atele");
    // Still one record: the existing one was updated, no second one added.
    ASSERT_EQ(atele.size(), 1u);
    EXPECT_EQ(pds::testo(atele[0].data(), at::AT_CODICE_ANAGRAFICO), "U0131");
    EXPECT_EQ(pds::testo(atele[0].data(), at::AT_CATEGORIA), "C");
    EXPECT_EQ(pds::intero(atele[0].data(), at::AT_CODICE_MITTENTE), 77);
    EXPECT_EQ(pds::testo(atele[0].data(), at::AT_CODICE_ANAGRAFICO_2), "UNI106");
    EXPECT_EQ(pds::testo(atele[0].data(), at::AT_EMENS), "S");
    // The amount put there by recordAtele survives, so the fields not belonging to this step are
    // kept.
    EXPECT_EQ(pds::dec(atele[0].data(), at::ATDADATQUADEB).testo(2), "7.00");

    // red7: the code at 118 comes only from the company's earlier records of the year.
    kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
    // January carries a code and February a blank one, so the search back through the year has to
    // pass over February and take January's.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", recordAtele(1, 'P', "12345")), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", recordAtele(2, 'P', "")), 0);
    ASSERT_EQ(fnScriviAtelePercipienti(ARCHIVI_RED7, par.data()), 0);
    atele = prova::tutti("/usr/lav/base/atele");
    // March had no record this time, so one is added to the two earlier ones and read back last.
    ASSERT_EQ(atele.size(), 3u);
    EXPECT_EQ(pds::testo(atele[2].data(), at::AT_CODICE_ANAGRAFICO), "U0131");
    // The trailing blank belongs to the value: the field is six characters wide, as "UNI106" above
    // fills it.
    EXPECT_EQ(pds::testo(atele[2].data(), at::AT_CODICE_ANAGRAFICO_2), "12345 ");
    EXPECT_EQ(pds::testo(atele[2].data(), at::AT_CATEGORIA), "C");
}

// Either failure is shown as an error message and returned as 1, the result on which passo() skips
// building the "PC" records.
TEST_F(Percipienti, RecordAteleErrori) {
    const std::string par = prova::parametri(2024, 3, 'P');
    {
        std::string ditta(2048, '\0');
        pds::setTesto(ditta.data(), pds::lavditte::LD_TIPO, "A");
        pds::setIntero(ditta.data(), pds::lavditte::LD_DITTA, prova::AZIENDA);
        const int fd = isam::isamoo("/usr/lav/base/lavditte", 'u', 'm');
        // Reads the full company record into `ditta` by type and number, then deletes it, so that
        // the company is unknown to the function.
        ASSERT_EQ(isam::isamrk(fd, ditta.data(), 0), 0);
        ASSERT_EQ(isam::isamdr(fd, ditta.data()), 0);
        isam::isamcl(fd);
        // Lives only in this block, so the first scripted prompt is gone before the second one is
        // created below.
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "non presente in archivio");
        EXPECT_EQ(fnScriviAtelePercipienti(ARCHIVI_CIN, par.data()), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
    // Released first, then both files are removed, so the next call finds no archive to open.
    isam::rilasciaArchivio("/usr/lav/base/atele");
    std::filesystem::remove(radice.dati() + "/lav/base/atele.dat");
    std::filesystem::remove(radice.dati() + "/lav/base/atele.idx");
    testing::PromptScriptato prompt;
    // The company record is still missing at this point, yet the message expected is the one about
    // opening atele.
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/atele");
    EXPECT_EQ(fnScriviAtelePercipienti(ARCHIVI_CIN, par.data()), 1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(Percipienti, CancellazioneDelMese) {
    const std::string par = prova::parametri(2024, 3, 'P');
    // Rebuilds the archive with three records that differ in month or category and all carry 'S',
    // so what is left shows which of the two decided.
    const auto riempi = [] {
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        for (const auto& r : {recordAtele(3, 'C', "", 'S'), recordAtele(3, 'P', "", 'S'),
                              recordAtele(4, 'C', "", 'S')})
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", r), 0);
    };
    // Writes each remaining record as month and category, so "3P" is the March record of category
    // P.
    const auto rimasti = [] {
        std::vector<std::string> esito;
        for (const auto& r : prova::tutti("/usr/lav/base/atele"))
            esito.push_back(std::to_string(pds::intero(r.data(), at::AT_MESE)) +
                            std::string(pds::testo(r.data(), at::AT_CATEGORIA)));
        return esito;
    };
    riempi();
    EXPECT_EQ(fnCancellaRecordAteleRed7(par.data()), 0);
    // Only March with category C is deleted: 3P has the right month but another category, 4C the
    // right category but another month.
    EXPECT_EQ(rimasti(), (std::vector<std::string>{"3P", "4C"}));
    // Without "S" at 171 the payee record survives in red7, not with the cin deletion.
    kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", recordAtele(3, 'C', "", 'N')), 0);
    // Deleting nothing is no error; the result is still 0.
    EXPECT_EQ(fnCancellaRecordAteleRed7(par.data()), 0);
    EXPECT_EQ(rimasti(), (std::vector<std::string>{"3C"}));
    // The same record marked 'N', which red7 has just spared, is removed here.
    EXPECT_EQ(fnCancellaRecordAtele(par.data(), 2), 0);
    EXPECT_TRUE(rimasti().empty());
}

// The archive starts without the second key, receives records, and only then gets the key, so the
// new index has to cover records already stored.
TEST_F(Percipienti, ChiaveAteleAggiunta) {
    const pds::Tracciato& t = *pds::trovaTracciato("atele");
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_GE(isam::ais_build("/usr/lav/base/atele", t.lunghezza, 0, chiavi.data(), 1, 3), 0);
    for (const auto& r :
         {recordAtele(1, 'P', "11111"), recordAtele(2, 'P', "22222"), recordAtele(3, 'P', "")})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", r), 0);
    sbAggiungiChiaveAtele();
    // The count of 2 below proves that repeating the call adds no duplicate key.
    sbAggiungiChiaveAtele();  // a second run finds the key there
    const int fd = isam::isamoo("/usr/lav/base/atele", 'r', 'm');
    int16_t numero = 0;
    // Index number 0 asks for information on the archive as a whole; the number of its keys is
    // read into `numero`.
    ASSERT_EQ(isam::ais_indexinfo(fd, &numero, 0), 0);
    isam::isamcl(fd);
    EXPECT_EQ(numero, 2);
    std::string r(512, ' ');
    // Searching from March, the nearest earlier code wins: February's 22222 and not January's
    // 11111, while March's own blank code is no answer.
    fnCercaCodicePrecedenteAtele(prova::parametri(2024, 3).data(), r.data(), 5);
    EXPECT_EQ(pds::testo(r.data(), at::AT_CODICE_ANAGRAFICO_2).substr(0, 5), "22222");
}

TEST_F(Percipienti, InsiemeEArchivioTemporaneo) {
    // Asked before the cin archives are created, then again after, so both answers are covered.
    EXPECT_EQ(fnEsisteArchivioPercipientiCin(), 0);
    archiviFiscali(ARCHIVI_CIN);
    EXPECT_EQ(fnEsisteArchivioPercipientiCin(), 1);

    // A file left by an interrupted run is replaced by an empty archive.
    const int prima = fnCreaArchivioTerzi(ARCHIVI_CIN);
    ASSERT_GE(prima, 0);
    // Leaves one record behind without the deletion that passo() would do, as after an interrupted
    // run.
    ASSERT_EQ(isam::isamwa(prima, immagine(Pagamento{}).data()), 0);
    isam::isamcl(prima);
    // Asks for the other set on purpose: both use the same terzi files in the home folder, so the
    // leftover of cin must not show up in red7.
    const int fd = fnCreaArchivioTerzi(ARCHIVI_RED7);
    ASSERT_GE(fd, 0);
    std::string r(1024, '\0');
    // Reading the first record fails because the new archive has none.
    EXPECT_NE(isam::isamrf(fd, r.data(), 0), 0);
    isam::isamcl(fd);
    sbCancellaArchivioTerzi();
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/terzi.dat"));
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/terzi.idx"));

    // Points HOME at a folder whose parent does not exist either, so the temporary archive cannot
    // be created there.
    env::impostaImpostazione("HOME", radice.home() + "/manca/ancora");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "Creazione File Temporaneo terzitmp");
    // The caller gets a negative descriptor in addition to the message, the value passo() checks
    // for after creating the archive.
    EXPECT_LT(fnCreaArchivioTerzi(ARCHIVI_CIN), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
