// The base tables of the period loaded into the context from fixture records: qualification,
// reliefs, contribution rates, contract, the building workers' fund, INAIL and general table; a
// missing qualification, a table that cannot be read, and the parts of the load that refuse the
// payslip.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/fondi/tabelle_base.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabcorcv.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tabrconv.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace fs = std::filesystem;
namespace dip = pds::dip;
namespace ab = pds::abuste;
using testing::dec;
using testing::importoSalvato;

// These codes tie the fixture records together: the same constant goes into a table record and
// into the record that refers to it, so changing a value moves both ends of the lookup at once.
constexpr int QUALIFICA = 10;
constexpr int SGRAVIO = 4;
// The employee's own sector, which is the key of the two contribution-rate records. The
// qualification carries sector 12 instead, so a 12 found in the new payslip's data can be told
// apart from this one.
constexpr int SETTORE = 7;
constexpr int SOLIDARIETA = 3;
constexpr int INAIL = 2;
constexpr int CASSA_EDILE = 31;

// Fixture for the whole load: SetUp writes one matching record per base table and an employee
// record holding their keys, and a test then changes a single piece before calling
// fnCaricaTabelleBase. The members are public because the refusal cases reach scrivi, radice_ and
// ctx_ through a TabelleBase reference, which protected access would not allow from a derived test
// class.
class TabelleBase : public ::testing::Test {
  public:
    // Can be run again inside a test to restore the archives and the employee record. It does not
    // touch the payslip record or the loaded tables, so a test that loops over cases has to reset
    // those itself.
    void SetUp() override {
        testing::creaArchivio("costo", "/usr/pag/base/costo");
        // The sector table the band check of a new payslip reads: the sector of the fixture's
        // qualification is not in it, so the band is left as the qualification gives it.
        testing::creaArchivio("idsett", "/usr/pag/base/idsett");
        // From here on the key of each record must agree with the employee fields set below. The
        // solidarity record is the exception: it is reached through the code held in the 'B' rate
        // record, not through the employee.
        scrivi("tabqu", qualifica());
        scrivi("sgravi", sgravio("45  "));
        scrivi("tabae", aliquote('A'), aliquote('B'));
        scrivi("tcosol", solidarieta());
        scrivi("tabco", contratto());
        scrivi("tabina", inail());
        scrivi("tabe", tabellaGenerale());

        // The employee record is blanked first, so a field not set here reads as empty. In
        // particular there is no own relief rate and no fund code, and the load then takes the
        // relief rate of the table and does not ask for the fund table.
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_QUALIFICA, QUALIFICA);
        pds::setIntero(a, dip::DIP_CODICE_SGRAVIO, SGRAVIO);
        pds::setIntero(a, dip::DIP_SETTORE, SETTORE);
        pds::setTesto(a, dip::DIP_CONTRATTO, "CM");
        pds::setTesto(a, dip::DIP_LIVELLO, "4");
        pds::setIntero(a, dip::DIP_TABELLA_INFORTUNI, INAIL);
        // Sector and band are left empty here, which is what lets the qualification's 12 and 2
        // through. A band already present is kept, as the relief test with band 3 shows.
        pds::recordVuoto(ab::tracciato, ctx_->datiNuovoConguaglio);
    }

    // Creates the archive and appends the given records. Writing to an archive that SetUp has
    // already filled replaces its content, so a test that changes one record of several must pass
    // the others again. At least one record is needed, because the loop runs over a braced list of
    // their addresses.
    template <class... R>
    void scrivi(const char* archivio, const R&... record) {
        const std::string percorso = std::string("/usr/pag/base/") + archivio;
        testing::creaArchivio(archivio, percorso);
        // The assertion leaves only this helper when an append fails: the test is marked as failed
        // but its body goes on, and later failures may be mere consequences of this one.
        for (const pds::Record* r : {&record...})
            ASSERT_EQ(testing::aggiungiRecord(percorso, r->immagine()), 0) << archivio;
    }

    // The type "2" and the code form the key. The general-table case also writes this record into
    // the wrong archive, where it serves as a row that does not answer to key 6, 1.
    static pds::Record qualifica() {
        namespace tq = pds::tabqu;
        pds::Record q(tq::tracciato);
        pds::setTesto(q.dati(), tq::TQ_TIPO, "2");
        pds::setIntero(q.dati(), tq::TQ_CODICE, QUALIFICA);
        pds::setTesto(q.dati(), tq::TQ_DESCRIZIONE, "IMPIEGATO");
        pds::setTesto(q.dati(), tq::TQ_70, "I1");
        pds::setDec(q.dati(), tq::TQ_RIFERIMENTO_PRIMO, dec("9.19"));
        pds::setTesto(q.dati(), tq::TQ_TIPO_CONTRIBUZIONE_BUSTA, "00");
        // Sector 12 and band 2 pass to a new payslip and also choose the element of the sector
        // table from which a calculated relief rate is taken.
        pds::setIntero(q.dati(), tq::TQ_SETTORE, 12);
        pds::setIntero(q.dati(), tq::TQ_FASCIA, 2);
        return q;
    }
    // The kind given by the caller decides which relief item the rate lands in: "45" goes to item
    // 1 and "12" to item 0. The 30 % is the table's own rate, which gives way to a rate on the
    // employee record.
    static pds::Record sgravio(const char* tipo) {
        namespace sg = pds::sgravi;
        pds::Record s(sg::tracciato);
        pds::setTesto(s.dati(), sg::SG_TIPO, "A");
        pds::setIntero(s.dati(), sg::SG_CHIAVE, SGRAVIO);
        pds::setTesto(s.dati(), sg::SG_CODICE, tipo);
        pds::setDec(s.dati(), sg::SG_ALIQUOTA, dec("30"));
        return s;
    }
    // The contribution rates of a sector are split over two records with the same sector key and a
    // different letter: 'A' holds the rates of the bodies, 'B' the further amounts and the link to
    // the solidarity table.
    static pds::Record aliquote(char tipo) {
        namespace tb = pds::tabae;
        pds::Record r(tb::tracciato);
        pds::setLettera(r.dati(), tb::TB_TIPO, tipo);
        pds::setIntero(r.dati(), tb::TB_SETTORE, SETTORE);
        if (tipo == 'A') {
            // The last argument is the occurrence inside a repeated field. Occurrence 0 of both
            // rates ends up in enti[0], the employer's 23.81 beside the worker's 9.19.
            pds::setDec(r.dati(), tb::TB_ALIQUOTA_ENTE, dec("23.81"), 0);
            pds::setDec(r.dati(), tb::TB_ALIQUOTA_LAVORATORE, dec("9.19"), 0);
        } else {
            // Two indexes are at work: [0] picks the amount field and the final 1 picks the
            // occurrence, so 1.61 is found again in aliquote[1].importi[0], not in aliquote[0].
            pds::setDec(r.dati(), tb::TB_IMPORTI_B[0], dec("1.61"), 1);
            // The load follows this code into the solidarity table and sets the rate found there,
            // 0.45, beside the code in the same aliquote[1] entry.
            pds::setIntero(r.dati(), tb::TB_ALIQUOTA_TCOSOL, SOLIDARIETA, 1);
        }
        return r;
    }
    static pds::Record solidarieta() {
        namespace ts = pds::tcosol;
        pds::Record r(ts::tracciato);
        pds::setTesto(r.dati(), ts::TS_TIPO, "A");
        pds::setIntero(r.dati(), ts::TS_CODICE, SOLIDARIETA);
        pds::setDec(r.dati(), ts::TS_ALIQUOTA, dec("0.45"));
        return r;
    }
    // The contract is found by contract and level together, so "CM" and "4" must be the same
    // values that SetUp puts on the employee.
    static pds::Record contratto() {
        namespace tc = pds::tabco;
        pds::Record r(tc::tracciato);
        pds::setTesto(r.dati(), tc::TC_TIPO, "1");
        pds::setTesto(r.dati(), tc::TC_CONTRATTO, "CM");
        pds::setTesto(r.dati(), tc::TC_LIVELLO, "4");
        pds::setTesto(r.dati(), tc::TC_DESCRIZIONE, "COMMERCIO TERZIARIO");
        pds::setTesto(r.dati(), tc::TC_TIPO_PAGA, "1");
        return r;
    }
    static pds::Record inail() {
        namespace ti = pds::tabina;
        pds::Record r(ti::tracciato);
        pds::setTesto(r.dati(), ti::TI_TIPO, "1");
        pds::setIntero(r.dati(), ti::TI_CODICE, INAIL);
        pds::setIntero(r.dati(), ti::TI_CAUSALE_GIORNO_INFORTUNIO, 345);
        pds::setTesto(r.dati(), ti::TI_INFORTUNI, "S");
        return r;
    }
    // Type 6 and number 1 are the key the load asks for; they are the two values shown in the
    // message "Tabella generale <6 1> non presente" when the record is missing.
    static pds::Record tabellaGenerale() {
        namespace te = pds::tabe;
        pds::Record r(te::tracciato);
        pds::setTesto(r.dati(), te::TE_TIPO, "6");
        pds::setIntero(r.dati(), te::TE_NUMERO, 1);
        pds::setDec(r.dati(), te::TE_ALIQUOTA_GENERALE, dec("0.30"));
        return r;
    }

    // Declared before ctx_, so the temporary root is built first and destroyed last: the context
    // lives entirely while the root exists.
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(TabelleBase, IlCaricamentoCompletoDelPeriodo) {
    testing::PromptScriptato prompt;
    // 0 means the payslip can go on, even after a warning; -1 means the load has refused it.
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    const TabellePeriodo& t = ctx_->tabelle;
    // The texts in the context are fixed-width fields, so the comparison takes an explicit length.
    // What follows the ninth character is not checked here.
    EXPECT_EQ(std::string(t.descrizioneQualifica, 9), "IMPIEGATO");
    EXPECT_EQ(std::string(t.codiceRetribuzioneQualifica, 2), "I1");
    EXPECT_EQ(importoSalvato(t.aliquotaQualifica), "9.19");
    // A relief of kind "45" fills the second relief item.
    EXPECT_EQ(importoSalvato(t.aliquotaSgravio[0]), "0.00");
    // The 30 % has to be in this item alone. Together with the zero in item 0, this shows that
    // kind "45" selects the place and does not fill both.
    EXPECT_EQ(importoSalvato(t.aliquotaSgravio[1]), "30.00");
    EXPECT_EQ(importoSalvato(t.enti[0].quotaLavoratore), "9.19");
    EXPECT_EQ(importoSalvato(t.enti[0].aliquota), "23.81");
    EXPECT_EQ(importoSalvato(t.aliquote[1].importi[0]), "1.61");
    EXPECT_EQ(t.aliquote[1].codiceSolidarieta, SOLIDARIETA);
    EXPECT_EQ(importoSalvato(t.aliquote[1].aliquotaSolidarieta), "0.45");
    EXPECT_EQ(t.tipoContratto, '1');
    EXPECT_EQ(std::string(t.descrizioneContratto, 19), "COMMERCIO TERZIARIO");
    EXPECT_EQ(t.codiceCausaleGiornoInfortunio, 345);
    EXPECT_EQ(t.opzioneGiornoInfortunio, 'S');
    // The general table is the last value checked because it comes late in the load: when an
    // earlier table cannot be read, this rate stays at zero.
    EXPECT_EQ(importoSalvato(t.aliquotaTabellaGenerale), "0.30");
    // A new payslip takes sector, band and contribution type from the qualification.
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, ab::AB_SETTORE), 12);
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, ab::AB_FASCIA), 2);
    EXPECT_EQ(std::string(t.tipoContribuzione, 2), "00");
}

// Two rules at once: kind "12" goes to item 0, and the employee's own 25 % replaces the 30 % of
// the relief table. Item 1 must remain zero, since the relief record of SetUp has been replaced.
TEST_F(TabelleBase, UnSgravioDiAltroTipoVaAllaPrimaVoceELAliquotaPropriaVince) {
    scrivi("sgravi", sgravio("12  "));
    pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ALIQUOTA_SGRAVIO, dec("25"));
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    EXPECT_EQ(importoSalvato(ctx_->tabelle.aliquotaSgravio[0]), "25.00");
    EXPECT_EQ(importoSalvato(ctx_->tabelle.aliquotaSgravio[1]), "0.00");
}

// A relief whose rate comes from the sector table: the qualification's sector 12, band 2 has from
// 2016 the 2024 IVS rates, 33.00 % in all and 9.19 % the worker's, so the employer's 23.81 %;
// the relief takes 50 % of it. An employee subject to the fixed-term additional contribution adds
// its 1.40 %: 50 % of 25.21 = 12.605. A band without an element in force gives no rate and the
// payslip goes on (the INPS step tells the user).
TEST_F(TabelleBase, SgravioConAliquotaDallaTabellaDelSettore) {
    namespace sg = pds::sgravi;
    pds::Record s = sgravio("12  ");
    // With a fixed rate of zero the load turns to the calculated percentage set on the next line.
    // The 30 left by the helper would otherwise be a rate in its own right.
    pds::setDec(s.dati(), sg::SG_ALIQUOTA, dec("0"));
    pds::setDec(s.dati(), sg::SG_ALIQUOTA_CALCOLATA, dec("50"));
    scrivi("sgravi", s);
    namespace is = pds::idsett;
    pds::Record elemento(is::tracciato);
    // Key of the sector element: type, sector, band and element number. Sector 12 and band 2 are
    // those of the qualification, not the employee's sector 7.
    pds::setTesto(elemento.dati(), is::IS_TIPO, "D");
    pds::setIntero(elemento.dati(), is::IS_SETTORE, 12);
    pds::setIntero(elemento.dati(), is::IS_FASCIA, 2);
    pds::setIntero(elemento.dati(), is::IS_ELEMENTO, 1);
    // The element starts on 1 January 2016 and the payslip is dated 31 March 2024, so it is in
    // force. Without the payslip date set below there would be no day to compare it with.
    pds::setData(elemento.dati(), is::IS_DECORRENZA, core::numeroGiorno(2016, 1, 1));
    pds::setDec(elemento.dati(), is::IS_ALIQUOTA_IVS, dec("33"));
    pds::setDec(elemento.dati(), is::IS_ALIQUOTA_IVS_DIPENDENTE, dec("9.19"));
    scrivi("idsett", elemento);
    // The supplementary employee archive belongs to the company, so its folder must exist before
    // the archive is created in it. The company code in the context is text of width four, "   1",
    // and stands for folder 0001.
    radice_.cartellaDati("/usr/pag/0001");
    testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
    // Year 2024, employee number 12 and the month of the payslip date, March, are the same values
    // under which the supplementary record is stored in the loop. If one of them differed, the
    // additional-contribution mark would not be found.
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, 2024);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, 12);
    pds::setData(ctx_.busta(), pds::buste::BU_DATA, core::numeroGiorno(2024, 3, 31));
    struct Caso {
        const char* nome;
        char addizionale;  // the employee's supplementary mark of the additional contribution
        // Zero leaves the band to the qualification, which gives 2. The 3 is a band for which the
        // sector table has no element.
        int fasciaConguaglio;
        const char* atteso;
    } casi[] = {
        {"tempo indeterminato: 23.81 x 50 %", 'N', 0, "11.905"},
        {"tempo determinato: (23.81 + 1.40) x 50 %", 'S', 0, "12.605"},
        {"fascia del conguaglio senza decorrenza", 'N', 3, "0"},
    };
    // The cases share one context and one supplementary archive. The last one expects zero after
    // the 12.605 of the one before, so it also shows that a missing element clears the earlier
    // rate.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A zeroed buffer with a single mark set: 'S' adds the 1.40 to the employer's share before
        // the 50 % is taken, 'N' leaves it at 23.81.
        std::string supplementare(2048, '\0');
        *pds::posto(supplementare.data(), pds::dipa::DA_ADDIZIONALE_NASPI) = c.addizionale;
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
                      "/usr/pag/0001/dipa", supplementare.data(), 2024, 12, 3, 1),
                  0);
        // The load writes the qualification's sector and band into this record, so it is emptied
        // before each case. Otherwise the second case would start from data set by the first.
        pds::recordVuoto(ab::tracciato, ctx_->datiNuovoConguaglio);
        if (c.fasciaConguaglio != 0) {
            pds::setIntero(ctx_->datiNuovoConguaglio, ab::AB_SETTORE, 12);
            pds::setIntero(ctx_->datiNuovoConguaglio, ab::AB_FASCIA, c.fasciaConguaglio);
        }
        ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
        // Read as a decimal, not through importoSalvato, because the expected 11.905 and 12.605
        // have a third decimal that a two-place text cannot show.
        EXPECT_EQ(core::Dec::carica(ctx_->tabelle.aliquotaSgravio[0], 7), dec(c.atteso));
    }
}

// A missing qualification gives a warning, not a refusal: the load returns 0, the qualification's
// own values and its relief are cleared, and the tables that do not depend on it are still read.
TEST_F(TabelleBase, SenzaQualificaIlMessaggioEIlCaricamentoProsegue) {
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_QUALIFICA, 0);
    // Filled with 'x' beforehand, so the blanks expected below can only come from the load
    // clearing the field, as it must when the context still holds an earlier employee.
    std::memset(ctx_->tabelle.descrizioneQualifica, 'x', sizeof ctx_->tabelle.descrizioneQualifica);
    testing::PromptScriptato prompt;
    // The accented letter is a single byte, 0xE8, as in Latin-1. The blank after it ends the
    // hexadecimal escape, which would otherwise go on taking hexadecimal digits.
    prompt.atteso(base::GenereMessaggio::Avviso, "Non \xe8 stata inserita la qualifica");
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    // Confirms that the message was really shown: a load that returned 0 in silence would leave it
    // waiting in the script.
    EXPECT_TRUE(prompt.esaurito());
    const TabellePeriodo& t = ctx_->tabelle;
    EXPECT_EQ(std::string(t.descrizioneQualifica, 20), std::string(20, ' '));
    EXPECT_EQ(importoSalvato(t.aliquotaQualifica), "0.00");
    EXPECT_EQ(importoSalvato(t.aliquotaSgravio[1]),
              "0.00");  // the relief goes with the qualification
    EXPECT_EQ(importoSalvato(t.enti[0].quotaLavoratore), "9.19");  // the load went on
    EXPECT_EQ(importoSalvato(t.aliquotaTabellaGenerale), "0.30");
}

// The return value alone does not tell how far the load went. The checks fix the order:
// qualification and contribution rates come before the contract and keep their values, while the
// INAIL and general tables come after it and stay empty.
TEST_F(TabelleBase, UnaTabellaIlleggibileFermaIlCaricamentoETieneQuelloLetto) {
    // An archive is a pair of files, data and index, and both are removed so that nothing of the
    // table is left to open.
    fs::remove(radice_.dati() + "/pag/base/tabco.dat");
    fs::remove(radice_.dati() + "/pag/base/tabco.idx");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in lettura archivio : /usr/pag/base/tabco");
    EXPECT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), -1);
    EXPECT_TRUE(prompt.esaurito());
    const TabellePeriodo& t = ctx_->tabelle;
    EXPECT_EQ(importoSalvato(t.aliquotaQualifica), "9.19");
    EXPECT_EQ(importoSalvato(t.enti[0].quotaLavoratore), "9.19");
    EXPECT_EQ(t.tipoContratto, ' ');
    EXPECT_EQ(t.codiceCausaleGiornoInfortunio, 0);
    EXPECT_EQ(importoSalvato(t.aliquotaTabellaGenerale), "0.00");
}

// Each case damages one thing in an otherwise complete fixture and expects -1 with one precise
// message. The text tells the failures apart: the cost centres fail on opening, the other archives
// on reading, and the general table on a record that is absent.
TEST_F(TabelleBase, ArchiviMancantiORovinatiEDatiNonAncoraCalcolatiRifiutanoLaBusta) {
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture they
        // act on arrives as the parameter.
        void (*prepara)(TabelleBase&);
        const char* messaggio;
    };
    const Caso casi[] = {
        {"centri di costo mancanti",
         [](TabelleBase& f) {
             fs::remove(f.radice_.dati() + "/pag/base/costo.dat");
             fs::remove(f.radice_.dati() + "/pag/base/costo.idx");
         },
         "in apertura archivio: /usr/pag/base/costo"},
        {"qualifiche troncate",
         [](TabelleBase& f) {
             // The archive is released before its file is changed underneath. The -wal and -shm
             // files that SQLite keeps beside a database go too, since a log left there could give
             // back pages that the truncation removes.
             isam::rilasciaArchivio("/usr/pag/base/tabqu");
             const std::string dat = f.radice_.dati() + "/pag/base/tabqu.dat";
             fs::remove(dat + "-wal");
             fs::remove(dat + "-shm");
             // The stream is a temporary, closed at the end of this statement, so the five
             // characters are on disk before the load runs.
             std::ofstream(dat, std::ios::trunc) << "rotto";
         },
         "in lettura archivio : /usr/pag/base/tabqu"},
        {"tabella generale senza record", [](TabelleBase& f) { f.scrivi("tabe", f.qualifica()); },
         "Tabella generale <6 1> non presente"},
        {"tabella della cassa edile illeggibile",
         [](TabelleBase& f) {
             // SetUp creates no tabcae archive. A payslip without a fund code does not need it,
             // and the code 5 is enough to make the load look for it and fail.
             pds::setIntero(f.ctx_.busta(), pds::buste::BU_CODICE_CASSA_EDILE, 5);
         },
         "in lettura archivio : /usr/pag/base/tabcae"},
        {"tabella dei fondi illeggibile",
         [](TabelleBase& f) {
             // The same approach for the fund table: the archive does not exist, and nothing asks
             // for it until the employee has a fund code and subcode.
             pds::setIntero(f.ctx_->anagraficaDipendente, dip::DIP_CODICE_FONDO, 1);
             pds::setIntero(f.ctx_->anagraficaDipendente, dip::DIP_SOTTOCODICE_FONDO, 1);
         },
         "in lettura archivio : /usr/pag/base/fondo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The framework has already run SetUp once. Running it again in each pass rebuilds the
        // archives that the previous case removed, truncated or replaced.
        SetUp();
        c.prepara(*this);
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), -1);
        EXPECT_TRUE(prompt.esaurito());
        // SetUp does not rebuild the payslip record, so the code must be taken off by hand. With
        // the 5 still in place, the fund-table case would also need the missing tabcae archive.
        pds::setIntero(ctx_.busta(), pds::buste::BU_CODICE_CASSA_EDILE, 0);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_FONDO, 0);
    }
}

// The building workers' fund of the province: table 31 holds gratuity 18.50 % and provision
// 14.20 % (the sickness gratuity 8.50 %, no sickness provision of its own), the fund
// contribution 1.875 % company and 0.375 % worker under subjection group 1, and, in its second
// record, pay item 7301 (in the pay-item table) and 7302 (no longer there).
class CassaEdileTabelleBase : public TabelleBase {
  public:
    // The base SetUp has to run first: it writes the tables that every full load reads and blanks
    // the employee record, and the fund's records are then added on top.
    void SetUp() override {
        TabelleBase::SetUp();
        namespace tce = pds::tabcae;
        namespace s5 = labor::svc5;
        // The fund is described by two records with the same code and different types, which later
        // tests read back as '2' and '3'. This is the main one; the second adds pay items and
        // percentages.
        pds::Record due(tce::tracciato);
        char* t = due.dati();
        pds::setLettera(t, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
        pds::setIntero(t, tce::TCE_CODICE, CASSA_EDILE);
        pds::setDec(t, tce::TCE_PERC_GRATIFICA, dec("18.50"));
        pds::setDec(t, tce::TCE_PERC_ACCANTONAMENTO, dec("14.20"));
        // Occurrence 0 is the sickness gratuity. Occurrence 1, the sickness provision, is left
        // empty, and the load then uses the ordinary provision of 14.20 in its place.
        pds::setDec(t, tce::TCE_PERCENTUALI_MALATTIA, dec("8.50"), 0);
        pds::setDec(t, tce::TCE_ALIQUOTE_2, dec("2.25"), 0);
        pds::setIntero(t, tce::TCE_601, 40, 2);
        pds::setLettera(t, tce::TCE_MAGGIORAZIONE, 'S');
        pds::setTesto(t, tce::TCE_RETFIG_IMPONIBILI, "N  1");
        pds::setTesto(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE, "SNSNS");
        pds::setDec(t, tce::TCE_TOTALI, dec("0.375"), 4);
        pds::setDec(t, tce::TCE_PERC_AGGIUNTIVA, dec("0.25"));
        pds::setTesto(t, tce::TCE_2012, "1S");
        // The contribution items are reached by computed offset, not through a field descriptor:
        // the helper takes the item, here the first, and a field number, and the result is added
        // to the start of the record.
        const auto voce = [&](int campo) { return t + s5::getSpzVersamentiTabCE_W32(0, campo); };
        // Copies exactly 25 bytes, the 22 characters of the text and three blanks, without the
        // terminating null, since the field is fixed width.
        std::memcpy(voce(0), "Contributo Cassa Edile   ", 25);
        // Amounts are saved in a seven-byte form. These two, company 1.875 and worker 0.375, come
        // back in importi[2] and importi[3] of the item.
        dec("1.875").salva(voce(1), 7);
        dec("0.375").salva(voce(2), 7);
        *voce(21) = 'P';
        *voce(36) = '1';
        // Subjection groups are counted from 0 here, so the item's mark '1' refers to this group
        // at index 0.
        const auto gruppo = [&](int campo) {
            return t + s5::getSpzAssoggettamentiTabCE_W32(0, campo);
        };
        // Fields 2 to 8 receive 'A' to 'G': field 2 gives 'A', field 8 gives 'A' + 6 = 'G'. Seven
        // different letters make a swapped or skipped character visible in the expected
        // "AABBCCDDEEFFGG".
        for (int f = 2; f <= 8; ++f)
            *gruppo(f) = static_cast<char>('A' + f - 2);
        dec("0.50").salva(gruppo(9), 7);
        *gruppo(10) = 'Z';

        pds::Record tre(tce::tracciato);
        char* r = tre.dati();
        pds::setLettera(r, tce::TCE_TIPO, tce::TIPO_SECONDO);
        pds::setIntero(r, tce::TCE_CODICE, CASSA_EDILE);
        // Both pay items get the same values and differ only in the code, 7301 and 7302. An empty
        // second entry after the load is therefore due to the pay-item table, not to empty fields
        // in this record.
        for (int k = 0; k < 2; ++k) {
            pds::setIntero(r, tce::TCE3_CAUSALI, 7301 + k, k);
            pds::setDec(r, tce::TCE3_48, dec("1.00"), k);
            pds::setIntero(r, tce::TCE3_712, 4, k);
            pds::setLettera(r, tce::TCE3_CARATTERE_CAUSALE, 'X', k);
        }
        pds::setLettera(r, tce::TCE3_703, 'S');
        // Both records go in one call, because a second call for the same archive would start it
        // afresh and lose the first.
        scrivi("tabcae", due, tre);
        // Defines 7301 only, so the lookup of 7302 fails and its entry has to be cleared.
        scrivi("causa", prova::definizione(7301, "CASSCE"));
        // The fund to load is taken from the payslip. The fund code on the employee record is a
        // separate field, which gives one option and does not bring in the table.
        pds::setIntero(ctx_.busta(), pds::buste::BU_CODICE_CASSA_EDILE, CASSA_EDILE);
    }
};

// Follows the fixture values to their places in the context: percentages, fallbacks, the first
// contribution item with its subjection group, the pay items and the single characters. No message
// is scripted, since a pay item missing from its table does not stop the load.
TEST_F(CassaEdileTabelleBase, LaTabellaDelFondoDellaBustaEntraNelContesto) {
    testing::PromptScriptato prompt;
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    const TabellePeriodo::CassaEdilePeriodo& ce = ctx_->tabelle.cassaEdile;
    EXPECT_EQ(importoSalvato(ce.valori[1]), "18.50");
    EXPECT_EQ(importoSalvato(ce.valori[3]), "14.20");
    EXPECT_EQ(importoSalvato(ce.valori[9]), "2.25");
    EXPECT_EQ(ce.interi[2], 40);
    // The sickness gratuity is the table's own; the sickness provision falls back on 14.20.
    EXPECT_EQ(importoSalvato(ce.aliquoteMalattia[0]), "8.50");
    EXPECT_EQ(importoSalvato(ce.aliquoteMalattia[1]), "14.20");
    EXPECT_EQ(ce.caratteri[0], 'S');
    EXPECT_EQ(std::string(ce.caratteri + 8, 4), "N  1");
    EXPECT_EQ(std::string(ce.opzioni, 5), "SNSNS");
    EXPECT_EQ(ce.fattore, 8);
    // A new payslip is computed on the new contributions calculation.
    EXPECT_EQ(core::Dec::carica(ce.valoriNuovoCalcolo[0], 7).testo(3), "0.375");
    EXPECT_EQ(std::string(ce.caratteriNuovoCalcolo + 2, 2), "1S");

    const TabellePeriodo::CassaEdilePeriodo::Versamento& v = ce.versamenti[0];
    EXPECT_EQ(std::string(v.descrizione, 22), "Contributo Cassa Edile");
    // Three decimals are needed here: 1.875 shown with two would not identify the stored rate.
    EXPECT_EQ(core::Dec::carica(v.importi[2], 7).testo(3), "1.875");
    EXPECT_EQ(core::Dec::carica(v.importi[3], 7).testo(3), "0.375");
    EXPECT_EQ(v.caratteri[1], 'P');
    // Each subjection character of the group fills two of the item's.
    EXPECT_EQ(std::string(v.assoggettamento, 14), "AABBCCDDEEFFGG");
    EXPECT_EQ(std::string(v.caratteriAssoggettamento, 2), "ZZ");
    EXPECT_EQ(importoSalvato(v.valoriAssoggettamento[1]), "0.50");
    // An item without a subjection group keeps blank subjection characters.
    EXPECT_EQ(std::string(ce.versamenti[1].assoggettamento, 14), std::string(14, ' '));

    EXPECT_EQ(ce.causali[0].codice, 7301);
    EXPECT_EQ(importoSalvato(ce.causali[0].valori[0]), "1.00");
    EXPECT_EQ(ce.causali[0].interi[0], 4);
    EXPECT_EQ(ce.causali[0].carattere, 'X');
    // A pay item no longer in the pay-item table leaves its entry cleared.
    EXPECT_EQ(ce.causali[1].codice, 0);
    EXPECT_EQ(importoSalvato(ce.causali[1].valori[0]), "0.00");
    EXPECT_EQ(ce.causali[1].carattere, ' ');
    EXPECT_EQ(ce.carattere703, 'S');
    // No extra percentage in the second record: the main record's 0.25 holds.
    EXPECT_EQ(importoSalvato(ce.percentualeAggiuntiva), "0.25");
    // The load went on to the general table, at its rate for workers who are not apprentices.
    EXPECT_EQ(importoSalvato(ctx_->tabelle.aliquotaTabellaGenerale), "0.30");
}

// A payslip of 2019 opened again keeps the old contributions calculation: the item's own
// subjection characters, its APE minimum and the gratuity percentages of the second record.
TEST_F(CassaEdileTabelleBase, VecchioCalcoloPrendeLAssoggettamentoDellaVoce) {
    namespace tce = pds::tabcae;
    namespace s5 = labor::svc5;
    // Starts from the fund records already written by SetUp and changes only the fields of the old
    // calculation. The read returns 1 when the record is found, and without it the changes would
    // go into an empty record.
    pds::Record due(tce::tracciato);
    ASSERT_EQ(fnLeggiTabellaBusta(CASSA_EDILE, 0, '2', "/usr/pag/base/tabcae", due.dati(), 0), 1);
    pds::Record tre(tce::tracciato);
    ASSERT_EQ(fnLeggiTabellaBusta(CASSA_EDILE, 0, '3', "/usr/pag/base/tabcae", tre.dati(), 0), 1);
    // Fields 3 to 16 receive 'a' to 'n', fourteen characters copied one to one. The lower case
    // sets them apart from the capitals of the group, which are still in the record but must not
    // be used.
    for (int f = 3; f <= 16; ++f)
        due.dati()[s5::getSpzVersamentiTabCE_W32(0, f)] = static_cast<char>('a' + f - 3);
    due.dati()[s5::getSpzVersamentiTabCE_W32(0, 27)] = '2';
    // The APE minimum goes to valoriAssoggettamento[0]; the group's 0.50 of the new calculation
    // goes to the entry after it.
    dec("12.00").salva(due.dati() + s5::getSpzVersamentiTabCE_W32(0, 33), 7);
    // The gratuity percentages sit in the second record, although their position comes from the
    // same offset helper used for the main one.
    dec("18.50").salva(tre.dati() + s5::getSpzVersamentiTabCE_W32(0, 34), 7);
    dec("10.00").salva(tre.dati() + s5::getSpzVersamentiTabCE_W32(0, 35), 7);
    scrivi("tabcae", due, tre);
    // The old calculation needs both settings: a payslip being opened again, not created, and a
    // year of 2019.
    ctx_->modoCalcolo = 1;
    pds::setIntero(ctx_.busta(), pds::buste::BU_ANNO, 2019);
    testing::PromptScriptato prompt;
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    const TabellePeriodo::CassaEdilePeriodo& ce = ctx_->tabelle.cassaEdile;
    const TabellePeriodo::CassaEdilePeriodo::Versamento& v = ce.versamenti[0];
    EXPECT_EQ(std::string(v.assoggettamento, 14), "abcdefghijklmn");
    EXPECT_EQ(v.altriCaratteri[0], '2');
    EXPECT_EQ(importoSalvato(v.valoriAssoggettamento[0]), "12.00");
    EXPECT_EQ(importoSalvato(v.percentualiGratifica[0]), "18.50");
    EXPECT_EQ(importoSalvato(v.percentualiGratifica[1]), "10.00");
    // The fund record still holds the values of the new calculation, so zeros and blanks here show
    // that the load leaves them out and does not merely find them empty.
    EXPECT_EQ(importoSalvato(ce.valoriNuovoCalcolo[0]), "0.00");
    EXPECT_EQ(std::string(ce.caratteriNuovoCalcolo, 4), std::string(4, ' '));
}

// Three ways of having no fund table for the payslip, none of which is an error: the load returns
// 0 and must leave a fully cleared fund section, not the values of an earlier payslip.
TEST_F(CassaEdileTabelleBase, SenzaCodiceOTabellaIValoriDelFondoRestanoAzzerati) {
    struct Caso {
        const char* nome;
        int codiceBusta;
        int codiceAnagrafica;
        char carattereAnagrafica;
    };
    const Caso casi[] = {
        {"busta senza cassa edile", 0, 0, ' '},
        // Only the option at 2013 of the worker's own table is taken.
        {"busta senza codice, dipendente con tabella", 0, CASSA_EDILE, 'S'},
        {"tabella della busta assente", 77, 0, ' '},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TabellePeriodo::CassaEdilePeriodo& ce = ctx_->tabelle.cassaEdile;
        // Covers the whole section, arrays included, so that a field the load forgets to clear
        // shows up as 'x' bytes.
        std::memset(&ce, 'x', sizeof ce);  // what a previous payslip left
        pds::setIntero(ctx_.busta(), pds::buste::BU_CODICE_CASSA_EDILE, c.codiceBusta);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CASSA_EDILE, c.codiceAnagrafica);
        testing::PromptScriptato prompt;
        ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
        EXPECT_TRUE(prompt.esaurito());
        // The options are cleared to 'N' and not to a blank, unlike the other characters of the
        // section.
        EXPECT_EQ(std::string(ce.opzioni, 5), "NNNNN");
        EXPECT_EQ(std::string(ce.caratteri, 12), std::string(12, ' '));
        EXPECT_EQ(importoSalvato(ce.valori[1]), "0.00");
        // Item 14 and, below, pay item 11 are checked because clearing only the first entries of
        // the arrays would pass a test on entry 0.
        EXPECT_EQ(importoSalvato(ce.versamenti[14].importi[2]), "0.00");
        EXPECT_EQ(ce.versamenti[14].opzioneAliquota, ' ');
        EXPECT_EQ(ce.causali[11].codice, 0);
        EXPECT_EQ(ce.fattore, 0);
        // The one value that differs between the cases: 'S' when the employee has a fund table of
        // his own, blank otherwise, even though the payslip has no fund.
        EXPECT_EQ(ce.carattereTabellaAnagrafica, c.carattereAnagrafica);
        EXPECT_EQ(importoSalvato(ctx_->tabelle.aliquotaTabellaGenerale),
                  "0.30");  // the load went on
    }
}

// The fund table names conventional pay table 3, drawn up for the building contract 12
// (workers, level kind 'O') and valid to the end of 2024, which pays level 2 11.40 an hour.
class ConvenzionaliTabelleBase : public CassaEdileTabelleBase {
  public:
    // Adds a third layer to the fixtures. The chain is payslip, fund 31, conventional table 3,
    // contract 12, level 2, amount 11.40, and a break at one link leaves the amount unfound.
    void SetUp() override {
        CassaEdileTabelleBase::SetUp();
        namespace tr = pds::tabrconv;
        namespace tv = pds::tabcorcv;
        namespace tl = pds::tabcoliv;
        // The fund's records are read back and rewritten as a pair, because the archive is created
        // again: the second record is unchanged but would be lost if it were left out.
        pds::Record due(pds::tabcae::tracciato);
        ASSERT_EQ(fnLeggiTabellaBusta(CASSA_EDILE, 0, '2', "/usr/pag/base/tabcae", due.dati(), 0),
                  1);
        pds::setIntero(due.dati(), pds::tabcae::TCE_TABELLA_CONVENZIONALE, 3);
        pds::Record tre(pds::tabcae::tracciato);
        ASSERT_EQ(fnLeggiTabellaBusta(CASSA_EDILE, 0, '3', "/usr/pag/base/tabcae", tre.dati(), 0),
                  1);
        scrivi("tabcae", due, tre);
        pds::Record r(tr::tracciato);
        pds::setLettera(r.dati(), tr::TR_TIPO, 'C');
        pds::setIntero(r.dati(), tr::TR_CODICE, 3);
        pds::setIntero(r.dati(), tr::TR_CONTRATTO, 12);
        pds::setLettera(r.dati(), tr::TR_LIVELLO, 'O');
        // Despite the field's name, the fixture uses this date as the last day of validity. The
        // payslip date set at the end, 31 March 2024, falls before it.
        pds::setData(r.dati(), tr::TR_DECORRENZA, core::numeroGiorno(2024, 12, 31));
        scrivi("tabrconv", r);
        pds::Record livello(tl::tracciato);
        // The level record turns contract 12, kind 'O', 'N' and progressive 2 into level "2". The
        // value record below repeats the same key and adds the conventional table code, so the two
        // must be changed together.
        pds::setLettera(livello.dati(), tl::TL_TIPO, '2');
        pds::setIntero(livello.dati(), tl::TL_CONTRATTO, 12);
        pds::setLettera(livello.dati(), tl::TL_VARIANTE, 'O');
        pds::setLettera(livello.dati(), tl::TL_GENERE, 'N');
        pds::setIntero(livello.dati(), tl::TL_PROGRESSIVO, 2);
        pds::setTesto(livello.dati(), tl::TL_LIVELLO, "2");
        scrivi("tabcoliv", livello);
        pds::Record valori(tv::tracciato);
        pds::setLettera(valori.dati(), tv::TV_TIPO, '2');
        pds::setIntero(valori.dati(), tv::TV_CONTRATTO, 12);
        pds::setLettera(valori.dati(), tv::TV_VARIANTE, 'O');
        pds::setLettera(valori.dati(), tv::TV_GENERE, 'N');
        pds::setIntero(valori.dati(), tv::TV_PROGRESSIVO, 2);
        pds::setIntero(valori.dati(), tv::TV_CODICE_CONVENZIONALE, 3);
        pds::setDec(valori.dati(), tv::TV_IMPORTI, dec("11.40"), 0);
        scrivi("tabcorcv", valori);
        // The other fund fixtures leave the payslip undated; here a date is needed to decide
        // whether the conventional table is valid.
        pds::setData(ctx_.busta(), pds::buste::BU_DATA, core::numeroGiorno(2024, 3, 31));
    }
};

// Moves the employee to the building contract with the same contract, kind and progressive number
// as the level record, which makes the conventional table apply.
TEST_F(ConvenzionaliTabelleBase, RetribuzioneConvenzionaleDelLivelloDelDipendente) {
    char* a = ctx_->anagraficaDipendente;
    pds::setIntero(a, dip::DIP_QUALIFICA_COLLABORATORE, 12);  // the contract code as a number
    // Takes the place of the "4" written by the base SetUp: for this lookup the field holds the
    // kind of level, and the level itself comes from the progressive number.
    pds::setLettera(a, dip::DIP_LIVELLO, 'O');
    pds::setIntero(a, dip::DIP_PROGRESSIVO_LIVELLO, 2);
    testing::PromptScriptato prompt;
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    const TabellePeriodo::CassaEdilePeriodo& ce = ctx_->tabelle.cassaEdile;
    EXPECT_EQ(ce.codiceConvenzionale, 3);
    EXPECT_EQ(ce.dataConvenzionale, core::numeroGiorno(2024, 12, 31));
    EXPECT_EQ(importoSalvato(ce.valoriConvenzionali[0]), "11.40");
    EXPECT_EQ(std::string(ce.opzioni, 5), "SNSNS");
}

// A conventional table drawn up for another contract is ignored without a message. Its code, date
// and the five options are cleared, while the percentages of the fund stay.
TEST_F(ConvenzionaliTabelleBase, TabellaConvenzionaleDiAltroContrattoAzzeraIValoriConvenzionali) {
    // The worker is under the fixture's trade contract, not the building one.
    testing::PromptScriptato prompt;
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());
    const TabellePeriodo::CassaEdilePeriodo& ce = ctx_->tabelle.cassaEdile;
    EXPECT_EQ(ce.codiceConvenzionale, 0);
    EXPECT_EQ(ce.dataConvenzionale, 0);
    // Blank, neither the "SNSNS" of the fund table nor the "NNNNN" given when there is no fund: a
    // reader of these options has to cope with all three.
    EXPECT_EQ(std::string(ce.opzioni, 5), std::string(5, ' '));
    EXPECT_EQ(importoSalvato(ce.valori[1]), "18.50");  // the rest of the table stays loaded
}

}  // namespace
}  // namespace kal::payslip
