// The base tables of the period loaded into the context from fixture records: qualification,
// reliefs, contribution rates, contract, INAIL and general table; a missing qualification, a
// table that cannot be read, and the parts of the load that refuse the payslip.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "payslip_engine/tabelle_base.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace fs = std::filesystem;
namespace dip = pds::dip;
namespace ab = pds::abuste;
using testing::dec;

// Fills a temporary root with one small archive per base table, loads them through
// fnCaricaTabelleBase and checks what arrives in the context. The employee record carries the
// codes, and the load follows them into the tables, in one case through a second code found in the
// first table. Results land in the context's period tables and, for a new payslip, in its
// adjustment record. The load returns 0 when it completes, even after a warning, and -1 when it
// refuses the payslip. Tests change the employee, the payslip or the files after SetUp and before
// the load, and script the expected message before calling it.
constexpr int QUALIFICA = 10;
constexpr int SGRAVIO = 4;
// The employee's sector, which selects the contribution rates. The qualification record carries a
// different one, 12, so a test can tell which of the two reached the payslip.
constexpr int SETTORE = 7;
// Not held by the employee: the load finds it in the B record of the rates and uses it to look up
// the solidarity rate.
constexpr int SOLIDARIETA = 3;
constexpr int INAIL = 2;

std::string decimale(const char* campo) {
    return core::Dec::carica(campo, 7).testo(2);
}

// Members are public because the lambdas of the last test reach them through a TabelleBase
// reference, which protected access would not allow from the derived test class.
class TabelleBase : public ::testing::Test {
  public:
    void SetUp() override {
        // Left empty, yet it must exist: the load opens it and refuses the payslip when it is
        // missing.
        testing::creaArchivio("costo", "/usr/pag/base/costo");
        // The sector table the band check of a new payslip reads: the sector of the fixture's
        // qualification is not in it, so the band is left as the qualification gives it.
        testing::creaArchivio("idsett", "/usr/pag/base/idsett");
        scrivi("tabqu", qualifica());
        scrivi("sgravi", sgravio("45  "));
        // Both kinds share the sector key and are told apart by their type letter; A feeds the
        // entity rates and B the table of contribution amounts.
        scrivi("tabae", aliquote('A'), aliquote('B'));
        scrivi("tcosol", solidarieta());
        scrivi("tabco", contratto());
        scrivi("tabina", inail());
        scrivi("tabe", tabellaGenerale());

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        // Each code set here must match the key of a record written above, or the load will not
        // find that table's row; the contract needs both "CM" and level "4".
        pds::setIntero(a, dip::DIP_QUALIFICA, QUALIFICA);
        pds::setIntero(a, dip::DIP_CODICE_SGRAVIO, SGRAVIO);
        pds::setIntero(a, dip::DIP_SETTORE, SETTORE);
        pds::setTesto(a, dip::DIP_CONTRATTO, "CM");
        pds::setTesto(a, dip::DIP_LIVELLO, "4");
        pds::setIntero(a, dip::DIP_TABELLA_INFORTUNI, INAIL);
        // Starts blank, so the sector and band found there after the load can only have come from
        // the load itself.
        pds::recordVuoto(ab::tracciato, ctx_->datiNuovoConguaglio);
    }

    // Creates the archive anew and then adds the records in the order given, so a test can call it
    // again to replace what SetUp wrote. At least one record is needed, since the pointer list
    // cannot be deduced from an empty pack. A failed assertion leaves only this function, not its
    // caller.
    template <class... R>
    void scrivi(const char* archivio, const R&... record) {
        const std::string percorso = std::string("/usr/pag/base/") + archivio;
        testing::creaArchivio(archivio, percorso);
        for (const pds::Record* r : {&record...})
            ASSERT_EQ(testing::aggiungiRecord(percorso, r->immagine()), 0) << archivio;
    }

    static pds::Record qualifica() {
        namespace tq = pds::tabqu;
        pds::Record q(tq::tracciato);
        pds::setTesto(q.dati(), tq::TQ_TIPO, "2");
        pds::setIntero(q.dati(), tq::TQ_CODICE, QUALIFICA);
        pds::setTesto(q.dati(), tq::TQ_DESCRIZIONE, "IMPIEGATO");
        pds::setTesto(q.dati(), tq::TQ_70, "I1");
        pds::setDec(q.dati(), tq::TQ_RIFERIMENTO_PRIMO, dec("9.19"));
        pds::setTesto(q.dati(), tq::TQ_TIPO_CONTRIBUZIONE_BUSTA, "00");
        pds::setIntero(q.dati(), tq::TQ_SETTORE, 12);
        pds::setIntero(q.dati(), tq::TQ_FASCIA, 2);
        return q;
    }
    // The kind decides which relief item the 30 ends up in: "45  " gives the second and "12  " the
    // first. It is padded with blanks to four characters.
    static pds::Record sgravio(const char* tipo) {
        namespace sg = pds::sgravi;
        pds::Record s(sg::tracciato);
        pds::setTesto(s.dati(), sg::SG_TIPO, "A");
        pds::setIntero(s.dati(), sg::SG_CHIAVE, SGRAVIO);
        pds::setTesto(s.dati(), sg::SG_CODICE, tipo);
        pds::setDec(s.dati(), sg::SG_ALIQUOTA, dec("30"));
        return s;
    }
    static pds::Record aliquote(char tipo) {
        namespace tb = pds::tabae;
        pds::Record r(tb::tracciato);
        pds::setLettera(r.dati(), tb::TB_TIPO, tipo);
        pds::setIntero(r.dati(), tb::TB_SETTORE, SETTORE);
        if (tipo == 'A') {
            pds::setDec(r.dati(), tb::TB_ALIQUOTA_ENTE, dec("23.81"), 0);
            pds::setDec(r.dati(), tb::TB_ALIQUOTA_LAVORATORE, dec("9.19"), 0);
        } else {
            // The last argument is the item within the record: item 1 here is what the test reads
            // back as aliquote[1], and the solidarity code goes into the same item.
            pds::setDec(r.dati(), tb::TB_IMPORTI_B[0], dec("1.61"), 1);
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
    static pds::Record tabellaGenerale() {
        namespace te = pds::tabe;
        pds::Record r(te::tracciato);
        pds::setTesto(r.dati(), te::TE_TIPO, "6");
        // Together with the type this forms the key <6 1> that the load names in its message when
        // the record is absent.
        pds::setIntero(r.dati(), te::TE_NUMERO, 1);
        pds::setDec(r.dati(), te::TE_ALIQUOTA_GENERALE, dec("0.30"));
        return r;
    }

    // Declared before the context so that it is destroyed after it, and the files outlive whatever
    // the context still holds.
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(TabelleBase, IlCaricamentoCompletoDelPeriodo) {
    testing::PromptScriptato prompt;
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    const TabellePeriodo& t = ctx_->tabelle;
    EXPECT_EQ(std::string(t.descrizioneQualifica, 9), "IMPIEGATO");
    EXPECT_EQ(std::string(t.codiceRetribuzioneQualifica, 2), "I1");
    EXPECT_EQ(decimale(t.aliquotaQualifica), "9.19");
    // A relief of kind "45" fills the second relief item.
    EXPECT_EQ(decimale(t.aliquotaSgravio[0]), "0.00");
    EXPECT_EQ(decimale(t.aliquotaSgravio[1]), "30.00");
    EXPECT_EQ(decimale(t.enti[0].quotaLavoratore), "9.19");
    EXPECT_EQ(decimale(t.enti[0].aliquota), "23.81");
    EXPECT_EQ(decimale(t.aliquote[1].importi[0]), "1.61");
    EXPECT_EQ(t.aliquote[1].codiceSolidarieta, SOLIDARIETA);
    // Reached in two steps: the B record gives code 3, and the solidarity record with that code
    // gives 0.45.
    EXPECT_EQ(decimale(t.aliquote[1].aliquotaSolidarieta), "0.45");
    EXPECT_EQ(t.tipoContratto, '1');
    EXPECT_EQ(std::string(t.descrizioneContratto, 19), "COMMERCIO TERZIARIO");
    EXPECT_EQ(t.codiceCausaleGiornoInfortunio, 345);
    EXPECT_EQ(t.opzioneGiornoInfortunio, 'S');
    EXPECT_EQ(decimale(t.aliquotaTabellaGenerale), "0.30");
    // A new payslip takes sector, band and contribution type from the qualification.
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, ab::AB_SETTORE), 12);
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, ab::AB_FASCIA), 2);
    EXPECT_EQ(std::string(t.tipoContribuzione, 2), "00");
}

TEST_F(TabelleBase, UnSgravioDiAltroTipoVaAllaPrimaVoceELAliquotaPropriaVince) {
    scrivi("sgravi", sgravio("12  "));
    // The relief record still says 30, so 25.00 in the first item shows that the employee's own
    // rate takes precedence.
    pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ALIQUOTA_SGRAVIO, dec("25"));
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    EXPECT_EQ(decimale(ctx_->tabelle.aliquotaSgravio[0]), "25.00");
    EXPECT_EQ(decimale(ctx_->tabelle.aliquotaSgravio[1]), "0.00");
}

TEST_F(TabelleBase, SenzaQualificaIlMessaggioEIlCaricamentoProsegue) {
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_QUALIFICA, 0);
    // Filled with a visible character so that the blanks checked later prove the load cleared the
    // field rather than left it untouched.
    std::memset(ctx_->tabelle.descrizioneQualifica, 'x', sizeof ctx_->tabelle.descrizioneQualifica);
    testing::PromptScriptato prompt;
    // The byte e8 is the accented e in a single-byte Western code page; the space after it ends
    // the hex escape.
    prompt.atteso(base::GenereMessaggio::Avviso, "Non \xe8 stata inserita la qualifica");
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());
    const TabellePeriodo& t = ctx_->tabelle;
    EXPECT_EQ(std::string(t.descrizioneQualifica, 20), std::string(20, ' '));
    EXPECT_EQ(decimale(t.aliquotaQualifica), "0.00");
    EXPECT_EQ(decimale(t.aliquotaSgravio[1]), "0.00");  // the relief goes with the qualification
    EXPECT_EQ(decimale(t.enti[0].quotaLavoratore), "9.19");  // the load went on
    EXPECT_EQ(decimale(t.aliquotaTabellaGenerale), "0.30");
}

TEST_F(TabelleBase, UnaTabellaIlleggibileFermaIlCaricamentoETieneQuelloLetto) {
    // Both the data and the index file go, so the contract table cannot be read although the
    // employee still refers to it.
    fs::remove(radice_.dati() + "/pag/base/tabco.dat");
    fs::remove(radice_.dati() + "/pag/base/tabco.idx");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in lettura archivio : /usr/pag/base/tabco");
    EXPECT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), -1);
    EXPECT_TRUE(prompt.esaurito());
    const TabellePeriodo& t = ctx_->tabelle;
    // The order of the load shows here: qualification and rates come before the contract and keep
    // their values, while the contract, INAIL and general-table fields stay at their blank or zero
    // state.
    EXPECT_EQ(decimale(t.aliquotaQualifica), "9.19");
    EXPECT_EQ(decimale(t.enti[0].quotaLavoratore), "9.19");
    EXPECT_EQ(t.tipoContratto, ' ');
    EXPECT_EQ(t.codiceCausaleGiornoInfortunio, 0);
    EXPECT_EQ(decimale(t.aliquotaTabellaGenerale), "0.00");
}

TEST_F(TabelleBase, ArchiviMancantiORovinatiEDatiNonAncoraCalcolatiRifiutanoLaBusta) {
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas capture nothing and get the
        // fixture as an argument.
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
             // The archive is released before its file is overwritten, and the SQLite side files
             // are removed as well, since a leftover write-ahead log could still supply valid
             // pages.
             isam::rilasciaArchivio("/usr/pag/base/tabqu");
             const std::string dat = f.radice_.dati() + "/pag/base/tabqu.dat";
             fs::remove(dat + "-wal");
             fs::remove(dat + "-shm");
             std::ofstream(dat, std::ios::trunc) << "rotto";
         },
         "in lettura archivio : /usr/pag/base/tabqu"},
        {"tabella generale senza record", [](TabelleBase& f) { f.scrivi("tabe", f.qualifica()); },
         "Tabella generale <6 1> non presente"},
        {"cassa edile",
         [](TabelleBase& f) { pds::setIntero(f.ctx_.busta(), pds::buste::BU_110, 5); },
         "Cassa Edile: il calcolo della busta non e' ancora disponibile"},
        {"tabella dei fondi illeggibile",
         [](TabelleBase& f) {
             // SetUp creates no fund archive, so setting these codes is enough to send the load to
             // a table it cannot read.
             pds::setIntero(f.ctx_->anagraficaDipendente, dip::DIP_CODICE_FONDO, 1);
             pds::setIntero(f.ctx_->anagraficaDipendente, dip::DIP_SOTTOCODICE_FONDO, 1);
         },
         "in lettura archivio : /usr/pag/base/fondo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Run again for each case to rebuild the archives the previous case removed or damaged and
        // to reset the employee record.
        SetUp();
        c.prepara(*this);
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), -1);
        EXPECT_TRUE(prompt.esaurito());
        // SetUp does not touch the payslip record, so without this the fund case would start with
        // the 5 of the building-fund case still in place.
        pds::setIntero(ctx_.busta(), pds::buste::BU_110, 0);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_FONDO, 0);
    }
}

}  // namespace
}  // namespace kal::payslip
