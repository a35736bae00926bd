// The additional CIG contribution: the events' index by payment period, the figurative events,
// the DM10 codes and the detail archives cigcongd and cigcongq.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/codice_contributo_addizionale.hpp"
#include "filing_engine/cig/dettaglio_contributo_addizionale.hpp"
#include "filing_engine/cig/evento_figurativo.hpp"
#include "filing_engine/cig/indice_evcig.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/cigcongq.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace ec = pds::evcig;
namespace cd = pds::cigcongd;
namespace cq = pds::cigcongq;
using core::Dec;

using testing::dec;

// An event of the company: year, month, position number, event number and kind.
std::string evento(int tipo, int anno = 2024, int mese = 3, int numero = 1, int posizione = 1) {
    // The buffer takes its length from the layout and recordVuoto puts the empty values in it, so
    // a test sets only the fields its case depends on. The defaults give event 1 of position 1 in
    // March 2024.
    std::string e(ec::tracciato.lunghezza, '\0');
    pds::recordVuoto(ec::tracciato, e.data());
    pds::setIntero(e.data(), ec::EC_ANNO, anno);
    pds::setIntero(e.data(), ec::EC_MESE, mese);
    pds::setIntero(e.data(), ec::EC_POSIZIONE, posizione);
    pds::setIntero(e.data(), ec::EC_EVENTO, numero);
    pds::setIntero(e.data(), ec::EC_TIPO, tipo);
    return e;
}

// Writes the text's bytes at the field (occurrence `ripetizione`), the rest left as it is.
void imposta(std::string& r, const pds::Campo& campo, const std::string& testo,
             int ripetizione = 0) {
    // A failed ASSERT leaves only this helper: the text is then not written, the test is marked as
    // failed, and the caller still goes on.
    ASSERT_LE(testo.size(), std::size_t{campo.lunghezza}) << campo.nome;
    // Only the text's own bytes are copied, with no padding and no terminator. A shorter text
    // keeps the old tail of the field, so the record must already be blank or empty there.
    std::memcpy(pds::posto(r, campo, ripetizione), testo.data(), testo.size());
}

// ---- key 2 of the events -------------------------------------------------------------------

class IndiceEventiCig : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};
    const std::string percorso = "/usr/pag/0001/evcig";
    void SetUp() override { radice.cartellaDati("/usr/pag/0001"); }

    // Builds the archive with only the first `numero` keys of the layout. Keys are selected from
    // 0, so 2 leaves out key 2, the one by payment period, and 3 gives the complete archive.
    void creaConChiavi(int numero) {
        const auto chiavi = pds::descrizioniChiavi(ec::tracciato);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), ec::tracciato.lunghezza, 0, chiavi.data(),
                                  numero, 'C'),
                  0);
    }
};

// The event belongs to March 2024 but its payment period, EC_ANNO_3 and EC_MESE_3, is April 2024.
// Reading it by April therefore proves that the new key uses the payment period and not the
// event's month.
TEST_F(IndiceEventiCig, ChiaveMancanteAggiuntaEArchivioRiaperto) {
    creaConChiavi(2);
    std::string e = evento(1);
    pds::setIntero(e.data(), ec::EC_ANNO_3, 2024);
    pds::setIntero(e.data(), ec::EC_MESE_3, 4);
    ASSERT_EQ(testing::aggiungiRecord(percorso, e), 0);

    // The open archive is held in an optional passed by reference, because the check may have to
    // close it and open it again. After the call the caller must go on with what the optional then
    // holds, not with a handle noted earlier.
    std::optional<isam::ArchivioAperto> evcig;
    evcig.emplace(percorso, 'u', 'm');
    // Shows that key 2 is really missing before the call, otherwise the test would pass without
    // anything being added.
    ASSERT_NE(evcig->selezionaChiave(2), 0);
    EXPECT_EQ(fnVerificaIndiceEvCig(evcig, percorso), 0);
    ASSERT_TRUE(evcig.has_value() && *evcig);
    // The reopened archive reads the existing event by the payment period.
    ASSERT_EQ(evcig->selezionaChiave(2), 0);
    // The search buffer holds nothing but the two key fields. A successful read fills it with the
    // whole record, and comparing that with `e` shows that adding the key left the stored event
    // unchanged.
    std::vector<char> r(e.size(), '\0');
    pds::setIntero(r.data(), ec::EC_ANNO_3, 2024);
    pds::setIntero(r.data(), ec::EC_MESE_3, 4);
    ASSERT_EQ(evcig->leggiDaChiave(r), 0);
    EXPECT_EQ(std::string(r.data(), r.size()), e);
    // A second check finds the key at once.
    EXPECT_EQ(fnVerificaIndiceEvCig(evcig, percorso), 0);
}

// With all three keys present nothing has to be rebuilt, and the unchanged handle shows that the
// archive was not closed and opened again.
TEST_F(IndiceEventiCig, ArchivioCompletoNonToccato) {
    creaConChiavi(3);
    std::optional<isam::ArchivioAperto> evcig;
    evcig.emplace(percorso, 'u', 'm');
    const int prima = evcig->handle();
    EXPECT_EQ(fnVerificaIndiceEvCig(evcig, percorso), 0);
    EXPECT_EQ(evcig->handle(), prima);
}

// Failure returns 1, where the other two tests get 0 for a key added or already there. `altro` has
// to stay open until the call is over, since its destructor would release the archive.
TEST_F(IndiceEventiCig, ArchivioTenutoAltroveSegnalato) {
    creaConChiavi(2);
    // Another handle keeps the archive: it cannot be held exclusively.
    isam::ArchivioAperto altro(percorso, 'r', 'm');
    std::optional<isam::ArchivioAperto> evcig;
    evcig.emplace(percorso, 'u', 'm');
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Errore in aggiunta nuova chiave: evcig");
    EXPECT_EQ(fnVerificaIndiceEvCig(evcig, percorso), 1);
    EXPECT_TRUE(prompt.esaurito());
}

// ---- figurative events ---------------------------------------------------------------------

struct CasoFigurativo {
    // Kind, year and month go to the event through evento(); the next two members fill
    // EC_PROROGA_FONDO and EC_TIPO_CONTRIBUZIONE, and `valido` is the expected result.
    int tipo;
    int anno;
    int mese;
    char proroga;
    const char* tipoContribuzione;
    int valido;
};

class EventoFigurativo : public ::testing::TestWithParam<CasoFigurativo> {};

TEST_P(EventoFigurativo, Validita) {
    const CasoFigurativo& c = GetParam();
    std::string e = evento(c.tipo, c.anno, c.mese);
    pds::setLettera(e, ec::EC_PROROGA_FONDO, c.proroga);
    imposta(e, ec::EC_TIPO_CONTRIBUZIONE, c.tipoContribuzione);
    EXPECT_EQ(fnIsEventoFigurativoValido(e.data()), c.valido);
}

// Neighbouring rows differ in one value, to show what decides. Kind 8 without 'S' gives 0 and with
// 'S' gives 1. In April 2020 the same event with a blank contribution type falls back to 0, type
// 54 brings it to 1 again, and so does moving it to June. Kind 7 in April 2020 still gives 1, so
// that exclusion does not reach it.
INSTANTIATE_TEST_SUITE_P(
    Tipi, EventoFigurativo,
    ::testing::Values(
        CasoFigurativo{1, 2024, 3, ' ', "  ", 1}, CasoFigurativo{6, 2024, 3, ' ', "  ", 0},
        CasoFigurativo{7, 2024, 3, 'S', "  ", 1}, CasoFigurativo{8, 2024, 3, ' ', "  ", 0},
        CasoFigurativo{8, 2024, 3, 'S', "  ", 1},
        // March to May 2020 without a contribution type is not counted.
        CasoFigurativo{8, 2020, 4, 'S', "  ", 0}, CasoFigurativo{8, 2020, 4, 'S', "54", 1},
        CasoFigurativo{8, 2020, 6, 'S', "  ", 1}, CasoFigurativo{7, 2020, 4, 'S', "  ", 1}));

// ---- DM10 codes ----------------------------------------------------------------------------

struct CasoCodice {
    const char* nome;
    int tipo;
    // Goes into EC_SISTEMA_MARZO_2017. The rows use 'X' for an authorised event and a blank for
    // one that is not.
    char autorizzato;   // 265
    // Goes into EC_PAGAMENTO_DIRETTO. Only 'S' selects the first group of codes: for an authorised
    // ordinary event 'S' gives T359, while 'N' gives T343.
    char informazione;  // 257
    const char* tipoContribuzione;
    // This flag and the next fill EC_CODICI_ALTERNATIVI and EC_799, which choose among the codes
    // of the extraordinary kinds.
    char flag798;
    char flag799;
    int sottotipo;
    char flagAzienda387;
    // Goes into TC_TIPO_PAGA of the contract record; '3' is the value that turns the ordinary code
    // T258 into the building one, T262.
    char carattereContratto111;
    // Four blanks stand for no code at all, and the test then also expects the function to return
    // 0.
    const char* atteso;
};

// Each code of the table named by its own offset.
std::string tabeDiProva() {
    namespace te = pds::tabe;
    // Each entry pairs a field with the occurrence to fill. Only TE_DEROGA_SOTTOTIPO is repeated,
    // with occurrences 0 to 3, one for each subtype code.
    const std::pair<const pds::Campo*, int> codici[] = {{&te::TE_RECUPERO_ORDINARIA, 0},
                                                        {&te::TE_RECUPERO_ORDINARIA_EDILIZIA, 0},
                                                        {&te::TE_RECUPERO_STRAORDINARIA, 0},
                                                        {&te::TE_DEROGA_SOTTOTIPO, 0},
                                                        {&te::TE_DEROGA_SOTTOTIPO, 1},
                                                        {&te::TE_DEROGA_SOTTOTIPO, 2},
                                                        {&te::TE_DEROGA_SOTTOTIPO, 3},
                                                        {&te::TE_DEROGA, 0},
                                                        {&te::TE_ORDINARIA_AUTORIZZATA, 0},
                                                        {&te::TE_STRAORDINARIA_AUTORIZZATA, 0},
                                                        {&te::TE_ORDINARIA, 0},
                                                        {&te::TE_DEROGA_AUTORIZZATA, 0},
                                                        {&te::TE_STRAORDINARIA_798, 0},
                                                        {&te::TE_STRAORDINARIA_AUTORIZZATA_798, 0},
                                                        {&te::TE_STRAORDINARIA_799, 0},
                                                        {&te::TE_DEROGA_AUTORIZZATA_822000, 0}};
    // Every code is "T" followed by its offset, so the result tells which field was read: "T359"
    // can only come from offset 359. The offsets must keep three digits, because a code is four
    // characters long. Codes that do not begin with T come from somewhere else than this table.
    std::string t(2048, ' ');
    for (const auto& [campo, k] : codici)
        imposta(t, *campo, "T" + std::to_string(campo->offsetDi(k)), k);
    return t;
}

class CodiceContributoCig : public ::testing::TestWithParam<CasoCodice> {};

// Builds the four records the function reads, namely event, company, code table and contract, from
// one row of the table, then checks the code and the return value together.
TEST_P(CodiceContributoCig, PerTipoEvento) {
    const CasoCodice& c = GetParam();
    std::string e = evento(c.tipo);
    pds::setLettera(e, ec::EC_SISTEMA_MARZO_2017, c.autorizzato);
    pds::setLettera(e, ec::EC_PAGAMENTO_DIRETTO, c.informazione);
    imposta(e, ec::EC_TIPO_CONTRIBUZIONE, c.tipoContribuzione);
    pds::setLettera(e, ec::EC_CODICI_ALTERNATIVI, c.flag798);
    pds::setLettera(e, ec::EC_799, c.flag799);
    pds::setIntero(e.data(), ec::EC_SOTTOTIPO, c.sottotipo);
    // Present in every case but expected only by the row "straordinaria 00", which shows that
    // contribution type 00 takes the code written on the event itself. In all other rows it must
    // be ignored.
    imposta(e, ec::EC_CODICE_DM10, "Z858");
    // Company and contract are blank except for the one character the case sets, so no other flag
    // can influence the choice.
    std::string azienda(2048, ' ');
    *pds::posto(azienda.data(), pds::ditte::DT_CIGS_CODICI_PROPRI) = c.flagAzienda387;
    std::string contratto(512, ' ');
    *pds::posto(contratto.data(), pds::tabco::TC_TIPO_PAGA) = c.carattereContratto111;
    const std::string tabe = tabeDiProva();
    // Exactly four characters and no terminator, which is why the result is compared through a
    // string built with an explicit length.
    char codice[4];
    const int esito = fnCodiceContributoAddizionaleCig(e.data(), azienda.data(), tabe.data(),
                                                       contratto.data(), codice);
    EXPECT_EQ(std::string(codice, 4), c.atteso) << c.nome;
    // The return value says whether a code was found. With no code the buffer must hold four
    // blanks, not bytes left from before.
    EXPECT_EQ(esito, std::string(c.atteso) == "    " ? 0 : 1) << c.nome;
}

// Read the rows in groups by kind. Kind 2 with type 55 gives E608, or E611 when the company flag
// is 'S'; kind 11 with the same flags stays at T266. Without 'S' in the direct payment field an
// authorised event ignores flag 799 and gives T355, while an unauthorised one still follows it to
// T407. For the unauthorised derogation subtype 2 gives T278, and subtype 4, beyond the last
// occurrence, gives no code.
INSTANTIATE_TEST_SUITE_P(
    Tabella, CodiceContributoCig,
    ::testing::Values(
        CasoCodice{"ordinaria 54", 1, 'X', 'S', "54", ' ', ' ', 0, ' ', ' ', "E610"},
        CasoCodice{"ordinaria", 1, 'X', 'S', "  ", ' ', ' ', 0, ' ', ' ', "T359"},
        CasoCodice{"ordinaria senza voce", 1, 'X', 'N', "  ", ' ', ' ', 0, ' ', ' ', "T343"},
        CasoCodice{"ordinaria non autorizzata", 1, ' ', 'S', "  ", ' ', ' ', 0, ' ', ' ', "T258"},
        CasoCodice{"ordinaria edilizia", 1, ' ', ' ', "  ", ' ', ' ', 0, ' ', '3', "T262"},
        CasoCodice{"straordinaria E611", 2, 'X', 'S', "55", ' ', ' ', 0, 'S', ' ', "E611"},
        CasoCodice{"straordinaria 55", 2, 'X', 'S', "55", ' ', ' ', 0, ' ', ' ', "E608"},
        CasoCodice{"straordinaria 53", 2, 'X', 'S', "53", ' ', ' ', 0, ' ', ' ', "E609"},
        CasoCodice{"straordinaria 51", 2, 'X', 'S', "51", ' ', ' ', 0, ' ', ' ', "E612"},
        CasoCodice{"straordinaria 00", 2, 'X', 'S', "00", ' ', ' ', 0, ' ', ' ', "Z858"},
        CasoCodice{"straordinaria 798", 2, 'X', 'S', "  ", 'S', ' ', 0, ' ', ' ', "T387"},
        CasoCodice{"straordinaria 799", 2, 'X', 'S', "  ", ' ', 'S', 0, ' ', ' ', "T407"},
        CasoCodice{"straordinaria", 2, 'X', 'S', "  ", ' ', ' ', 0, ' ', ' ', "T266"},
        // Kind 11 never takes the codes by contribution type.
        CasoCodice{"solidarieta 55", 11, 'X', 'S', "55", ' ', ' ', 0, 'S', ' ', "T266"},
        CasoCodice{"straordinaria senza voce 798", 2, 'X', ' ', "  ", 'S', ' ', 0, ' ', ' ',
                   "T399"},
        CasoCodice{"straordinaria senza voce", 11, 'X', ' ', "  ", ' ', 'S', 0, ' ', ' ', "T355"},
        CasoCodice{"straordinaria non autorizzata", 2, ' ', 'S', "  ", ' ', 'S', 0, ' ', ' ',
                   "T407"},
        CasoCodice{"deroga 94", 5, 'X', 'S', "94", ' ', ' ', 0, ' ', ' ', "E602"},
        CasoCodice{"deroga", 5, 'X', 'S', "  ", ' ', ' ', 0, ' ', ' ', "T286"},
        CasoCodice{"deroga senza voce", 5, 'X', ' ', "  ", ' ', ' ', 0, ' ', ' ', "T383"},
        CasoCodice{"deroga non autorizzata 2", 5, ' ', ' ', "  ", ' ', ' ', 2, ' ', ' ', "T278"},
        CasoCodice{"deroga sottotipo fuori", 5, ' ', ' ', "  ", ' ', ' ', 4, ' ', ' ', "    "},
        CasoCodice{"figurativa", 6, 'X', 'S', "  ", ' ', ' ', 0, ' ', ' ', "    "}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "deroga 94"
        // becomes "deroga_94". The names must also stay different from each other, or the suite
        // cannot be registered.
        std::string n = info.param.nome;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// One event is changed step by step, so each expectation depends on the flags set before it. The
// fund's codes F238, F242 and M393 sit in different fields, which makes the field chosen visible.
TEST(CodiceContributoFondo, SoloAutorizzatiConVoce) {
    std::string fondo(2048, ' ');
    imposta(fondo, pds::fonsol::FS_CODICE_ADDIZIONALE_ORDINARIO, "F238");
    imposta(fondo, pds::fonsol::FS_CODICE_ADDIZIONALE_SOLIDARIETA, "F242");
    imposta(fondo, pds::fonsol::FS_CODICE_ADDIZIONALE_ORDINARIO_2022, "M393");
    char codice[4];
    std::string e = evento(9);
    pds::setLettera(e, ec::EC_SISTEMA_MARZO_2017, 'X');
    // Authorised but without 'S' in the direct payment field: no code yet. The next line adds the
    // 'S' and the same event gives F238.
    EXPECT_EQ(fnCodiceContributoAddizionaleFondo(e.data(), fondo.data(), codice), 0);
    pds::setLettera(e, ec::EC_PAGAMENTO_DIRETTO, 'S');
    EXPECT_EQ(fnCodiceContributoAddizionaleFondo(e.data(), fondo.data(), codice), 1);
    EXPECT_EQ(std::string(codice, 4), "F238");
    pds::setIntero(e.data(), ec::EC_TIPO, 13);
    fnCodiceContributoAddizionaleFondo(e.data(), fondo.data(), codice);
    EXPECT_EQ(std::string(codice, 4), "F242");
    // The event is still of kind 13, so contribution type 16 comes before the kind: the result is
    // A107, which is not in the fund's record, in place of F242.
    imposta(e, ec::EC_TIPO_CONTRIBUZIONE, "16");
    fnCodiceContributoAddizionaleFondo(e.data(), fondo.data(), codice);
    EXPECT_EQ(std::string(codice, 4), "A107");
    // Under the single 2022 ceiling the fund's second code.
    e = evento(9);
    // The event has just been rebuilt, so both flags have to be set again; without them the
    // function would return 0 as in the first step.
    pds::setLettera(e, ec::EC_SISTEMA_MARZO_2017, 'X');
    pds::setLettera(e, ec::EC_PAGAMENTO_DIRETTO, 'S');
    pds::setLettera(e, ec::EC_MASSIMALE_2022, 'S');
    // The ceiling flag is paired with an effective start of 1 March 2022. Kind 9 with otherwise
    // the same flags as before now moves from F238 to M393.
    pds::setData(e.data(), ec::EC_INIZIO_EFFETTIVO, core::numeroGiorno(2022, 3, 1));
    fnCodiceContributoAddizionaleFondo(e.data(), fondo.data(), codice);
    EXPECT_EQ(std::string(codice, 4), "M393");
    // Kind 1 is not an event of the fund: the result is 0 although every flag is still set.
    pds::setIntero(e.data(), ec::EC_TIPO, 1);
    EXPECT_EQ(fnCodiceContributoAddizionaleFondo(e.data(), fondo.data(), codice), 0);
}

// ---- detail archives -----------------------------------------------------------------------

class DettaglioContributo : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};
    std::string mtele;

    // Every test starts with both detail archives empty. The folder has to exist before the
    // archives are created in it. The worker record is for April 2024, one month after the March
    // events, so that the two months cannot be confused.
    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        testing::creaArchivio("cigcongd", "/usr/lav/0001/cigcongd");
        testing::creaArchivio("cigcongq", "/usr/lav/0001/cigcongq");
        mtele = prova::recordTele("mtele", "DC", 2024, 4, "1234567890", "RSSMRA80A01H501U");
        imposta(mtele, pds::mtele::MT_COGNOME, "ROSSI");
        imposta(mtele, pds::mtele::MT_NOME, "MARIO");
    }

    // An event of March with its authorisation in EC_DESCRIZIONE, belonging to employee 7. The
    // authorisation is passed already padded with blanks, because imposta does not pad and the
    // tests compare the whole field.
    static std::string autorizzato(int numero, const char* autorizzazione) {
        std::string e = evento(1, 2024, 3, numero);
        imposta(e, ec::EC_DESCRIZIONE, autorizzazione);
        pds::setIntero(e.data(), ec::EC_DIPENDENTE, 7);
        return e;
    }
};

// Two writes for the same worker, authorisation and event month must end in one record. Lost pay
// becomes 1000 + 200 = 1200, the contribution 45 + 12 = 57 and the hours 4000 + 800 = 4800.
TEST_F(DettaglioContributo, RecordDelLavoratoreAccumulato) {
    const std::string e = autorizzato(1, "AUT-1          ");
    std::vector<char> r(LUNGHEZZA_RECORD_CIGCONG);
    // The same buffer serves both payslips, so it is cleared before each filling and nothing from
    // the first can be added a second time.
    sbAzzeraRecordCigCongD(r.data());
    sbImpostaRecordCigCongD(r.data(), mtele.data(), e.data(), dec("1000"), dec("4.5"), dec("45"));
    // Hours and pay are not arguments of sbImpostaRecordCigCongD, so the caller sets them between
    // filling the record and writing it.
    pds::setDec(r.data(), cd::CCD_ORE_CIG, dec("4000"));
    pds::setDec(r.data(), cd::CCD_RETRIBUZIONI, dec("2000"));
    ASSERT_EQ(fnScriviCigCongD(prova::AZIENDA, r.data()), 0);
    // A second payslip of the same authorisation adds to the worker's record.
    sbAzzeraRecordCigCongD(r.data());
    sbImpostaRecordCigCongD(r.data(), mtele.data(), e.data(), dec("200"), dec("6"), dec("12"));
    pds::setDec(r.data(), cd::CCD_ORE_CIG, dec("800"));
    pds::setDec(r.data(), cd::CCD_RETRIBUZIONI, dec("999"));
    ASSERT_EQ(fnScriviCigCongD(prova::AZIENDA, r.data()), 0);

    const auto righe = prova::tutti("/usr/lav/0001/cigcongd");
    ASSERT_EQ(righe.size(), 1u);
    const char* d = righe[0].data();
    EXPECT_EQ(pds::dec(d, cd::CCD_RETRIBUZIONE_PERSA).testo(2), "1200.00");
    EXPECT_EQ(pds::dec(d, cd::CCD_CONTRIBUTO).testo(2), "57.00");
    EXPECT_EQ(pds::dec(d, cd::CCD_ORE_CIG).testo(2), "4800.00");
    // The rate is replaced and not added: the second payslip's 6 remains, not 4.5 + 6.
    EXPECT_EQ(pds::dec(d, cd::CCD_ALIQUOTA).testo(2), "6.00");
    // The other fields stay as first written.
    EXPECT_EQ(pds::dec(d, cd::CCD_RETRIBUZIONI).testo(2), "2000.00");
    EXPECT_EQ(pds::testo(righe[0], cd::CCD_AUTORIZZAZIONE), "AUT-1          ");
    EXPECT_EQ(pds::testo(righe[0], cd::CCD_LAVORATORE), "RSSMRA80A01H501U");
    EXPECT_EQ(pds::testo(righe[0], cd::CCD_COGNOME).substr(0, 5), "ROSSI");
    EXPECT_EQ(pds::intero(d, cd::CCD_ANNO), 2024);
    // The month is that of the event, March, and not April, the month of the worker record.
    EXPECT_EQ(pds::intero(d, cd::CCD_MESE_EVENTO), 3);
}

TEST_F(DettaglioContributo, OgniAutorizzazioneEMeseDellEventoHaIlSuoRecord) {
    // Two authorisations of the worker's March and the first again for an event of February:
    // three records, none adding to another.
    std::string febbraio = autorizzato(1, "AUT-1          ");
    // Same authorisation and event number as the first, with only the event's month changed to
    // February, so the month alone must be enough to separate the records.
    pds::setIntero(febbraio.data(), ec::EC_MESE, 2);
    const std::string eventi[] = {autorizzato(1, "AUT-1          "),
                                  autorizzato(2, "AUT-2          "), febbraio};
    for (const std::string& e : eventi) {
        std::vector<char> r(LUNGHEZZA_RECORD_CIGCONG);
        sbAzzeraRecordCigCongD(r.data());
        sbImpostaRecordCigCongD(r.data(), mtele.data(), e.data(), dec("1000"), dec("9"), dec("90"));
        ASSERT_EQ(fnScriviCigCongD(prova::AZIENDA, r.data()), 0);
    }
    const auto righe = prova::tutti("/usr/lav/0001/cigcongd");
    // Had two of the writes been merged, there would be two records, one of them with a
    // contribution of 180.00.
    ASSERT_EQ(righe.size(), 3u);
    for (const auto& riga : righe)
        EXPECT_EQ(pds::dec(riga.data(), cd::CCD_CONTRIBUTO).testo(2), "90.00");
}

// The record is identified by the pair of current and earlier event. The first pair gets
// progressive 1 and the second gets 2. Writing the first pair again finds its 1 and replaces the
// record, so computing a payslip twice does not add rows.
TEST_F(DettaglioContributo, SettimaneRiscritteConLoStessoProgressivo) {
    const std::string corrente = autorizzato(5, "AUT-5          ");
    std::vector<char> r(LUNGHEZZA_RECORD_CIGCONG);
    // Fills and writes one record for the current event and one earlier event. The shared buffer
    // also carries the previous call's bytes, so the filling must set again everything that
    // depends on the pair.
    auto scrivi = [&](const std::string& precedente, const char* settimane) {
        sbImpostaRecordCigCongQ(r.data(), mtele.data(), corrente.data(), precedente.data(),
                                dec(settimane));
        return fnScriviCigCongQ(prova::AZIENDA, r.data());
    };
    const std::string primo = autorizzato(1, "AUT-1          ");
    const std::string secondo = autorizzato(2, "AUT-2          ");
    ASSERT_EQ(scrivi(primo, "3"), 0);
    ASSERT_EQ(scrivi(secondo, "2"), 0);
    // A recomputation meets the first earlier event again.
    ASSERT_EQ(scrivi(primo, "4"), 0);

    const auto righe = prova::tutti("/usr/lav/0001/cigcongq");
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(pds::intero(righe[0].data(), cq::CCQ_PROGRESSIVO), 1);
    EXPECT_EQ(pds::testo(righe[0], cq::CCQ_AUTORIZZAZIONE_PRECEDENTE), "AUT-1          ");
    // The weeks are replaced, giving 4 and not 3 + 4 = 7, unlike the amounts of cigcongd, which
    // are summed.
    EXPECT_EQ(pds::dec(righe[0].data(), cq::CCQ_SETTIMANE).testo(0), "4");
    EXPECT_EQ(pds::intero(righe[1].data(), cq::CCQ_PROGRESSIVO), 2);
    // The 7 comes from the earlier event, while the authorisation checked next is that of the
    // current one.
    EXPECT_EQ(pds::intero(righe[1].data(), cq::CCQ_DIPENDENTE_PRECEDENTE), 7);
    EXPECT_EQ(pds::testo(righe[1], cq::CCQ_AUTORIZZAZIONE), "AUT-5          ");
}

TEST_F(DettaglioContributo, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    std::vector<char> r(LUNGHEZZA_RECORD_CIGCONG);
    const std::string e = autorizzato(1, "AUT-1          ");
    sbImpostaRecordCigCongQ(r.data(), mtele.data(), e.data(), e.data(), dec("1"));
    // Company 2 has no declaration folder.
    EXPECT_EQ(fnProgressivoCigCongQ(2, r.data()), -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
