// The managers' fund NEGRI at the start of a calculation: the host is asked only for a manager of
// 2014 or later whose rate table lists the fund and whose own pension fund exists; a refusal
// stops the calculation, a confirmation reads the master again.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/fondi/fondo_negri.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tb = pds::tabae;
using testing::dec;

// Sector and fund code tie the fixtures together: the master in the context, the rate table and
// the fund record must carry the same values for the question to be asked.
constexpr int SETTORE = 7;
constexpr int FONDO = 41;

// Shared by the free function below and the tests, so SetUp puts both back to 1 and 0 before each
// test.
int rispostaHost = 1;
int chiamateFondo = 0;
// Stands in for the host. Only action 30 is counted, since it is the one the tests take as the
// fund question; any other action gets the same answer uncounted.
int32_t host(char*, int32_t azione) {
    if (azione == 30) ++chiamateFondo;
    return rispostaHost;
}
constexpr int DIPENDENTE = 12;

// The master of the employee as the archive holds it for 2024, with the host's change: no sector.
void anagraficaInArchivio() {
    // The surname RILETTO exists only in this archived copy, so finding it in the context later
    // proves that the master was read again. The fund code and subcode match those SetUp puts in
    // the context.
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    char r[DIMENSIONE_RECORD] = {};
    pds::recordVuoto(dip::tracciato, r);
    pds::setIntero(r, dip::DIP_CODICE_FONDO, FONDO);
    pds::setIntero(r, dip::DIP_SOTTOCODICE_FONDO, 2);
    pds::setTesto(r, dip::DIP_COGNOME, "RILETTO");
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(r, 2024, DIPENDENTE, 3, 0), 0);
}

// Builds a table record with two deduction rows: FASI with 101.50 in row 0 and the given fund name
// in row 1. The fund under test is thus never the first row, and a search that stopped there would
// miss it.
pds::Record tabellaDirigenti(const char* nomeFondo) {
    pds::Record r(tb::tracciato);
    pds::setLettera(r.dati(), tb::TB_TIPO, 'B');
    pds::setIntero(r.dati(), tb::TB_SETTORE, SETTORE);
    pds::setTesto(r.dati(), tb::TB_B_DESCRIZIONE_RITENUTA, "FASI", 0);
    pds::setDec(r.dati(), tb::TB_IMPORTI_B[3], dec("101.50"), 0);
    pds::setTesto(r.dati(), tb::TB_B_DESCRIZIONE_RITENUTA, nomeFondo, 1);
    pds::setDec(r.dati(), tb::TB_IMPORTI_B[2], dec("1"), 1);
    return r;
}

// Sets up a case in which the question is due, apart from the year, which each test writes itself.
// The tests then change one condition at a time.
class FondoNegri : public ::testing::Test {
  public:
    void SetUp() override {
        // Comes first because the archives created next are addressed by /usr/pag paths under the
        // temporary root.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        anagraficaInArchivio();
        scrivi("tabae", tabellaDirigenti("Fondo M. Negri"));
        pds::Record f(pds::fondo::tracciato);
        pds::setTesto(f.dati(), pds::fondo::FO_TIPO, "S");
        pds::setIntero(f.dati(), pds::fondo::FO_CODICE, FONDO);
        pds::setIntero(f.dati(), pds::fondo::FO_SOTTOCODICE, 2);
        scrivi("fondo", f);
        char* a = ctx_->anagraficaDipendente;
        // Starts from an empty record, so the context has no surname until the master is read
        // again.
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_SETTORE, SETTORE);
        pds::setIntero(a, dip::DIP_CODICE_FONDO, FONDO);
        pds::setIntero(a, dip::DIP_SOTTOCODICE_FONDO, 2);
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "D1", 2);
        rispostaHost = 1;
        chiamateFondo = 0;
        // The handle is registered on the address of this member, not of a local, so the pointer
        // stays valid until TearDown releases the handle.
        callback_ = &host;
        handle_ = core::registraHandle(&callback_);
        ctx_->callbackHost = handle_;
    }
    void TearDown() override {
        core::rilasciaHandle(handle_);
        env::impostaCartellaCorrente("");
    }
    // Also called inside the loop of the first test to replace the table: the PREVINDAI case
    // counts on the earlier record naming the fund no longer being found.
    void scrivi(const char* archivio, const pds::Record& r) {
        const std::string percorso = std::string("/usr/pag/base/") + archivio;
        testing::creaArchivio(archivio, percorso);
        ASSERT_EQ(testing::aggiungiRecord(percorso, r.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    BustaHostCallback callback_ = nullptr;
    uint32_t handle_ = 0;
};

// The first case meets every condition and each of the others breaks just one: year, qualification
// code, fund code 0, fund 99 with no record, or table name.
TEST_F(FondoNegri, LaDomandaSoloAlDirigenteDelFondoDal2014) {
    struct Caso {
        const char* nome;
        int anno;
        const char* codice;
        int fondo;
        const char* tabella;
        int domande;
    } casi[] = {
        {"dirigente 2024", 2024, "D1", FONDO, "Fondo M. Negri", 1},
        {"anno 2013", 2013, "D1", FONDO, "Fondo M. Negri", 0},
        {"impiegato", 2024, "I1", FONDO, "Fondo M. Negri", 0},
        {"senza fondo proprio", 2024, "D1", 0, "Fondo M. Negri", 0},
        {"fondo proprio assente", 2024, "D1", 99, "Fondo M. Negri", 0},
        {"altro fondo", 2024, "D1", FONDO, "PREVINDAI", 0},
    };
    for (const Caso& c : casi) {
        scrivi("tabae", tabellaDirigenti(c.tabella));
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, c.anno);
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, c.codice, 2);
        // Restored on every pass because a confirmed question reloads the master from the archive,
        // which has no sector. After the first case it would stay 0, and the later cases could
        // give 0 questions for the wrong reason.
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_SETTORE, SETTORE);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_FONDO, c.fondo);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_SOTTOCODICE_FONDO, 2);
        chiamateFondo = 0;
        // The result is 0 both when nothing is asked and when the host confirms, so only the
        // counter tells the two apart.
        EXPECT_EQ(fnControllaFondoNegri(ctx_.get(), nullptr), 0) << c.nome;
        EXPECT_EQ(chiamateFondo, c.domande) << c.nome;
    }
}

TEST_F(FondoNegri, IlRifiutoFermaLaConfermaRileggeLAnagrafica) {
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
    rispostaHost = 0;
    // Answer 0 from the host turns into result 1, which stops the calculation.
    EXPECT_EQ(fnControllaFondoNegri(ctx_.get(), nullptr), 1);
    // A refusal leaves the master of the context as it was.
    EXPECT_NE(pds::testo(ctx_->anagraficaDipendente, dip::DIP_COGNOME).substr(0, 7), "RILETTO");
    rispostaHost = 1;
    // Sector 7 before the call makes the last check meaningful: it can become 0 only through the
    // archived master.
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_SETTORE, SETTORE);
    EXPECT_EQ(fnControllaFondoNegri(ctx_.get(), nullptr), 0);
    EXPECT_EQ(pds::testo(ctx_->anagraficaDipendente, dip::DIP_COGNOME).substr(0, 7), "RILETTO");
    // The master read again is the one in the context: the host's change is not overwritten.
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_SETTORE), 0);
}

}  // namespace
}  // namespace kal::payslip
